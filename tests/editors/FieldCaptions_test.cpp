// The caption beside a changed value's technical name in the history window, from the editors'
// tables and the active language.

#include "editors/FieldCaptions.h"
#include "editors/FieldPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvt::test {
namespace {

struct CaptionCase {
    const char* name;
    const char* caption;
};

TEST(FieldCaptions, TheEditorsCaptionElseTheFieldTablesElseNone)
{
    const CaptionCase cases[] = {
        // the zone editor's check box, not the field table's "Use 2k2 End of Line Resistor"
        {"Zone_Class[0].EolResistor", "End of Line resistor"},
        {"Zone_Class[15].EntryDelay", "Entry Delay"},
        // the field table has none; the editor's label has it
        {"Zone_Class[3].VibrationSetting", "Vibration Sensitivity"},
        // one element of an array, each with a control of its own
        {"Dial_Class[0].EventScenes[2]", "Keypad Fire"},
        {"Dial_Class[0].TestDays[1]", "Mon"},
        // the dialler's own caption wins over the times editor's "Mains Fail Reporting Delay"
        {"Dial_Class[0].MainsFailDelay", "Mains Fail Delay"},
        // boxes for single bits and the parts of a PA reference name no whole field
        {"Partn_Class[1].ArmKeyKeypads", "Arm Key Active During Exit Delay"},
        {"Zone_Class[4].PaMessage.mode", "Zone Active PA Message"},
        {"Zone_Class[4].PaMessage.number", "Zone Active PA Message"},
        // a field that neither an editor nor its table names
        {"Zone_Class[1].LcdName", ""},
        // the site details
        {"location", "Location"},
        {"securityCode", "Security Code"},
        {"notes", "Notes"},
        {"checks[2]", ""},
        // not a value's name
        {"Nowhere_Class[1].EntryDelay", ""},
        {"Zone_Class[1].NoSuchField", ""},
        {"Zone_Class.EntryDelay", ""},
        {"", ""},
    };
    const FieldCaptions captions;
    for (const auto& c : cases)
        EXPECT_EQ(captions.captionOf(c.name), c.caption) << c.name;
}

TEST(FieldCaptions, TheActiveLanguageReplacesTheBuiltInCaptions)
{
    std::vector<FormTexts> texts = FieldCaptions::builtInTexts();
    for (FormTexts& form : texts) {
        if (form.section() == "ZONES")
            form.set("ChkZEol.Caption", "EOL-Widerstand");
        if (form.section() == "MAIN FORM")
            form.set("LocLab.Caption", "Ort");
    }
    const FieldCaptions captions(std::move(texts));
    EXPECT_EQ(captions.captionOf("Zone_Class[0].EolResistor"), "EOL-Widerstand");
    EXPECT_EQ(captions.captionOf("location"), "Ort");
    EXPECT_EQ(captions.captionOf("Zone_Class[0].EntryDelay"), "Entry Delay");
}

TEST(FieldPath, TheNameOfAChangeLineEndsAtItsFirstColon)
{
    EXPECT_EQ(changedName("Zone_Class[2].EntryDelay: 0 -> 30"), "Zone_Class[2].EntryDelay");
    EXPECT_EQ(changedName(R"(location: "a: b" -> "c")"), "location");
    EXPECT_EQ(changedName("no colon"), "no colon");
}

} // namespace
} // namespace kvt::test
