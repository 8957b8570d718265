/*
 * Exercises how language files are listed, chosen and read, with ini texts held in memory so that
 * no folder is needed. LanguageCatalogue::build lists the usable files, startupChoice turns a
 * locale abbreviation and a language identifier into the identifier to start with, and select
 * turns an identifier into a file name and title. The other tests cover what surrounds this:
 * decoding a file's text, mapping locale names, and the message table with its button rules.
 */
#include "locale/LanguageCatalogue.h"
#include "locale/LanguageFileText.h"
#include "locale/LocaleTable.h"
#include "locale/MessageTable.h"

#include <gtest/gtest.h>

namespace kvt {
namespace {

LanguageFileEntry languageFile(const std::string& fileName, const std::string& section)
{
    return {fileName, IniDocument::fromText(section)};
}

// Two entries must stay unlisted: kvt16.ini, the active copy, which shares identifier 1031 with
// DEU.INI, and NOTES.INI, which has no [LANGUAGE] section. Both stand before DEU.INI, so listing
// either would shift its number.
std::vector<LanguageFileEntry> englishAndGerman()
{
    return {languageFile("ENG.INI", "[LANGUAGE]\nLCID=2057\nLong=English\nShort=ENG\n"),
            languageFile("kvt16.ini", "[LANGUAGE]\nLCID=1031\nLong=Active\nShort=ACT\n"),
            languageFile("NOTES.INI", "[OTHER]\nx=1\n"),
            languageFile("DEU.INI", "[LANGUAGE]\nLCID=1031\nLong=Deutsch\nShort=DEU\n")};
}

TEST(LanguageCatalogue, ListsLanguageFilesButTheActiveCopyInFolderOrder)
{
    const auto catalogue = LanguageCatalogue::build(englishAndGerman());
    ASSERT_EQ(catalogue.items().size(), 2u);
    // The digit counts listed files, not folder entries: DEU.INI is the fourth entry but the
    // second listed, hence DEU1.
    EXPECT_EQ(catalogue.items()[0].name, "ENG0");
    EXPECT_EQ(catalogue.items()[1].name, "DEU1");
    EXPECT_EQ(catalogue.items()[1].caption, "Deutsch");
    EXPECT_EQ(catalogue.items()[1].languageId, 1031);
}

TEST(LanguageCatalogue, LocaleAbbreviationChoosesBeforeTheLanguageIdentifier)
{
    const auto catalogue = LanguageCatalogue::build(englishAndGerman());
    EXPECT_EQ(catalogue.startupChoice("deu", 2057), 1031);
    EXPECT_EQ(catalogue.startupChoice("FRA", 1031), 1031); // no file for French: the identifier
    EXPECT_EQ(catalogue.startupChoice("FRA", 1036), 1036); // then select falls back to English
}

TEST(LanguageCatalogue, SelectNamesTheFileByTheCodeAndSuffixesTheTitle)
{
    const auto catalogue = LanguageCatalogue::build(englishAndGerman());
    const LanguageSelection german = catalogue.select(1031, "Base");
    EXPECT_EQ(german.fileName, "DEU.INI");
    EXPECT_EQ(german.title, "Base [Deutsch]");
    EXPECT_EQ(german.languageId, 1031);

    const LanguageSelection unknown = catalogue.select(1036, "Base");
    EXPECT_EQ(unknown.fileName, "ENG.INI");
    EXPECT_EQ(unknown.title, "Base");
    EXPECT_EQ(unknown.languageId, 2057);
}

TEST(LanguageCatalogue, InvalidShortCodeStopsTheListingAndTheStartupChoice)
{
    auto files = englishAndGerman();
    // The bad file goes in second place, so ENG stays listed and DEU, which comes after it, is
    // lost. startupChoice then gives no value even for ENG.
    files.insert(files.begin() + 1, languageFile("9XX.INI", "[LANGUAGE]\nLCID=1036\nLong=Bad\nShort=9XX\n"));
    const auto catalogue = LanguageCatalogue::build(files);
    EXPECT_EQ(catalogue.items().size(), 1u);
    ASSERT_TRUE(catalogue.setupError());
    EXPECT_FALSE(catalogue.startupChoice("ENG", 2057));
}

TEST(LanguageFileText, OlderFilesInTheWindowsCodePageAreReadAsSuch)
{
    // In Windows-1252 FC is ü, DF is ß and 80 is the euro sign. The literals break before the e
    // because a hex escape would take it as another digit.
    EXPECT_EQ(languageFileText("Gr\xFC\xDF"
                               "e \x80"),
              "Gr\xC3\xBC\xC3\x9F"
              "e \xE2\x82\xAC");
    // Text that is already UTF-8 keeps its bytes and loses only the leading byte order mark.
    EXPECT_EQ(languageFileText("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F"
                               "e"),
              "Gr\xC3\xBC\xC3\x9F"
              "e");
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));     // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80")); // surrogate
    EXPECT_TRUE(isValidUtf8("\xCE\x95\xCE\xBB"));
}

TEST(LocaleTable, MapsLocaleNamesToAbbreviationAndIdentifier)
{
    struct Case {
        const char* locale;
        const char* abbreviation;
        int id;
    };
    // The rows vary the separator, the encoding and modifier suffixes and a missing country. C and
    // an unknown language both end at British English.
    for (const Case& c : {Case{"en_GB.UTF-8", "ENG", 2057}, Case{"en_US", "ENU", 1033}, Case{"de-AT", "DEA", 3079},
                          Case{"de_DE@euro", "DEU", 1031}, Case{"he_IL", "HEB", 1037}, Case{"el", "ELL", 1032},
                          Case{"C", "ENG", 2057}, Case{"xx_YY", "ENG", 2057}}) {
        EXPECT_STREQ(localeLanguage(c.locale).abbreviation, c.abbreviation) << c.locale;
        EXPECT_EQ(localeLanguage(c.locale).languageId, c.id) << c.locale;
    }
}

TEST(MessageTable, HasItsFixedIndexesAndButtonRules)
{
    const FormTexts table = messageTableTexts();
    EXPECT_EQ(table.list(kMessageList)->items.size(), 353u);
    EXPECT_EQ(table.item(kMessageList, 1), "Error");
    EXPECT_EQ(table.item(kMessageList, 256), "Invalid File Format");
    EXPECT_EQ(table.item(kMessageList, buttonCaptionIndex(BoxButton::Cancel)), "Cancel");
    // The low four bits choose the buttons and the next four the icon: 0x23 is 3, Yes/No/Cancel,
    // plus icon 0x20. Sets 1 and 6 give no value.
    EXPECT_EQ(boxButtons(0x23), (std::vector{BoxButton::Yes, BoxButton::No, BoxButton::Cancel}));
    EXPECT_EQ(boxButtons(0x10), (std::vector{BoxButton::Ok}));
    EXPECT_FALSE(boxButtons(1));
    EXPECT_FALSE(boxButtons(6));
}

} // namespace
} // namespace kvt
