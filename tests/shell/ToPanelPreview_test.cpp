// What the TO Panel question lists: the write's changes in the editors' words when the panel's
// memory is known, else the note that the check values decide.

#include "editors/ChangeWording.h"
#include "image/Panel06.h"
#include "model/SiteAssignment.h"
#include "shell/ToPanelPreview.h"

#include <gtest/gtest.h>

namespace kvt::test {
namespace {

struct Site {
    SiteDetails details;
    PanelDefinition panel;
};

Site factorySite(const std::vector<std::string>& assignments = {})
{
    Site site;
    site.panel.SetAllDefaults(true);
    for (const std::string& a : assignments)
        applyAssignment(a, site.details, site.panel);
    return site;
}

ImageBytes imageOf(Site site)
{
    Panel06 image(site.panel, site.details.blockChecks);
    image.Encode();
    return image.working();
}

TEST(ChangeWording, TheRecordAsItsEditorNamesItThenTheValuesCaption)
{
    const Site site =
        factorySite({"Zone_Class[0].Description=Front door",
                     "Zone_Class[3].Description=", "Partn_Class[1].Description=", "Zone_Class[5].Description=Caf\xe9"});
    const struct {
        const char* line;
        const char* worded;
    } cases[] = {
        {"Zone_Class[0].EntryDelay: 20 -> 45", "Zone 1 (Front door), Entry Delay: 20 -> 45"},
        {"Zone_Class[3].EntryDelay: 0 -> 30", "Zone 4, Entry Delay: 0 -> 30"},
        // the site's texts are Latin-1, the words UTF-8
        {"Zone_Class[5].EntryDelay: 0 -> 30", "Zone 6 (Caf\xc3\xa9), Entry Delay: 0 -> 30"},
        {"Partn_Class[1].ArmKeyKeypads: 0 -> 3", "Area B, Arm Key Active During Exit Delay: 0 -> 3"},
        // a store of one record: its editor's caption
        {"Dial_Class[0].EventScenes[2]: 0 -> 1", "Dialler Configuration, Keypad Fire: 0 -> 1"},
        // the parts of a PA reference share a caption: the part stays in sight
        {"Zone_Class[3].PaMessage.mode: 0 -> 2", "Zone 4, Zone Active PA Message.mode: 0 -> 2"},
        // no caption anywhere: the technical name, never nothing
        {"Zone_Class[3].LcdName: \"\" -> \"HALL\"", "Zone 4, Zone_Class[3].LcdName: \"\" -> \"HALL\""},
        {R"(location: "" -> "Shop")", R"(Location: "" -> "Shop")"},
        {"not a change line", "not a change line"},
    };
    const FieldCaptions captions;
    for (const auto& c : cases)
        EXPECT_EQ(changeInEditorsWords(c.line, captions, site.panel), c.worded) << c.line;
}

TEST(ToPanelPreview, TheChangesWhenThePanelsMemoryIsKnownElseTheNote)
{
    const ToPanelPreviewTexts texts{"not read", "nothing"};
    const FieldCaptions captions;
    const Site inPanel = factorySite({"Zone_Class[0].Description=Front door", "Zone_Class[0].EntryDelay=20"});
    const ImageBytes image = imageOf(inPanel);
    const Site edited = factorySite(
        {"Zone_Class[0].Description=Front door", "Zone_Class[0].EntryDelay=45", "Zone_Class[2].EntryDelay=30"});

    EXPECT_EQ(toPanelPreview(edited.details, edited.panel, nullptr, captions, texts), "not read");
    EXPECT_EQ(toPanelPreview(inPanel.details, inPanel.panel, &image, captions, texts), "nothing");
    EXPECT_EQ(toPanelPreview(edited.details, edited.panel, &image, captions, texts),
              "Zone 1 (Front door), Entry Delay: 20 -> 45\nZone 3, Entry Delay: 0 -> 30");
    EXPECT_NE(builtInToPanelPreviewTexts().imageUnknown.find("check values decide which blocks are written"),
              std::string::npos);
}

} // namespace
} // namespace kvt::test
