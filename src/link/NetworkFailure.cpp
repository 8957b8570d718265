/*
 * Turns a failure report into one line of text and recognises a greeting that says the converter's
 * port is taken. networkFailureText picks a row of kTexts by the report's kind, copies it and lets
 * replaceAll fill the placeholders from the report; a placeholder the row lacks changes nothing.
 * saysPortInUse works only on the text it is given, and no state is kept between calls.
 */
#include "link/NetworkFailure.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace kvt {
namespace {

struct FailureText {
    NetworkFailure kind;
    std::string_view text;
};

// {address}, {detail}, {fingerprint}, {pinned} and {seconds} ("5 seconds") are filled in.
constexpr std::array<FailureText, 12> kTexts = {{
    {NetworkFailure::NameNotResolved, "{address}: the name does not resolve ({detail})"},
    {NetworkFailure::Refused, "{address}: the connection was refused (nothing listens on that port)"},
    {NetworkFailure::TimedOut, "{address}: no answer within {seconds}"},
    {NetworkFailure::ClosedAtOnce, "{address}: the converter closed the connection at once"},
    {NetworkFailure::PortInUse, "{address}: the converter says another client holds the port"},
    {NetworkFailure::NoComPortControl, "{address}: the converter does not offer COM-port control (RFC 2217)"},
    {NetworkFailure::CertificateUnknown,
     "{address}: the TLS certificate is unknown (SHA-256 {fingerprint}); it was not accepted"},
    {NetworkFailure::CertificateChanged,
     "{address}: the TLS certificate has changed: accepted was {pinned}, offered is {fingerprint}; the connection "
     "was refused"},
    {NetworkFailure::CertificateNotTrusted,
     "{address}: the TLS certificate does not check against the CA file ({detail})"},
    {NetworkFailure::TlsFailed, "{address}: the TLS handshake failed ({detail})"},
    {NetworkFailure::Lost, "{address}: the connection was lost"},
    {NetworkFailure::Other, "{address}: {detail}"},
}};

void replaceAll(std::string& text, std::string_view field, const std::string& value)
{
    // The search resumes behind the inserted value, so a value that contains the field itself is
    // not expanded again and the loop ends.
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

} // namespace

std::string networkFailureText(const NetworkFailureReport& report)
{
    const auto found =
        std::find_if(kTexts.begin(), kTexts.end(), [&report](const FailureText& t) { return t.kind == report.kind; });
    // A kind without a row takes the last row's text, so the Other row must stay at the end of
    // kTexts.
    std::string text(found == kTexts.end() ? kTexts.back().text : found->text);
    replaceAll(text, "{address}", report.address);
    replaceAll(text, "{detail}", report.detail);
    replaceAll(text, "{fingerprint}", report.fingerprint);
    replaceAll(text, "{pinned}", report.pinned);
    replaceAll(text, "{seconds}", std::to_string(report.seconds) + (report.seconds == 1 ? " second" : " seconds"));
    return text;
}

bool saysPortInUse(const std::string& greeting)
{
    std::string lower(greeting);
    // std::tolower needs a value in the unsigned char range; a greeting byte above 127 could
    // otherwise reach it as a negative number.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("in use") != std::string::npos || lower.find("busy") != std::string::npos;
}

} // namespace kvt
