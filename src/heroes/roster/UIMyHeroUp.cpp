// The material picker of one slot of a star-up: heroes of the slot's star and race, and units of the cards that stand
// in for them. It hands the whole choice back to its opener on confirmation, and sends nothing itself.
#include <algorithm>

#include "cache/HeroCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "data/rules/HeroGrowth.h"
#include "data/rules/Items.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/pickers/HeroPicker.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
// Collects the picks for one slot of a star-up from heroes and card units that fit the slot's star
// and race code. onInit copies the opener's choice into m_choice, initDatas builds the offers and
// the grid, and taps or the automatic pick then change this slot's part of the copy. The grid asks
// m_choice what is chosen, so that copy is the one record of the selection. sure() passes it to
// onChosen, while closing by Panel_touch drops it.
constexpr TextId kChosen{105};
constexpr TextId kSlotFull{272};
constexpr TextId kAutoPickShort{1625};
constexpr TextId kAutoPick{2738};
constexpr TextId kConfirm{2739};
// At this star the automatic pick holds back copies, as many as the StarUpCopiesKept tunable says,
// and the note Text_des_0 shows.
constexpr int kKeepsCopiesAt = 4;
constexpr int kNoAutoPickAt = 5;
/// A player with many cards is offered thousands of units: the grid builds the rows near its view.
constexpr size_t kLinesAhead = 4;

/// Whether a race code admits a hero kind, or a card of that race and kind.
bool admits(int code, int raisedKind, int kind, int race) {
    // The order matters: the two special codes are tested before the numeric range, and what is
    // left over is read as a hero kind. Code 2 thus admits heroes of race 2 whatever their kind,
    // while a code beyond kRaceCount admits that one kind.
    if (code == StarMaterial::kAnyHero) return true;
    if (code == StarMaterial::kSameHero) return kind == raisedKind;
    if (code >= 1 && code <= kRaceCount) return race == code;
    return kind == code;
}

class UIMyHeroUp final : public Screen<route::UIMyHeroUp> {
    void onInit() override {
        createNode();
        if (!args().selectDatas) fail("the material picker was opened without the choice");
        m_choice = *args().selectDatas;
        // mine() indexes slots without a check, so the slot must exist first: index 2 with one
        // slot present grows the list to 3, the new slots empty.
        if (m_choice.slots.size() <= args().index) m_choice.slots.resize(args().index + 1);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_one_key", [this] { oneKeyCall(); }, {.text = kAutoPick});
        addTouchEventListenerWithType("Button_choose", [this] { sure(); }, {.text = kConfirm});
        widget("Text_des_0").setVisible(args().needStar == kKeepsCopiesAt);
        initDatas();
        drawCount();
    }

    // Saving a lineup or detaching from resonance can free a hero that was held, so the cells are
    // drawn again. The offers are not rebuilt, and picks and order stay as they were.
    void onMessage(const Inbound& message) override {
        const bool freed =
            message.id() == msg::MSGID_LINEUP_SAVE_RESP || message.id() == msg::MSGID_RESONATE_DEATTACH_RESP;
        if (freed && message.succeeded() && m_grid) m_grid->redraw();
    }

    std::vector<StarUpPick>& mine() { return m_choice.slots[args().index]; }

