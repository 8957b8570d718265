/*
 * Keeps integers and text in one QSettings object, with reads and writes building their path
 * through the same key mapping, so a value is found where it was written. A read gives nothing
 * when the value is absent or does not convert. Writes sync at once instead of waiting for the
 * event loop.
 */
#include "platform/QtSettingsStore.h"

#include <QVariant>

#include <limits>

namespace kvt {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

QtSettingsStore::QtSettingsStore(const QString& application)
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kOrganisation), application)
{
}

QString QtSettingsStore::qtKey(std::string_view key, std::string_view name)
{
    // The trailing backslash is part of the root, so "Software\SecurityX\Port" is not cut and
    // becomes Software/SecurityX/Port.
    const std::string ownRoot = std::string("Software\\") + kOrganisation + "\\";
    if (key.substr(0, ownRoot.size()) == ownRoot)
        key.remove_prefix(ownRoot.size());
    QString group = fromView(key);
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A key that is just the root leaves no group, and the name then stands alone without a
    // leading slash.
    return group.isEmpty() ? fromView(name) : group + QLatin1Char('/') + fromView(name);
}

std::optional<int32_t> QtSettingsStore::readInteger(std::string_view key, std::string_view name) const
{
    const QVariant v = settings_.value(qtKey(key, name));
    if (!v.isValid())
        return std::nullopt;
    bool ok = false;
    // Read as 64 bits first, so that a stored 3000000000 fails the range test instead of wrapping
    // to a negative number.
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(n);
}

std::optional<std::string> QtSettingsStore::readText(std::string_view key, std::string_view name) const
{
    const QVariant v = settings_.value(qtKey(key, name));
    if (!v.isValid() || !v.canConvert<QString>())
        return std::nullopt;
    return v.toString().toStdString();
}

void QtSettingsStore::writeInteger(std::string_view key, std::string_view name, int32_t value)
{
    settings_.setValue(qtKey(key, name), value);
    settings_.sync();
}

void QtSettingsStore::writeText(std::string_view key, std::string_view name, std::string_view value)
{
    settings_.setValue(qtKey(key, name), fromView(value));
    settings_.sync();
}

} // namespace kvt
