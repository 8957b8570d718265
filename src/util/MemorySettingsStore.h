#pragma once
#include "util/SettingsStore.h"

#include <map>
#include <string>
#include <utility>
#include <variant>

namespace kvt {

// Settings kept in memory only: for tests and for runs that must not touch the user's settings.
class MemorySettingsStore : public SettingsStore {
public:
    std::optional<int32_t> readInteger(std::string_view key, std::string_view name) const override;
    std::optional<std::string> readText(std::string_view key, std::string_view name) const override;
    void writeInteger(std::string_view key, std::string_view name, int32_t value) override;
    void writeText(std::string_view key, std::string_view name, std::string_view value) override;

    bool contains(std::string_view key, std::string_view name) const;
    size_t size() const { return values_.size(); }

private:
    using Value = std::variant<int32_t, std::string>;
    using Address = std::pair<std::string, std::string>;
    const Value* find(std::string_view key, std::string_view name) const;

    std::map<Address, Value> values_;
};

} // namespace kvt