    void initDatas() {
        const route::MyHeroUpArgs& want = args();
        std::vector<const hero::Hero*> heroes;
        for (const hero::Hero& each : HeroCache::heroInfo()) {
            const auto kind = g_tab<TAB_Hero>(each.configid());
            // The star must match exactly, and the hero being raised cannot be its own material.
            if (!kind || std::cmp_not_equal(each.star(), want.needStar) || each.id() == want.heroId) continue;
            if (!admits(want.needRace, want.configid, kind->id, kind->HeroRace)) continue;
            // Heroes taken by another slot are left out, while this slot's own picks stay listed
            // so that a tap can remove them. Cards have no such filter; touchHero turns away those
            // of another slot.
            if (m_choice.heldByOtherSlot(want.index, StarUpPick::hero(each.id()))) continue;
            heroes.push_back(&each);
        }
        // With cards alone on offer, or at star 5, there is no automatic pick, and the confirm
        // button moves to the middle of the panel.
        const bool autoPicks = !heroes.empty() && want.needStar != kNoAutoPickAt;
        widget("Button_one_key").setVisible(autoPicks);
        if (!autoPicks) widget("Button_choose").setPositionX(widget("Panel_buttons").size().width / 2);
        // Unlocked heroes come first, then the lowest level: an unlocked level 40 hero stands
        // before a locked level 1 one. Ordering by kind next puts copies of equal lock and level
        // side by side, and the id settles the remaining ties.
        std::ranges::sort(heroes, {}, [](const hero::Hero* hero) {
            return std::tuple(hero->lock(), hero->lv(), hero->configid(), hero->id());
        });

        std::vector<PickerOffer> offers;
        for (const item::Item& record : ItemCache::getItemAllInfo()) {
            const auto card = g_tab<TAB_Item>(record.configid());
            if (!card || card->ItemType != itemType::kStarUpCard || card->Star != want.needStar) continue;
            if (!admits(want.needRace, want.configid, card->HeroID, card->HeroRace)) continue;
            // Each unit becomes an offer of its own, so it can be chosen singly. A record of 2
            // followed by a record of 1 gives A1, A2, B1, which the reversal below turns into B1,
            // A2, A1.
            for (int unit = 1; std::cmp_less_equal(unit, record.count()); ++unit) {
                offers.push_back({.candidate = {.pick = StarUpPick::card(record.id(), unit)},
                                  .icon = {.configid = static_cast<int>(record.configid())},
                                  .name = std::string(card->s_Name)});
            }
        }
        // Units stand before the heroes, the last record's highest unit first.
        std::ranges::reverse(offers);
        for (const hero::Hero* hero : heroes) {
            const HeroId id{hero->id()};
            offers.push_back({.candidate = {.pick = StarUpPick::hero(hero->id()),
                                            .configid = static_cast<int>(hero->configid()),
                                            .locked = hero->lock() == 1,
                                            .heldElsewhere = isHeldElsewhere(id),
                                            .inLineup = HeroCache::isInLineup(hero->id()).has_value()},
                              .icon = iconOf(*hero),
                              .name = std::string(g_tab<TAB_Hero>(hero->configid())->s_Name)});
        }
        // The callbacks capture this, which works because the grid is a member and lives no longer
        // than the screen.
        m_grid.emplace(widget<ListView>("ListView_hero"), std::move(offers),
                       HeroPicker::Options{.model = widget("Panel_shards"),
                                           .isChosen = [this](const StarUpPick& pick) { return m_choice.holds(pick); },
                                           .onTap = [this](const PickerOffer& offer) { touchHero(offer); },
                                           .tapsOnceFreed = want.researchTarget,
                                           .showsBadges = !want.researchTarget,
                                           .endsWithAddCell = true,
                                           .onAdd =
                                               [configid = want.configid] {
                                                   g_openDlgWithName(route::UIGetAway, {.itemId = configid},
                                                                     Layer::_tips);
                                               },
                                           .linesAhead = kLinesAhead});
    }

    void drawCount() {
        widget<Label>("Text_select_num")
            .setText(fmt::format("{}{}/{}", g_getStrById(kChosen), mine().size(), args().needNum));
    }

    // A chosen pick is removed before the limit is looked at, so a full slot can still be changed.
    // With needNum at 2, a third pick gets the toast and changes nothing.
    void touchHero(const PickerOffer& offer) {
        const StarUpPick& pick = offer.candidate.pick;
        auto& picks = mine();
        if (const auto held = std::ranges::find(picks, pick); held != picks.end()) {
            picks.erase(held);
        } else if (m_choice.holds(pick)) {
            return;  // another slot's
        } else if (std::cmp_greater_equal(picks.size(), args().needNum)) {
            return g_showTipsById(kSlotFull);
        } else {
            picks.push_back(pick);
        }
        drawCount();
    }

    void oneKeyCall() {
        if (std::cmp_greater_equal(mine().size(), args().needNum)) return;
        std::vector<PickCandidate> candidates;
        for (const PickerOffer& offer : m_grid->offers()) {
            PickCandidate fresh = offer.candidate;
            // The offers carry the lock and hold state from when the picker opened. Both are asked
            // again here, since a hero may have been freed or locked since; cards have neither.
            if (fresh.pick.kind == CostKind::Hero) {
                fresh.locked = isLockedHero(fresh.pick);
                fresh.heldElsewhere = isHeldHero(fresh.pick);
            }
            candidates.push_back(fresh);
        }
        const bool keepsCopies = args().needStar == kKeepsCopiesAt;
        // The result replaces this slot's whole list, including picks made by hand, and leaves the
        // other slots alone.
        mine() = autoPick(
            candidates, m_choice, args().index,
            {.need = args().needNum,
             .skipsAnyLineup = true,
             .keepsFirstOfEachRun =
                 keepsCopies ? std::optional(static_cast<int>(tunable(Tunable::StarUpCopiesKept))) : std::nullopt});
        // At star 4 the copies held back can leave the slot short, and the toast tells the player
        // so.
        if (keepsCopies && std::cmp_less(mine().size(), args().needNum)) g_showTipsById(kAutoPickShort);
        m_grid->redraw();
        drawCount();
    }

    void sure() {
        // The callback and the choice are copied out before close(), because args() and m_choice
        // belong to the screen being closed. The opener hears of the choice after that, and a slot
        // that is not full is handed over as it stands.
        const std::function<void(const StarUpNeedHeros&)> onChosen = args().onChosen;
        const StarUpNeedHeros chosen = m_choice;
        close();
        if (onChosen) onChosen(chosen);
    }

    StarUpNeedHeros m_choice;
    // Optional because the picker is built from the finished offers, which initDatas has to gather
    // first.
    std::optional<HeroPicker> m_grid;
};

const RegisterScreen<UIMyHeroUp> registration;
}  // namespace
}  // namespace tarn
