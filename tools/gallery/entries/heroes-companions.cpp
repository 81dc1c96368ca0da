#include "cache/HeartenCache.h"
#include "net/NetWorkManager.h"
#include "proto/hearten.pb.h"
#include "screens/routes/heroes.h"
#include "screens/routes/idle.h"
#include "screens/routes/lineup.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

constexpr int kSinger = 101;

void openList(Driver& driver) {
    g_openDlgWithName(route::UISupport, {}, Layer::_view);
    driver.until("UISupport/Companion_102");
}

auto listThenTapping(const char* path) {
    return [path](Driver& driver) {
        openList(driver);
        driver.tap(path);
    };
}

/// The companion's page over the list, whose cell opens it, on the view layer under the home frame.
void openCompanion(Driver& driver, bool look) {
    openList(driver);
    g_openDlgWithName(route::UISupportMain, {kSinger, look}, Layer::_view);
    driver.until("UISupportMain/Panel_favour");
    driver.wait(0.3);
}

/// A page of the companion's, from its line on her page, which opens it through the table of her lines, a way of
/// opening that the reading of openings does not follow.
Exemption openedByHerLine(std::string_view page) {
    return {kReached, page, "the companion's page opens it from its line, by the table of her lines"};
}

auto page(const char* line, bool look = false) {
    return [line, look](Driver& driver) {
        openCompanion(driver, look);
        driver.tap(fmt::format("UISupportMain/{}", line));
    };
}

/// The story opens at level 50 and its chapters by level after it: the veteran's has opened them all. Three played and
/// two claimed.
void storyUnderWay(Driver& driver) {
    for (const int chapter : {1, 2}) {
        // Claimed as the chapter screen claims: the server grants, and the claim is booked on the chapter asked for.
        hearten::MSG_HEARTEN_REWARD_REQ claim;
        claim.set_configid(chapter);
        NetWorkManager::sendMsg(claim, [chapter](const Inbound& reply) {
            if (reply.success<hearten::MSG_HEARTEN_REWARD_RESP>()) HeartenCache::markChapterRewarded(chapter);
        }).detach();
    }
    driver.settle();
    for (const int chapter : {1, 2, 3}) HeartenCache::markChapterPlayed(chapter);
}

const GalleryEntry list{route::UISupport, Setting::Veteran, openList};
const GalleryEntry catalogue{"UISupport.catalogue", Setting::Veteran, listThenTapping("UISupport/Button_group")};
const GalleryEntry overview{"UISupport.overview", Setting::Veteran, listThenTapping("UISupport/Button_overview")};
/// The veteran's first free date takes her companion up a level, whose popup opens with it; the other dates of the day,
/// spent together after that, show their result alone.
const GalleryEntry dates{route::UISupportOneKey, Setting::VeteranDayAhead, [](Driver& driver) {
                             openList(driver);
                             driver.tap("UISupport/CheckBox_choice");
                             driver.tap("UISupport/Button_date");
                             driver.until("UISupportOneKey/ListView_show");
                             g_closeDlgWithName(route::UISupportOneKey);
                             g_closeDlgWithName(route::UISupportUp);
                             driver.tap("UISupport/CheckBox_choice");
                             driver.tap("UISupport/Button_date");
                         }};
const GalleryEntry levelUp{
    route::UISupportUp, Setting::Veteran, [](Driver& driver) {
        openList(driver);
        driver.server().command("push HEARTEN_UPDATE_RESP hearten { configid: 101 lv: 13 skilllv: 1 }");
    }};
auto companionPage(bool look = false) {
    return [look](Driver& driver) { openCompanion(driver, look); };
}

const GalleryEntry main{route::UISupportMain, Setting::Veteran, companionPage()};
const GalleryEntry preview{"UISupportMain.look", Setting::Veteran, companionPage(true)};
const GalleryEntry date{std::string(route::UISupportDate.className()),
                        Setting::Veteran,
                        page("Panel_date"),
                        {openedByHerLine("UISupportDate")}};
const GalleryEntry dateTop{
    "UISupportDate.top", Setting::Veteran, page("Panel_date", true), {openedByHerLine("UISupportDate")}};
const GalleryEntry seals{std::string(route::UISupportGift.className()),
                         Setting::Veteran,
                         page("Panel_gift"),
                         {openedByHerLine("UISupportGift")}};
const GalleryEntry sealsTop{
    "UISupportGift.top", Setting::Veteran, page("Panel_gift", true), {openedByHerLine("UISupportGift")}};
const GalleryEntry skill{std::string(route::UISupportSkill.className()),
                         Setting::Veteran,
                         page("Panel_skill"),
                         {openedByHerLine("UISupportSkill")}};
const GalleryEntry skillTop{
    "UISupportSkill.top", Setting::Veteran, page("Panel_skill", true), {openedByHerLine("UISupportSkill")}};
const GalleryEntry refine{
    std::string(route::UISupportGood.className()),
    Setting::Veteran,
    [](Driver& driver) {
        driver.server().command("push HEARTEN_UPDATE_RESP hearten { configid: 101 lv: 12 skilllv: 1 refinelv: 6 }");
        driver.step();
        page("Panel_favour")(driver);
    },
    {openedByHerLine("UISupportGood")}};
const GalleryEntry refineTop{
    "UISupportGood.top", Setting::Veteran, page("Panel_favour", true), {openedByHerLine("UISupportGood")}};
/// From the companion of the lineup of the chapter's next stage, through the sortie.
const GalleryEntry picker{route::UISupportLine, Setting::Veteran,
                          [](Driver& driver) { fromTheSortiesLineup(driver, "Panel_support", route::UISupportLine); }};
// The story's entry is a door of the city, which opens it by name; the entry closes as it opens the chapters, and the
// story that the joining plays as it opens the joining, each over the city that the entry stood on.
const GalleryEntry entry{std::string(route::UISupportImport.className()),
                         Setting::Veteran,
                         [](Driver& driver) {
                             storyUnderWay(driver);
                             g_openDlgWithName(route::UISupportImport, {}, Layer::_view);
                         },
                         {{kReached, "UISupportImport", "the city's door of the story opens it by its name"}}};
const GalleryEntry chapters{
    std::string(route::UISupportPlotMain.className()),
    Setting::Veteran,
    [](Driver& driver) {
        storyUnderWay(driver);
        g_openDlgWithName(route::UISupportPlotMain, {}, Layer::_view);
    },
    {{kReached, "UISupportPlotMain", "the story's entry, a door of the city, closes as it opens the chapters"}}};
const GalleryEntry story{std::string(route::UISupportFinish.className()), Setting::Veteran, [](Driver&) {
                             g_openDlgWithName(route::UISupportFinish, {.StoryGroup = 1, .heartennum = 1});
                         }};
const GalleryEntry choice{"UISupportFinish.choice", Setting::Veteran, [](Driver& driver) {
                              g_openDlgWithName(route::UISupportFinish, {.StoryGroup = 1, .heartennum = 1});
                              for (int line = 0; line < 3; ++line) driver.tap("UISupportFinish/Panel_touch");
                          }};
const GalleryEntry joined{
    std::string(route::UISupportOpen.className()),
    Setting::Veteran,
    [](Driver&) { g_openDlgWithName(route::UISupportOpen, {}); },
    {{kReached, "UISupportOpen", "the story that the joining plays closes after it opens this, over the city"}}};

}  // namespace
}  // namespace tarn
