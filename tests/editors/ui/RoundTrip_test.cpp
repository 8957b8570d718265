// Every record of every editor opened, one field changed, OK: the site written to a file and shown
// by `kvt16 site show --json` then differs from the original in exactly those fields.
#include "ChildProgram.h"
#include "WindowFixture.h"

#include "database/SiteFile.h"
#include "editors/ui/RadioGroup.h"
#include "editors/ui/TDialForm.h"
#include "editors/ui/TKbdsConf.h"
#include "editors/ui/TMiscForm.h"
#include "editors/ui/TMsgs_Form.h"
#include "editors/ui/TNumbForm.h"
#include "editors/ui/TOutsConfig.h"
#include "editors/ui/TPartnForm.h"
#include "editors/ui/TRadioForm.h"
#include "editors/ui/TTZConfig.h"
#include "editors/ui/TTimesForm.h"
#include "editors/ui/TUserConfig.h"
#include "editors/ui/TZoneForm.h"
#include "model/AreaRecord.h"
#include "model/DialRecord.h"
#include "model/KeypadRecord.h"
#include "model/MiscRecord.h"
#include "model/NumberRecord.h"
#include "model/OutputRecord.h"
#include "model/PendantRecord.h"
#include "model/RadioRecord.h"
#include "model/SceneRecord.h"
#include "model/TimeZoneRecord.h"
#include "model/UserRecord.h"
#include "model/ZoneRecord.h"

#include <nlohmann/json.hpp>

#include <set>

namespace kvt::test {
namespace {

// The helpers drive the editors against the fixture's panel and note each edit in `expected`. The
// test then compares that set with the differences between two saved sites, so an edit made
// without a matching expect() call fails the test.
class RoundTrip : public WindowFixture {
protected:
    using Opener = std::function<std::unique_ptr<QDialog>()>;

    // The returned function builds a fresh window on each call. It captures `this`, so it must not
    // outlive the fixture.
    template <typename Window>
    Opener opener()
    {
        return [this] { return std::make_unique<Window>(context(), nullptr); };
    }
    // For windows whose constructor also takes the time-zone picker. picker() creates it on first
    // use and then hands out the same one, so these windows share it.
    template <typename Window>
    Opener openerWithPicker()
    {
        return [this] { return std::make_unique<Window>(context(), picker(), nullptr); };
    }

    // Types a text of its own into `control` of every record, Next between them, OK at the end.
    void describeEveryRecord(const Opener& open, const RecordStore& store, const char* control, const FieldDef& field)
    {
        std::unique_ptr<QDialog> w = open();
        w->show();
        // The text counts from one and the index from zero: record 0 gets "Round trip 1". With
        // three records the clicks are Next, Next, Done.
        for (size_t i = 0; i < store.count(); ++i) {
            type(*w, control, QString("Round trip %1").arg(i + 1));
            expect(store, i, field);
            click(*w, i + 1 < store.count() ? "NextBtn" : "DoneBtn");
        }
    }
    // Builds the key in the form differingFields() returns, for example
    // Partn_Class[1].Description, with the index counted from zero. The two spellings must stay
    // alike or the final comparison fails.
    void expect(const RecordStore& store, size_t index, const FieldDef& field)
    {
        expected.insert(std::string(store.layout().storeName) + "[" + std::to_string(index) + "]." +
                        std::string(field.name));
    }

    // The site as `kvt16 site show --json` prints it after it was written to `name`.
    nlohmann::json shownAsJson(PanelDefinition site, const std::string& name)
    {
        // The folder has to exist before the file is saved into it and the child program runs
        // there. A second call finds it present, which create_directories accepts.
        std::filesystem::create_directories(folder_);
        saveSiteFile(folder_ / name, SiteDetails{}, site);
        // The child gets the bare file name, which works because it runs with folder_ as its
        // working directory.
        const ProgramResult shown = runProgram({"site", "show", name, "--json"}, folder_);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. If the output is not JSON, parse() then throws and ends the test.
        EXPECT_EQ(shown.exitCode, 0) << shown.err;
        return nlohmann::json::parse(shown.out);
    }

