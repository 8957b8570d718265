#pragma once
// Every window of the program with sample data, drawn into PNG files: the main window before and
// after login and connected after a read, the dialogs and the editors.

#include <string>

namespace kvt::app {

// Returns the number of pictures that could not be written.
int takeScreenshots(const std::string& folder);

} // namespace kvt::app
