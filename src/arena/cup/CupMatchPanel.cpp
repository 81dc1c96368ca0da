/*
 * Fills the match panel from a Pairing and answers the taps on it. drawCompete copies the match
 * into m_match, which the handlers wired in the constructor read at the moment of the tap, so one
 * wiring serves every match drawn later. matchDrawing decides from the tab and the cup's progress
 * between VS, the result and leaving the look alone, and whether the replay starts by itself.
 * drawInfo fills the betting texts from the cup's current guess, and vote checks that same guess
 * before it opens the stake dialog.
 */
#include "arena/cup/CupMatchPanel.h"

#include "arena/model/ZoneCard.h"
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Arena.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/BattleTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "proto/zone.pb.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/arena.h"
#include "screens/routes/heroes.h"
#include "screens/routes/home.h"
#include "widgets/PlayerRequests.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
constexpr TextId kOdds{1054};
constexpr TextId kVote{866};
constexpr TextId kGuessed{1069};
constexpr TextId kOnlyWhileGuessing{1771};
constexpr TextId kRobotHeroes{1784};
constexpr TextId kReplay{4727};
constexpr TextId kNotes{4743};
// Positions in one side's line. The panel numbers its slots through both sides: 1 to 9 for the
// attacker, 10 to 18 for the defender.
constexpr int kSlots = 9;

// Returns a pointer into `side`, valid only while that contestant lives unchanged, or null when
// the id is not among its heroes.
const hero::Hero* heroOf(const Contestant& side, uint64_t id) {
    for (const hero::Hero& hero : side.hero) {
        if (hero.id() == id) return &hero;
    }
    return nullptr;
}

}  // namespace

CupMatchPanel::CupMatchPanel(UIBase& host, CupView& view) : ScreenPart(host), m_view(view) {
    Widget& blue = host.widget("Panel_blue");
    Widget& red = host.widget("Panel_red");
    addTouchEventListenerWithType(blue.get<Widget>("Image_head"), [this] { lookAt(m_match.atk); });
    addTouchEventListenerWithType(red.get<Widget>("Image_head"), [this] { lookAt(m_match.def); });
    for (int slot = 1; slot <= 2 * kSlots; ++slot) {
        addTouchEventListenerWithType(host.widget(fmt::format("Panel_slot_{}", slot)), [this, slot] {
            const Contestant& side = slot <= kSlots ? m_match.atk : m_match.def;
            // Turns the panel's slot into an index in the side's line: slot 12 is the defender's,
            // at (12 - 1) % 9 = 2, the third position. A line may be shorter than nine, so a tap
            // past its end does nothing.
            const int position = (slot - 1) % kSlots;
            if (position < side.line.heroid_size()) openHero(side, side.line.heroid(position));
        });
    }
    addTouchEventListenerWithType(host.widget("Button_replay"), [this] { fightVideo(); }, {.text = kReplay});
    addTouchEventListenerWithType(host.widget("Button_notes"),
                                  [this] {
                                      if (m_view.crossServer) {
                                          g_openDlgWithName(route::UIArenaHighRecords, {route::kCrossServerCup},
                                                            Layer::_border);
                                      } else {
                                          g_openDlgWithName(route::UIArenaHighRecords);
                                      }
                                  },
                                  {.text = kNotes});
    addTouchEventListenerWithType(host.widget("Button_vote_blue"), [this] { vote(1); });
    addTouchEventListenerWithType(host.widget("Button_vote_red"), [this] { vote(2); });
    // The layout's own positions must be read here, before centreButtons and drawCompete move
    // these widgets; read later, they would be already shifted values.
    m_replayX = host.widget("Button_replay").position().x;
    m_notesX = host.widget("Button_notes").position().x;
    m_competeY = host.widget("Panel_compete").position().y;
}

// Reads the visibility of both buttons, so it has to run after that is settled. With layout
// positions 100 and 300, a button alone stands at 200. The positions come from the stored layout
// values, so repeated calls don't drift.
void CupMatchPanel::centreButtons() {
    Widget& replay = host().widget("Button_replay");
    Widget& notes = host().widget("Button_notes");
    const bool both = replay.isVisible() && notes.isVisible();
    const float middle = (m_replayX + m_notesX) / 2;
    replay.setPositionX(both ? m_replayX : middle);
    notes.setPositionX(both ? m_notesX : middle);
}

