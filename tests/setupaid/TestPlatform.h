#pragma once

#include "LinuxPlatform.h"

#include <deque>
#include <filesystem>
#include <map>
#include <set>

namespace setupaid::testing {

// The Linux platform over real files, with the parts a test must decide made scriptable:
// the current folder, a running development environment, registry keys, the person's
// answers (recorded with the boxes shown), the locale, and deletions that fail.
class TestPlatform : public LinuxPlatform {
public:
    struct ShownMessage {
        std::string caption;
        std::string text;
        MessageButtons buttons;
    };

    std::string currentFolderText;
    int windowPresentChecks = 0;  // the environment's window is found this many more times
    std::map<std::string, std::optional<std::string>> machineKeys;  // key -> its "RootDir"
    std::deque<MessageAnswer> answers;                              // then OK / No
    std::vector<ShownMessage> shown;
    std::string language = "ENG";
    std::set<std::string> undeletableNames;

    std::string currentFolder() override { return currentFolderText; }

    bool topLevelWindowExists(const std::string& windowClass) override {
        lastWindowClass = windowClass;
        if (windowPresentChecks == 0) {
            return false;
        }
        --windowPresentChecks;
        return true;
    }

    bool machineKeyExists(const std::string& key) override { return machineKeys.contains(key); }

    std::optional<std::string> machineKeyText(const std::string& key,
                                              const std::string& valueName) override {
        const auto found = machineKeys.find(key);
        return found != machineKeys.end() && valueName == "RootDir" ? found->second : std::nullopt;
    }

    std::string localeLanguageAbbreviation() override { return language; }

    MessageAnswer showMessage(WindowHandle,
                              const std::string& caption,
                              const std::string& text,
                              MessageButtons buttons) override {
        shown.push_back({caption, text, buttons});
        if (answers.empty()) {
            return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
        }
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    FileStatus deleteFile(const std::string& path) override {
        if (undeletableNames.contains(std::filesystem::path(path).filename().string())) {
            return FileStatus::failure("Permission denied");
        }
        return LinuxPlatform::deleteFile(path);
    }

    std::string lastWindowClass;
};

}  // namespace setupaid::testing