    std::set<std::string> expected;
};

// "Store[i].Field" of every record field that differs, and the name of every header field that does.
std::set<std::string> differingFields(const nlohmann::json& a, const nlohmann::json& b)
{
    // The comparison walks the keys of `a`; a key absent from `b` reads as null and so differs
    // from any value that is not null.
    std::set<std::string> fields;
    // "stores" holds all the records. Compared here as a whole it would be reported after any
    // record edit, so it is left to the loop below.
    for (const auto& [key, value] : a.items())
        if (key != "stores" && b.value(key, nlohmann::json()) != value)
            fields.insert(key);
    for (const auto& [store, records] : a.at("stores").items()) {
        const nlohmann::json& other = b.at("stores").at(store);
        // A differing record count is reported under the bare store name; the records both sides
        // have are still compared, up to the shorter length.
        if (other.size() != records.size())
            fields.insert(store);
        for (size_t i = 0; i < std::min(records.size(), other.size()); ++i)
            for (const auto& [field, value] : records[i].items())
                if (other[i].value(field, nlohmann::json()) != value)
                    fields.insert(store + "[" + std::to_string(i) + "]." + field);
    }
    return fields;
}

TEST_F(RoundTrip, EveryEditorChangesExactlyTheFieldsThatWereEdited)
{
    // Copied before the first window opens, because the editors store their edits in `panel`
    // itself.
    const PanelDefinition original = panel;

    describeEveryRecord(openerWithPicker<ui::TUserConfig>(), panel.users, "UserDetail", UserRecord::Name);
    describeEveryRecord(openerWithPicker<ui::TPartnForm>(), panel.areas, "PartnDetail", AreaRecord::Description);
    describeEveryRecord(openerWithPicker<ui::TOutsConfig>(), panel.outputs, "OutputDesc", OutputRecord::Description);
    describeEveryRecord(opener<ui::TKbdsConf>(), panel.keypads, "KbdDesc", KeypadRecord::Description);
    describeEveryRecord(opener<ui::TTZConfig>(), panel.timeZones, "TZDetail", TimeZoneRecord::Description);
    describeEveryRecord(opener<ui::TRadioForm>(), panel.radios, "RadioDesc", RadioRecord::Description);
    describeEveryRecord(opener<ui::TPendForm>(), panel.pendants, "PendDesc", PendantRecord::Description);
    describeEveryRecord(opener<ui::TNumbForm>(), panel.numbers, "NumbDesc", NumberRecord::Description);
    describeEveryRecord(opener<ui::TScenForm>(), panel.scenes, "ScenDesc", SceneRecord::Description);

    {
        // A zone in use gets a description; an unused one a source (its description stays empty).
        ui::TZoneForm zones(context(), nullptr);
        zones.show();
        for (size_t i = 0; i < panel.zones.count(); ++i) {
            auto& source = control<ui::RadioGroup>(zones, "SrceGrp");
            // Index 0 is the unused source, and a zone stored that way falls back to its defaults,
            // losing a typed description. Button 2 changes Source alone, whereas the vibration
            // source would also bring a sensitivity of at least 1.
            if (source.index() == 0) {
                press(*source.button(2));
                expect(panel.zones, i, ZoneRecord::Source);
            } else {
                type(zones, "ZoneDetail", QString("Round trip %1").arg(i + 1));
                expect(panel.zones, i, ZoneRecord::Description);
            }
            click(zones, i + 1 < panel.zones.count() ? "NextBtn" : "DoneBtn");
        }
    }
    // These two windows need one edit each and no paging. The control's name does not tell which
    // record it edits, so the expectations are written out after the loop.
    const std::pair<Opener, const char*> kSingles[] = {{opener<ui::TDialForm>(), "HoldOff"},
                                                       {opener<ui::TTimesForm>(), "EntDel3"}};
    for (const auto& [open, field] : kSingles) {
        std::unique_ptr<QDialog> w = open();
        w->show();
        type(*w, field, "123");
        click(*w, "DoneBtn");
    }
    expect(panel.dialler, 0, DialRecord::DialHoldoff);
    // EntDel3 counts zones from one, so its value lands in the record at index 2.
    expect(panel.zones, 2, ZoneRecord::EntryDelay);
    {
        // Built by hand because the constructor takes an extra argument between the context and
        // the parent, which opener() does not pass.
        ui::TMiscForm misc(context(), {}, nullptr);
        misc.show();
        type(misc, "ZScan", "17");
        click(misc, "DoneBtn");
        expect(panel.misc, 0, MiscRecord::ZoneScanCount);
    }
    {
        // The messages window edits nothing: paging through all 50 and OK changes no field.
        ui::TMsgs_Form messages(context(), nullptr);
        // No expect() call follows, so a field changed by this window would turn up as a surplus
        // difference.
        messages.show();
        for (int m = 0; m < 50; ++m)
            click(messages, "NextBtn");
        click(messages, "DoneBtn");
    }

    const nlohmann::json before = shownAsJson(original, "original.C16");
    const nlohmann::json after = shownAsJson(panel, "edited.C16");
    // Equality of the sets works both ways: an edit that was lost and a field changed without
    // being edited both fail.
    EXPECT_EQ(differingFields(before, after), expected);
    // The sets show that a field changed but not to what, so one text is checked by value: index 1
    // was typed as "Round trip 2".
    EXPECT_EQ(after["stores"]["Partn_Class"][1]["Description"], "Round trip 2");
}

} // namespace
} // namespace kvt::test
