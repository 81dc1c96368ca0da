#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/LocalData.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/HeroTables.h"
#include "heroes/HeroId.h"
#include "heroes/HostedParts.h"
#include "net/NetWorkManager.h"
#include "platform/FileSystem.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"
#include "tools/drive/LocalServerProcess.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {

/// A tab that the hero screen hosts, shown alone on a plain host of its own. Only the gallery opens it.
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
const GalleryOnlyScreen probe{kTabProbe};

/// The strongest hero of the main lineup: level 100, with runes open.
uint64_t raisedHero() {
    const auto& cells = g_player.lineupOf().heroid;
    const auto hero = std::ranges::find_if(cells, [](uint64_t id) { return id != 0; });
    if (hero == cells.end()) fail("the main lineup is empty");
    return *hero;
}

/// The strongest hero outside the lineups whose stars have opened his first talent slot, and who has learned no talent
/// in it yet: what he learns leaves the player's power as it stands.
uint64_t talentedHero() {
    const hero::Hero* chosen = nullptr;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const auto kind = g_tab<TAB_Hero>(hero.configid());
        if (!kind || kind->u_Talent.empty() || hero.star() < static_cast<uint32_t>(kind->u_Talent.front().star))
            continue;
        if (HeroCache::isInLineup(hero.id()) || isHeldElsewhere(HeroId{hero.id()})) continue;
        if (!hero.learn_skill().empty() && hero.learn_skill(0) != 0) continue;
        if (!chosen || hero.fight() > chosen->fight()) chosen = &hero;
    }
    if (!chosen) fail("no hero outside the lineups has an empty talent slot open");
    return chosen->id();
}

void openTab(Driver& driver, uint64_t hero, HostedPlace place = HostedPlace::EquipmentTab) {
    FileSystem::current().write(
        "res/ccs/UIHeroTabProbe.xml",
        R"(<Layout><Panel name="Panel_root" image="res/ui/bg_cloth.jpg" size="100vw 100vh" touch="true">
        <Panel name="Panel_part" size="680 560"/></Panel></Layout>)");
    g_openDlgWithName(kTabProbe, {place, hero});
    driver.wait(0.5);
}

/// The hero's screen from the roster, which the heroes' tab opens, at the tab of that button.
void openHeroAt(Driver& driver, uint64_t hero, const char* tab) {
    openHeroFromTheRoster(driver, hero);
    const std::string button = fmt::format("UIMyHero/{}", tab);
    driver.until(button);
    driver.tap(button);
    driver.wait(0.3);
}

/// The hero's souls, from the button of his equipment tab.
void openSouls(Driver& driver, uint64_t hero) {
    openHeroAt(driver, hero, "Button_equip");
    driver.until("UIMyHero/Button_soul");
    driver.tap("UIMyHero/Button_soul");
    driver.until("UIEquipSoul/Panel_addbg");
}

/// A talent slot's learning list, from its add button on the hero's talent tab.
void openTalentList(Driver& driver, uint64_t hero, int slot = 1) {
    openHeroAt(driver, hero, "Button_gift");
    const std::string add = fmt::format("UIMyHero/Panel_gift_{}/Button_gift_add", slot);
    driver.until(add);
    driver.tap(add);
    driver.until("UIMyHeroGift/Button_learn");
}

/// The first talent of the learning list, taught to the first slot from the hero's talent tab, or with no screen
/// left behind for the tab shown alone.
void learnFirstTalent(Driver& driver, uint64_t hero, bool onHisScreen = true) {
    if (onHisScreen) {
        openTalentList(driver, hero);
    } else {
        g_openDlgWithName(route::UIMyHeroGift, {hero, 1});
        driver.until("UIMyHeroGift/Button_learn");
    }
    driver.tap("UIMyHeroGift/Button_learn");
    driver.untilGone("UIMyHeroGift");
    g_closeDlgWithName(route::UISkillActivate);
    driver.settle();
}

const GalleryEntry equipTab{kTabProbe, Setting::Veteran, [](Driver& driver) { openTab(driver, raisedHero()); }};

