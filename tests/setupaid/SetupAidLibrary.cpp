/*
 * Loads the library under test at run time and fills one function pointer for each export.
 * Construction either finds all of them or throws, so an existing object has no null entries. The
 * pointers stay usable until the destructor closes the handle.
 */
#include "SetupAidLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace setupaid::testing {
namespace {

template <typename Function>
Function exported(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        throw std::runtime_error(std::string("setupaid does not export ") + name);
    }
    return reinterpret_cast<Function>(symbol);
}

}  // namespace

std::string SetupAidLibrary::builtPath() {
    return SETUPAID_LIBRARY_PATH;
}

SetupAidLibrary::SetupAidLibrary(const std::string& path)
    : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
        throw std::runtime_error(std::string("cannot load setupaid: ") + dlerror());
    }
    try {
        AllowInstallation = exported<AllowInstallationFunction>(handle_, "AllowInstallation");
        GetSystemFolders = exported<FoldersFunction>(handle_, "GetSystemFolders");
        GetInstallFolders = exported<FoldersFunction>(handle_, "GetInstallFolders");
        GetComponentSelection =
            exported<ComponentSelectionFunction>(handle_, "GetComponentSelection");
        FinishDeployment = exported<FinishDeploymentFunction>(handle_, "FinishDeployment");
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // closed here before the error goes on.
        dlclose(handle_);
        throw;
    }
}

SetupAidLibrary::~SetupAidLibrary() {
    dlclose(handle_);
}

}  // namespace setupaid::testing