void CupMatchPanel::drawCompete(const Pairing* match, bool decidedInBracket, bool resultNamed) {
    UIBase& screen = host();
    screen.widget("Button_notes").setVisible(m_view.tab == CupTab::MyMatch);
    Widget& panel = screen.widget("Panel_compete");
    // With no match, m_match keeps the one drawn before.
    if (!match) return panel.setVisible(false);
    // Without the betting below it the match stands lower, in the middle of what the betting leaves.
    const float betting = screen.widget("Panel_guess").size().height;
    // Counted from the stored layout height and not from the present one, so that redrawing
    // doesn't move the panel further each time. With m_competeY 500 and betting 200 high, it
    // stands at 400 on the other tabs.
    panel.setPositionY(m_view.tab == CupTab::Guessing ? m_competeY : m_competeY - betting / 2);
    // A copy, because taps and the replay use it after this call, when the caller's pairing may be
    // gone.
    m_match = *match;
    drawSide(screen.widget("Panel_blue"), match->atk, 1);
    drawSide(screen.widget("Panel_red"), match->def, kSlots + 1);

    const TournamentState& cup = m_view.cup();
    const MatchDrawing drawing = matchDrawing({.tab = m_view.tab,
                                               .matchStage = match->stage,
                                               .matchRound = match->curr_round,
                                               .stage = cup.stage,
                                               .round = cup.round,
                                               .section = cup.section,
                                               .playArmed = m_view.isPlayFight,
                                               .decidedInBracket = decidedInBracket,
                                               .guessHeld = cup.guessed.held,
                                               .resultNamed = resultNamed});
    // For AsBefore the VS sign, the replay button and the win marks keep whatever the last drawing
    // gave them.
    if (drawing.look != MatchLook::AsBefore) {
        const bool result = drawing.look == MatchLook::Result;
        screen.widget("Image_vs").setVisible(!result);
        screen.widget("Button_replay").setVisible(result);
        // At most one mark shows: blue's for atkwin 1, red's for any other value, and neither
        // without a result.
        screen.widget("Panel_blue").get<Widget>("Image_win").setVisible(result && match->atkwin == 1);
        screen.widget("Panel_red").get<Widget>("Image_win").setVisible(result && match->atkwin != 1);
    }
    centreButtons();
    // The flag is cleared before the replay starts, so a later redraw of the same match doesn't
    // play it again. fightVideo takes the battle from m_match, which is already set above.
    if (drawing.replay) {
        m_view.isPlayFight = false;
        fightVideo();
    }
}

// `firstSlot` is the panel number of the side's first position, 1 or 10.
void CupMatchPanel::drawSide(Widget& block, const Contestant& side, int firstSlot) {
    g_setPlayerIcon(block.get<Image>("Image_head"), side.headid, side.frameid);
    block.get<Label>("Text_name").setText(side.name);
    block.get<Label>("Text_lv").setText(fmt::format("Lv.{}", side.lv));
    block.get<Label>("Text_power").setText(side.power);
    // A formation that the table does not know has no picture.
    auto& formation = block.get<Image>("Image_formation");
    const bool known = static_cast<bool>(g_tab<TAB_Arrangment>(static_cast<int>(side.line.formationid())));
    formation.setVisible(known);
    if (known) formation.setPicture(fmt::format("ui_linearray_{}.png", side.line.formationid()));
    auto& artifact = block.get<Image>("Image_artifact");
    // An artifact without a table row, like an unknown formation, hides its image.
    const auto row = g_tab<TAB_Artifact>(static_cast<int>(side.line.weaponid()));
    artifact.setVisible(static_cast<bool>(row));
    if (row) artifact.setPicture(fmt::format("res/icon/Magic/magic_{}.png", row->Icon));
    for (int position = 0; position < kSlots; ++position) {
        Widget& slot = host().widget(fmt::format("Panel_slot_{}", firstSlot + position));
        // Cleared before the checks below skip a position, or the hero of the match drawn earlier
        // would stay in a slot that is now empty.
        clearIcon(slot);
        if (position >= side.line.heroid_size()) continue;
        const hero::Hero* hero = heroOf(side, side.line.heroid(position));
        // The line holds only ids; one with no hero in the side's list leaves its slot empty.
        if (!hero) continue;
        // The slot holds the icon at the size of a lineup cell, seven tenths of a full one.
        showIcon(slot, iconOf(*hero));
    }
}

