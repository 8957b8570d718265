/*
 * Turns a site and its panel into one JSON tree by walking the record layouts, so no field is
 * named by hand. siteToJson goes through stores, records and fields, and passes each field that
 * isn't reserved to fieldJson, which picks the JSON shape from the field's kind. Text goes through
 * latin1ToUtf8 first, because JSON strings must be UTF-8.
 */
#include "cli/SiteJson.h"

#include "model/ConfigurationStream.h"
#include "util/Latin1.h"

namespace kvt::cli {
namespace {

using Json = nlohmann::ordered_json;

Json paJson(PaMessage m) { return Json{{"number", m.number}, {"mode", m.mode}}; }

Json fieldJson(ConstRecord r, const FieldDef& f)
{
    switch (f.kind) {
    case FieldKind::Text: return latin1ToUtf8(r.text(f));
    case FieldKind::Number:
    case FieldKind::Flag:
    case FieldKind::Mask:
    case FieldKind::FourTwo:
    case FieldKind::Time: return r.number(f);
    case FieldKind::Bytes:
    case FieldKind::NumberArray: {
        Json items = Json::array();
        for (size_t i = 0; i < f.width; ++i)
            items.push_back(r.element(f, i));
        return items;
    }
    case FieldKind::PaMessage: return paJson(r.pa(f));
    case FieldKind::PaMessages: {
        Json items = Json::array();
        // Two units of the field's width make one message, so a width of 8 gives four entries.
        for (size_t i = 0; i < f.width / 2u; ++i)
            items.push_back(paJson(r.pa(f, i)));
        return items;
    }
    case FieldKind::OutputControl: {
        Json groups = Json::array();
        for (size_t j = 0; j < kOutputControlGroups; ++j) {
            Json flags = Json::array();
            for (size_t k = 0; k < kOutputControlFlags; ++k)
                flags.push_back(r.outputControl(f, j, k) ? 1 : 0);
            groups.push_back(flags);
        }
        return groups;
    }
    // Falls through to the null below, which siteToJson never puts out because it skips reserved
    // fields beforehand.
    case FieldKind::Reserved: break;
    }
    return nullptr;
}

} // namespace

Json siteToJson(const SiteDetails& site, const PanelDefinition& panel)
{
    // Created as an array so that a panel without notes gives [] and not null; the stores and
    // records below start typed for the same reason.
    Json notes = Json::array();
    for (const auto& line : panel.misc.notes())
        notes.push_back(latin1ToUtf8(line));
    Json stores = Json::object();
    for (const RecordStore* store : panel.stores()) {
        Json records = Json::array();
        for (size_t i = 0; i < store->count(); ++i) {
            Json record = Json::object();
            for (const FieldDef* f : store->layout().fields)
                if (!isReserved(*f))
                    record[std::string(f->name)] = fieldJson(store->record(i), *f);
            records.push_back(std::move(record));
        }
        stores[std::string(store->layout().storeName)] = std::move(records);
    }
    // ordered_json keeps insertion order, so the output lists the keys as written here.
    return Json{{"version", kConfigurationVersion},
                {"checks", site.blockChecks},
                {"securityCode", site.securityCode},
                {"location", latin1ToUtf8(site.location)},
                {"phone", latin1ToUtf8(site.phone)},
                {"notes", notes},
                {"stores", stores}};
}

} // namespace kvt::cli
