#pragma once
#include "util/SettingsStore.h"

#include <QSettings>
#include <QString>

namespace kvt {

// The settings store on QSettings in the native format (the registry on Windows, a per-user file
// elsewhere) under the organisation "Security". A key path below "Software\Security\" becomes a
// group ("Software\Security\Port" + "BaudRate" is Port/BaudRate); other key paths are used whole,
// their backslashes as group separators.
class QtSettingsStore : public SettingsStore {
public:
    static constexpr const char* kOrganisation = "Security";

    explicit QtSettingsStore(const QString& application = QStringLiteral("kvt16i"));

    std::optional<int32_t> readInteger(std::string_view key, std::string_view name) const override;
    std::optional<std::string> readText(std::string_view key, std::string_view name) const override;
    void writeInteger(std::string_view key, std::string_view name, int32_t value) override;
    void writeText(std::string_view key, std::string_view name, std::string_view value) override;

    // Where the values are kept (a file path or registry path), for messages.
    QString location() const { return settings_.fileName(); }

private:
    static QString qtKey(std::string_view key, std::string_view name);

    mutable QSettings settings_;
};

} // namespace kvt
