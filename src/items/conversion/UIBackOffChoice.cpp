// Picks heroes for the conversion building: the hero to return, the heroes given up for a conversion, or the hero to
// take back in time. It sends nothing of its own; closing, whichever way, hands the choice back.
#include <algorithm>

#include "data/Texts.h"
#include "data/rules/Conversion.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "heroes/pickers/HeroPicker.h"
#include "items/conversion/HeroViews.h"
#include "items/rules/ConversionPicks.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/items.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kChosen{105};
constexpr TextId kFreed{1660};
constexpr TextId kOtherKind{1673};
constexpr TextId kConfirm{73};
// One text for each tab, read at tab - 1: tab 2 shows text 106.
constexpr TextId kDescriptions[] = {TextId{1412}, TextId{106}, TextId{1420}};

// The choice lives in m_chosen and nowhere else: the grid asks holds() for its marks and the
// counter reads the size, so a change only has to be followed by a redraw of both.
class UIBackOffChoice final : public Screen<route::UIBackOffChoice> {
    void onInit() override {
        createNode();
        // Must come before the cast and before kDescriptions is indexed, as both rely on a tab
        // from 1 to 3.
        if (args().tab < 1 || args().tab > 3) fail("the conversion picker has no tab {}", args().tab);
        m_tab = static_cast<ConversionTab>(args().tab);
        addTouchEventListenerWithType("Panel_touch", [this] { choose(); });
        addTouchEventListenerWithType("Button_choose", [this] { choose(); }, {.text = kConfirm});
        widget<Label>("Text_des").setText(g_getStrById(kDescriptions[args().tab - 1]));

        std::optional<ConversionTarget> target;
        // Only a conversion has a source hero. Its race and stars select the rule, which says how
        // many heroes must be given up and which races it can turn into; without a rule there is
        // nothing to offer, so the screen fails.
        if (m_tab == ConversionTab::Conversion) {
            const hero::Hero& source = heroOf(HeroId{args().sourceHeroId});
            const int configid = static_cast<int>(source.configid());
            const auto rule = findConversionRule(raceOf(configid), static_cast<int>(source.star()));
            if (!rule) fail("hero {} at {} stars cannot be converted", configid, source.star());
            // A negative number in the table becomes 0 here; cast directly to size_t it would turn
            // into a huge count.
            m_needed = static_cast<size_t>(std::max(rule->HeroNumber, 0));
            target = ConversionTarget{configid, {rule->u_TargetRace.begin(), rule->u_TargetRace.end()}};
        }
        // Takes over the choice the tab already had. A hero that is gone by now is dropped without
        // a word, so the count may start lower than the tab last showed.
        for (const uint64_t id : args().chosen) {
            if (const hero::Hero* hero = findHero(HeroId{id}))
                m_chosen.push_back({id, static_cast<int>(hero->configid())});
        }

        std::vector<PickerOffer> offers;
        for (const ConversionHero& hero : pickerOffers(ownedConversionHeroes(), m_tab, target)) {
            // A hero without a table row is still offered, under an empty name.
            const auto kind = g_tab<TAB_Hero>(hero.configid);
            offers.push_back({.candidate = {.pick = StarUpPick::hero(hero.id),
                                            .configid = hero.configid,
                                            .locked = hero.locked,
                                            .heldElsewhere = isHeldElsewhere(HeroId{hero.id}),
                                            .inLineup = hero.inLineup},
                              .icon = iconOf(heroOf(HeroId{hero.id})),
                              .name = kind ? std::string(kind->s_Name) : std::string()});
        }
        // A locked hero is only told so, before any lineup is asked about. One in any lineup asks the take-out
        // confirmation at every tap, and the tap counts once that has done its work; a hero that stays in a lineup
        // of another kind asks again.
        m_grid.emplace(widget<ListView>("ListView_hero"), std::move(offers),
                       HeroPicker::Options{.model = widget("Panel_cell"),
                                           .isChosen = [this](const StarUpPick& pick) { return holds(pick.id); },
                                           .onTap = [this](const PickerOffer& offer) { tap(offer); },
                                           .onFreed =
                                               [self = whileOpen(*this)](const PickerOffer& offer) {
                                                   // Taking a hero out of its lineup takes time, and
                                                   // the picker may have been closed meanwhile. If it
                                                   // is still open, the tap that started this is
                                                   // carried out now.
                                                   if (!self) return;
                                                   g_showTipsById(kFreed);
                                                   self->tap(offer);
                                               },
                                           .anyLineupHolds = true,
                                           .confirmsEveryTap = true,
                                           .endsWithAddCell = true});
        drawCount();
    }

    void onMessage(const Inbound& message) override {
        // The lineup marks may have changed. The grid is empty until onInit() has built it, hence
        // the second test.
        if (message.is(msg::MSGID_LINEUP_SAVE_RESP, msg::MSGID_RESONATE_DEATTACH_RESP) && m_grid) m_grid->redraw();
    }

    bool holds(uint64_t id) const { return std::ranges::find(m_chosen, id, &Sacrifice::id) != m_chosen.end(); }

    // For a conversion the tap rule decides with the needed number at hand, and a hero of another
    // kind only brings a toast. The other two tabs hold at most one hero: with A chosen, a tap on
    // B leaves just B, and a second tap on B leaves none.
    void tap(const PickerOffer& offer) {
        const Sacrifice tapped{offer.candidate.pick.id, offer.candidate.configid};
        if (m_tab == ConversionTab::Conversion) {
            if (tapSacrifice(m_chosen, tapped, m_needed) == SacrificeTap::OtherKind) g_showTipsById(kOtherKind);
        } else if (holds(tapped.id)) {
            m_chosen.clear();
        } else {
            m_chosen = {tapped};
        }
        m_grid->redraw();
        drawCount();
    }

    void drawCount() {
        // m_needed stays 0 outside a conversion, so the cap of the single-choice tabs is written
        // here, giving for example 0/1 before a tap.
        const size_t cap = m_tab == ConversionTab::Conversion ? m_needed : 1;
        widget<Label>("Text_select_num").setText(fmt::format("{}{}/{}", g_getStrById(kChosen), m_chosen.size(), cap));
    }

    // Both the button and a touch on Panel_touch end here, so an incomplete or empty choice is
    // handed back as well and the receiver has to cope with it. The ids and the callback are
    // copied out first, so that nothing after close() reads this screen.
    void choose() {
        std::vector<uint64_t> ids;
        for (const Sacrifice& chosen : m_chosen) ids.push_back(chosen.id);
        const auto then = args().onChosen;
        close();
        if (then) then(ids);
    }

    ConversionTab m_tab = ConversionTab::Return;
    size_t m_needed = 0;
    // The hero's configid is kept beside its id, because the conversion rule compares kinds as
    // well as heroes.
    std::vector<Sacrifice> m_chosen;
    // Optional because the list widget it wraps exists only once createNode() has run.
    std::optional<HeroPicker> m_grid;
};

const RegisterScreen<UIBackOffChoice> registration;
}  // namespace
}  // namespace tarn
