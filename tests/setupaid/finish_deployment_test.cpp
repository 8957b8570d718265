// FinishDeployment as the installer calls it: the built library loaded with dlopen in an
// installer process of its own, working on real folders.
#include "InstallationFolders.h"
#include "InstallerProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <regex>

namespace setupaid::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The product code most tests put in the installer's log. It selects database delivery and
// language cleanup, and it becomes part of the setup log's name, here SETUP_KVT16I-0602.LOG.
const std::string Product = "KVT16I-0602";

// Builds the expected text of a copy entry in the setup log. Moved user data files are logged with
// the same words, so the tests use it for them as well.
std::string copied(const fs::path& source, const fs::path& destination) {
    return source.string() + " Copied to " + destination.string();
}

// Looks at the owner's permission bit instead of trying to open the file, because an attempt to
// open would succeed for root even on a read-only file.
bool isWritable(const fs::path& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}

// Holds the folders and the steps shared by the deployment tests. Each install runs in an
// installer process of its own, so what the library remembers, such as the setup folder or that
// user data was moved, does not carry over to the next install.
class FinishDeploymentTest : public ::testing::Test {
protected:
    // Without an answer there is no one to reply to a question. The locale is set explicitly, so
    // the language cleanup does not depend on the machine running the tests.
    InstallerSettings settings(std::optional<std::string> answer = std::nullopt,
                               const std::string& locale = "ENG") const {
        return {folders.setup.string(),
                {{"SETUPAID_ANSWER", std::move(answer)}, {"SETUPAID_LOCALE", locale}},
                std::nullopt};
    }

    // One installation: AllowInstallation in the setup folder, then FinishDeployment.
    // finishCount > 1 calls FinishDeployment again within the same loading, with
    // betweenCalls run before each repeat.
    InstallerOutcome install(const InstallerSettings& installer,
                             int finishCount = 1,
                             const std::function<void()>& betweenCalls = {}) const {
        const std::string logPath = folders.installerLog.string();
        const std::string elsewhere = folders.root.string();
        return runInstaller(installer, [&](const SetupAidLibrary& library) {
            // Exit codes 2 and 3 separate a refused installation and a failed change of folder
            // from a finished run, so a test that expects 0 also shows that FinishDeployment was
            // reached.
            if (library.AllowInstallation(nullptr) == 0) {
                return 2;
            }
            // The installer works in other folders by the time it finishes; the setup folder
            // is the one AllowInstallation recorded.
            if (chdir(elsewhere.c_str()) != 0) {
                return 3;
            }
            // With a finishCount of 2 the order is FinishDeployment, betweenCalls,
            // FinishDeployment, all with the same loaded library.
            for (int call = 0; call < finishCount; ++call) {
                if (call > 0 && betweenCalls) {
                    betweenCalls();
                }
                library.FinishDeployment(logPath.c_str());
            }
            return 0;
        });
    }

    InstallerOutcome install() const { return install(settings()); }

    void installLanguageFiles(const std::set<std::string>& names) const {
        for (const std::string& name : names) {
            writeFile(folders.application / name);
        }
    }

    InstallationFolders folders;
};