/// The strongest hero outside the lineups who wears nothing: dressing him leaves the player's power as it stands.
uint64_t undressedHero() {
    const hero::Hero* chosen = nullptr;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        if (HeroCache::isInLineup(hero.id()) || isHeldElsewhere(HeroId{hero.id()})) continue;
        if (std::ranges::any_of(hero.equip_hole(), [](uint32_t worn) { return worn != 0; })) continue;
        if (!chosen || hero.fight() > chosen->fight()) chosen = &hero;
    }
    if (!chosen) fail("every hero outside the lineups wears something");
    return chosen->id();
}

/// The lineup wears its best since the morning; another hero is dressed at one press.
const GalleryEntry dressed{"UIHeroTabProbe.dressed", Setting::Veteran, [](Driver& driver) {
                               const uint64_t hero = undressedHero();
                               openTab(driver, hero);
                               driver.tap("Button_equip_up");
                               driver.wait(1);
                           }};

/// Over the hero's equipment tab, whose empty slot's add button opens it.
const GalleryEntry equipPicker{route::UIMyHeroEquip, Setting::Veteran, [](Driver& driver) {
                                   openHeroAt(driver, raisedHero(), "Button_equip");
                                   g_openDlgWithName(route::UIMyHeroEquip, {.equipIndex = 1, .heroId = raisedHero()});
                               }};

/// The lineup's hero wears a piece in every slot since the morning: the picker offers to change the second, from the
/// tip of the piece on his equipment tab, to which the roster leads.
const GalleryEntry changePicker{"UIMyHeroEquip.change", Setting::Veteran, [](Driver& driver) {
                                    openHeroAt(driver, raisedHero(), "Button_equip");
                                    driver.until("UIMyHero/Panel_equip_2");
                                    driver.tap("UIMyHero/Panel_equip_2");
                                    driver.until("UITipsEquip/Button_change");
                                    driver.tap("UITipsEquip/Button_change");
                                    driver.until("UIMyHeroEquip");
                                }};

/// Over the hero's equipment tab, whose rune slot's add button opens it.
const GalleryEntry runePicker{route::UIMyHeroRune, Setting::Veteran, [](Driver& driver) {
                                  openHeroAt(driver, raisedHero(), "Button_equip");
                                  g_openDlgWithName(route::UIMyHeroRune, {.runeIndex = 1, .heroId = raisedHero()});
                              }};

/// A hero of four fixed skills whose souls are all closed, raised to the star that opens them and dressed in the best
/// pieces.
uint64_t soulHero(Driver& driver) {
    constexpr int kSoulStar = 10;
    for (const hero::Hero& hero : HeroCache::heroInfo()) {
        const TAB_Hero& row = *g_tab<TAB_Hero>(hero.configid());
        if (row.u_SkillID.count() != 4 || !LocalData::getElevateStarInfo(row.StarID, kSoulStar)) continue;
        // The veteran's own soul hero has opened one already.
        if (std::ranges::any_of(hero.soul_hole(), [](int32_t soul) { return soul >= 0; })) continue;
        const uint64_t id = hero.id();
        driver.server().command(fmt::format("star {} {}", id, kSoulStar));
        hero::MSG_HERO_AUTO_ATTACH_EQUIPMENT_REQ dress;
        dress.set_heroid(id);
        NetWorkManager::sendMsg(dress);
        driver.wait(0.3);
        return id;
    }
    fail("no hero of four skills reaches the soul's star");
}

/// The soul of the first slot, opened for the weakest hero that the picker offers.
uint64_t openedSoul(Driver& driver) {
    const uint64_t hero = soulHero(driver);
    openSouls(driver, hero);
    driver.tap("UIEquipSoul/Panel_addbg");
    driver.until("UIEquilSoulSelect/Cell_1/Panel_heroitem");
    driver.tap("UIEquilSoulSelect/Cell_1/Panel_heroitem");
    driver.tap("UIEquilSoulSelect/Button_choose");
    driver.tap("UIEquipSoul/Button_lock");
    driver.until("UISkillActivate");
    g_closeDlgWithName(route::UISkillActivate);
    driver.step();
    return hero;
}

