/*
 * Fills, loads, stores and tidies the modem record by walking one table that ties each text to its
 * stored name, member, length and default. Loading starts from the defaults and overwrites them
 * with what the store returns. The lock flag and the baud rate are not texts, so they are handled
 * beside the loops.
 */
#include "link/ModemInfo.h"

#include "util/CutToLength.h"
#include "util/TrimBlanks.h"

namespace kvt {

namespace {

constexpr std::string_view kLocked = "Locked";
constexpr std::string_view kDefBaud = "DefBaud";

} // namespace

// The first column is the name used in the store: after a change there, texts saved under the old
// name are no longer found. The row count is part of the type and must match the header; a count
// above the rows given would leave null member pointers.
const std::array<ModemTextField, 15> kModemTextFields = {{
    {"InitCmd", &ModemInfo::initCmd, kModemCommandLength, "ATZ^M"},
    {"DialCmd", &ModemInfo::dialCmd, kModemCommandLength, "ATDT"},
    {"DialTerm", &ModemInfo::dialSuffix, kModemCommandLength, "^M"},
    {"DialCncl", &ModemInfo::cancelDialCmd, kModemCommandLength, "^M"},
    {"Hangup", &ModemInfo::hangupCmd, kModemCommandLength, "+++~~~ATH0^M"},
    {"Config", &ModemInfo::configCmd, kModemConfigLength, "ATS10=200^M"},
    {"Answer", &ModemInfo::answerCmd, kModemCommandLength, "ATA^M"},
    {"OKMsg", &ModemInfo::okMsg, kModemResponseLength, "OK"},
    {"Connect", &ModemInfo::connectMsg, kModemResponseLength, "CONNECT"},
    {"Busy", &ModemInfo::busyMsg, kModemResponseLength, "BUSY"},
    {"Voice", &ModemInfo::voiceMsg, kModemResponseLength, "VOICE"},
    {"Carrier", &ModemInfo::noCarrierMsg, kModemResponseLength, "NO CARRIER"},
    {"Tone", &ModemInfo::noDialToneMsg, kModemResponseLength, "NO DIALTONE"},
    {"Error", &ModemInfo::errorMsg, kModemResponseLength, "ERROR"},
    {"Ring", &ModemInfo::ringMsg, kModemResponseLength, "RING"},
}};

ModemInfo defaultModemInfo()
{
    ModemInfo info;
    for (const auto& f : kModemTextFields)
        info.*f.field = std::string(f.defaultValue);
    return info;
}

ModemInfo readModemKey(const SettingsStore& store)
{
    ModemInfo info = defaultModemInfo();
    for (const auto& f : kModemTextFields) {
        // Presence decides, not content: an empty text returned by the store replaces the default.
        if (auto stored = store.readText(kModemKey, f.valueName))
            info.*f.field = cutToLength(*stored, f.maxLength);
    }
    info.lockDte = store.readBool(kModemKey, kLocked).value_or(info.lockDte);
    info.defaultBaud = store.readInteger(kModemKey, kDefBaud).value_or(info.defaultBaud);
    return info;
}

void writeModemKey(SettingsStore& store, const ModemInfo& info)
{
    // Texts are written at their full length; the limits are applied on loading and in
    // acceptModemFields.
    for (const auto& f : kModemTextFields)
        store.writeText(kModemKey, f.valueName, info.*f.field);
    store.writeBool(kModemKey, kLocked, info.lockDte);
    store.writeInteger(kModemKey, kDefBaud, info.defaultBaud);
}

ModemInfo acceptModemFields(const ModemInfo& edited)
{
    ModemInfo info = edited;
    // Trimming comes before cutting, so that leading blanks do not use up the length.
    for (const auto& f : kModemTextFields)
        info.*f.field = cutToLength(trimBlanks(edited.*f.field), f.maxLength);
    // Taken from a fresh record's initialiser, whatever baud rate was passed in.
    info.defaultBaud = ModemInfo{}.defaultBaud;
    info.lockDte = true;
    return info;
}

} // namespace kvt