TEST_F(FinishDeploymentTest, LogsEveryStepInOrder) {
    // One file for each kind of delivery from the setup folder: the two texts, the database, and
    // one each for the *.INI and *.BMP copies.
    for (const char* name : {"README.TXT", "LICENSE.TXT", "KVT16i.CF", "USER.INI", "LOGO.BMP"}) {
        writeFile(folders.setup / name);
    }
    // ENG and HEB stay in any locale, and kvt16.ini stays because its name is not three letters
    // long. DEU.INI goes as a foreign language, and both ELL files go by their prefix.
    installLanguageFiles({"ENG.INI", "HEB.INI", "ELL.INI", "DEU.INI", "kvt16.ini", "ELLTEXT.DAT"});
    // NOTES.TXT is neither an .ELT nor an .ELV file, so it must stay behind when the user data is
    // moved.
    for (const char* name : {"SITE1.ELT", "EVENTS.ELV", "NOTES.TXT"}) {
        writeFile(folders.programs / name);
    }
    folders.writeInstallerLog(Product);

    const InstallerOutcome outcome = install();

    ASSERT_EQ(outcome.exitCode, 0) << outcome.errorOutput;
    EXPECT_THAT(outcome.errorOutput, IsEmpty());
    const fs::path& setup = folders.setup;
    const fs::path& app = folders.application;
    const fs::path& programs = folders.programs;
    // ElementsAre demands exactly these entries in this order. DEU.INI gets its own deletion
    // entry, while the removal of the ELL files shows up just as "ELL Done". USER.INI is copied
    // after the language cleanup, so its arrival cannot be mistaken for a language file.
    EXPECT_THAT(
        folders.setupLogTexts(Product),
        ElementsAre("Starting Cleanup ...", copied(setup / "README.TXT", app / "README.TXT"),
                    copied(setup / "LICENSE.TXT", app / "LICENSE.TXT"),
                    copied(setup / "KVT16i.CF", app / "KVT16i.CF"),
                    "Deleting " + (app / "DEU.INI").string() + "..OK",
                    copied(programs / "SITE1.ELT", app / "SITE1.ELT"),
                    copied(programs / "EVENTS.ELV", app / "EVENTS.ELV"), "Done", "ELL Done",
                    copied(setup / "USER.INI", app / "USER.INI"), "User Copy *.INI Done",
                    copied(setup / "LOGO.BMP", app / "LOGO.BMP"), "User Copy *.BMP Done",
                    "Cleanup Done"));
    // Checks the outcome on disk as well as the log: DEU.INI, ELL.INI and ELLTEXT.DAT are gone,
    // and the setup log itself lies among the delivered files.
    EXPECT_EQ(fileNames(app),
              (std::set<std::string>{"ENG.INI", "EVENTS.ELV", "HEB.INI", "KVT16i.CF", "LICENSE.TXT",
                                     "LOGO.BMP", "README.TXT", "SETUP_" + Product + ".LOG",
                                     "SITE1.ELT", "USER.INI", "kvt16.ini"}));
    // The .ELT and .ELV files have left this folder, so they were moved and not just copied. KVT16
    // is the application folder, which lies inside it.
    EXPECT_EQ(fileNames(programs), (std::set<std::string>{"KVT16", "NOTES.TXT"}));
}

TEST_F(FinishDeploymentTest, EveryLogLineStartsWithDateBlankTimeBlank) {
    writeFile(folders.setup / "README.TXT");
    installLanguageFiles({"DEU.INI"});
    folders.writeInstallerLog(Product);

    // The stamps are taken on both sides of the install, so the bounds still hold if the minute
    // changes while it runs.
    const std::string before = localStampNow();
    ASSERT_EQ(install().exitCode, 0);
    const std::string after = localStampNow();

    const std::vector<std::string> lines = folders.setupLogLines(Product);
    // Without this check an empty log would pass, since the loop below would have nothing to test.
    ASSERT_FALSE(lines.empty());
    // Demands eight digits, a blank, hours and minutes, one blank and then a character that is not
    // blank, so a second blank before the text fails. The group captures the stamp without the
    // blank after it.
    const std::regex entry(R"(^(\d{8} \d{2}:\d{2}) \S.*$)");
    for (const std::string& line : lines) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, entry)) << line;
        // The stamp is the local time of writing: this format sorts as time does.
        EXPECT_GE(match[1].str(), before) << line;
        EXPECT_LE(match[1].str(), after) << line;
    }
    // The last entry must end its line too, or text appended later would run on in the same line.
    EXPECT_EQ(readFile(folders.setupLogPath(Product)).back(), '\n');
}

TEST_F(FinishDeploymentTest, DeliversDatabaseWhenNoneInstalledAndMakesItWritable) {
    writeFile(folders.setup / "KVT16i.CF", "fresh database");
    // The source is read-only, as files from a read-only medium are. A copy that kept this mode
    // would leave the installed database unable to take changes.
    fs::permissions(folders.setup / "KVT16i.CF", fs::perms::owner_read | fs::perms::group_read);
    folders.writeInstallerLog(Product);

    const InstallerOutcome outcome = install();

    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errorOutput, IsEmpty()) << "no question when nothing is overwritten";
    EXPECT_EQ(readFile(folders.application / "KVT16i.CF"), "fresh database");
    EXPECT_TRUE(isWritable(folders.application / "KVT16i.CF"));
    EXPECT_THAT(folders.setupLogTexts(Product),
                ::testing::Contains(
                    copied(folders.setup / "KVT16i.CF", folders.application / "KVT16i.CF")));
}

