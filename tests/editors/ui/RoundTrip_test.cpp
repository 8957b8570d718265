// Every record of every editor opened, one field changed, OK: the site then differs from the
// original in exactly those fields.
#include "WindowFixture.h"

#include "editors/ui/RadioGroup.h"
#include "editors/ui/TDialForm.h"
#include "editors/ui/TKbdsConf.h"
#include "editors/ui/TMiscForm.h"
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
#include "model/SiteDiff.h"
#include "model/TimeZoneRecord.h"
#include "model/UserRecord.h"
#include "model/ZoneRecord.h"

#include <set>

namespace kvt::test {
namespace {

class RoundTrip : public WindowFixture {
protected:
    using Opener = std::function<std::unique_ptr<QDialog>()>;

    template <typename Window>
    Opener opener()
    {
        return [this] { return std::make_unique<Window>(context(), nullptr); };
    }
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
        for (size_t i = 0; i < store.count(); ++i) {
            type(*w, control, QString("Round trip %1").arg(i + 1));
            expect(store, i, field);
            click(*w, i + 1 < store.count() ? "NextBtn" : "DoneBtn");
        }
    }
    void expect(const RecordStore& store, size_t index, const FieldDef& field)
    {
        expected.insert(std::string(store.layout().storeName) + "[" + std::to_string(index) + "]." +
                        std::string(field.name));
    }

    std::set<std::string> expected;
};

TEST_F(RoundTrip, EveryEditorChangesExactlyTheFieldsThatWereEdited)
{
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
    const std::pair<Opener, const char*> kSingles[] = {{opener<ui::TDialForm>(), "HoldOff"},
                                                       {opener<ui::TTimesForm>(), "EntDel3"}};
    for (const auto& [open, field] : kSingles) {
        std::unique_ptr<QDialog> w = open();
        w->show();
        type(*w, field, "123");
        click(*w, "DoneBtn");
    }
    expect(panel.dialler, 0, DialRecord::DialHoldoff);
    expect(panel.zones, 2, ZoneRecord::EntryDelay);
    {
        ui::TMiscForm misc(context(), {}, nullptr);
        misc.show();
        type(misc, "ZScan", "17");
        click(misc, "DoneBtn");
        expect(panel.misc, 0, MiscRecord::ZoneScanCount);
    }

    std::set<std::string> changed;
    for (const std::string& line : diffSites({}, original, {}, panel))
        changed.insert(line.substr(0, line.find(':')));
    EXPECT_EQ(changed, expected);
}

} // namespace
} // namespace kvt::test
