#include "tools/gallery/Gallery.h"

#include <set>

#include "activities/model/ActivityCache.h"
#include "base/Random.h"
#include "cache/HeroCache.h"
#include "data/LocalData.h"
#include "data/tables/MilestoneTable.h"
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/ScreenClass.h"
#include "screens/routes/heroes.h"
#include "screens/routes/idle.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/entries/guild-story.h"
#include "widgets/Doors.h"
#include "widgets/LevelUpCheck.h"

namespace tarn {
namespace {
std::vector<const GalleryEntry*>& entries() {
    static std::vector<const GalleryEntry*> list;
    return list;
}

std::set<std::string_view>& galleryOnly() {
    static std::set<std::string_view> names;
    return names;
}
}  // namespace

GalleryEntry::GalleryEntry(std::string name, Setting setting, std::function<void(Driver&)> show, double settle)
    : name(std::move(name)), setting(setting), show(std::move(show)), settle(settle) {
    entries().push_back(this);
}

Driver::Options stageOptions(Setting setting, Size frame) {
    Driver::Options options{.withServer = setting != Setting::Blank, .frame = frame};
    if (setting == Setting::Veteran || setting == Setting::VeteranDayAhead) options.profile = "veteran";
    // A veteran who has taken the day's freebies, fought its free fights and opened its boxes: his dots are the few
    // that what is left earns, not one on every door.
    if (setting == Setting::Veteran) options.serverArguments = {"--midday"};
    return options;
}

void growTo(Driver& driver, int level) {
    driver.server().command(fmt::format("grow {}", level));
    driver.settle();
    g_checkLevelUp();
    driver.until("UILevelUp/Panel_touch");
    driver.tap("UILevelUp/Panel_touch");
    driver.untilGone("UILevelUp");
}

void holdTheNewcomersPurse(Driver& driver) {
    driver.server().command(fmt::format("set gold {}", kNewcomerGold));
    driver.server().command(fmt::format("set diamond {}", kNewcomerDiamonds));
    driver.settle();
}

void throughTheBar(Driver& driver, const RouteName& screen) {
    for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
        if (row.Type != ButtonPlace::HomeBar || doorScreen(row) != screen.className()) continue;
        driver.tap(fmt::format("UIMainHome/{}", row.s_BtnName));
        driver.until(screen.className());
        return;
    }
    fail("no tab of the home bar opens {}", screen.className());
}

void openHeroFromTheRoster(Driver& driver, uint64_t heroId) {
    throughTheBar(driver, route::UIMyHeroBag);
    route::MyHeroArgs args{.heroId = heroId, .selectRaceType = 6};
    for (const hero::Hero& each : HeroCache::heroInfo()) args.allDatas.push_back(each.id());
    g_openDlgWithName(route::UIMyHero, args, Layer::_view);
    driver.until(route::UIMyHero.className());
}

void fromTheSortiesLineup(Driver& driver, std::string_view part, const RouteName& picker) {
    throughTheBar(driver, route::UIHook);
    driver.tap("UIHook/Button_challenge");
    const std::string path = fmt::format("UILine/{}", part);
    driver.until(path);
    driver.wait(0.5);
    driver.tap(path);
    driver.until(picker.className());
}

void holdTheVeteransPurse(Driver& driver) {
    driver.server().command(fmt::format("set gold {}", kVeteranGold));
    driver.server().command(fmt::format("set diamond {}", kVeteranDiamonds));
    driver.settle();
}

namespace {
/// How far into his level the newcomer's battles have taken him: his bar stands part way to the next.
constexpr int64_t kNewcomerExp = 47'230;

/// Grown to his level, some way into it, stages passed, and the milestones before the last stage claimed as the player
/// claims them.
void becomeTheNewcomer(Driver& driver) {
    growTo(driver, kNewcomerLevel);
    driver.server().command(fmt::format("set exp {}", kNewcomerExp));
    driver.server().command(fmt::format("set levelid {}", kNewcomerStage));
    for (const auto& milestone : LocalData::stageClearData(player::PT_Level)) {
        if (milestone->Param >= kNewcomerStage) continue;
        player::MSG_PLAYER_GETREWARD_REQ claim;
        claim.set_tid(player::PT_Level);
        claim.set_rewardindex(milestone->RewardIndex);
        NetWorkManager::sendMsg(claim);
    }
    driver.settle();
    holdTheNewcomersPurse(driver);
    // The activities that count his level and stages count them as they stand now, as they would for a player who
    // came in at his level.
    NetWorkManager::sendMsg(msg::MSGID_ACTIVITY_LIST_REQ);
    driver.settle();
    driver.waitFor(
        "the activities' details", [] { return !ActivityCache::isFetching(); }, 5);
}
}  // namespace

