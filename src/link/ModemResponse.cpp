/*
 * Recognises a modem answer by comparing a received line with the configured texts, ignoring case
 * and outer blanks. The longest matching text wins, so table order matters only between matches of
 * equal length. The same table leads from a response back to its text.
 */
#include "link/ModemResponse.h"

#include "util/TrimBlanks.h"

#include <array>
#include <cctype>
#include <utility>

namespace kvt {

namespace {

constexpr std::array<std::pair<ModemResponse, std::string ModemInfo::*>, 8> kAnswers = {{
    {ModemResponse::Ok, &ModemInfo::okMsg},
    {ModemResponse::Connect, &ModemInfo::connectMsg},
    {ModemResponse::Busy, &ModemInfo::busyMsg},
    {ModemResponse::Voice, &ModemInfo::voiceMsg},
    {ModemResponse::NoCarrier, &ModemInfo::noCarrierMsg},
    {ModemResponse::NoDialTone, &ModemInfo::noDialToneMsg},
    {ModemResponse::Error, &ModemInfo::errorMsg},
    {ModemResponse::Ring, &ModemInfo::ringMsg},
}};

// The cast matters because std::toupper is undefined for negative values other than EOF.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool startsWithAnswer(std::string_view line, std::string_view answer)
{
    if (answer.empty() || line.size() < answer.size())
        return false;
    for (size_t i = 0; i < answer.size(); ++i) {
        if (upper(line[i]) != upper(answer[i]))
            return false;
    }
    // The answer must end at a word boundary: "CONNECT 9600" matches "CONNECT", but "CONNECTED"
    // does not.
    return line.size() == answer.size() || !std::isalnum(static_cast<unsigned char>(line[answer.size()]));
}

} // namespace

ModemResponse matchModemResponse(std::string_view line, const ModemInfo& info)
{
    line = trimBlanks(line);
    ModemResponse best = ModemResponse::None;
    size_t bestLength = 0;
    for (const auto& [response, field] : kAnswers) {
        const std::string_view answer = trimBlanks(info.*field);
        // If "NO" and "NO CARRIER" were both configured, the line "NO CARRIER" would take the
        // longer one. An empty text never gets past the length test.
        if (answer.size() > bestLength && startsWithAnswer(line, answer)) {
            best = response;
            bestLength = answer.size();
        }
    }
    return best;
}

std::string_view responseText(ModemResponse response, const ModemInfo& info)
{
    for (const auto& [r, field] : kAnswers) {
        if (r == response)
            return info.*field;
    }
    return {};
}

} // namespace kvt
