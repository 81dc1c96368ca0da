/*
 * Opens toasts and two dialogs directly with sample texts. None of the three functions uses the
 * driver: they make their calls and return, without waiting for what they opened.
 */
#include "data/Texts.h"
#include "screens/Toasts.h"
#include "screens/routes/framework.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

const GalleryEntry toasts{route::UITipsList, Setting::Blank, [](Driver&) {
                              // Three ways to a toast: a text looked up by its id with 30 as
                              // argument, a rich text with a colour mark, and a plain string long
                              // enough to try the width.
                              g_showTipsById(TextId{7}, {30});
                              g_showListTips({.text = "获得 #C(#FFDE00)金币 × 2400", .rich = true});
                              g_openTips("背包已满，请先整理背包，多出的物品已通过邮件发送，请注意查收");
                          }};

/// A connection lost in the city.
const GalleryEntry retry{
    std::string(route::UIRetry.className()),
    Setting::InGame,
    [](Driver&) { g_openDlgWithName(route::UIRetry, {.text = std::string(g_getStrById(TextId{3001}))}); },
    {{kReached, "UIRetry", "a lost connection opens it over whatever screen is in front, which no screen opens"}}};

const GalleryEntry error{
    std::string(route::UIErrorCode.className()),
    Setting::Blank,
    [](Driver&) {
        g_openDlgWithName(route::UIErrorCode, {.text = "TAB_Item has no row 31337\nUIBag::drawCell\nUIBag::onMessage"});
    },
    {{"bare", "UIErrorCode/Panel_root", "a report of a fault, for the developer, over whatever was on screen"}}};

}  // namespace
}  // namespace tarn
