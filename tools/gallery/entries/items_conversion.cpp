#include "net/NetWorkManager.h"
#include "screens/routes/items.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// A hero of that kind at a level and a star; its id.
std::string raised(Driver& driver, int kind, int level, int star) {
    const std::string id = driver.server().command(fmt::format("hero {} {}", kind, level));
    driver.server().command(fmt::format("star {} {}", id, star));
    return id;
}

/// The hall opens at level 50: the veteran shows it, with heroes of his for each tab, raised as far as the rest of his
/// best, and the tokens to pay with.
void stable(Driver& driver) {
    raised(driver, 12516, 100, 9);
    raised(driver, 41501, 100, 13);
    raised(driver, 22512, 100, 12);
    for (int i = 0; i < 6; ++i) raised(driver, 11513, 1, 5);
    for (const char* command : {"grant 1020 100", "grant 1021 200"}) driver.server().command(command);
    driver.settle();
    g_openDlgWithName(route::UIBackOff, {}, Layer::_view);
    driver.until("UIBackOff");
}

/// The hero of a list of the hall, by its name and its place among those of that name, from 1.
std::string heroNamed(Driver& driver, std::string_view list, std::string_view name, int nth = 1) {
    for (int cell = 1, seen = 0; driver.find(fmt::format("{}/Cell_{}", list, cell)); ++cell) {
        if (driver.text(fmt::format("{}/Cell_{}/Text_heroname", list, cell)) == name && ++seen == nth)
            return fmt::format("{}/Cell_{}/Panel_heroitem", list, cell);
    }
    fail("{} shows no {} {}", list, nth, name);
}

/// The raised 星咒鸮 of thirteen stars is the hero to convert, and copies of 钢牙暴龙 of five stars are given for it.
constexpr std::string_view kConverted = "星咒鸮";
constexpr std::string_view kGiven = "钢牙暴龙";
void chooseTheConverted(Driver& driver) {
    driver.tap("UIBackOff/Button_tab_2");
    driver.until("UIBackOff/ListView_change/Cell_1/Panel_heroitem");
    driver.tap(heroNamed(driver, "UIBackOff/ListView_change", kConverted, 2));
    driver.tap("UIBackOff/Button_change_add");
    driver.until("UIBackOffChoice/ListView_hero/Cell_1/Panel_heroitem");
    driver.tap(heroNamed(driver, "UIBackOffChoice/ListView_hero", kGiven));
}

void chooseFirst(Driver& driver, const char* opener) {
    driver.tap(opener);
    driver.until("UIBackOffChoice/ListView_hero/Cell_1/Panel_heroitem");
    driver.tap("UIBackOffChoice/ListView_hero/Cell_1/Panel_heroitem");
}

const GalleryEntry empty{"UIBackOff.empty", Setting::Veteran, stable};
const GalleryEntry heroReturn{std::string(route::UIBackOff.className()), Setting::Veteran, [](Driver& driver) {
                                  stable(driver);
                                  chooseFirst(driver, "UIBackOff/Button_return_add");
                                  driver.tap("UIBackOffChoice/Button_choose");
                              }};
const GalleryEntry conversion{"UIBackOff.conversion", Setting::Veteran, [](Driver& driver) {
                                  stable(driver);
                                  chooseTheConverted(driver);
                                  driver.tap(heroNamed(driver, "UIBackOffChoice/ListView_hero", kGiven, 2));
                                  driver.tap("UIBackOffChoice/Button_choose");
                              }};
const GalleryEntry spaceTime{"UIBackOff.spacetime", Setting::Veteran, [](Driver& driver) {
                                 stable(driver);
                                 driver.tap("UIBackOff/Button_tab_3");
                                 chooseFirst(driver, "UIBackOff/Button_space_add");
                                 driver.tap("UIBackOffChoice/ListView_hero/Cell_2/Panel_heroitem");
                                 driver.tap("UIBackOffChoice/Button_choose");
                             }};
/// Every copy of 钢牙暴龙 that he holds chosen, short of the count that the conversion asks for.
const GalleryEntry picker{std::string(route::UIBackOffChoice.className()), Setting::Veteran, [](Driver& driver) {
                              stable(driver);
                              chooseTheConverted(driver);
                              const std::string list = "UIBackOffChoice/ListView_hero";
                              int copies = 0;
                              for (int cell = 1; driver.find(fmt::format("{}/Cell_{}", list, cell)); ++cell)
                                  copies += driver.text(fmt::format("{}/Cell_{}/Text_heroname", list, cell)) == kGiven;
                              for (int copy = 2; copy <= copies; ++copy)
                                  driver.tap(heroNamed(driver, list, kGiven, copy));
                          }};

}  // namespace
}  // namespace tarn
