// The conversion building: a hero of 7 to 9 stars returns to 5-star copies of itself and its race's shards, one of 10
// to 13 stars goes back to 9 stars with its level capped, or becomes another kind for 5-star heroes of that kind.
// Each is paid for with its row's price; locked heroes are refused.
#include "data/rules/Conversion.h"

#include <algorithm>
#include <set>

#include "data/LocalData.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "localserver/core/Feature.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "proto/hero.pb.h"
#include "proto/lineup.pb.h"

namespace tarn::server {
namespace {
constexpr int kCopiesStar = 5;
constexpr uint32_t kLowestReturnStar = 7;
constexpr uint32_t kHighestStar = 13;

// Fails with the missing-hero error rather than handing back an empty row, so callers use the
// result directly.
const TAB_Hero& kindOf(const hero::Hero& hero) {
    const auto kind = g_tab<TAB_Hero>(hero.configid());
    require(bool(kind), msg::ERR_NO_HERO);
    return *kind;
}

// The star range is tested before the table is searched, and both failures give the same error.
const TAB_Return& returnRuleOf(const hero::Hero& hero) {
    require(hero.star() >= kLowestReturnStar && hero.star() <= kHighestStar, msg::ERR_HERO_STAR_MAX);
    const auto rule = findReturnRule(kindOf(hero).HeroRace, static_cast<int>(hero.star()));
    require(bool(rule), msg::ERR_HERO_STAR_MAX);
    return *rule;
}

/// A space-time return keeps the hero; a plain one gives copies of it back in its place.
bool keepsTheHero(const TAB_Return& rule) {
    // ReturnStar is also the star the kept hero receives, so 0 can stand for a plain return.
    return rule.ReturnStar > 0;
}

// Used for the preview; returnHero() grants the same things by its own steps, so a change to one
// needs the other. A plain rule with two items and SelfNum 3 gives three entries, the last being
// the hero's kind with count 3.
std::vector<ItemCount> returnsOf(const hero::Hero& hero, const TAB_Return& rule) {
    std::vector<ItemCount> back(rule.u_ItemReturn.begin(), rule.u_ItemReturn.end());
    if (!keepsTheHero(rule)) back.push_back({static_cast<int>(hero.configid()), rule.SelfNum});
    return back;
}

// Charges and changes nothing, and does not look at the lock, so a locked hero can be previewed.
hero::MSG_HERO_BEREBORN_PREVIEW_RESP previewReturn(Role& role, const hero::MSG_HERO_BEREBORN_PREVIEW_REQ& request) {
    const hero::Hero& hero = role.heroes.at(request.heroid());
    hero::MSG_HERO_BEREBORN_PREVIEW_RESP reply;
    for (const ItemCount& back : returnsOf(hero, returnRuleOf(hero))) {
        reply.add_itemid(static_cast<uint32_t>(back.id));
        reply.add_itemnum(back.count);
    }
    reply.set_heroid(hero.id());
    return reply;
}

hero::MSG_HERO_BEREBORN_RESP returnHero(Role& role, const hero::MSG_HERO_BEREBORN_REQ& request) {
    const hero::Hero& hero = role.heroes.at(request.heroid());
    require(hero.lock() == 0, msg::ERR_HERO_LOCK);
    const TAB_Return& rule = returnRuleOf(hero);
    // Paid after the lock and the rule are checked and before the hero is touched.
    charge(role, rule.u_Cost);
    hero::MSG_HERO_BEREBORN_RESP reply;
    grant(role, rule.u_ItemReturn, reply.mutable_award());
    if (keepsTheHero(rule)) {
        // The instance id stays, so whatever refers to the hero by id still finds it.
        hero::Hero& kept = role.heroes.edit(hero.id());
        kept.set_star(static_cast<uint32_t>(rule.ReturnStar));
        // The minimum lowers a hero above the limit and leaves one below it alone.
        kept.set_lv(std::min<uint32_t>(kept.lv(), kLevelAfterReturn));
        // The break level is held to what the lower star allows; without a row for that star it
        // stays as it is.
        const auto star = LocalData::getElevateStarInfo(kindOf(kept).StarID, rule.ReturnStar);
        if (star) kept.set_breaklv(std::min<uint32_t>(kept.breaklv(), static_cast<uint32_t>(star->MaxBreakLv)));
        // Comes after star, level and break level are set, since it works on the hero as it then
        // stands.
        sim::refreshSkills(kept);
        return reply;
    }
    // Copied out first, because the reference to the hero must not be used once it is removed.
    const int configid = static_cast<int>(hero.configid());
    removeHero(role, hero.id());
    // Copies are new heroes with ids of their own, so each gets its own award entry with count 1,
    // placed after the items granted above. The old level is not carried over.
    for (int i = 0; i < rule.SelfNum; ++i) {
        hero::Hero& copy = addHero(role, configid);
        copy.set_star(kCopiesStar);
        sim::refreshSkills(copy);
        item::Award& award = *reply.add_award();
        award.set_award_type(item::at_hero);
        award.set_id(copy.id());
        award.set_configid(static_cast<uint32_t>(configid));
        award.set_count(1);
    }
    return reply;
}

// Turns the source into the kind of the heroes given for it. All materials are checked before
// anything is paid or removed.
hero::MSG_HERO_CHANGE_RESP convertHero(Role& role, const hero::MSG_HERO_CHANGE_REQ& request) {
    const hero::Hero& source = role.heroes.at(request.heroid());
    require(source.lock() == 0, msg::ERR_HERO_LOCK);
    const auto rule = findConversionRule(kindOf(source).HeroRace, static_cast<int>(source.star()));
    require(bool(rule), msg::ERR_HERO_STAR_MAX);
    // The number must match exactly; extra heroes are refused, not ignored.
    require(request.changeid_size() == rule->HeroNumber, msg::ERR_HERO_COLLSTAR_NOT_ENGOUT);
    std::set<uint64_t> given;
    uint32_t becomes = 0;
    for (const uint64_t id : request.changeid()) {
        // The insertion fails for an id already in the set, so one hero cannot fill two places,
        // and the source cannot be its own material.
        require(id != source.id() && given.insert(id).second);
        const hero::Hero& material = role.heroes.at(id);
        require(material.lock() == 0, msg::ERR_HERO_LOCK);
        require(isConversionMaterial(*rule, static_cast<int>(source.configid()), kindOf(material),
                                     static_cast<int>(material.star())),
                msg::ERR_HERO_COLLSTAR_NOT_ENGOUT);
        // The first material sets the kind and the others must match: kinds 40 and 40 pass, 40 and
        // 41 do not. Zero means none has been read yet.
        require(becomes == 0 || material.configid() == becomes, msg::ERR_HERO_COLLSTAR_NOT_ENGOUT);
        becomes = material.configid();
    }
    charge(role, rule->u_Cost);
    // The set holds plain ids, so it stays valid while the heroes disappear.
    for (const uint64_t id : given) removeHero(role, id);
    hero::Hero& converted = role.heroes.edit(source.id());
    // Only the kind is replaced here; id, star and level stay. That is why the reply gives the
    // same id as old and new.
    converted.set_configid(becomes);
    sim::refreshSkills(converted);
    hero::MSG_HERO_CHANGE_RESP reply;
    reply.set_oldid(converted.id());
    reply.set_newid(converted.id());
    return reply;
}

const Feature kConversion([](Registry& on) {
    on.request(previewReturn);
    on.request(returnHero);
    on.request(convertHero);
});

}  // namespace
}  // namespace tarn::server
