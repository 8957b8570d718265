#pragma once
// Where the program keeps its per-user settings: the registry's role. A value is addressed by a
// key path ("Software\Security\Port") and a value name ("BaudRate"). Integers and booleans are
// kept as 32-bit numbers (booleans 0 or 1), texts as strings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kvt {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Nothing when the value is missing or is not of the asked kind; the caller takes its default.
    virtual std::optional<int32_t> readInteger(std::string_view key, std::string_view name) const = 0;
    virtual std::optional<std::string> readText(std::string_view key, std::string_view name) const = 0;
    std::optional<bool> readBool(std::string_view key, std::string_view name) const
    {
        if (auto v = readInteger(key, name))
            return *v != 0;
        return std::nullopt;
    }

    virtual void writeInteger(std::string_view key, std::string_view name, int32_t value) = 0;
    virtual void writeText(std::string_view key, std::string_view name, std::string_view value) = 0;
    void writeBool(std::string_view key, std::string_view name, bool value) { writeInteger(key, name, value ? 1 : 0); }
};

} // namespace kvt