namespace {
/// The cast met over years of play, beyond the few that every new role starts with: friends of every level, some of
/// them long away, and the requests of a few more waiting. The endless trial's lent heroes are theirs too. Those
/// online today have sent their gifts.
constexpr uint32_t kVeteransFriends[] = {9001, 9004, 9009, 9014, 9017, 9020, 9023, 9026};
constexpr uint32_t kVeteransRequests[] = {9012, 9015, 9021};

void meetTheVeteransFriends(Driver& driver) {
    for (const uint32_t id : kVeteransFriends) {
        driver.server().command(fmt::format("befriend {}", id));
        if (id % 3 != 0) driver.server().command(fmt::format("friend-gift {}", id));
    }
    for (const uint32_t id : kVeteransRequests) driver.server().command(fmt::format("friend-request {}", id));
    driver.settle();
}
}  // namespace

void enterStage(Setting setting, Driver& driver) {
    if (setting == Setting::Blank || setting == Setting::Offline) return;
    driver.login();
    if (setting == Setting::InGame) becomeTheNewcomer(driver);
    // The veteran wore his best before this day began, so that his power is the same whether his morning is played.
    if (setting == Setting::VeteranDayAhead) {
        driver.server().command("dress");
        driver.settle();
    }
    if (setting == Setting::Veteran || setting == Setting::VeteranDayAhead) {
        // He has long been a vice-chairman of the story's guild: every screen that names his guild names it.
        sample::joinTheGuild(driver);
        // He has fought its boss on each day that it has stood, as its other members have.
        driver.server().command(fmt::format("guildboss-past {}", kVeteransEarlierBossDays));
        meetTheVeteransFriends(driver);
        if (setting == Setting::Veteran) sample::fightTheBossThisMorning(driver);
        // And has climbed the tower so far, floor by floor, on earlier days.
        driver.server().command(fmt::format("tower-climbed {}", kVeteranTowerFloors));
        driver.waitFor("the guild's welcome gone", [&] { return driver.toasts().empty(); });
        holdTheVeteransPurse(driver);
    }
}

std::unique_ptr<Driver> GalleryEntry::stage(Size frame) const {
    auto driver = std::make_unique<Driver>(stageOptions(setting, frame));
    enterStage(setting, *driver);
    seedRandom(*driver);
    show(*driver);
    driver->wait(settle);
    return driver;
}

void GalleryEntry::seedRandom(Driver& driver) const {
    // FNV-1a of the name, kept positive for the server's command line.
    uint64_t seed = 0xcbf29ce484222325;
    for (const char c : name) seed = (seed ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    seed >>= 2;
    Random::current().seed(seed);
    if (setting != Setting::Blank) driver.server().command(fmt::format("seed {}", seed));
}

std::vector<const GalleryEntry*> GalleryEntry::all() {
    std::vector<const GalleryEntry*> sorted = entries();
    std::ranges::sort(sorted, {}, &GalleryEntry::name);
    return sorted;
}

const GalleryEntry& GalleryEntry::named(std::string_view name) {
    for (const GalleryEntry* entry : entries()) {
        if (entry->name == name) return *entry;
    }
    fail("there is no gallery entry {}", name);
}

std::vector<const GalleryEntry*> GalleryEntry::ofEveryScreen() {
    std::vector<const GalleryEntry*> list = all();
    std::erase_if(list, [](const GalleryEntry* entry) { return !ScreenClass::find(entry->className()); });
    return list;
}

std::vector<const GalleryEntry*> GalleryEntry::ofScreens() {
    std::vector<const GalleryEntry*> list = ofEveryScreen();
    std::erase_if(list, [](const GalleryEntry* entry) { return GalleryOnlyScreen::contains(entry->className()); });
    return list;
}

GalleryOnlyScreen::GalleryOnlyScreen(const RouteName& screen) {
    galleryOnly().insert(screen.className());
}

bool GalleryOnlyScreen::contains(std::string_view className) {
    return galleryOnly().contains(className);
}

}  // namespace tarn
