// For random sites within what the editors allow and the panel can hold, decoding the encoded
// image gives back every panel field, leaves every other field alone, and encodes identically.

#include "image/Panel06.h"
#include "model/FieldLeaf.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

namespace kvt {
namespace {

// Leaves of every field, worked out once: the test walks them a few million times.
const std::vector<FieldLeaf>& cachedLeaves(const FieldDef& f)
{
    static std::map<const FieldDef*, std::vector<FieldLeaf>> cache;
    auto it = cache.find(&f);
    if (it == cache.end())
        it = cache.emplace(&f, leavesOf(f)).first;
    return it->second;
}

class SiteGenerator {
public:
    explicit SiteGenerator(uint32_t seed) : rng_(seed) {}

    void fill(PanelDefinition& panel)
    {
        for (RecordStore* store : panel.stores())
            for (size_t i = 0; i < store->count(); ++i)
                for (const FieldDef* f : store->layout().fields)
                    fillField(store->record(i), *f, i);
        fixZones(panel.zones);
        fixTimes(panel);
        fixAccountCodes(panel.areas);
    }

private:
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // A 4+2 code the panel gives back as written: none, one digit, or two non-zero digits.
    uint8_t fourTwo()
    {
        switch (uniform(0, 2)) {
        case 0: return 0;
        case 1: return static_cast<uint8_t>(uniform(1, 15));
        default: return static_cast<uint8_t>(uniform(1, 15) << 4 | uniform(1, 15));
        }
    }

    std::string text(size_t maxLength, std::string_view alphabet)
    {
        std::string s(static_cast<size_t>(uniform(0, static_cast<int>(maxLength))), ' ');
        for (char& c : s)
            c = alphabet[static_cast<size_t>(uniform(0, static_cast<int>(alphabet.size()) - 1))];
        return s;
    }

    void fillField(Record r, const FieldDef& f, size_t)
    {
        switch (f.kind) {
        case FieldKind::Text:
            r.setText(f, text(static_cast<size_t>(f.max), f.chars == CharSet::Digits ? "0123456789"
                                                          : f.chars == CharSet::Dial ? "0123456789-*#W="
                                                                                     : "abcXYZ 19"));
            return;
        case FieldKind::FourTwo: r.setNumber(f, fourTwo()); return;
        case FieldKind::PaMessage:
        case FieldKind::PaMessages:
            for (size_t i = 0; i < f.width / 2u; ++i) {
                uint8_t number = static_cast<uint8_t>(uniform(0, 50));
                r.setPa(f, {number, static_cast<uint8_t>(number ? uniform(0, 4) : 0)}, i);
            }
            return;
        case FieldKind::Reserved:
            for (size_t i = 0; i < f.width; ++i)
                r.bytes()[f.offset + i] = static_cast<uint8_t>(uniform(0, 255));
            return;
        default: break;
        }
        if (f.name == "FourTwoCodes") {
            for (size_t i = 0; i < f.width; ++i)
                r.setElement(f, i, fourTwo());
            return;
        }
        for (const FieldLeaf& leaf : cachedLeaves(f)) {
            uint32_t value = static_cast<uint32_t>(uniform(leaf.min, leaf.max));
            for (size_t b = 0; b < leaf.width; ++b)
                r.bytes()[leaf.offset + b] = static_cast<uint8_t>(value >> (8 * b));
        }
    }

    // The panel holds a vibration setting only for zones 1 to 8, where it also stands for
    // the source; zones 1 to 8 always have a source.
    void fixZones(Zone_Class& zones)
    {
        namespace Z = ZoneRecord;
        for (size_t z = 0; z < zones.count(); ++z) {
            Record r = zones.record(z);
            const bool low = z < 8;
            uint8_t source = static_cast<uint8_t>(low ? uniform(1, 4) : uniform(0, 3));
            r.setNumber(Z::Source, source);
            r.setNumber(Z::VibrationSetting, source == Z::kSourceVib ? uniform(1, 9) : 0);
            if (!low)
                r.setFlag(Z::EolResistor, false);
        }
    }

    // Times of day in whole minutes; the panel ends a time zone at the 59th second.
    void fixTimes(PanelDefinition& panel)
    {
        for (size_t t = 0; t < panel.timeZones.count(); ++t) {
            Record r = panel.timeZones.record(t);
            r.setNumber(TimeZoneRecord::StartTime, static_cast<uint32_t>(uniform(0, 1439) * 60));
            r.setNumber(TimeZoneRecord::EndTime, static_cast<uint32_t>(uniform(0, 1439) * 60 + 59));
        }
        panel.dialler.record(0).setNumber(DialRecord::TestTime, static_cast<uint32_t>(uniform(0, 1439) * 60));
    }

    // Account code digits are written in the panel's coding, where 0 reads back as A.
    void fixAccountCodes(Partn_Class& areas)
    {
        for (size_t a = 0; a < areas.count(); ++a) {
            uint16_t code = 0;
            for (int d = uniform(0, 4); d > 0; --d)
                code = static_cast<uint16_t>(code << 4 | uniform(1, 15));
            areas.record(a).setNumber(AreaRecord::AccountCode, code);
        }
    }

    std::mt19937 rng_;
};

bool carriedByImage(const RecordStore& store, size_t index, const FieldDef& f)
{
    if (&store.layout() == &UserRecord::kLayout && index == 50)
        return &f == &UserRecord::Code;
    return f.inImage == InImage::Yes;
}

TEST(ImageRoundTrip, RandomSitesComeBackFieldByField)
{
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        PanelDefinition site;
        SiteGenerator(seed).fill(site);
        PanelDefinition target;
        SiteGenerator(seed + 100000).fill(target);
        // The installer's slot carries flags that decoding does not read back; give both sides
        // the same ones so that the second encoding can match.
        {
            auto installer = target.users.record(50).bytes();
            auto source = site.users.record(50).bytes();
            std::string code = target.users.record(50).text(UserRecord::Code);
            std::copy(source.begin(), source.end(), installer.begin());
            target.users.record(50).setText(UserRecord::Code, code);
        }
        const PanelDefinition before = target;

        BlockChecks checks{};
        Panel06 encoder(site, checks);
        encoder.Encode();

        BlockChecks targetChecks{};
        Panel06 decoder(target, targetChecks);
        decoder.working() = encoder.working();
        decoder.Decode();

        const auto sourceStores = std::as_const(site).stores();
        const auto targetStores = std::as_const(target).stores();
        const auto beforeStores = before.stores();
        for (size_t s = 0; s < sourceStores.size(); ++s) {
            for (size_t i = 0; i < sourceStores[s]->count(); ++i) {
                for (const FieldDef* f : sourceStores[s]->layout().fields) {
                    const bool carried = carriedByImage(*sourceStores[s], i, *f);
                    for (const FieldLeaf& leaf : cachedLeaves(*f)) {
                        auto expected = readLeaf((carried ? sourceStores : beforeStores)[s]->record(i), *f, leaf);
                        auto actual = readLeaf(targetStores[s]->record(i), *f, leaf);
                        ASSERT_EQ(actual, expected) << "seed " << seed << " " << sourceStores[s]->layout().storeName
                                                    << "[" << i << "]." << f->name << leaf.suffix;
                    }
                }
            }
        }

        decoder.Encode();
        ASSERT_EQ(decoder.working(), encoder.working()) << "seed " << seed;
        ASSERT_EQ(targetChecks, checks) << "seed " << seed;
    }
}

} // namespace
} // namespace kvt
