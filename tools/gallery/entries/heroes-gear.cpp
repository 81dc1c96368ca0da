#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "heroes/HostedParts.h"
#include "platform/FileSystem.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// Until the hero detail screen stands, the tabs that it hosts are shown on a plain host of their own.
struct TabProbeArgs {
    HostedPlace place = HostedPlace::EquipmentTab;
    uint64_t heroId = 0;
};
const Route<TabProbeArgs> kTabProbe{"UIHeroTabProbe"};

class UIHeroTabProbe final : public Screen<kTabProbe> {
    void onInit() override {
        createNode();
        m_part = makeHostedPart(args().place, *this, root());
        if (!m_part) fail("no part is registered for that place");
        m_part->show(HeroId{args().heroId});
    }
    std::unique_ptr<HostedPart> m_part;
};
const RegisterScreen<UIHeroTabProbe> registration;

/// The strongest hero of the main lineup: level 100, with runes open.
uint64_t raisedHero() {
    const auto& cells = g_player.lineupOf().heroid;
    const auto hero = std::ranges::find_if(cells, [](uint64_t id) { return id != 0; });
    if (hero == cells.end()) fail("the main lineup is empty");
    return *hero;
}

void openTab(Driver& driver, uint64_t hero) {
    FileSystem::current().write("res/ccs/UIHeroTabProbe.xml",
                                R"(<Layout><Panel name="Panel_root" image="res/ui/bg_cloth.jpg" size="720 1280">
        <Panel name="Panel_part" size="680 560"/></Panel></Layout>)");
    g_openDlgWithName(kTabProbe, {HostedPlace::EquipmentTab, hero});
    driver.wait(0.5);
}

const GalleryEntry equipTab{kTabProbe, Setting::Veteran, [](Driver& driver) { openTab(driver, raisedHero()); }};

const GalleryEntry dressed{"UIHeroTabProbe.dressed", Setting::Veteran, [](Driver& driver) {
                               const uint64_t hero = raisedHero();
                               openTab(driver, hero);
                               driver.tap("Button_equip_up");
                               driver.wait(1);
                           }};

const GalleryEntry equipPicker{route::UIMyHeroEquip, Setting::Veteran, [](Driver&) {
                                   g_openDlgWithName(route::UIMyHeroEquip, {.equipIndex = 1, .heroId = raisedHero()});
                               }};

const GalleryEntry changePicker{"UIMyHeroEquip.change", Setting::Veteran, [](Driver& driver) {
                                    openTab(driver, raisedHero());
                                    driver.tap("Button_equip_up");
                                    driver.wait(1);
                                    g_openDlgWithName(route::UIMyHeroEquip, {.equipIndex = 2, .heroId = raisedHero()});
                                }};

const GalleryEntry runePicker{route::UIMyHeroRune, Setting::Veteran, [](Driver&) {
                                  g_openDlgWithName(route::UIMyHeroRune, {.runeIndex = 1, .heroId = raisedHero()});
                              }};

}  // namespace
}  // namespace tarn
