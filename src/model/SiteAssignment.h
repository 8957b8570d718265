#pragma once
// Changes one named value of a site, as `Store[i].Field=VALUE` or a site detail
// (`location`, `phone`, `securityCode`), with the same limits the editors apply.

#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace kvt {

class AssignmentError : public std::runtime_error {
public:
    explicit AssignmentError(const std::string& reason) : std::runtime_error(reason) {}
};

// Applies `assignment`; on any refusal throws AssignmentError naming the field and changes nothing.
void applyAssignment(std::string_view assignment, SiteDetails& site, PanelDefinition& panel);

} // namespace kvt
