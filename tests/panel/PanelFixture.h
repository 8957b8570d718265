#pragma once
// A folder of its own for each test, sites made in-process, and the simulated panel on the
// pseudo-terminal of this test in that folder.

#include "ChildProgram.h"

#include "database/SiteFile.h"
#include "image/Panel06.h"
#include "model/PanelDefinition.h"
#include "model/SiteAssignment.h"
#include "model/SiteDetails.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kvt::test {

// A program's output, line by line.
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class PanelFixture : public ::testing::Test {
protected:
    PanelFixture()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("kvt16-panel-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Panel commands log in with the first start's login; the database appears in `folder`.
        ::setenv("KVT16_PASSWORD", "DUSK", 1);
    }
    ~PanelFixture() override
    {
        ::unsetenv("KVT16_PASSWORD");
        sim.reset();
        std::filesystem::remove_all(folder);
    }

    // A site from the factory defaults with the assignments applied, saved as `name`.
    void makeSite(const std::string& name, const std::vector<std::string>& assignments = {})
    {
        SiteDetails details;
        PanelDefinition panel;
        panel.SetAllDefaults(true);
        for (const auto& a : assignments)
            applyAssignment(a, details, panel);
        saveSiteFile(folder / name, details, panel);
    }
    struct Site {
        SiteDetails details;
        PanelDefinition panel;
    };
    std::unique_ptr<Site> loadSite(const std::string& name)
    {
        auto site = std::make_unique<Site>();
        loadSiteFile(folder / name, site->details, site->panel);
        return site;
    }
    // The check values of a site's image, as `checks:` lines print them.
    std::string checksOf(const std::string& name)
    {
        auto site = loadSite(name);
        Panel06 image(site->panel, site->details.blockChecks);
        image.Encode();
        return formatBlockChecks(site->details.blockChecks);
    }

    void startSim(const std::vector<std::string>& options = {})
    {
        sim = std::make_unique<SimulatedPanelProcess>(folder, link, options);
        ASSERT_TRUE(sim->ready()) << read(".sim-stderr");
    }
    ProgramResult panel(const std::string& command, const std::string& site, std::vector<std::string> more = {})
    {
        std::vector<std::string> args{"panel", command, "--port", "./" + link, "--site", site, "--login", "VIZUZ"};
        args.insert(args.end(), more.begin(), more.end());
        return runProgram(args, folder);
    }
    std::string read(const std::string& name)
    {
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
    // The serial port locks a device by its base name: tests running side by side need their own.
    const std::string link = "panel" + std::to_string(::getpid());
    std::unique_ptr<SimulatedPanelProcess> sim;
};

} // namespace kvt::test
