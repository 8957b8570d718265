/*
 * Tests saving and loading a site's details and panel settings as .C16 and .x16 files, the refusal
 * of damaged input and the survival of the old file when a write fails. The fixture fills one site
 * and one panel with recognisable values in a folder of the test's own. Tests either save these
 * and load them back, or build a plain image by hand, wrap it as a .C16 file and load that. For
 * refused files, the objects passed to the loader hold known values beforehand, so a partial load
 * shows up.
 */
#include "database/C16File.h"
#include "database/ExchangeFile.h"
#include "database/RawDeflate.h"
#include "database/SiteFile.h"
#include "model/ConfigurationStream.h"
#include "util/FileIo.h"

#include "InChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kvt {
namespace {

namespace fs = std::filesystem;

class SiteFileTest : public ::testing::Test {
protected:
    SiteFileTest()
    {
        // The test's name keeps tests running in parallel apart, and the removal below clears what
        // an aborted earlier run may have left.
        folder = fs::temp_directory_path() /
                 ("kvt16-sitefile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Must come before the settings below, which would otherwise be overwritten. The 33 and
        // the note then differ from the defaults, so a load that reads nothing is noticed.
        panel.SetAllDefaults(true);
        site.blockChecks = {0xA1B2, 0xC3D4, 0x0001, 0x0203, 0xFFFF};
        site.securityCode = 4321;
        site.location = "Jones Farm";
        site.phone = "0W1234";
        panel.zones.record(3).setNumber(ZoneRecord::EntryDelay, 33);
        panel.misc.notes() = {"key under mat"};
    }
    ~SiteFileTest() override { fs::remove_all(folder); }

    // Writes a .C16 file straight from a plain image, as another program might have.
    fs::path c16FromPlain(const std::vector<uint8_t>& plain, const char* name = "made.C16")
    {
        writeFileAtomically(folder / name, wrapC16(plain));
        return folder / name;
    }

    // Builds an image as format word, text length, text and records, the numbers low byte first:
    // 1538 is 0x0602 and becomes 02 06. The length is passed separately from the text so that a
    // test can make them disagree; -1 becomes four FF bytes.
    std::vector<uint8_t> plainWith(uint16_t format, int32_t length, std::string_view text)
    {
        std::vector<uint8_t> plain{static_cast<uint8_t>(format), static_cast<uint8_t>(format >> 8)};
        for (int i = 0; i < 4; ++i)
            plain.push_back(static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i)));
        plain.insert(plain.end(), text.begin(), text.end());
        auto payload = writeConfigurationPayload(site, panel, false);
        plain.insert(plain.end(), payload.begin(), payload.end());
        return plain;
    }

    // Fills the targets with values the file does not hold, a different location and an entry
    // delay of 0 instead of 33. A loader that stored anything before finding the damage would
    // change one of them.
    void expectRefusedAndUnchanged(const fs::path& path)
    {
        SiteDetails readSite;
        readSite.location = "kept";
        PanelDefinition readPanel;
        readPanel.SetAllDefaults(true);
        EXPECT_ANY_THROW(loadSiteFile(path, readSite, readPanel)) << path;
        EXPECT_EQ(readSite.location, "kept");
        EXPECT_EQ(readPanel.zones.record(3).number(ZoneRecord::EntryDelay), 0u);
    }

    fs::path folder;
    SiteDetails site;
    PanelDefinition panel;
};

