#include "localserver/role/NewRole.h"

#include <map>

#include "data/Tunables.h"
#include "data/rules/Items.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/CampaignTables.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/PlayerTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Battles.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/Rewards.h"
#include "simulator/Simulator.h"

namespace tarn::server {
namespace {

constexpr Tunable kHeroSlotBasePrice{21};
constexpr uint32_t kGuideFinished = 9999;
constexpr int64_t kTutorialDispatchCost = 2000;

constexpr ItemCount kBeginnerItems[] = {
    {itemId::kGold, 20'000},
    {itemId::kDiamond, 300},
    {itemId::kHeroExp, 5'000},
    {1001, 50},    // breakthrough stones
    {1002, 5},     // summon tickets
    {1003, 1},     // a senior summon ticket
    {1400101, 1},  // a weapon
    {1400201, 1},  // armour
};

constexpr int kVeteranLevel = 150;
constexpr int kVeteranVipLevel = 6;
constexpr int kVeteranHeroLevel = 100;
constexpr size_t kVeteranRaisedHeroes = 10;
constexpr int64_t kVeteranRiches = 100'000'000;
constexpr int64_t kVeteranPieces = 3;
/// What the heroes' growth pays with, by the ten thousand a step: a veteran has hoarded it.
constexpr int kGrowthCurrencies[] = {8015, 8021, 8028};
constexpr int64_t kVeteranHoard = 100'000;

/// The plainest hero of each job.
void equipBeginner(Role& role) {
    for (int job = 1; job <= kJobCount; ++job) {
        const TAB_Hero* plainest = nullptr;
        for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) {
            if (kind.HeroType == job && (!plainest || kind.InitialStar < plainest->InitialStar)) plainest = &kind;
        }
        if (plainest) addHero(role, plainest->id);
    }
    grant(role, kBeginnerItems);
}

constexpr int kBreakStone = 1001;

/// Enough breakthrough stones to take any one hero from its first star to its top, through every break level on the
/// way: the star-ups and the breakthroughs both ask for them.
int64_t stonesForOneTopHero() {
    std::map<int, int64_t> byLine;
    for (const TAB_ElevateStar& step : g_tabSrc<TAB_ElevateStar>()) {
        for (const auto [id, count] : step.u_Consume2) byLine[step.StarID] += id == kBreakStone ? count : 0;
    }
    for (const TAB_BreakThrough& step : g_tabSrc<TAB_BreakThrough>()) {
        for (const auto [id, count] : step.u_NeedItem) byLine[step.BreakID] += id == kBreakStone ? count : 0;
    }
    int64_t most = 0;
    for (const auto& [line, stones] : byLine) most = std::max(most, stones);
    return most;
}

/// What a long game leaves of a kind that stacks, a currency among them: more of the common than of the rare, and a
/// share of that by the player's own habits, so that no two kinds stand alike. By `Quality`, 1 to 6. Boxes are opened
/// as they come, a book is read as soon as a hero can learn it (of the best, only some have been found), and a frame's
/// token or a temple's proof is held once.
int64_t veteranStockOf(const TAB_Item& item) {
    // Enough of each that the first steps of its uses are paid, and more of the common.
    constexpr int64_t kMaterials[] = {3'000, 2'600, 2'200, 1'900, 1'400, 1};
    constexpr int64_t kBoxes[] = {40, 30, 24, 9, 3, 1};
    constexpr int64_t kBooks[] = {12, 10, 8, 3, 1, 1};
    // A currency is spent as it comes in: what stays is a few weeks of its earnings.
    constexpr int64_t kCurrencies[] = {3'000, 2'400, 1'800, 1'200, 800, 400};
    constexpr int64_t kSharesInHundredths[] = {104, 161, 118, 187, 96, 139, 109, 172, 121, 148, 99, 181, 113};
    constexpr int kTempleProofs[] = {2008, 2009, 2010};
    if (item.ItemType == itemType::kFrameToken || std::ranges::count(kTempleProofs, item.id) > 0) return 1;
    const auto quality = static_cast<size_t>(std::clamp(item.Quality, 1, 6)) - 1;
    const int64_t share = kSharesInHundredths[static_cast<size_t>(item.id) % std::size(kSharesInHundredths)];
    // A book is read as it comes, so that fewer stay than the habits alone would leave.
    constexpr int64_t kBooksReadInHundredths = 50;
    if (item.ItemType == itemType::kSkillBook) return kBooks[quality] * (share - kBooksReadInHundredths) / 100;
    const auto& byQuality = isGiftBox(item) ? kBoxes : isCounter(item) ? kCurrencies : kMaterials;
    return std::max<int64_t>(1, byQuality[quality] * share / 100 + item.id % 7);
}

int64_t veteranAmountOf(const TAB_Item& item) {
    // These measure progress; they are not spent.
    constexpr int kProgress[] = {itemId::kPlayerExp, 8006, 8008, 8012, 8013};
    if (std::ranges::count(kProgress, item.id) > 0 || item.ItemType == itemType::kHidden) return 0;
    if (item.id == itemId::kGold || item.id == itemId::kHeroExp) return kVeteranRiches;
    if (item.id == itemId::kRiskValue) return g_tab<TAB_RoleExp>(kVeteranLevel)->RiskValueLimit / 2;
    if (std::ranges::count(kGrowthCurrencies, item.id) > 0) return kVeteranHoard;
    if (isCounter(item)) return veteranStockOf(item);
    if (isEquipment(item) || isRune(item)) return kVeteranPieces;
    if (item.id == kBreakStone) return std::max(veteranStockOf(item), stonesForOneTopHero());
    if (item.ButtonType == ItemTab::Props) return veteranStockOf(item);
    return isFragment(item) && item.u_ComposeID ? item.u_ComposeID->pieces : 0;
}

/// One of every hero and some of everything else, with the campaign cleared as far as the level allows.
void equipVeteran(Role& role) {
    role.store.number("role.veteran") = 1;
    role.player.set_lv(kVeteranLevel);
    role.player.set_vipexp(g_tab<TAB_VipPrivilege>(kVeteranVipLevel + 1)->VipExp);
    role.player.set_guidid(kGuideFinished);
    for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) addHero(role, kind.id);
    for (const TAB_Item& item : g_tabSrc<TAB_Item>()) grant(role, {item.id, veteranAmountOf(item)});

    std::vector<uint64_t> heroes = role.heroes.touchedIds();
    std::ranges::stable_sort(heroes, std::greater(), [&](uint64_t id) { return role.heroes.at(id).star(); });
    heroes.resize(std::min(heroes.size(), kVeteranRaisedHeroes));
    for (const uint64_t id : heroes) sim::raiseHero(role.heroes.edit(id), kVeteranHeroLevel);
}

/// Whether the lineup beats the stage in every one of a few trials, so that it wins the real battle, whatever its luck.
bool winsSurely(Role& role, const TAB_Level& stage) {
    constexpr uint64_t kTrials = 5;
    const StageBattle battle(role, stage);
    for (uint64_t seed = 1; seed <= kTrials; ++seed) {
        const auto record = sim::simulateBattle(battle.attackers, battle.defenders, StageBattle::kFightType, seed);
        if (record.returncode() != 1) return false;
    }
    return true;
}

/// As far along the chapter line as the lineup surely wins the next stage, with one at least left to play. Stages grow
/// stronger along the line, so a search by halves finds the place.
void placeOnTheLine(Role& role) {
    std::vector<const TAB_Level*> playable;
    for (const TAB_Level& stage : g_tabSrc<TAB_Level>()) {
        if (std::cmp_greater(stage.OpenLevel, role.player.lv())) break;
        playable.push_back(&stage);
    }
    const auto beyond =
        std::ranges::partition_point(playable, [&](const TAB_Level* stage) { return winsSurely(role, *stage); });
    // The last stage that it surely wins is the next to play; the first, when even that is in doubt.
    if (beyond != playable.begin()) role.player.set_levelid((*std::prev(beyond))->id - 1);
}

}  // namespace

void setIdentity(Role& role, const RoleIdentity& identity) {
    player::Player& player = role.player;
    player.set_name(identity.name);
    player.set_serverid(identity.serverId);
    player.set_instance(identity.serverId);
    player.set_gender(identity.gender);
    player.set_province(identity.province);
    player.set_city(identity.city);
    player.set_lv(1);
    player.set_configid(kDefaultHead);
    player.set_head_frame(kDefaultFrame);
    player.set_modelid(identity.gender);
    player.set_createtime(World::now());
    player.set_boxaward_time(World::now());
    player.set_hanguprestime(World::now());
    player.set_open_time(World::current().openingTime());
    player.set_hero_bag_max(tunable(Tunable::InitialHeroSlots));
    player.set_hero_bag_cost(tunable(kHeroSlotBasePrice));
}

void equipNewRole(Role& role, Profile profile) {
    const bool veteran = profile == Profile::Veteran || profile == Profile::Loner;
    veteran ? equipVeteran(role) : equipBeginner(role);
    // Only a newcomer is led through the tutorial; the server has stored no step for it yet. This server gathers
    // no adventure points while the player is away, so it gives the newcomer those of the dispatch that the tutorial
    // sends it on.
    if (profile == Profile::Beginner) role.player.set_guidid(kGuideFinished);
    if (profile == Profile::Newcomer) grant(role, {itemId::kRiskValue, kTutorialDispatchCost});
    if (profile == Profile::Loner) role.store.number("role.loner") = 1;
    lineUpStrongest(role);
    if (veteran) placeOnTheLine(role);
    for (const auto& hook : Registry::all().newRoleHooks) hook(role);
    role.catchUpWithDay();
    if (veteran && World::current().options.midday) {
        // The morning rolls the same whatever rolled before it, so that what it leaves hangs on its own play alone.
        constexpr uint64_t kMorningSeed = 12;
        World::current().random.seed(kMorningSeed);
        for (const auto& hook : Registry::all().morningHooks) hook(role);
        refreshHeroes(role);  // the claims read the power that the morning left
        for (const auto& hook : Registry::all().morningClaims) hook(role);
    }
}

}  // namespace tarn::server
