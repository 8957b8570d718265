#pragma once
// An INI file with the Windows rules that the language and form-state files follow: section and key
// names compared without regard to letter case but kept as written, values with their outer blanks
// trimmed. Text is UTF-8 (a file read from disk may be Windows-1252, see LanguageFileText.h).

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvt {

class IniDocument {
public:
    IniDocument();
    ~IniDocument();
    IniDocument(IniDocument&&) noexcept;
    IniDocument& operator=(IniDocument&&) noexcept;
    IniDocument(const IniDocument& other);
    IniDocument& operator=(const IniDocument& other);

    static IniDocument fromText(std::string_view text);
    // A missing or unreadable file gives an empty document.
    static IniDocument load(const std::filesystem::path& path);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // A whole number, or nothing when the key is missing or holds something else.
    std::optional<long> number(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, std::string_view value);
    bool hasSection(std::string_view section) const;
    // Removes the section and its keys (a list section is replaced whole).
    void removeSection(std::string_view section);

    // The number of keys of a section; 0 when there is none.
    std::size_t keyCount(std::string_view section) const;

    std::string text() const;
    // Written whole or not at all; throws FileError.
    void save(const std::filesystem::path& path) const;
    // Whether a value was set to something else or a section removed since the document was read
    // or markSaved() was called: a file needs writing only then.
    bool modified() const { return modified_; }
    void markSaved() { modified_ = false; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool modified_ = false;
};

} // namespace kvt
