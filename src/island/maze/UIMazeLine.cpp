// The choice of the five heroes who enter the maze, by race or all at once; the strongest can be lined up in one
// touch. Once the server has them, the maze opens on its first layer.
#include "base/Format.h"
#include "cache/HeroCache.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "island/maze/MazeCache.h"
#include "island/maze/MazeLineup.h"
#include "net/NetWorkManager.h"
#include "proto/maze.pb.h"
#include "screens/Navigation.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/island.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {
// Six is the last race button and also the value that means no filter: races 1 to 5 are compared
// with the hero's table row, 6 lets every hero through.
constexpr int kAllRaces = 6;
constexpr size_t kColumns = 6;
constexpr TextId kCopyChosen{335};
constexpr TextId kLineFull{482};
constexpr TextId kFewerThanFive{1429};
constexpr TextId kNoneChosen{1557};
constexpr TextId kLineUp{9204};
constexpr TextId kEnter{9208};

// Takes only what the line-up needs from a hero's record: its own id, its table id, and its fight
// value as the power that ranks it.
MazeCandidate candidateOf(const hero::Hero& hero) {
    return {.id = hero.id(), .configid = static_cast<int>(hero.configid()), .power = hero.fight()};
}

// Two things change apart from each other here. m_line is the choice itself and outlives a change
// of race; m_shown and m_icons describe the list on view and are rebuilt together, index for
// index, so that position i in one is the same hero in the other.
class UIMazeLine final : public Screen<route::UIMazeLine> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (int race = 1; race <= kAllRaces; ++race)
            addTouchEventListenerWithType(fmt::format("Button_type_{}", race), [this, race] { selectRace(race); });
        addTouchEventListenerWithType("Button_line", [this] { lineUpStrongest(); }, {.text = kLineUp});
        addTouchEventListenerWithType("Button_battle", [this] { enter(); }, {.text = kEnter});
        // This gets past the early return in selectRace because m_race starts at 0, which no
        // button stands for.
        selectRace(kAllRaces);
        drawLine();
    }

    // Picks the heroes of a race and redraws the list; the line is left alone, so heroes already
    // chosen from another race stay chosen.
    void selectRace(int race) {
        if (race == m_race) return;
        m_race = race;
        for (int each = 1; each <= kAllRaces; ++each)
            widget(fmt::format("Button_type_{}", each)).get("Image_select").setVisible(each == race);
        m_shown.clear();
        for (const hero::Hero& hero : HeroCache::heroInfo()) {
            const auto row = g_tab<TAB_Hero>(static_cast<int>(hero.configid()));
            // A hero whose table row is missing has no known race, so it appears only under the
            // button for all.
            if (race == kAllRaces || (row && row->HeroRace == race)) m_shown.push_back(hero.id());
        }
        drawList();
    }

    void drawList() {
        // The handles are sized, all empty, before any cell is asked for: fillHero writes by index
        // and may run after this method has returned.
        m_icons.assign(m_shown.size(), {});
        widget<ListView>("ListView_hero").removeAllItems();
        g_createListViewItem(widget<ListView>("ListView_hero"),
                             {.model = widget("Panel_hero_show"),
                              .count = m_shown.size(),
                              .fill = [this](Widget& cell, size_t index) { fillHero(cell, index); },
                              .columns = kColumns});
    }

    void fillHero(Widget& cell, size_t index) {
        const hero::Hero* hero = findHero(HeroId{m_shown.at(index)});
        // Only ids are kept, so the record is looked up again for each cell; one that is no longer
        // found leaves its cell without icon or touch.
        if (!hero) return;
        ItemIcon& icon = showIcon(cell.get("Panel_hero"), iconOf(*hero));
        // The tick is read from the line rather than remembered by the cell, so a hero chosen
        // under one race is still ticked when the list is rebuilt under another.
        icon.setSelect(m_line.holds(hero->id()));
        m_icons[index] = icon;
        addTouchEventListenerWithType(cell, [this, index] { touchHero(index); });
    }

    // Hands the hero to the line-up, which decides what the touch means. The two refusals show
    // their tip and return, since nothing has changed; only a hero put in or taken out reaches the
    // redraw below.
    void touchHero(size_t index) {
        const hero::Hero* hero = findHero(HeroId{m_shown.at(index)});
        if (!hero) return;
        switch (m_line.touch(candidateOf(*hero))) {
            case MazeLineup::Touched::CopyChosen: return g_showTipsById(kCopyChosen);
            case MazeLineup::Touched::Full: return g_showTipsById(kLineFull);
            case MazeLineup::Touched::TakenOut:
            case MazeLineup::Touched::PutIn: break;
        }
        if (m_icons[index]) m_icons[index]->setSelect(m_line.holds(hero->id()));
        drawLine();
    }

    // Rebuilds the whole line from m_line, one cell for each slot, then writes the total power.
    // Every change to the line must be followed by this call, as the cells do not watch it.
    void drawLine() {
        auto& list = widget<ListView>("ListView_line_hero");
        list.removeAllItems();
        for (size_t slot = 0; slot < MazeLineup::kSlots; ++slot) {
            Widget& cell = list.addClone(widget("Panel_hero_show"));
            // Names count from one: slot 0 becomes Panel_slot_1.
            cell.setName(fmt::format("Panel_slot_{}", slot + 1));
            cell.setVisible(true);
            const hero::Hero* hero = findHero(HeroId{m_line.slots()[slot].id});
            // A slot for which no hero is found keeps its visible frame but gets neither icon nor
            // touch.
            if (!hero) continue;
            showIcon(cell.get("Panel_hero"), iconOf(*hero));
            addTouchEventListenerWithType(cell, [this, slot] { takeOut(slot); });
        }
        widget<Label>("Text_power").setText(m_line.power());
    }

    void takeOut(size_t slot) {
        // The id is read before the slot is changed, because it is needed afterwards to find the
        // hero's icon in the list.
        const uint64_t id = m_line.slots()[slot].id;
        m_line.takeOut(slot);
        const auto shown = std::ranges::find(m_shown, id);
        // The hero may belong to a race not on view, and then there is no tick to clear. Otherwise
        // its place in m_shown is its place in m_icons: the third id clears icon 2.
        if (shown != m_shown.end()) {
            if (const Handle<ItemIcon>& icon = m_icons[shown - m_shown.begin()]) icon->setSelect(false);
        }
        drawLine();
    }

    // The candidates are the heroes of the race on view, not all that the player owns. The list is
    // redrawn as a whole because several ticks may change at once.
    void lineUpStrongest() {
        std::vector<MazeCandidate> heroes;
        for (const uint64_t id : m_shown) {
            if (const hero::Hero* hero = findHero(HeroId{id})) heroes.push_back(candidateOf(*hero));
        }
        m_line.fillWithStrongest(heroes);
        drawList();
        drawLine();
    }

    // With no hero chosen it shows a tip and sends nothing; with some slots still free it asks
    // first; with a full line it sends at once.
    void enter() {
        const std::vector<uint64_t> ids = m_line.ids();
        if (ids.empty()) return g_showTipsById(kNoneChosen);
        // The ids are held by value, so the request sent from the question's answer carries the
        // line as it stood when the button was touched.
        const auto send = [ids] {
            maze::MSG_MAZE_SETHERO_REQ request;
            for (const uint64_t id : ids) request.add_id(id);
            UIBase::sendOnce(request, [](const maze::MSG_MAZE_SETHERO_RESP& reply) {
                // Accepting the heroes does not open the maze by itself: this second request does,
                // and its reply is what onMessage waits for.
                if (succeeded(reply)) NetWorkManager::sendMsg(msg::MSGID_MAZE_OPEN_REQ);
            });
        };
        if (ids.size() < MazeLineup::kSlots) {
            return void(g_openDlgWithName(
                route::UISureAgain, {.text = std::string(g_getStrById(kFewerThanFive)), .rich = true, .onOk = send}));
        }
        send();
    }

    void onMessage(const Inbound& message) override {
        // One refused as unreadable leaves the choice open: the maze it was to enter is not known.
        if (!message.success<maze::MSG_MAZE_OPEN_RESP>() || !MazeCache::current().readLatest) return;
        close();
        g_openDlgWithName(route::UIMaze, {}, Layer::_view);
    }

    MazeLineup m_line;
    int m_race = 0;
    std::vector<uint64_t> m_shown;          ///< under the race chosen, in the order of the player's heroes
    std::vector<Handle<ItemIcon>> m_icons;  ///< of `m_shown`, once built
};

const RegisterScreen<UIMazeLine> registration;

}  // namespace
}  // namespace tarn
