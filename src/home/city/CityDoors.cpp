/*
 * Decides what a city door shows and what happens on entering it, keyed by the screen name in its
 * row. `redDotOf` supplies the dot when a building is set up, and `enterDoor` passes the lock, an
 * unfinished battle and the hero count before it opens the screen.
 */
#include "home/city/CityDoors.h"

#include <map>

#include "battle/Battles.h"
#include "cache/FriendCache.h"
#include "cache/HeroCache.h"
#include "cache/MailCache.h"
#include "cache/MissionCache.h"
#include "cache/PlayerCache.h"
#include "cache/RankCache.h"
#include "cache/ShopCache.h"
#include "data/tables/GuideTables.h"
#include "home/Doors.h"
#include "runtime/AudioUtils.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Tutorial.h"
#include "screens/routes/activities.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/lineup.h"

namespace tarn {
namespace {
constexpr TextId kTooFewHeroes{1635};
// With 4 heroes the door answers with a tip, with 5 it opens.
constexpr size_t kHeroesForResonance = 5;

void reportButtonToTutorial() {
    // Does nothing unless the guide's screen is open and its current step waits for a button.
    if (!isScreenOpen(route::UIGuildTask)) return;
    Tutorial& tutorial = Tutorial::current();
    const auto step = g_tab<TAB_Guide>(tutorial.g_learn_id);
    if (step && step->Type == GuideCompletion::ButtonReported) tutorial.g_checkLearnTaskEnd(true);
}
}  // namespace

bool isBuilt(const TAB_OpenShow& building) {
    // Every building but this one stands from the start.
    return building.s_UiName != "UISupport" || kOwnsCompanion().shown;
}

std::optional<RedDot> redDotOf(const TAB_OpenShow& door) {
    // Built once, on the first call. The hooks wrapped in lambdas are therefore called when a dot
    // is evaluated, not while the map is built.
    static const std::map<std::string_view, RedDot> kDots{
        {"UITower", {PlayerCache::reddotTowerMain}},
        {"UIArena", {PlayerCache::reddotArenaMain}},
        {"UILucky", {[] { return kLuckyRedDot(); }}},
        {"UIShop", {ShopCache::reddotShopFree}},
        {"UICall", {PlayerCache::reddotCallHome}},
        {"UIEquip", {PlayerCache::reddotEquipMelting}},
        {"UIResearch", {HeroCache::reddotMainReseach}},
        {"UISupport", {[] { return kSupportRedDot(); }}},
        {"UIResonance", {[] { return kResonanceRedDot(); }}},
        {"UIMail", {.predicate = MailCache::reddotNewMail, .pushType = PushType::Number}},
        {"UIFriend", {.predicate = FriendCache::reddotFriendMain, .pushType = PushType::Number}},
        {"UIDaily", {MissionCache::reddotHookMain}},
        {"UIVideo", {PlayerCache::reddotVideoPraise}},
        {"UIRank", {RankCache::reddotReward}},
    };
    const auto found = kDots.find(door.s_UiName);
    // Returns a copy, so `Building` can set its own offset without altering the table.
    return found == kDots.end() ? std::nullopt : std::optional(found->second);
}

void enterDoor(const TAB_OpenShow& door) {
    if (!checkUnlocked(door)) return;
    // If a battle is resumed, it replaces the visit: no sound is played here and no screen opened.
    if (door.s_UiName == "UITower" && resumeBattle(FightType::Tower)) return;
    if (door.s_UiName == "UIArena" && resumeBattle(FightType::Arena)) return;
    if (door.s_UiName == "UIResonance") {
        if (HeroCache::heroInfo().size() < kHeroesForResonance) return g_showTipsById(kTooFewHeroes);
        // Reported after the hero count has passed, so a refused touch does not complete the step.
        reportButtonToTutorial();
    }
    if (door.Type == ButtonPlace::Building) AudioUtils::playEffect("click");
    openScreenNamed(door.s_UiName, Layer::_view);
}

}  // namespace tarn
