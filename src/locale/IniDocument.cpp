/*
 * Wraps a SimpleIni document so that the library stays out of the header. Text enters through
 * fromText, which load also uses, and leaves through text, on which saving and copying rely.
 * setValue and removeSection raise the modified flag only when they change something. Saving does
 * not clear that flag; markSaved is a separate call.
 */
#include "locale/IniDocument.h"

#include "locale/LanguageFileText.h"
#include "util/FileIo.h"

// Bytes pass through unchanged: the text is UTF-8 already (see LanguageFileText.h).
#define SI_NO_CONVERSION
// Debian ships the template bodies behind this switch; this is the one file that includes it.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <charconv>

namespace kvt {
namespace {

// Text made only of blanks gives an empty view; otherwise the last non-blank must exist once the
// first is found.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

// Repeated keys and multi-line values are switched off: the last value of a repeated key counts,
// and a value ends with its line.
struct IniDocument::Impl {
    // Sections and keys without regard to case; UTF-8 kept as bytes.
    CSimpleIniA ini{true, false, false};
};

IniDocument::IniDocument() : impl_(std::make_unique<Impl>()) {}
// The destructor and the moves are defined here because unique_ptr needs the complete Impl to
// delete it. A moved-from document has no Impl and must be assigned to before further use.
IniDocument::~IniDocument() = default;
IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;

// Copies by writing the source out and parsing it again; the copy starts unmodified whatever the
// source's flag says.
IniDocument::IniDocument(const IniDocument& other) : IniDocument(fromText(other.text())) {}

IniDocument& IniDocument::operator=(const IniDocument& other)
{
    if (this != &other)
        *this = fromText(other.text());
    return *this;
}

IniDocument IniDocument::fromText(std::string_view text)
{
    IniDocument document;
    // Loads straight into the library object, past setValue, so a freshly read document counts as
    // unmodified.
    document.impl_->ini.LoadData(text.data(), text.size());
    return document;
}

IniDocument IniDocument::load(const std::filesystem::path& path)
{
    try {
        const std::vector<uint8_t> bytes = readWholeFile(path, 8u << 20);
        return fromText(languageFileText({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
    } catch (const std::exception&) {
        // Reading, converting and parsing failures all end here, whereas save lets its exceptions
        // through.
        return {};
    }
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    // The views are copied because the library needs null-terminated names. The null default tells
    // a missing key from an empty value.
    const char* found = impl_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    if (found == nullptr)
        return std::nullopt;
    return std::string(found);
}

std::optional<long> IniDocument::number(std::string_view section, std::string_view key) const
{
    const auto text = value(section, key);
    if (!text)
        return std::nullopt;
    long result = 0;
    const char* end = text->data() + text->size();
    const auto [ptr, ec] = std::from_chars(text->data(), end, result);
    // The whole value has to be consumed: "-3" is accepted, while "12a", "+12", an empty value and
    // one too large for long give nothing.
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return result;
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string sectionName(section);
    const std::string keyName(key);
    // A missing key has no present value, so setting it counts as a change even when the new value
    // is empty.
    const char* present = impl_->ini.GetValue(sectionName.c_str(), keyName.c_str(), nullptr);
    // A value is read back without its outer blanks: one that differs only in them changes nothing.
    if (present != nullptr && std::string_view(present) == trimmed(value))
        return;
    impl_->ini.SetValue(sectionName.c_str(), keyName.c_str(), std::string(value).c_str());
    modified_ = true;
}

bool IniDocument::hasSection(std::string_view section) const
{
    return impl_->ini.GetSection(std::string(section).c_str()) != nullptr;
}

void IniDocument::removeSection(std::string_view section)
{
    // A null key deletes the entire section; for an absent section Delete returns false and the
    // flag stays as it was.
    if (impl_->ini.Delete(std::string(section).c_str(), nullptr))
        modified_ = true;
}

std::size_t IniDocument::keyCount(std::string_view section) const
{
    // The library returns -1 for an absent section, which would become a huge number if cast
    // directly.
    const int count = impl_->ini.GetSectionSize(std::string(section).c_str());
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

std::string IniDocument::text() const
{
    std::string out;
    impl_->ini.Save(out);
    return out;
}

void IniDocument::save(const std::filesystem::path& path) const
{
    const std::string content = text();
    writeFileAtomically(path, {reinterpret_cast<const uint8_t*>(content.data()), content.size()});
}

} // namespace kvt
