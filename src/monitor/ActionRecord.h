#pragma once
// The operator's choices in the real-time monitor and the `p` record built from them.
// A selector with nothing chosen means no action for that item.

#include "monitor/ActionRecordLayout.h"
#include "monitor/RealTimePermissions.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kvt {

enum class AreaAction : uint8_t { None, Disarm, Arm, Stay };
enum class SwitchAction : uint8_t { None, On, Off };

struct ActionChoices {
    std::array<AreaAction, 3> areas{};
    std::array<SwitchAction, 16> bypass{};
    std::array<SwitchAction, 8> outputs{};

    bool operator==(const ActionChoices&) const = default;
};

using ActionRecord = std::array<uint8_t, action::kSize>;

// The operator lacks the right for a choice; the message names the right.
class ActionNotPermitted : public std::runtime_error {
public:
    explicit ActionNotPermitted(const std::string& reason) : std::runtime_error(reason) {}
};

// Refuses, with ActionNotPermitted, an Override without any of its rights and any choice in
// a group of selectors that the operator's rights keep disabled, so no caller can send more
// than the window would offer. Nothing chosen gives nine zero bytes.
ActionRecord buildActionRecord(const ActionChoices& choices, const RealTimePermissions& permissions);

} // namespace kvt
