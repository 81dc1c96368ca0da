// The activity bar, the entry screens and the pages of the first days' activities, as the veteran sees them; the
// level-up gifts as the newcomer does.
#include "screens/Navigation.h"
#include "screens/routes/activities.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {
constexpr uint32_t kIdleExchange = 104;

void openSlot(uint32_t outside, const route::ActivityEntryRoute& entry) {
    g_openDlgWithName(entry, {.outside = outside}, {Layer::_view, 9999});
}

const GalleryEntry bar{route::UICityActivity, Setting::Veteran, [](Driver& driver) { driver.wait(1); }};
/// The centre's pages stand under its band of tabs, and the centre behind them is their backdrop.
constexpr Exemption kUnderTheCentre{"bare", "UIActivityTitleLv/Panel_root/Panel_cover",
                                    "a page of the activity centre, whose own backdrop lies behind it"};
/// On the idle exchange's tab: the level-up gifts, the centre's first, a veteran has long passed.
const GalleryEntry centre{
    std::string(route::UIActivityTitle.className()), Setting::Veteran, [](Driver&) {
        g_openDlgWithName(route::UIActivityTitle, {.outside = 2, .gmid = kIdleExchange}, {Layer::_view, 9999});
    }};
/// The welfare hall's own slot, whose tabs are many: the sign-in, the weekly and monthly gifts, the cards and funds.
const GalleryEntry welfare{std::string(route::UIWelfareTitle.className()),
                           Setting::Veteran,
                           [](Driver&) { openSlot(1, route::UIWelfareTitle); },
                           {{"bare", "UIWelfareTitleSign/Panel_root/Panel_cover",
                             "a page of the welfare hall, whose own backdrop lies behind it"}}};
const GalleryEntry firstRecharge{route::UIActivityFirst, Setting::Veteran,
                                 [](Driver&) { openSlot(3, route::UIWelfareTitle); }};
/// On a short screen the bar scrolls, and the first days' buttons stand one and two columns into it; a taller one
/// shows every column.
void scrollTheBar(Driver& driver, float by) {
    if (!driver.isShown("UICityActivity/ScrollView_top")) return;
    driver.drag("UICityActivity/ScrollView_top", {by, 0});
    driver.wait(0.5);
}

const GalleryEntry eightDays{route::UIActivityEight, Setting::Veteran, [](Driver& driver) {
                                 scrollTheBar(driver, 104);
                                 driver.tap("UICityActivity/Panel_activity_7/Button_activity");
                             }};
/// On the day's level targets, which a veteran has passed.
const GalleryEntry carnival{route::UIActivityParty, Setting::Veteran, [](Driver& driver) {
                                scrollTheBar(driver, 208);
                                driver.tap("UICityActivity/Panel_activity_8/Button_activity");
                                driver.tap("UIActivityParty/ListView_btn/Cell_2/Button_btn");
                            }};
/// The level-up gifts as the newcomer sees them: the first targets passed, their counts reading past them, uncapped,
/// and the rest still ahead.
const GalleryEntry levelGiftsPassed{"UIActivityTitleLv.passed",
                                    Setting::InGame,
                                    [](Driver&) { openSlot(2, route::UIActivityTitle); },
                                    {kUnderTheCentre}};

}  // namespace
}  // namespace tarn
