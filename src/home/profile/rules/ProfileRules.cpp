/*
 * Settles which home region to show and which provinces and cities its lists offer, judges a typed
 * name, and packs a feedback report into an address. The region lists are pointers to area rows:
 * provinceRows finds them, provinceChoices and cityChoices drop the entry numbered 0, and the two
 * choiceOf functions turn a tap into a new region. No state is kept between calls.
 */
#include "home/profile/rules/ProfileRules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Utf8.h"
#include "data/LocalData.h"
#include "data/tables/SocialTables.h"
#include "net/GameHttp.h"

namespace tarn {
namespace {
constexpr std::string_view kFeedbackPath = "/master/GM/api/feedbackr";
}  // namespace

Region shownRegion(std::optional<int64_t> province, std::optional<int64_t> city) {
    const Region stored{static_cast<int>(province.value_or(kDefaultRegion.province)),
                        static_cast<int>(city.value_or(kDefaultRegion.city))};
    // The pair is looked up as one: when it has no row both halves fall back, so a known province
    // is given up along with an unknown city.
    return LocalData::areaData(stored.province, stored.city) ? stored : kDefaultRegion;
}

std::vector<const TAB_Area*> provinceRows() {
    std::vector<const TAB_Area*> rows;
    for (const TAB_Area& row : g_tabSrc<TAB_Area>()) {
        // Keeps the first table row met for each province and passes over its further rows.
        if (std::ranges::none_of(rows, [&](const TAB_Area* each) { return each->ProvinceId == row.ProvinceId; }))
            rows.push_back(&row);
    }
    std::ranges::stable_sort(rows, {}, &TAB_Area::ProvinceId);
    return rows;
}

std::vector<const TAB_Area*> provinceChoices() {
    std::vector<const TAB_Area*> rows = provinceRows();
    std::erase_if(rows, [](const TAB_Area* row) { return row->ProvinceId == 0; });
    return rows;
}

std::vector<const TAB_Area*> cityChoices(int province) {
    std::vector<const TAB_Area*> rows;
    for (const RowRef<TAB_Area>& row : LocalData::areaData(province)) {
        if (row->CityId != 0) rows.push_back(&*row);
    }
    std::ranges::stable_sort(rows, {}, &TAB_Area::CityId);
    return rows;
}

std::optional<Region> choiceOfProvince(Region current, int province) {
    if (province == current.province) return std::nullopt;
    const std::vector<const TAB_Area*> cities = cityChoices(province);
    if (cities.empty()) return std::nullopt;
    // cityChoices sorts ascending, so the front is the lowest city number; the test for an empty
    // list has to come first.
    return Region{province, cities.front()->CityId};
}

std::optional<Region> choiceOfCity(Region current, int city) {
    if (city == current.city) return std::nullopt;
    return Region{current.province, city};
}

std::optional<NameRefusal> nameRefusal(std::string_view name, bool passesWordFilter, NameWidths widths) {
    if (name.empty()) return NameRefusal::Empty;
    if (!passesWordFilter) return NameRefusal::BlockedWord;
    // Both limits are inclusive: with least 4 and most 12, widths 4 and 12 pass, 3 and 13 do not.
    const int width = g_getUTFLen(name);
    if (width > widths.most) return NameRefusal::TooWide;
    if (width < widths.least) return NameRefusal::TooNarrow;
    return std::nullopt;
}

std::string feedbackJson(const FeedbackReport& report) {
    const nlohmann::json record{
        {"name", report.name},           {"playerId", report.playerId}, {"serverid", report.serverId},
        {"type", report.type},           {"context", report.context},   {"phoneId", report.phoneId},
        {"phoneType", report.phoneType},
    };
    // What a player types may be cut anywhere; a broken character is replaced rather than ending the report.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string feedbackAddress(std::string base, const FeedbackReport& report) {
    return withQuery(std::move(base) + std::string(kFeedbackPath), {{"playerMsg", feedbackJson(report)}});
}

}  // namespace tarn
