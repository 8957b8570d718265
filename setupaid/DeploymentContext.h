#pragma once

#include "Platform.h"

#include <string>

namespace setupaid {

class SetupLog;
struct ProductRow;

// Everything one FinishDeployment run works with, fixed before its first step.
struct DeploymentContext {
    Platform& platform;
    WindowHandle owner;
    std::string setupFolder;
    std::string applicationFolder;
    std::string productCode;
    std::string languageAbbreviation;
    const ProductRow* row;  // null for a product in no row
    SetupLog& log;
};

}  // namespace setupaid