// The answer is "yes", yet no question may appear: with no new database in the setup folder there
// is nothing to overwrite with, and the customer's file must keep its content.
TEST_F(FinishDeploymentTest, MissingDatabaseSourceDeliversNothing) {
    writeFile(folders.application / "KVT16i.CF", "customer data");
    folders.writeInstallerLog(Product);

    const InstallerOutcome outcome = install(settings("yes"));

    ASSERT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.errorOutput, IsEmpty());
    EXPECT_EQ(readFile(folders.application / "KVT16i.CF"), "customer data");
}

struct OverwriteCase {
    const char* name;
    std::optional<std::string> answer;  // SETUPAID_ANSWER
    std::string installedName;          // the customer's database as it lies on disk
    bool replaced;
};

class OverwriteQuestionTest : public FinishDeploymentTest,
                              public ::testing::WithParamInterface<OverwriteCase> {};

// Runs one answer against one installed database and checks the question, the file's content, the
// number of databases and the log together.
TEST_P(OverwriteQuestionTest, OverwritesCustomerDatabaseOnlyOnYes) {
    const OverwriteCase& c = GetParam();
    writeFile(folders.setup / "KVT16i.CF", "new defaults");
    // The path uses the name as it lies on disk. The question and the log entry are expected to
    // show this name, even where it differs in letter case from KVT16i.CF.
    const fs::path installed = folders.application / c.installedName;
    writeFile(installed, "customer sites and logins");
    // The installed file is read-only, so after a "yes" the library has to get past that before it
    // can replace the content.
    fs::permissions(installed, fs::perms::owner_read);
    folders.writeInstallerLog(Product);

    const InstallerOutcome outcome = install(settings(c.answer));

    ASSERT_EQ(outcome.exitCode, 0) << outcome.errorOutput;
    // The question is expected in every case, also where no answer is set, so keeping the data is
    // the result of asking and not of skipping the step.
    EXPECT_THAT(outcome.errorOutput,
                HasSubstr("[Setup] The Customer Database\n\n[" + installed.string() +
                          "] already exists on your system\n"
                          "If you Overwrite this file you will lose ALL your Defaults,Customer "
                          "Data and Passwords.\n\nDo you want to Overwrite??"));
    EXPECT_EQ(readFile(installed), c.replaced ? "new defaults" : "customer sites and logins");
    // Adds up both spellings. On a file system that tells letter case apart, copying to the fixed
    // name would leave two databases and give 2.
    EXPECT_EQ(fileNames(folders.application).count("KVT16i.CF") +
                  fileNames(folders.application).count("kvt16i.cf"),
              1u)
        << "a database in another letter case is replaced, not joined by a second one";
    const auto logged = ::testing::Contains(copied(folders.setup / "KVT16i.CF", installed));
    // A kept database must leave no copy entry, or the log would report an overwrite that did not
    // happen.
    if (c.replaced) {
        EXPECT_TRUE(isWritable(installed));
        EXPECT_THAT(folders.setupLogTexts(Product), logged);
    } else {
        EXPECT_THAT(folders.setupLogTexts(Product), Not(logged));
    }
}

// Nothing but a yes replaces the data: no answer, "no" and the "ok" of another kind of box all
// keep it. "YES" shows that the answer's letter case does not matter.
INSTANTIATE_TEST_SUITE_P(
    Answers,
    OverwriteQuestionTest,
    ::testing::Values(OverwriteCase{"NoOneToAskKeepsData", std::nullopt, "KVT16i.CF", false},
                      OverwriteCase{"NoKeepsData", "no", "KVT16i.CF", false},
                      OverwriteCase{"YesOverwrites", "yes", "KVT16i.CF", true},
                      OverwriteCase{"AnswerOfOtherBoxKeepsData", "ok", "KVT16i.CF", false},
                      OverwriteCase{"YesOverwritesLowerCaseFile", "YES", "kvt16i.cf", true},
                      OverwriteCase{"NoKeepsLowerCaseFile", "no", "kvt16i.cf", false}),
    [](const auto& info) { return std::string(info.param.name); });

// One row: the locale, the files in the application folder before the install, and exactly those
// that must be left after it.
struct LanguageCase {
    const char* name;
    std::string locale;
    std::set<std::string> installed;
    std::set<std::string> remaining;
};

