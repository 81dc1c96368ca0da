// The profile screens: the own profile and another player's, the appearance pages, rename, settings, feedback and the
// redeem code.
#include "net/NetWorkManager.h"
#include "proto/player.pb.h"
#include "screens/routes/home.h"
#include "simulator/SampleStory.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"
#include "widgets/PlayerRequests.h"

namespace tarn {
namespace {

/// A stranger of the cast with a lineup.
constexpr uint32_t kStranger = 9013;

/// The ribbons of his profile and of his settings show above those of the dialogs that they open, as in play.
const Exemption kOverHisProfile{"stacked", "UISpace/Panel_root/Panel_frame",
                                "it opens over his profile, whose ribbon shows above its own as in play"};
const Exemption kOverHisSettings{"stacked", "UISpaceSetUp/Panel_root/Panel_frame",
                                 "it opens over his settings, whose ribbon shows above its own as in play"};

/// His own profile, which the head of the top bar opens.
void openOwn(Driver& driver) {
    g_openDlgWithName(route::UISpace, {}, Layer::_border);
    driver.until("UISpace/Button_system_setup");
    driver.wait(0.3);
}

/// What a button of his profile opens.
void fromOwn(Driver& driver, const char* button, std::string_view opened) {
    openOwn(driver);
    driver.tap(fmt::format("UISpace/{}", button));
    driver.until(opened);
}

/// What a button of his settings opens, which his profile opens.
void fromSettings(Driver& driver, const char* button, std::string_view opened) {
    fromOwn(driver, "Button_system_setup", "UISpaceSetUp");
    driver.tap(fmt::format("UISpaceSetUp/{}", button));
    driver.until(opened);
}

/// A page of his appearance, over his profile, whose head and buttons open them.
void openFigure(Driver& driver, route::AppearancePage page) {
    openOwn(driver);
    g_openDlgWithName(route::UISpaceFigure, {.selectPage = page}, Layer::_border);
}

const GalleryEntry own{route::UISpace, Setting::Veteran,
                       [](Driver&) { g_openDlgWithName(route::UISpace, {}, Layer::_border); }};
constexpr std::string_view kDropDowns = "the lists of provinces and regions drop down over the form and below it";
const GalleryEntry regions{"UISpace.regions",
                           Setting::Veteran,
                           [](Driver& driver) {
                               g_openDlgWithName(route::UISpace, {}, Layer::_border);
                               driver.wait(0.3);
                               driver.tap("UISpace/Button_pull_down_1");
                               driver.tap("UISpace/Button_pull_down_2");
                           },
                           {{"outside", "UISpace/Panel_root/Panel_frame/Panel_province_show", kDropDowns},
                            {"outside", "UISpace/Panel_root/Panel_frame/Panel_region_show", kDropDowns},
                            {"covered", "UISpace/Panel_root/Panel_frame/Button_titles", kDropDowns},
                            {"covered", "UISpace/Panel_root/Panel_frame/Button_risk_taking", kDropDowns},
                            {"covered", "UISpace/Panel_root/Panel_frame/Button_system_setup", kDropDowns}}};
const GalleryEntry other{"UISpace.other", Setting::Veteran, [](Driver& driver) {
                             g_look_other_player(kStranger);
                             driver.until("UIChatAdd/Button_space");
                             driver.tap("UIChatAdd/Button_space");
                         }};
const GalleryEntry heads{route::UISpaceFigure, Setting::Veteran,
                         [](Driver& driver) { openFigure(driver, route::AppearancePage::Head); }};
const GalleryEntry frames{"UISpaceFigure.frames", Setting::Veteran, [](Driver& driver) {
                              driver.server().command("grant 3037 1");
                              driver.wait(0.3);
                              openFigure(driver, route::AppearancePage::Frame);
                          }};
const GalleryEntry figures{"UISpaceFigure.figures", Setting::Veteran,
                           [](Driver& driver) { fromOwn(driver, "Button_risk_taking", "UISpaceFigure"); }};
const GalleryEntry titles{"UISpaceFigure.titles", Setting::Veteran,
                          [](Driver& driver) { fromOwn(driver, "Button_titles", "UISpaceFigure"); }};
const GalleryEntry rename{std::string(route::UISpaceRename.className()),
                          Setting::Veteran,
                          [](Driver& driver) { fromOwn(driver, "Button_name_change", "UISpaceRename"); },
                          {kOverHisProfile}};
/// The free rename spent long ago: he tried another name and took his own back, the second time for diamonds.
const GalleryEntry paidRename{
    "UISpaceRename.paid",
    Setting::Veteran,
    [](Driver& driver) {
        for (const std::string_view name : {std::string_view("镜湖旅人"), sample::kPlayerName}) {
            player::MSG_PLAYER_CHANGENAME_REQ rename;
            rename.set_name(std::string(name));
            NetWorkManager::sendMsg(rename);
            driver.wait(0.5);
        }
        holdTheVeteransPurse(driver);
        fromOwn(driver, "Button_name_change", "UISpaceRename");
    },
    {kOverHisProfile}};
const GalleryEntry setUp{std::string(route::UISpaceSetUp.className()),
                         Setting::Veteran,
                         [](Driver& driver) { fromOwn(driver, "Button_system_setup", "UISpaceSetUp"); },
                         {kOverHisProfile}};
const GalleryEntry bug{route::UISpaceBug, Setting::Veteran, [](Driver& driver) {
                           fromSettings(driver, "Button_bug", "UISpaceBug");
                           driver.type("UISpaceBug/TextField_opinions", "第三章的宝箱 打不开");
                       }};
const GalleryEntry code{std::string(route::UISpaceCode.className()),
                        Setting::Veteran,
                        [](Driver& driver) { fromSettings(driver, "Button_gift", "UISpaceCode"); },
                        {kOverHisSettings}};

}  // namespace
}  // namespace tarn
