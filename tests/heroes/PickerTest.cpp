// The grid of a hero picker, in a screen of its own, against the local server.
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/pickers/HeroPicker.h"
#include "platform/FileSystem.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {
using testing::ElementsAre;

// Puts a HeroPicker into a bare screen of its own and checks what a tap on a cell does for free,
// locked and held heroes. The start writes the probe's layout before it logs in, and the fixture
// then sorts the roster into held and free ids. Each test opens the probe with offers for chosen
// ids. Tapped ids travel back through a pointer in the route's arguments to the vector that the
// fixture owns.
struct PickerProbeArgs {
    std::vector<PickerOffer> offers;
    bool tapsOnceFreed = false;
    std::vector<uint64_t>* tapped = nullptr;
};
const Route<PickerProbeArgs> kPickerProbe{"UIPickerProbe"};

class UIPickerProbe final : public Screen<kPickerProbe> {
public:
    // Filled only in onInit, because the picker needs widgets that exist after createNode. Public,
    // so that a test can ask for a redraw.
    std::optional<HeroPicker> grid;

private:
    void onInit() override {
        createNode();
        grid.emplace(
            widget<ListView>("ListView_hero"), args().offers,
            HeroPicker::Options{.model = widget("Panel_cell"),
                                .isChosen = [](const StarUpPick&) { return false; },
                                .onTap = [tapped = args().tapped](
                                             const PickerOffer& offer) { tapped->push_back(offer.candidate.pick.id); },
                                .tapsOnceFreed = args().tapsOnceFreed});
    }
};
const RegisterScreen<UIPickerProbe> registration;

ClientStart pickerStart{"a veteran logged in with the picker probe", {.profile = "veteran"}, [](Driver& driver) {
                            FileSystem::current().write("res/ccs/UIPickerProbe.xml",
                                                        R"(<Layout><Panel name="Panel_root" size="720 1280">
            <ListView name="ListView_hero" size="600 800"/>
            <Panel name="Panel_cell" size="120 150" visible="false">
              <Panel name="Panel_heroitem" size="100 100"/><Label name="Text_heroname" size="120 30" at="bottom"/>
            </Panel>
        </Panel></Layout>)");
                            driver.login();
                        }};

struct Picker : testing::Test {
    Picker() {
        driver.step();
        // A zero in the lineup marks a place without a hero.
        for (const uint64_t id : g_player.lineupOf().heroid) {
            if (id != 0) held.push_back(id);
        }
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            if (!isHeldElsewhere(HeroId{hero.id()})) free.push_back(hero.id());
        }
    }

    // Cells follow the order of the ids and count from 1: for {a, b}, Cell_2 shows b.
    UIPickerProbe& open(std::vector<uint64_t> ids, bool tapsOnceFreed = false) {
        std::vector<PickerOffer> offers;
        for (const uint64_t id : ids) {
            const hero::Hero& hero = heroOf(HeroId{id});
            offers.push_back(
                {.candidate = {.pick = StarUpPick::hero(id), .configid = static_cast<int>(hero.configid())},
                 .icon = iconOf(hero),
                 .name = "hero"});
        }
        Handle<UIBase> screen = g_openDlgWithName(kPickerProbe, {offers, tapsOnceFreed, &tapped});
        driver.wait(0.2);
        return dynamic_cast<UIPickerProbe&>(*screen);
    }

    void lock(uint64_t id) {
        hero::Hero locked = heroOf(HeroId{id});
        // The whole record is pushed back with only the lock changed, so the hero's other fields
        // keep their values.
        locked.set_lock(1);
        driver.server().command("push HERO_UPDATE_RESP hero { " + locked.ShortDebugString() + " }");
        driver.step();
    }

    // Members are initialised in this order before the constructor's body runs, so the client has
    // begun by the time driver refers to it.
    StartedClient client = pickerStart.begin();
    Driver& driver = *client;
    std::vector<uint64_t> held;
    std::vector<uint64_t> free;
    std::vector<uint64_t> tapped;
};

TEST_F(Picker, ALockedHeroIsOnlyToldAndAFreeOneIsHandedOn) {
    ASSERT_GE(free.size(), 2u);
    lock(free[1]);
    open({free[0], free[1]});
    driver.tap("Cell_2/Panel_heroitem");
    EXPECT_THAT(driver.toasts(), testing::Contains(g_getStrById(TextId{1728})));
    driver.tap("Cell_1/Panel_heroitem");
    // Cell_2 was tapped first, so a single entry also proves that the locked hero was not handed
    // on.
    EXPECT_THAT(tapped, ElementsAre(free[0]));
}

TEST_F(Picker, AHeldHeroIsFreedFirstAndChosenOnlyWhenThePickerSaysSo) {
    ASSERT_GE(held.size(), 2u);
    for (const bool tapsOnceFreed : {false, true}) {
        // Each round needs a hero of its own, since the first round takes held[0] out of its
        // place.
        const uint64_t hero = held[tapsOnceFreed ? 1 : 0];
        UIPickerProbe& probe = open({hero}, tapsOnceFreed);
        driver.tap("Cell_1/Panel_heroitem");
        EXPECT_TRUE(tapped.empty());
        driver.tap("UISureAgainUnloads/Button_Sure");
        driver.wait(0.3);
        EXPECT_FALSE(isHeldElsewhere(HeroId{hero}));
        // Redrawn before either expectation, so the round without tapsOnceFreed also shows that a
        // redraw alone chooses nobody.
        probe.grid->redraw();
        if (tapsOnceFreed) {
            EXPECT_THAT(tapped, ElementsAre(hero));
        } else {
            EXPECT_TRUE(tapped.empty());
            driver.tap("Cell_1/Panel_heroitem");  // free now
            EXPECT_THAT(tapped, ElementsAre(hero));
            // The next round starts by expecting an empty list.
            tapped.clear();
        }
        probe.close();
        driver.step();
    }
}

}  // namespace
}  // namespace tarn::test