class LanguageCleanupTest : public FinishDeploymentTest,
                            public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageCleanupTest, KeepsLocaleEnglishHebrewAndOtherIniFiles) {
    const LanguageCase& c = GetParam();
    installLanguageFiles(c.installed);
    folders.writeInstallerLog(Product);

    ASSERT_EQ(install(settings(std::nullopt, c.locale)).exitCode, 0);

    std::set<std::string> remaining = fileNames(folders.application);
    // The install writes its setup log into the same folder, so the log is taken out before the
    // language files are compared.
    remaining.erase("SETUP_" + Product + ".LOG");
    EXPECT_EQ(remaining, c.remaining);
}

INSTANTIATE_TEST_SUITE_P(
    Locales,
    LanguageCleanupTest,
    ::testing::Values(
        LanguageCase{"English",
                     "ENG",
                     {"ENG.INI", "HEB.INI", "ELL.INI", "DEU.INI", "kvt16.ini"},
                     {"ENG.INI", "HEB.INI", "kvt16.ini"}},
        LanguageCase{"GermanKeepsItsOwn",
                     "DEU",
                     {"ENG.INI", "HEB.INI", "ELL.INI", "DEU.INI", "FRA.INI", "kvt16.ini"},
                     {"DEU.INI", "ENG.INI", "HEB.INI", "kvt16.ini"}},
        LanguageCase{"LetterCaseDoesNotCount",
                     "fra",
                     {"eng.ini", "Heb.Ini", "deu.ini", "FRA.INI", "ell.ini"},
                     {"eng.ini", "Heb.Ini", "FRA.INI"}},
        LanguageCase{"OnlyThreeLetterNamesAreLanguages",
                     "ENG",
                     {"DEU.INI", "DE.INI", "DEUT.INI", "kvt16.ini", "DEU.TXT"},
                     {"DE.INI", "DEUT.INI", "kvt16.ini", "DEU.TXT"}},
        LanguageCase{"EllFilesGoWhateverTheirKind",
                     "ENG",
                     {"ENG.INI", "ELL.INI", "ELLTEXT.DAT", "ell", "Ellipse.txt", "CELL.DAT"},
                     {"ENG.INI", "CELL.DAT"}}),
    [](const auto& info) { return std::string(info.param.name); });

// One row: a product code and which of the two steps that depend on it should take place.
struct ProductCase {
    const char* name;
    std::string productCode;
    bool databaseDelivered;
    bool languagesCleaned;
};

class ProductTableTest : public FinishDeploymentTest,
                         public ::testing::WithParamInterface<ProductCase> {};

TEST_P(ProductTableTest, ProductCodeDecidesDatabaseAndLanguageCleanup) {
    const ProductCase& c = GetParam();
    writeFile(folders.setup / "KVT16i.CF");
    installLanguageFiles({"ENG.INI", "DEU.INI"});
    folders.writeInstallerLog(c.productCode);

    ASSERT_EQ(install().exitCode, 0);

    EXPECT_EQ(fs::exists(folders.application / "KVT16i.CF"), c.databaseDelivered);
    // DEU.INI is foreign to the ENG locale that settings() uses by default, so it survives just
    // when the cleanup is skipped.
    EXPECT_EQ(fs::exists(folders.application / "DEU.INI"), !c.languagesCleaned);
    // The setup log is written for every code in the table, including the empty one and the one
    // that skips both steps.
    EXPECT_TRUE(fs::exists(folders.setupLogPath(c.productCode)));
}