TEST_F(SiteFileTest, ConfigurationFileLayout)
{
    saveSiteFile(folder / "site.C16", site, panel);
    auto file = readWholeFile(folder / "site.C16");
    // A .C16 file holds its compressed bytes in reverse order, so they are turned round before
    // inflating.
    std::reverse(file.begin(), file.end());
    auto plain = rawInflate(file, 1 << 20);
    // Read from the left: 02 06 is format 1538, four zero bytes are the length of an empty text,
    // then come the five block checks low byte first (0xA1B2 as B2 A1) and the security code 4321
    // = 0x10E1 as E1 10 00 00. That is 2 + 4 + 10 + 4 = 20 bytes.
    const std::vector<uint8_t> head{0x02, 0x06, 0x00, 0x00, 0x00, 0x00, 0xB2, 0xA1, 0xD4, 0xC3,
                                    0x01, 0x00, 0x03, 0x02, 0xFF, 0xFF, 0xE1, 0x10, 0x00, 0x00};
    ASSERT_GE(plain.size(), head.size());
    EXPECT_EQ(std::vector<uint8_t>(plain.begin(), plain.begin() + static_cast<long>(head.size())), head);
}

TEST_F(SiteFileTest, SaveThenLoadReproducesTheSiteInEitherFormat)
{
    for (const char* name : {"a.C16", "b.x16", "c.c16", "d.X16"}) {
        saveSiteFile(folder / name, site, panel);
        // Fresh objects for each name, so a value from the previous round cannot hide a failed
        // load.
        SiteDetails readSite;
        PanelDefinition readPanel;
        loadSiteFile(folder / name, readSite, readPanel);
        EXPECT_EQ(readSite, site) << name;
        EXPECT_EQ(readPanel.zones.record(3).number(ZoneRecord::EntryDelay), 33u) << name;
        EXPECT_EQ(readPanel.misc.notes(), panel.misc.notes()) << name;
    }
}

TEST_F(SiteFileTest, ExchangeFileIsTheWholeStreamCompressed)
{
    saveSiteFile(folder / "e.x16", site, panel);
    // Unlike a .C16 file, this one is inflated without reversing its bytes.
    EXPECT_EQ(rawInflate(readWholeFile(folder / "e.x16"), 1 << 20), writeConfiguration(site, panel, false));
}

TEST_F(SiteFileTest, ProtectionText)
{
    // Empty and expected texts load; another text is refused.
    C16Expectation expect;
    expect.protection = "secret";
    auto plainEqual = plainWith(1538, 6, "secret");
    auto plainOther = plainWith(1538, 5, "other");
    auto plainEmpty = plainWith(1538, 0, "");
    const auto payload = writeConfigurationPayload(site, panel, false);
    EXPECT_EQ(parseC16Plain(plainEqual, expect).payload, payload);
    EXPECT_EQ(parseC16Plain(plainEmpty, expect).payload, payload);
    EXPECT_THROW(parseC16Plain(plainOther, expect), FormatError);
    // The loader gets no expected text here and still refuses a file carrying one.
    expectRefusedAndUnchanged(c16FromPlain(plainOther));
}

TEST_F(SiteFileTest, DamagedConfigurationFilesAreRefused)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> plain;
    };
    const auto whole = plainWith(1538, 0, "");
    // The damage is kept to one thing per case. 1539 is just above the accepted 1538, and the
    // 256-byte text really is present, so the length itself must be what gets refused, not a
    // missing byte.
    const Case cases[] = {
        {"format 1539", plainWith(1539, 0, "")},
        {"text length 256", plainWith(1538, 256, std::string(256, 'x'))},
        {"negative text length", plainWith(1538, -1, "")},
        {"ends inside the header", {0x02, 0x06, 0x00}},
        {"ends inside the records", std::vector<uint8_t>(whole.begin(), whole.begin() + 500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefusedAndUnchanged(c16FromPlain(c.plain));
    }
    // A format word below the current one is accepted.
    SiteDetails readSite;
    PanelDefinition readPanel;
    loadSiteFile(c16FromPlain(plainWith(0, 0, "")), readSite, readPanel);
    EXPECT_EQ(readSite, site);
}

TEST_F(SiteFileTest, FilesThatDoNotInflateAreInvalid)
{
    const std::vector<uint8_t> garbage{0xFF, 0xFE, 0x00, 0x13, 0x37};
    for (const char* name : {"g.C16", "g.x16"}) {
        writeFileAtomically(folder / name, garbage);
        SiteDetails readSite;
        PanelDefinition readPanel;
        try {
            loadSiteFile(folder / name, readSite, readPanel);
            ADD_FAILURE() << name;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), "Invalid File Format") << name;
        }
    }
    // An empty file must be refused as well, but here the kind of exception and its text are left
    // open.
    writeFileAtomically(folder / "empty.C16", {});
    expectRefusedAndUnchanged(folder / "empty.C16");
}

