/*
 * Translates transfer kinds to words and back through one table, so both directions agree. A kind
 * without a row gives an empty name, and an unknown word gives no kind; words must match exactly,
 * case included.
 */
#include "history/TransferKind.h"

#include <array>
#include <utility>

namespace kvt {
namespace {

constexpr std::array<std::pair<TransferKind, std::string_view>, 5> kNames = {{
    {TransferKind::Read, "read"},
    {TransferKind::Write, "write"},
    {TransferKind::Update, "update"},
    {TransferKind::Clock, "clock"},
    {TransferKind::Events, "events"},
}};

} // namespace

std::string_view transferKindName(TransferKind kind)
{
    for (const auto& [k, name] : kNames)
        if (k == kind)
            return name;
    return {};
}

std::optional<TransferKind> transferKindNamed(std::string_view name)
{
    for (const auto& [kind, n] : kNames)
        if (n == name)
            return kind;
    return std::nullopt;
}

bool keepsConfiguration(TransferKind kind)
{
    // A kind added later counts as keeping no configuration until it is named here.
    return kind == TransferKind::Read || kind == TransferKind::Write || kind == TransferKind::Update;
}

} // namespace kvt