// Database delivery needs an exact match, so the lower-case code gets none. Language cleanup is
// the default, for unknown and empty codes too, and KVLINK-3 is the row that turns it off.
INSTANTIATE_TEST_SUITE_P(
    Codes,
    ProductTableTest,
    ::testing::Values(ProductCase{"ThisSystem", "KVT16I-0602", true, true},
                      ProductCase{"ThisSystemCodeIsExactCase", "kvt16i-0602", false, true},
                      ProductCase{"UnknownProduct", "OTHER-1", false, true},
                      ProductCase{"ProgramKeepingItsLanguages", "KVLINK-3", false, false},
                      ProductCase{"NoProductCode", "", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinishDeploymentTest, SetupFolderAtFileSystemRootAddsNoSecondSeparator) {
    // The setup folder is the root of the installer's file system, as a setup run from a
    // drive's root is on Windows.
    writeFile(folders.root / "KVT16i.CF", "database at the root");
    writeFile(folders.root / "README.TXT");
    // The log names the application folder as the process sees it after its root has changed:
    // /programs/KVT16 there is folders.application out here.
    writeFile(folders.root / "Deploy.log", installerLogText(Product, "/programs/KVT16"));
    InstallerSettings installer = settings();
    installer.fileSystemRoot = folders.root.string();
    installer.startFolder = "/";

    // The steps are spelled out here instead of using install(), whose paths are those outside the
    // changed root and would not be found inside it.
    const InstallerOutcome outcome = runInstaller(installer, [](const SetupAidLibrary& library) {
        if (library.AllowInstallation(nullptr) == 0) {
            return 2;
        }
        library.FinishDeployment("/Deploy.log");
        return 0;
    });

    // Changing the root folder needs a privilege the test run may lack, so that outcome skips the
    // test instead of failing it.
    if (outcome.exitCode == InstallerOutcome::NoFileSystemRoot) {
        GTEST_SKIP() << "this machine lets no process change its root folder";
    }
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errorOutput;
    EXPECT_EQ(readFile(folders.application / "KVT16i.CF"), "database at the root");
    const std::vector<std::string> texts = folders.setupLogTexts(Product);
    // The root already ends in a separator, so joining must give "/README.TXT" and not
    // "//README.TXT". The same goes for the database below.
    EXPECT_THAT(texts, ::testing::Contains("/README.TXT Copied to /programs/KVT16/README.TXT"));
    EXPECT_THAT(texts, ::testing::Contains("/KVT16i.CF Copied to /programs/KVT16/KVT16i.CF"));
}

TEST_F(FinishDeploymentTest, UnreadableInstallerLogChangesNothing) {
    writeFile(folders.setup / "README.TXT");
    writeFile(folders.setup / "KVT16i.CF");
    installLanguageFiles({"ENG.INI", "DEU.INI", "ELL.INI"});
    writeFile(folders.programs / "SITE1.ELT");
    // Taken after all files are in place, so any difference later comes from the install. The
    // files include work for each step: texts, a database, language files and user data.
    const auto before = snapshot(folders.root);
    const std::string missingLog = (folders.root / "no-such.log").string();

    const InstallerOutcome outcome = runInstaller(settings(), [&](const SetupAidLibrary& library) {
        library.AllowInstallation(nullptr);
        library.FinishDeployment(missingLog.c_str());
        return 0;
    });

    ASSERT_EQ(outcome.exitCode, 0);
    // Nothing can be logged without an application folder to hold the setup log, so the path that
    // could not be read is expected in the error output.
    EXPECT_THAT(outcome.errorOutput, HasSubstr("[DeployMaster] Deploy.Log = [" + missingLog + "]"));
    EXPECT_EQ(snapshot(folders.root), before);
}

TEST_F(FinishDeploymentTest, LogWithoutUsableApplicationFolderChangesNothing) {
    // The separator and 255 letters make 256 characters, one more than a folder may have.
    const std::string tooLong = "/" + std::string(255, 'f');
    const struct {
        const char* name;
        std::string log;
    } cases[] = {
        {"no marker", "line\n" + std::string("KVT16I\n") + "no folder here\n"},
        {"log ends one line after the marker",
         std::string(11, '\n') + Product + "\n%APPFOLDER%\nApplication folder\n"},
        {"empty folder line", installerLogText(Product, "")},
        {"folder over 255 characters", installerLogText(Product, tooLong)},
        {"empty log", ""},
    };
    writeFile(folders.setup / "README.TXT");
    installLanguageFiles({"DEU.INI", "ELL.INI"});
    // The cases share one set of folders, which works because each must leave it unchanged. The
    // snapshot follows the writing of the case's log, so the new log does not count as a change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(folders.installerLog, c.log);
        const auto before = snapshot(folders.root);

        const InstallerOutcome outcome = install();

        ASSERT_EQ(outcome.exitCode, 0);
        // Other messages may appear, but not the overwrite question: without a folder there is no
        // installed database to ask about.
        EXPECT_THAT(outcome.errorOutput, Not(HasSubstr("[Setup]")));
        EXPECT_EQ(snapshot(folders.root), before);
    }
}

TEST_F(FinishDeploymentTest, MovesUserDataFilesOncePerLoading) {
    installLanguageFiles({"ENG.INI"});
    writeFile(folders.programs / "SITE1.ELT", "site one");
    folders.writeInstallerLog(Product);
    const fs::path late = folders.programs / "LATE.ELV";

    // LATE.ELV appears between the two calls, so the first call cannot have seen it and just a
    // repeated move could take it.
    const InstallerOutcome twice = install(settings(), 2, [&] { writeFile(late, "late"); });

    ASSERT_EQ(twice.exitCode, 0);
    EXPECT_EQ(readFile(folders.application / "SITE1.ELT"), "site one");
    EXPECT_FALSE(fs::exists(folders.programs / "SITE1.ELT"));
    EXPECT_TRUE(fs::exists(late)) << "the second call in the same loading moves nothing";

    // This install runs in a new process that loads the library afresh, so the file left behind by
    // the second call is now moved.
    ASSERT_EQ(install().exitCode, 0);
    EXPECT_FALSE(fs::exists(late)) << "a new loading moves again";
    EXPECT_EQ(readFile(folders.application / "LATE.ELV"), "late");
}

// The source may be deleted only after a successful copy, or the user's sole copy would be lost. A
// failure must not end the step either: SITE2.ELT still has to be moved.
TEST_F(FinishDeploymentTest, UserDataSourceIsKeptWhenItsCopyFails) {
    installLanguageFiles({"ENG.INI"});
    writeFile(folders.programs / "SITE1.ELT", "only copy of site one");
    writeFile(folders.programs / "SITE2.ELT", "site two");
    fs::create_directory(folders.application / "SITE1.ELT");  // nothing can be copied onto it
    folders.writeInstallerLog(Product);

    ASSERT_EQ(install().exitCode, 0);

    EXPECT_EQ(readFile(folders.programs / "SITE1.ELT"), "only copy of site one");
    EXPECT_EQ(readFile(folders.application / "SITE2.ELT"), "site two");
    EXPECT_FALSE(fs::exists(folders.programs / "SITE2.ELT"));
    // Moves are logged before they are tried.
    EXPECT_THAT(folders.setupLogTexts(Product),
                ::testing::Contains(
                    copied(folders.programs / "SITE1.ELT", folders.application / "SITE1.ELT")));
}

// The application folder has no language files here. The log says so, except for a product code
// with CTRY in it.
TEST_F(FinishDeploymentTest, NoLanguageFilesIsLoggedUnlessCountryBuild) {
    const struct {
        std::string productCode;
        bool logged;
    } cases[] = {{"KVT16I-0602", true}, {"KVT16I-CTRY-0602", false}};
    writeFile(folders.programs / "SITE1.ELT");
    // Each product code has a setup log of its own, so the count in the second round does not
    // include the first round's entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productCode);
        folders.writeInstallerLog(c.productCode);

        ASSERT_EQ(install().exitCode, 0);

        const std::vector<std::string> texts = folders.setupLogTexts(c.productCode);
        const std::string noLanguages = "No Language Selection Path Defined";
        EXPECT_EQ(std::count(texts.begin(), texts.end(), noLanguages), c.logged ? 1 : 0);
        EXPECT_TRUE(fs::exists(folders.programs / "SITE1.ELT"))
            << "user data is moved only with language files present";
    }
}

