#include "SetupAidExports.h"

#include "Platform.h"
#include "SetupSession.h"

#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace {

using setupaid::Platform;
using setupaid::SetupSession;

// One session per loading of the library, as the installer loads it once per installation.
struct LoadedLibrary {
    std::unique_ptr<Platform> platform = setupaid::makePlatform();
    SetupSession session{*platform};
};

LoadedLibrary& loaded() {
    static LoadedLibrary library;
    return library;
}

void noteFailure(const std::string& what) noexcept {
    try {
        loaded().platform->diagnostic("setupaid: " + what);
    } catch (...) {
        // Even the note failed; the installer goes on all the same.
    }
}

// Nothing may unwind into the installer: a failure is noted and the call ends with fallback.
template <typename Result, typename Action>
Result guarded(Result fallback, Action action) noexcept {
    try {
        return action(loaded().session);
    } catch (const std::exception& error) {
        noteFailure(error.what());
    } catch (...) {
        noteFailure("unexpected failure");
    }
    return fallback;
}

// The installer owns the buffer and its size; its documentation makes it large enough for
// the folder lists, as with every support library of its kind.
void appendToBuffer(char* buffer, const std::string& text) {
    if (buffer != nullptr && !text.empty()) {
        std::strcat(buffer, text.c_str());
    }
}

}  // namespace

extern "C" {

int SETUPAID_CALL AllowInstallation(void* installerWindow) {
    // When the check cannot be made, cancelling is the answer that cannot harm an installation.
    return guarded(0, [&](SetupSession& session) {
        return session.allowInstallation(installerWindow) ? 1 : 0;
    });
}

void SETUPAID_CALL GetSystemFolders(char* folders, int /*unused*/) {
    guarded(0, [&](SetupSession& session) {
        appendToBuffer(folders, session.systemFolders());
        return 0;
    });
}

void SETUPAID_CALL GetInstallFolders(char* folders, int /*unused*/) {
    guarded(0, [&](SetupSession& session) {
        appendToBuffer(folders, session.installFolders());
        return 0;
    });
}

void SETUPAID_CALL GetComponentSelection(const char* component,
                                         int* selected,
                                         int* enabled,
                                         int /*unused*/) {
    guarded(0, [&](SetupSession& session) {
        if (component == nullptr) {
            return 0;
        }
        if (const auto present = session.componentSelection(component)) {
            const int value = *present ? 1 : 0;
            if (selected != nullptr) {
                *selected = value;
            }
            if (enabled != nullptr) {
                *enabled = value;
            }
        }
        return 0;
    });
}

void SETUPAID_CALL FinishDeployment(const char* installerLogPath) {
    guarded(0, [&](SetupSession& session) {
        session.finishDeployment(installerLogPath != nullptr ? installerLogPath : "");
        return 0;
    });
}
}
