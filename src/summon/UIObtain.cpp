// The reveal of a summon: the intro, then the cards one by one, a top hero stopping them for its showcase; at the end
// the price of the same summon again, with the again and OK buttons.
#include <optional>

#include "base/Format.h"
#include "cache/HeroCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/framework.h"
#include "screens/routes/heroes.h"
#include "screens/routes/items.h"
#include "screens/routes/summon.h"
#include "summon/Reveal.h"
#include "summon/RevealSequence.h"
#include "summon/Summoning.h"
#include "widgets/ItemTips.h"

namespace tarn {
namespace {
// A summon's draw size fills the placeholder of the again caption, so one text serves each size.
constexpr TextId kAgain{119};
constexpr TextId kOk{73};
constexpr int kIntroEffect = 1;
constexpr int kTurnEffect = 2;
constexpr int kTopHeroEffect = 3;
constexpr int kTitleEffect = 6;
constexpr int kStars = 5;
constexpr Color kHeld{255, 255, 255};
constexpr Color kShort{255, 72, 72};

// The order of events is left to RevealSequence. It calls back through the RevealStage built in
// stage(), and this screen reports when something on stage has ended: introEnded, nextFrame,
// cardTurned and showcaseClosed. A missed report leaves the sequence uninformed, so each effect
// that it waits for carries an onEnd.
class UIObtain final : public Screen<route::UIObtain> {
public:
    // Public for continueReveal below. It needs the sequence that onInit creates.
    void showcaseClosed() { m_sequence->showcaseClosed(); }

private:
    void onInit() override {
        createNode();
        if (isScreenOpen(route::UIGuildTask)) g_closeDlgWithName(route::UIGuildTask);
        const int cards = static_cast<int>(args().configid.size());
        // _type is used as the number of cards here and as the Draw for the price and the repeat,
        // so it has to agree with the list of heroes.
        if (cards != args()._type) fail("a summon of {} shows {} cards", args()._type, cards);
        m_sequence.emplace(cards, skipsIntro(), stage());
        // Must be set before drawCard, since cardWidget looks for the faces inside this panel. One
        // card uses Panel_one and any other number uses Panel_ten.
        m_panel = cards == 1 ? "Panel_one" : "Panel_ten";
        widget("Panel_one").setVisible(cards == 1);
        widget("Panel_ten").setVisible(cards != 1);
        for (int card = 1; card <= cards; ++card) drawCard(card);
        // The title returns in showTitle, the other three in finish, so no button can end or
        // repeat the summon before then.
        for (const std::string_view hidden : {"Panel_cost", "Button_again", "Button_ok", "Panel_title"}) {
            widget(hidden).setVisible(false);
        }
        addTouchEventListenerWithType("Button_again", [this] { again(); });
        setCaption(widget("Button_again"), formatText(g_getStrById(kAgain), args()._type));
        addTouchEventListenerWithType("Button_ok", [this] { closeReveal(); }, {.text = kOk});
        // The table under the cards takes every other tap and does nothing with it: the reveal keeps its own pace.
        drawCost();
        // Comes last, because the sequence may call the stage from here on, and the stage expects
        // the faces drawn and hidden.
        m_sequence->begin();
    }

    // The callbacks capture this screen, which owns the sequence holding them. Card numbers passed
    // through them start at 1.
    RevealStage stage() {
        return {
            .playIntro = [this] { playIntro(); },
            .turnCard = [this](int card) { turnCard(card); },
            .needsShowcase =
                [this](int card) {
                    const int hero = heroOf(card);
                    // The decision weighs the hero's initial star against the number of copies in
                    // the cache at the time of asking.
                    return opensShowcase(g_tab<TAB_Hero>(hero)->InitialStar, HeroCache::getHeroCount(hero));
                },
            .openShowcase = [this](int card) { g_openDlgWithName(route::UICallNew, {.heroId = heroOf(card)}); },
            .showTitle = [this] { showTitle(); },
            .finish = [this] { finish(); },
        };
    }

    // Cards count from 1 and the list from 0: card 1 is configid[0]. The number must lie between 1
    // and the number of cards.
    int heroOf(int card) const { return args().configid[static_cast<size_t>(card - 1)]; }
    Widget& cardWidget(int card) const { return widget(m_panel).get<Widget>(fmt::format("Panel_card_{}", card)); }

