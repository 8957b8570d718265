/*
 * Keeps settings in one map from the pair of key path and value name to a variant that remembers
 * whether an integer or a text was written. Both reads go through the same lookup and return a
 * copy. Keys are compared exactly, so a difference in case makes another setting.
 */
#include "util/MemorySettingsStore.h"

namespace kvt {

const MemorySettingsStore::Value* MemorySettingsStore::find(std::string_view key, std::string_view name) const
{
    auto it = values_.find(Address{key, name});
    return it == values_.end() ? nullptr : &it->second;
}

std::optional<int32_t> MemorySettingsStore::readInteger(std::string_view key, std::string_view name) const
{
    const Value* v = find(key, name);
    // Kinds are not converted: a text "5" read as an integer counts as missing.
    if (v == nullptr || !std::holds_alternative<int32_t>(*v))
        return std::nullopt;
    return std::get<int32_t>(*v);
}

std::optional<std::string> MemorySettingsStore::readText(std::string_view key, std::string_view name) const
{
    const Value* v = find(key, name);
    if (v == nullptr || !std::holds_alternative<std::string>(*v))
        return std::nullopt;
    return std::get<std::string>(*v);
}

void MemorySettingsStore::writeInteger(std::string_view key, std::string_view name, int32_t value)
{
    // Adds the entry or replaces it, kind included, so a text stored under this address is gone
    // afterwards.
    values_[Address{key, name}] = value;
}

void MemorySettingsStore::writeText(std::string_view key, std::string_view name, std::string_view value)
{
    values_[Address{key, name}] = std::string(value);
}

bool MemorySettingsStore::contains(std::string_view key, std::string_view name) const
{
    // True for a value of either kind, even where a read of the other kind returns nothing.
    return find(key, name) != nullptr;
}

} // namespace kvt
