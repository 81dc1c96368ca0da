#include "base/Clock.h"
#include "base/Format.h"
#include "cache/ItemCache.h"
#include "screens/routes/items.h"
#include "screens/routes/skills.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

constexpr int kStunningSkill = 1140712;
constexpr int kChoiceBox = 3002;
constexpr int kSupplyBox = 3003;
constexpr int kGoldFrame = 103;

const GalleryEntry skill{
    route::UITipsSkill, Setting::InGame, [](Driver&) {
        g_openDlgWithName(route::UITipsSkill,
                          {.skillId = kStunningSkill, .lv = 2, .wording = route::SkillWording::Unlocked}, Layer::_tips);
    }};

const GalleryEntry box{route::UITipsItem, Setting::InGame, [](Driver& driver) {
                           driver.server().command("set levelid 12");
                           driver.step();
                           g_openDlgWithName(route::UITipsItem, {.configid = kSupplyBox}, Layer::_tips);
                       }};
const GalleryEntry gift{"UITipsItem.gift", Setting::InGame,
                        [](Driver&) { g_openDlgWithName(route::UITipsItem, {.configid = kChoiceBox}, Layer::_tips); }};

const GalleryEntry frame{route::UITipsHeadFrame, Setting::InGame, [](Driver& driver) {
                             const int64_t inADay = driver.clock.nowSeconds() + 25 * 3600 + 61;
                             g_openDlgWithName(route::UITipsHeadFrame, {.frameId = kGoldFrame, .overtime = inADay},
                                               Layer::_tips);
                         }};

/// The first record of that kind, once the server has granted it.
std::shared_ptr<const ::item::Item> granted(Driver& driver, int configid, int64_t count) {
    driver.server().command(fmt::format("grant {} {}", configid, count));
    driver.step();
    return std::make_shared<const ::item::Item>(*ItemCache::getItemInfoByConfigid(configid));
}

const GalleryEntry sell{route::UITipsSell, Setting::InGame, [](Driver& driver) {
                            const auto stack = granted(driver, kSupplyBox, 40);
                            g_openDlgWithName(route::UITipsSell, {.item = {.configid = kSupplyBox, .bagRecord = stack}},
                                              Layer::_tips);
                        }};
const GalleryEntry choose{route::UITipsSelect, Setting::InGame, [](Driver& driver) {
                              const auto box = granted(driver, kChoiceBox, 1);
                              g_openDlgWithName(route::UITipsSelect, {.configid = kChoiceBox, .bagRecord = box},
                                                Layer::_tips);
                              driver.wait(0.3);
                              driver.tap("UITipsSelect/Cell_2");
                          }};

}  // namespace
}  // namespace tarn