void CupMatchPanel::drawInfo(const CurrentGuess& guess) {
    if (!guess.held) return;
    UIBase& screen = host();
    screen.widget<Label>("Text_atk_name").setText(guess.atk.name);
    screen.widget<Label>("Text_def_name").setText(guess.def.name);
    screen.widget<Label>("Text_atk_odds").setText(formatText(g_getStrById(kOdds), oddsText(guess.atk_odds)));
    screen.widget<Label>("Text_def_odds").setText(formatText(g_getStrById(kOdds), oddsText(guess.def_odds)));
    // The share is optional; without one the bar keeps its percentage.
    if (const auto share = leftBetShare(static_cast<int>(guess.atk_odds), static_cast<int>(guess.def_odds)))
        screen.widget<ProgressBar>("LoadingBar_support").setPercent(static_cast<float>(*share));
    auto& blue = screen.widget<Label>("Text_vote_blue");
    auto& red = screen.widget<Label>("Text_vote_red");
    if (guess.guessed == 1) {
        // A player id of 0 is ruled out first, as robots have no id of their own and an unset
        // guess would otherwise match one of them.
        if (guess.playerid != 0 && guess.playerid == guess.def.playerid) {
            red.setText(g_getStrById(kGuessed));
        } else if (guess.playerid != 0 && guess.playerid == guess.atk.playerid) {
            blue.setText(g_getStrById(kGuessed));
        }
    } else {
        blue.setText(g_getStrById(kVote));
        red.setText(g_getStrById(kVote));
    }
}

// Local players are looked up by playerid, those of the cross-server cup by actorid, which may be
// missing; without an id nothing happens.
void CupMatchPanel::lookAt(const Contestant& side) const {
    if (!m_view.crossServer) {
        if (side.playerid != 0) g_look_other_player(side.playerid);
        return;
    }
    if (!side.actorid) return;
    zone::MSG_ZONE_ARENA_LOOK_REQ request;
    request.set_playerid(*side.actorid);
    // The reply's handler captures nothing of this panel, so it can still run after the panel has
    // closed.
    send(request, [](const zone::MSG_ZONE_ARENA_LOOK_RESP& look) {
        if (succeeded(look)) g_openDlgWithName(route::UIChatAdd, {zoneCardOf(look)}, Layer::_border);
    });
}

void CupMatchPanel::openHero(const Contestant& side, uint32_t heroId) const {
    // An empty position comes first, so that it stays silent even on a robot's side, where a hero
    // brings the toast.
    if (heroId == 0) return;
    // A robot's heroes are no one's to look at.
    if (side.playerid == 0) return g_showTipsById(kRobotHeroes);
    const hero::Hero* hero = heroOf(side, heroId);
    if (!hero) return;
    g_openDlgWithName(
        route::UISpaceHeroMessage,
        {std::make_shared<const hero::Hero>(*hero), std::make_shared<const std::vector<item::Item>>(side.item)},
        Layer::_view);
}

// `side` is 1 for blue, the attacker, and 2 for red. A bet already placed is answered first, so
// that player reads that he has guessed even after betting has closed.
void CupMatchPanel::vote(int side) const {
    const TournamentState& cup = m_view.cup();
    if (cup.guessed.guessed == 1) return g_showTipsById(kGuessed);
    if (!cup.takesBets()) return g_showTipsById(kOnlyWhileGuessing);
    // Nothing is open for betting until its information has come.
    if (!cup.guessed.held) return;
    route::CupBetArgs bet{.side = side};
    if (m_view.crossServer) bet._type = route::kCrossServerCup;
    g_openDlgWithName(route::UIArenaHighGuessCost, bet);
}

void CupMatchPanel::fightVideo() const {
    // 0 means there is no battle to play.
    if (m_match.battleid == 0) return;
    // The local replay is opened by battle id directly; the cross-server one is only requested
    // here, with no reply handler attached.
    if (!m_view.crossServer) return g_fightVideo(m_match.battleid);
    zone::MSG_ZONE_BATTLE_PLAY_BACK_REQ request;
    request.set_battleid(m_match.battleid);
    NetWorkManager::sendMsg(request);
}

}  // namespace tarn
