#pragma once

// The functions the installer finds by name in this library. All texts are NUL-terminated
// 8-bit strings; buffers are appended to. SETUPAID_EXPORT comes from the generated export
// header, SETUPAID_CALL (the installer's calling convention) from the build.
#include "setupaid_export.h"

extern "C" {

// Records the setup folder and waits while the development environment runs.
// Non-zero: go on; 0: cancel the installation.
SETUPAID_EXPORT int SETUPAID_CALL AllowInstallation(void* installerWindow);

// Appends the folder variables of the development environment versions present.
SETUPAID_EXPORT void SETUPAID_CALL GetSystemFolders(char* folders, int unused);

// Appends one installation folder definition per development environment version present.
SETUPAID_EXPORT void SETUPAID_CALL GetInstallFolders(char* folders, int unused);

// For a development environment component, sets both integers to 1 when its version is
// present and to 0 when absent; leaves them for any other component.
SETUPAID_EXPORT void SETUPAID_CALL GetComponentSelection(const char* component,
                                                         int* selected,
                                                         int* enabled,
                                                         int unused);

// Places documentation, customer database, language and user files once all files are
// deployed, reading the installer's log at this path.
SETUPAID_EXPORT void SETUPAID_CALL FinishDeployment(const char* installerLogPath);
}