    void drawCard(int card) {
        const int hero = heroOf(card);
        const TAB_Hero& row = *g_tab<TAB_Hero>(hero);
        Widget& face = cardWidget(card);
        // Faces are filled in advance but stay hidden until turnCard shows them.
        face.setVisible(false);
        // The hero's id is also its item id: the quality comes from TAB_Item, so a row is needed
        // there as well as in TAB_Hero.
        face.get<Image>("Image_quality")
            .setPicture(fmt::format("res/icon/CallCard/quality_{}.png", g_tab<TAB_Item>(hero)->Quality));
        // Without base info the head keeps whatever picture the layout gives it.
        if (const auto model = LocalData::getHeroBaseInfo(hero)) {
            face.get<Image>("Image_head")
                .setPicture(fmt::format("res/icon/HeroRewardHead/herorewardhead_{}.png", model->PictureID));
        }
        face.get<Label>("Text_name").setText(row.s_Name);
        face.get<Image>("Image_race").setPicture(fmt::format("common_{}.png", row.HeroRace + 32));
        for (int star = 1; star <= kStars; ++star) {
            face.get(fmt::format("Image_star_{}", star)).setVisible(star <= row.InitialStar);
        }
        addTouchEventListenerWithType(face, [hero] { g_openDlgWithName(route::UITipsItem, {.configid = hero}); },
                                      {.sound = false});
    }

    void drawCost() {
        // The pool and draw of this summon are priced against the purse as it stands on opening.
        // The line is drawn once and does not follow later changes; the text turns to the kShort
        // colour if the purse falls short.
        const CostLine line = revealCost(SummonPrices::fromTable(), static_cast<Pool>(args().index),
                                         static_cast<Draw>(args()._type), currentPurse());
        widget<Image>("Image_cost").setPicture(fmt::format("res/icon/Item/item_{}.png", line.item));
        Label& text = widget<Label>("Text_cost");
        text.setText(line.text());
        text.setTextColor(line.isShort() ? kShort : kHeld);
    }

    void playIntro() {
        AudioUtils::playEffect("callfirst");
        GameEffect::createEffect(EffectKind::uieffect, kIntroEffect,
                                 {.animation = "lotteryStart", .onEnd = [this] { introEnded(); }})
            .centerIn(widget("Panel_effect"));
    }

    // The sequence is told of the end first and stepped afterwards, through after(0) instead of
    // directly inside the effect's callback.
    void introEnded() {
        m_sequence->introEnded();
        after(0, [this] { m_sequence->nextFrame(); });
    }

    void showTitle() {
        widget("Panel_title").setVisible(true);
        GameEffect::createEffect(EffectKind::uieffect, kTitleEffect, {.animation = "animation_1", .isRemove = false})
            .centerIn(widget("Panel_title"));
    }

    // The animation is chosen by item quality, so quality 4 plays animation_4. Its end is what
    // tells the sequence that the card is turned; the card number is captured by value because
    // that happens after this call returns.
    void turnCard(int card) {
        Widget& face = cardWidget(card);
        face.setVisible(true);
        const int hero = heroOf(card);
        const int quality = g_tab<TAB_Item>(hero)->Quality;
        GameEffect::createEffect(EffectKind::uieffect, kTurnEffect,
                                 {.animation = fmt::format("animation_{}", quality),
                                  .onEnd = [this, card] { m_sequence->cardTurned(card); }})
            .centerIn(face);
        // A hero with an initial star of 5 also gets an endless effect on its face; unlike the
        // turn effect, it reports nothing to the sequence.
        if (g_tab<TAB_Hero>(hero)->InitialStar == 5) {
            GameEffect::createEffect(EffectKind::uieffect, kTopHeroEffect,
                                     {.animation = "animation", .loop = Loop::Forever})
                .centerIn(face);
        }
        AudioUtils::playEffect("callsecond");
    }

    // Run by the sequence at its end. The price and both buttons appear together, and only then is
    // the guild task check made.
    void finish() {
        for (const std::string_view shown : {"Panel_cost", "Button_again", "Button_ok"}) widget(shown).setVisible(true);
        Tutorial::current().g_checkNeedGuildTask();
    }

    // Repeats the summon with the same pool and draw. Both are read from the arguments and the
    // summon is started while this screen is still open; closing comes last.
    void again() {
        const auto pool = static_cast<Pool>(args().index);
        const auto draw = static_cast<Draw>(args()._type);
        summon(pool, draw);
        closeReveal();
    }

    // Both buttons leave through here, so the tutorial hears of the end before the screen closes,
    // but only if the guild task screen is open at that moment.
    void closeReveal() {
        if (isScreenOpen(route::UIGuildTask)) Tutorial::current().g_checkLearnTaskEnd(true);
        close();
    }

    // Optional because the sequence needs the number of cards, which is known only in onInit.
    std::optional<RevealSequence> m_sequence;
    // Points at one of two string literals, so the view stays valid for the screen's whole life.
    std::string_view m_panel;
};

const RegisterScreen<UIObtain> registration;
}  // namespace

// Called whenever a showcase exits. Without an open reveal the handle is empty and nothing
// happens; the cast relies on route::UIObtain belonging to the class registered above.
void continueReveal() {
    if (const Handle<UIBase> reveal = findScreen(route::UIObtain)) static_cast<UIObtain&>(*reveal).showcaseClosed();
}

}  // namespace tarn