// The carriage return has to be dropped from each line. Left in place, it would become part of the
// folder name, and no such folder exists.
TEST_F(FinishDeploymentTest, ReadsWindowsLineEndsInInstallerLog) {
    installLanguageFiles({"DEU.INI"});
    folders.writeInstallerLog(Product, folders.application.string(), "\r\n");

    ASSERT_EQ(install().exitCode, 0);

    EXPECT_FALSE(fs::exists(folders.application / "DEU.INI"));
    EXPECT_TRUE(fs::exists(folders.setupLogPath(Product)));
}

TEST_F(FinishDeploymentTest, SeparatorInProductCodeKeepsSetupLogInApplicationFolder) {
    // Taken as a path, this code would lead from the application folder up to the root.
    fs::create_directory(folders.application / "SETUP_x");
    // With SETUP_x present, the path would resolve: the first ".." returns to the application
    // folder, the next two climb through the programs folder to the root, and the log would land
    // there as escaped.LOG. Each separator is expected to become an underscore, while the dots
    // stay.
    folders.writeInstallerLog("x/../../../escaped");

    ASSERT_EQ(install().exitCode, 0);

    EXPECT_TRUE(fs::exists(folders.application / "SETUP_x_.._.._.._escaped.LOG"));
    EXPECT_FALSE(fs::exists(folders.root / "escaped.LOG"));
}

}  // namespace
}  // namespace setupaid::testing
