#pragma once
// The modem-information record: the Hayes command strings the program sends and the answers it
// expects, as kept under the Modem key and edited in the Modem Information dialog.
// In command strings "^M" stands for a carriage return and "~" for a half-second pause.

#include "util/SettingsStore.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvt {

inline constexpr std::string_view kModemKey = "Software\\Security\\Modem";

inline constexpr size_t kModemCommandLength = 41;
inline constexpr size_t kModemConfigLength = 255;
inline constexpr size_t kModemResponseLength = 21;

struct ModemInfo {
    // commands
    std::string initCmd;
    std::string dialCmd;
    std::string dialSuffix;
    std::string cancelDialCmd;
    std::string hangupCmd;
    std::string configCmd;
    std::string answerCmd;
    // answers
    std::string okMsg;
    std::string connectMsg;
    std::string busyMsg;
    std::string voiceMsg;
    std::string noCarrierMsg;
    std::string noDialToneMsg;
    std::string errorMsg;
    std::string ringMsg;

    bool lockDte = true;
    int32_t defaultBaud = 300;

    bool operator==(const ModemInfo&) const = default;
};

// One text of the record: where it is stored, its field, its length and its default.
// The load, the store, the defaults and the dialog's fields all walk this one table.
struct ModemTextField {
    std::string_view valueName;
    std::string ModemInfo::*field;
    size_t maxLength;
    std::string_view defaultValue;
};

extern const std::array<ModemTextField, 15> kModemTextFields;

ModemInfo defaultModemInfo();

// Missing values take their defaults; texts longer than their field are cut to its length.
ModemInfo readModemKey(const SettingsStore& store);
void writeModemKey(SettingsStore& store, const ModemInfo& info);

// The Modem Information dialog's Done: each text trimmed of leading and trailing blanks and cut to
// its length, default baud 300 and lock DTE on.
ModemInfo acceptModemFields(const ModemInfo& edited);

} // namespace kvt