TEST_F(SiteFileTest, IncompatibleExchangeVersion)
{
    auto stream = writeConfiguration(site, panel, false);
    // The changed stream is compressed properly, so the file still inflates; the refusal comes
    // from reading the stream and arrives as Bad_Check.
    std::swap(stream[0], stream[1]);
    writeExchangeFile(folder / "old.x16", stream);
    SiteDetails readSite;
    PanelDefinition readPanel;
    EXPECT_THROW(loadSiteFile(folder / "old.x16", readSite, readPanel), Bad_Check);
}

TEST_F(SiteFileTest, ExtensionDecides)
{
    EXPECT_EQ(siteFileKind("x/Site.C16"), SiteFileKind::Configuration);
    EXPECT_EQ(siteFileKind("x/site.c16"), SiteFileKind::Configuration);
    EXPECT_EQ(siteFileKind("x/a.b.X16"), SiteFileKind::Exchange);
    EXPECT_THROW(siteFileKind("x/site.txt"), FormatError);
    // A name without an extension is refused too, and before anything is created under that name.
    EXPECT_THROW(saveSiteFile(folder / "site", site, panel), FormatError);
    EXPECT_FALSE(fs::exists(folder / "site"));
}

TEST_F(SiteFileTest, DiagnosticDumpsHoldThePlainImage)
{
    DiagnosticDumps options;
    options.folder = folder;
    saveSiteFile(folder / "d.C16", site, panel, options);
    auto written = readWholeFile(folder / "CFGO.dmp");
    // Saving writes CFGO.dmp and loading writes CFGI.dmp. Both must equal the image before
    // compression and reversal, which plainWith builds independently.
    EXPECT_EQ(written, plainWith(1538, 0, ""));
    SiteDetails readSite;
    PanelDefinition readPanel;
    loadSiteFile(folder / "d.C16", readSite, readPanel, options);
    EXPECT_EQ(readWholeFile(folder / "CFGI.dmp"), written);
}

TEST_F(SiteFileTest, KvtMarkerInAFileIsSkipped)
{
    auto plain = plainWith(1538, 0, "");
    const uint8_t marker[] = {'K', 'V', 'T', 0};
    // Offset 16 skips the format word and text length (6 bytes) and the five block checks (10
    // bytes), so the marker lands just before the security code. If the reader did not step over
    // its four bytes, the code and all that follows would be misread.
    plain.insert(plain.begin() + 6 + 10, std::begin(marker), std::end(marker));
    SiteDetails readSite;
    PanelDefinition readPanel;
    loadSiteFile(c16FromPlain(plain), readSite, readPanel);
    EXPECT_EQ(readSite, site);
}

TEST_F(SiteFileTest, AFailedWriteKeepsTheOldFile)
{
    saveSiteFile(folder / "keep.C16", site, panel);
    auto before = readWholeFile(folder / "keep.C16");
    // Makes the new content differ, so a save that got through would be noticed.
    site.location = "changed";
    // A disk that fills up in the middle of the write.
    EXPECT_TRUE(test::succeedsWithFileSizeLimit(before.size() / 2, [&] {
        try {
            saveSiteFile(folder / "keep.C16", site, panel);
        } catch (const FileError&) {
            return true;
        }
        return false;
    }));
    EXPECT_EQ(readWholeFile(folder / "keep.C16"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "a temporary file is left";
}

} // namespace
} // namespace kvt