const GalleryEntry soulClosed{route::UIEquipSoul, Setting::Veteran,
                              [](Driver& driver) { openSouls(driver, soulHero(driver)); }};

/// A popup over the dialog that opens it, whose ribbon shows above its own as in play, until their layouts cover one
/// with the other.
Exemption stackedAsInPlay(std::string_view below) {
    return {"stacked", below, "it opens over the dialog that opens it, whose ribbon shows above its own as in play"};
}

const GalleryEntry soulPicker{route::UIEquilSoulSelect, Setting::Veteran, [](Driver& driver) {
                                  openSouls(driver, soulHero(driver));
                                  driver.tap("UIEquipSoul/Panel_addbg");
                              }};

const GalleryEntry soulChosen{"UIEquipSoul.chosen", Setting::Veteran, [](Driver& driver) {
                                  openSouls(driver, soulHero(driver));
                                  driver.tap("UIEquipSoul/Panel_addbg");
                                  driver.until("UIEquilSoulSelect/Cell_1/Panel_heroitem");
                                  driver.tap("UIEquilSoulSelect/Cell_1/Panel_heroitem");
                                  driver.tap("UIEquilSoulSelect/Button_choose");
                              }};

const GalleryEntry soulOpen{"UIEquipSoul.opened", Setting::Veteran, [](Driver& driver) { openedSoul(driver); }};

const GalleryEntry soulRaised{route::UIEquipSoulUp, Setting::Veteran, [](Driver& driver) {
                                  openedSoul(driver);
                                  driver.tap("UIEquipSoul/Button_level");
                              }};

const GalleryEntry soulLevels{std::string(route::UIEquipSoulTip.className()),
                              Setting::Veteran,
                              [](Driver& driver) {
                                  const uint64_t hero = soulHero(driver);
                                  const TAB_Hero& row = *g_tab<TAB_Hero>(HeroCache::getHeroInfo(hero)->configid());
                                  openSouls(driver, hero);
                                  g_openDlgWithName(route::UIEquipSoulTip, {row.u_SkillID.nth(1), 2}, Layer::_border);
                              },
                              {stackedAsInPlay("UIEquipSoul/Panel_root/Panel_frame")}};

const GalleryEntry talentTab{"UIHeroTabProbe.talents", Setting::Veteran, [](Driver& driver) {
                                 const uint64_t hero = talentedHero();
                                 learnFirstTalent(driver, hero, false);
                                 openTab(driver, hero, HostedPlace::TalentTab);
                             }};

const GalleryEntry gift{route::UIMyHeroGift, Setting::Veteran,
                        [](Driver& driver) { openTalentList(driver, talentedHero()); }};

const GalleryEntry skillUp{route::UIMyHeroSkillUp, Setting::Veteran, [](Driver& driver) {
                               const uint64_t hero = talentedHero();
                               learnFirstTalent(driver, hero);
                               // The learned talent's slot opens its rise.
                               driver.tap("UIMyHero/Panel_gift_1");
                               driver.until("UIMyHeroSkillUp");
                           }};

/// The first talent of the learning list learned: the list closes as its reply opens it, over the hero's screen.
const GalleryEntry activate{route::UISkillActivate, Setting::Veteran, [](Driver& driver) {
                                openTalentList(driver, talentedHero());
                                driver.tap("UIMyHeroGift/Button_learn");
                                driver.until("UISkillActivate");
                                driver.untilGone("UIMyHeroGift");
                            }};

/// Over the hero's souls, whose lock opens it.
const GalleryEntry activateSoul{"UISkillActivate.soul",
                                Setting::Veteran,
                                [](Driver& driver) {
                                    openSouls(driver, soulHero(driver));
                                    g_openDlgWithName(route::UISkillActivate,
                                                      {.skillId = g_tabSrc<TAB_LearnSkill>().front().SkillId,
                                                       .attributes = {{{11, 300}, {10, 1500}}}});
                                },
                                {stackedAsInPlay("UIEquipSoul/Panel_root/Panel_frame")}};

}  // namespace
}  // namespace tarn
