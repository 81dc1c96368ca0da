// The champion cup's own screen, local or cross-server: four tabs (the player's match, the match open for betting,
// the bracket, the ranking) under a title that names the round and counts down its section, a waiting panel before
// and between the evenings, and comments scrolling over it all. It draws on the tab switches and on the pushes of the
// cup it shows; the parts draw the tabs.
#include <memory>

#include "arena/cup/CupBracket.h"
#include "arena/cup/CupMatchPanel.h"
#include "arena/cup/CupRankPanel.h"
#include "arena/model/ArenaCache.h"
#include "arena/rules/HubLines.h"
#include "base/Calendar.h"
#include "base/Format.h"
#include "base/KeptText.h"
#include "battle/Battles.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetWorkManager.h"
#include "proto/arena.pb.h"
#include "proto/zone.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/activities.h"
#include "screens/routes/arena.h"
#include "screens/routes/widgets.h"
#include "screens/text/Amounts.h"
#include "screens/text/Markup.h"
#include "screens/text/RichText.h"

namespace tarn {
namespace {
// Builds the cup screen once in onInit, then keeps it current along two paths. A tab tap or a push
// of the cup shown goes through changeType, which hides the panels and lets one draw method show
// its own again; update rewrites the round name, the countdowns and the coins. Nearly everything
// is read afresh from the cup's model through cup(), and the match panel, bracket, ranking and
// comments work on the one CupView owned here. The cup is chosen from the route's arguments before
// anything is drawn, and the parts must exist before the first changeType.
constexpr TextId kStartsOn{1037};
// Indexed by section less one, so section 1 takes the first entry; update checks the range 1 to 3
// before it reads this.
constexpr TextId kSections[] = {TextId{1046}, TextId{1047}, TextId{1048}};
constexpr TextId kOver{1746};
constexpr TextId kClosed{1201};
constexpr TextId kLocalEntrants{1061};
constexpr TextId kCrossServerEntrants{1789};
constexpr TextId kCountdownCaption{1060};
constexpr TextId kNoMatch{1055};
// Takes the place of the third tab's title when the cross-server cup is shown.
constexpr TextId kCrossServerGroups{994};
/// The zone's cup says so on its page title, as its hub's banner does.
constexpr TextId kCrossServerTitle{9370};
// In button order: Button_tab_1 takes index 0. There must be as many entries as kTabs.
constexpr TextId kTabTitles[] = {TextId{4740}, TextId{4741}, TextId{4742}, TextId{4705}};
constexpr TextId kShop{4724};
constexpr TextId kDefence{4722};
constexpr TextId kBetRecords{4746};
constexpr TextId kRewards{4747};
constexpr RuleId kLocalRules{18};
constexpr RuleId kCrossServerRules{37};
constexpr int kLocalEntrantCount = 128;
constexpr int kCrossServerEntrantCount = 256;
constexpr int kChampionLineup = 7;
constexpr int kCrossServerLineup = 11;
constexpr int kArenaShopPage = 3;
constexpr int kArenaShop = 2;
// The tab buttons are numbered 1 to kTabs, and the same numbers are cast to CupTab, so buttons,
// titles and enum values have to change together.
constexpr int kTabs = 4;
constexpr Color kBodyColor = Color::rgb(0x5a3a1c);
constexpr float kDrawerSeconds = 0.1f;
constexpr float kDrawerSlide = 100;

/// " 03-07 ", as the cup's dates are written in its title.
std::string cupDate(int64_t moment) {
    return formatTime(dateform::kCupDay, moment);
}

// Holds little state about the cup itself: m_zoneOpen and m_guessDrawn remember what the last
// update or draw found, and the rest comes from the model at the moment of use. A redraw after a
// push therefore needs no data handed to it.
class UIArenaHigh final : public Screen<route::UIArenaHigh> {
    void onInit() override {
        // A _type in the arguments, whatever its value, means the cross-server cup. This has to
        // come first: the backdrop, the requests, the tab titles and cup() all depend on it.
        m_view.crossServer = args()._type.has_value();
        // Each cup's own backdrop, named before the layout is read, so that no other is read and dropped.
        createNode({{"background", m_view.crossServer ? "res/images/arena_bg.png" : "res/images/arena/cup_bg.jpg"}});
        addTouchEventListenerWithType("Button_close", [this] { openArenaMain(); });
        if (m_view.crossServer) {
            widget<Label>("Text_page_title").setText(g_getStrById(kCrossServerTitle));
            NetWorkManager::sendMsg(msg::MSGID_ZONE_CHAMP_GUESS_INFO_REQ);
        } else {
            // The local guess information is asked for only once the cup has a stage, while its
            // comments are asked for at any stage.
            if (cup().stage != 0) NetWorkManager::sendMsg(msg::MSGID_ARENA_CHAMP_GUESS_INFO_REQ);
            NetWorkManager::sendMsg(msg::MSGID_ARENA_CHAMP_BULLET_LIST_REQ);
        }
        for (int tab = 1; tab <= kTabs; ++tab)
            addTouchEventListenerWithType(
                fmt::format("Button_tab_{}", tab), [this, tab] { changeType(static_cast<CupTab>(tab)); },
                {.text = m_view.crossServer && tab == 3 ? kCrossServerGroups : kTabTitles[tab - 1]});
        addTouchEventListenerWithType(
            "Button_shop",
            [] {
                g_openDlgWithName(route::UIShopCentre, {kArenaShopPage, kArenaShop}, Layer::_view);
            },
            {.text = kShop});
        addTouchEventListenerWithType("Button_tips", [this] {
            g_openDlgWithName(route::UIRule, {m_view.crossServer ? kCrossServerRules : kLocalRules});
        });
        addTouchEventListenerWithType(
            "Button_line", [this] { openLineupEditor(m_view.crossServer ? kCrossServerLineup : kChampionLineup); },
            {.text = kDefence});
        addTouchEventListenerWithType("Button_records",
                                      [this] {
                                          // _type stays unset for the local cup, because the list
                                          // of bets tells the two cups apart by whether it has a
                                          // value.
                                          route::CupArgs cupArgs;
                                          if (m_view.crossServer) cupArgs._type = route::kCrossServerCup;
                                          g_openDlgWithName(route::UIArenaHighGuess, cupArgs, Layer::_border);
                                      },
                                      {.text = kBetRecords});
        addTouchEventListenerWithType("Button_reward", [] { g_openDlgWithName(route::UIArenaHighReward); },
                                      {.text = kRewards});
        addTouchEventListenerWithType("Button_write", [] { g_openDlgWithName(route::UIArenaHighBullet); });
        addTouchEventListenerWithType("Button_handle", [this] { showMove(); });
        addTouchEventListenerWithType("Panel_compete", [this] { closeCompete(); });

        // The parts are made after the cup is chosen and before changeType, whose draw methods
        // call them without a null check.
        m_match = std::make_unique<CupMatchPanel>(*this, m_view);
        // The bracket does not open a match itself: it hands the pairing, and whether it is
        // decided, to look, which swaps the panels.
        m_bracket = std::make_unique<CupBracket>(*this, m_view,
                                                 [this](const Pairing& match, bool decided) { look(match, decided); });
        m_rank = std::make_unique<CupRankPanel>(*this, m_view);
        m_bullets = std::make_unique<CupBullets>(*this, m_view);

        // The layout names no picture here, so that the cup's own is the only one read.
        widget<Image>("Image_wait")
            .setPicture(m_view.crossServer ? "res/common_bg/common_bg_73.png" : "res/images/arena/cup_wait.png");
        drawWaiting();
        widget<Label>("Text_nocompete").setText(formatText(g_getStrById(kNoMatch), kLocalEntrantCount));
        // Read before the drawer can move, since showMove works out both of its resting places
        // from this one.
        m_drawerHome = widget("Panel_drawer").position();
        // Stays false while the list is empty, when bulletAction starts nothing; onMessage then
        // knows that it has to start the cycle when the local list arrives.
        m_cycling = !cup().bulletList.empty();
        m_bullets->bulletAction(m_view.crossServer, 0);
        // m_view.tab is already MyMatch, so without this mark changeType would take the first draw
        // for a tap on the selected tab and return.
        m_firstIn = true;
        // A zone evening that runs already shows its round from the first frame.
        m_zoneOpen = m_view.crossServer && cup().starTime != 0;
        changeType(CupTab::MyMatch);
        // A bet taken marks its side at once; the odds follow their pushes.
        if (m_view.crossServer) {
            redrawOn<ZoneChampion>(&UIArenaHigh::drawGuessInfo);
        } else {
            redrawOn<ArenaHighCache>(&UIArenaHigh::drawGuessInfo);
        }
    }

    /// The odds follow their pushes; the match drawn follows too once a record names its winner.
    void drawGuessInfo() {
        // Off the betting tab nothing is drawn, for drawGuessing reads the model again when the
        // tab is next opened.
        if (m_view.tab != CupTab::Guessing) return;
        const uint64_t battle = cup().guessed.held ? guessedMatch().battleid : 0;
        // A whole redraw happens once for each new battle. With m_guessDrawn at 0 and a record
        // that now names battle 77, drawGuessing runs and stores 77; the next push finds 77 equal
        // to 77 and refreshes the odds alone.
        if (battle != 0 && battle != m_guessDrawn) return drawGuessing();
        m_match->drawInfo(cup().guessed);
    }

    /// The match open for betting, with its result once the guess information or a record of its stage names it.
    Pairing guessedMatch() const {
        // The result is filled into a local copy, so the model's own guess is left as it came.
        Pairing match = cup().guessed;
        // A battle named by the guess information itself wins over the records, which are searched
        // only while it is 0.
        if (match.battleid != 0) return match;
        if (const Pairing* record = cup().recordOf(match)) {
            match.battleid = record->battleid;
            match.atkwin = record->atkwin;
        }
        // With no record either, battleid is still 0, which the callers read as not yet fought.
        return match;
    }

    const TournamentState& cup() const { return m_view.cup(); }

    // Fills the texts of the waiting panel, while drawMyMatch decides whether the panel is seen.
    // The countdown caption gets an empty argument because the time itself stands in
    // Text_wait_time, which update writes.
    void drawWaiting() {
        const bool crossServer = m_view.crossServer;
        g_createRichLabelByCopy(
            widget<Label>("Text_wait_des"),
            colorMarker(kBodyColor) + formatText(g_getStrById(crossServer ? kCrossServerEntrants : kLocalEntrants),
                                                 crossServer ? kCrossServerEntrantCount : kLocalEntrantCount));
        g_createRichLabelByCopy(widget<Label>("Text_wait_caption"),
                                colorMarker(kBodyColor) + formatText(g_getStrById(kCountdownCaption), std::string()));
        auto& notOpen = widget<Label>("Text_not_open");
        const bool over = !crossServer && cup().matchState == CupPhase::Over;
        notOpen.setVisible(over);
        if (over) notOpen.setText(g_getStrById(kOver));
    }

    // Draws a tab from scratch. A tap on the tab already selected does nothing, so code that wants
    // the same tab drawn again sets m_firstIn first; the mark is used up by that one call.
    void changeType(CupTab tab) {
        if (!m_firstIn && tab == m_view.tab) return;
        m_firstIn = false;
        m_view.tab = tab;
        // Each draw method shows only what it needs and relies on the rest being hidden here. A
        // panel added to one tab must join this list, or it would stay visible over the other
        // tabs.
        for (const char* panel : {"Panel_title", "Panel_drawer", "Panel_wait", "Panel_nocompete", "Panel_compete",
                                  "Panel_race", "Panel_rank", "Button_records", "Button_line", "Panel_guess"})
            widget(panel).setVisible(false);
        for (int each = 1; each <= kTabs; ++each) {
            Widget& button = widget(fmt::format("Button_tab_{}", each));
            const bool selected = each == static_cast<int>(tab);
            drawTab(button, selected);
            drawTabText(button.get<Label>("Text_btn"), selected);
        }
        // Shown for every tab here and hidden again by drawRanking, the one tab without the
        // drawer.
        widget("Button_handle").setVisible(true);
        switch (tab) {
            case CupTab::MyMatch: return drawMyMatch();
            case CupTab::Guessing: return drawGuessing();
            case CupTab::Bracket: return drawBracket();
            case CupTab::Ranking: return drawRanking();
        }
    }

    // Ends in one of three ways: the waiting panel at stage 0 before the first evening or once the
    // cup is over, the no-match panel when a stage runs and the player's score is 0, and the match
    // panel otherwise.
    void drawMyMatch() {
        widget("Panel_drawer").setVisible(true);
        widget("Button_line").setVisible(true);
        drawPanleTitle();
        const TournamentState& standing = cup();
        const bool waiting = standing.stage == 0 && (standing.matchState == CupPhase::Over ||
                                                     standing.matchState == CupPhase::BeforeFirstEvening);
        widget("Panel_wait").setVisible(waiting);
        widget("Panel_title").setVisible(true);
        if (standing.stage == 0 && standing.matchState == CupPhase::BeforeFirstEvening) return;
        if (waiting) return;
        if (standing.stage != 0 && standing.myScore == 0) return widget("Panel_nocompete").setVisible(true);
        widget("Panel_compete").setVisible(true);
        // getMyMatch runs before myMatch is read below, and its result is not used here. The match
        // panel gets a null pointer when myMatch is empty.
        if (m_view.crossServer) {
            ZoneChampion::getMyMatch();
        } else {
            ArenaHighCache::getMyMatch();
        }
        m_match->drawCompete(cup().myMatch ? &*cup().myMatch : nullptr);
        drawPanleTitle();
    }

    // Shows the betting panels first and takes the match panel away again when no guess is held,
    // so the title, drawer and bet records remain either way.
    void drawGuessing() {
        for (const char* panel : {"Panel_drawer", "Panel_title", "Button_records", "Panel_compete", "Panel_guess"})
            widget(panel).setVisible(true);
        const CurrentGuess& guess = cup().guessed;
        if (!guess.held) {
            // Nothing is open for betting until its information has come.
            widget("Panel_compete").setVisible(false);
            return drawPanleTitle();
        }
        // A match is fought once it has a battle: before that no record names its winner.
        const Pairing match = guessedMatch();
        // Remembered so that drawGuessInfo can tell a newly named battle from the one already on
        // screen.
        m_guessDrawn = match.battleid;
        // The last argument is true only when the match has a battle, so an unfought match is not
        // drawn as one with a result.
        m_match->drawCompete(&match, false, match.battleid != 0);
        m_match->drawInfo(guess);
        drawPanleTitle();
    }

    void drawBracket() {
        widget("Panel_title").setVisible(true);
        widget("Panel_drawer").setVisible(true);
        widget("Button_left").setVisible(false);
        widget("Button_right").setVisible(false);
        drawPanleTitle();
        const TournamentState& standing = cup();
        // Stage 3 shows the bracket of 4 and stage 2 that of 32. At stage 0 the bracket of 32 is
        // shown if there is data for stage 2.
        if (standing.stage == 3) {
            m_bracket->matchShow(4);
        } else if (standing.stage == 2) {
            m_bracket->matchShow(32);
        } else if (standing.stage == 0) {
            // With no such data the method stops before Panel_race is shown, which leaves the
            // title and the drawer alone on the tab.
            if (standing.matchStateData(2).empty()) return;
            m_bracket->matchShow(32);
        }
        // The selection has no bracket: the panel keeps what it last held.
        widget("Button_records").setVisible(true);
        widget("Panel_race").setVisible(true);
    }

    void drawRanking() {
        widget("Button_handle").setVisible(false);
        widget("Panel_rank").setVisible(true);
        // The player's own place is drawn before the list is checked, so it appears even when the
        // ranking is empty.
        m_rank->drawMyUI();
        if (cup().RankList.empty()) return widget("Image_no_list").setVisible(true);
        widget("Image_no_list").setVisible(false);
        m_rank->drawRankList();
    }

    // Sets the title at each draw, and shows or hides the section line with it: a round name has a
    // section to count down, a date or the closing text has none. When no case fits, both keep
    // what they last held.
    void drawPanleTitle() {
        const TournamentState& standing = cup();
        auto& title = widget<Label>("Text_title");
        Widget& section = widget("Text_section");
        if (m_view.crossServer) {
            if (m_zoneOpen) {
                // An open evening with no stage yet has no round to name, so the title is left
                // alone until the stage is known.
                if (standing.stage == 0) return;
                title.setText(roundName(standing.stage, standing.round, true));
                return section.setVisible(true);
            }
            const CupWindow window = crossServerWindow(Clock::current().nowSeconds(), Clock::current());
            // One second is taken off so that a boundary at midnight is written as the day that
            // ends there: a window starting at 00:00 on the 5th gives the 4th.
            title.setText(formatText(g_getStrById(kStartsOn), cupDate(window.start - 1)));
            section.setVisible(false);
            return;
        }
        const int64_t seasonStart = ArenaCache::current().starTime;
        const CupPhase phase = standing.matchState;
        // The phases are tested before the stage, so a round is named only when none of the
        // waiting or finished phases applies.
        if (standing.stage == 0 && (phase == CupPhase::Over || phase == CupPhase::BeforeFirstEvening)) {
            // For a season that starts at 00:00 on the 1st, three days on is 00:00 on the 4th, and
            // the second taken off makes the title say the 3rd.
            title.setText(formatText(g_getStrById(kStartsOn), cupDate(seasonStart + 3 * cupweek::kDay - 1)));
            section.setVisible(false);
        } else if (phase == CupPhase::BetweenEvenings) {
            // Counted the same way from the season's start: six days less a second falls on the
            // 6th for a season that starts at 00:00 on the 1st.
            title.setText(formatText(g_getStrById(kStartsOn), cupDate(seasonStart + 6 * cupweek::kDay - 1)));
            section.setVisible(false);
        } else if (phase == CupPhase::AfterFirstEvening || phase == CupPhase::AfterSecondEvening) {
            title.setText(g_getStrById(kOver));
            section.setVisible(false);
        } else if (standing.stage != 0) {
            title.setText(roundName(standing.stage, standing.round, false));
            section.setVisible(true);
        }
    }

    // Rewrites the texts that change with time, using the clock and the model; the elapsed time
    // passed in is not used. Which panels are visible is left to changeType, apart from the
    // section line.
    void update(float) override {
        const TournamentState& standing = cup();
        const int64_t now = Clock::current().nowSeconds();
        auto& title = widget<Label>("Text_title");
        auto& section = widget<Label>("Text_section");
        auto& waitTime = widget<Label>("Text_wait_time");
        const bool crossServer = m_view.crossServer;
        // The local cup has no flag of its own and counts as running; its stage, tested below,
        // decides whether there is a round to show.
        const bool running = crossServer ? m_zoneOpen : true;
        if (running && standing.stage != 0 && (crossServer || standing.round != 0)) {
            // appendRoundName adds to the end of the string, so without the clear each update
            // would lengthen the title.
            m_title.clear();
            appendRoundName(m_title, standing.stage, standing.round, crossServer);
            title.setText(m_title);
            section.setVisible(true);
        }
        // The check on the section also keeps the index inside kSections: section 3 reads entry 2,
        // and 0 or 4 would fall outside.
        if (running && standing.stage != 0 && standing.section >= 1 && standing.section <= 3)
            section.setText(m_section.format(g_getStrById(kSections[standing.section - 1]),
                                             g_getLeaveTimeH(standing.sectionEnd() - now)));
        if (!crossServer) {
            widget<Label>("Text_coins").setText(g_player.guess_money);
            const int64_t seasonStart = ArenaCache::current().starTime;
            // Before an evening the waiting text counts down to it, and after one or at the end it
            // says closed. In other phases it keeps its last text.
            switch (standing.matchState) {
                case CupPhase::BeforeFirstEvening:
                    waitTime.setText(g_getLeaveTimeH(firstEveningAt(seasonStart) - now));
                    break;
                case CupPhase::BetweenEvenings:
                    waitTime.setText(g_getLeaveTimeH(secondEveningAt(seasonStart) - now));
                    break;
                case CupPhase::Over:
                case CupPhase::AfterFirstEvening:
                case CupPhase::AfterSecondEvening: waitTime.setText(g_getStrById(kClosed)); break;
                default: break;
            }
            return;
        }
        // Opens the evening as soon as the model has a start time, even if the screen was opened
        // earlier. running was worked out above, so the round name appears from the next update.
        if (standing.starTime != 0) m_zoneOpen = true;
        const CupWindow window = crossServerWindow(now, Clock::current());
        if (standing.stage == 0) {
            // At stage 0 there is no section to name, so the line counts down to the window's end
            // instead.
            section.setText(g_getLeaveTimeH(window.end - now));
        }
        widget<Label>("Text_coins").setText(standing.guessMoney);
        if (!m_zoneOpen) waitTime.setText(g_getLeaveTimeH(window.end - now));
    }

    // Order matters: the local cup's end is handled before the check for success, and every later
    // case relies on that check. Pushes that change the match or the bracket redraw the current
    // tab, so the player stays where they were.
    void onMessage(const Inbound& message) override {
        const bool crossServer = m_view.crossServer;
        // The end of the local cup closes its screen whatever the server says of it.
        if (!crossServer && message.is(msg::MSGID_ARENA_CHAMP_END_RESP)) return close();
        if (!message.succeeded()) return;
        // Each cup's pushes reach the screen of that cup only.
        const bool update = crossServer ? message.is(msg::MSGID_ZONE_CHAMP_UPDATE_RESP)
                                        : message.is(msg::MSGID_ARENA_CHAMP_UPDATE_RESP);
        const bool versus = crossServer ? message.is(msg::MSGID_ZONE_CHAMP_VERSUS_RESP)
                                        : message.is(msg::MSGID_ARENA_CHAMP_VERSUS_RESP);
        const bool guessInfo = crossServer ? message.is(msg::MSGID_ZONE_CHAMP_GUESS_INFO_RESP)
                                           : message.is(msg::MSGID_ARENA_CHAMP_GUESS_INFO_RESP);
        if (update || versus) {
            // Only a section's update arms the replay. A versus push redraws the tab too, but
            // leaves the mark as it is.
            if (update) m_view.isPlayFight = true;
            m_firstIn = true;
            return changeType(m_view.tab);
        }
        if (guessInfo && m_view.tab == CupTab::Guessing) {
            // The cross-server cup refreshes the odds alone, while the local one draws the whole
            // tab again.
            if (crossServer) return m_match->drawInfo(cup().guessed);
            m_firstIn = true;
            return changeType(m_view.tab);
        }
        if (crossServer && message.is(msg::MSGID_ZONE_CHAMP_END_RESP)) {
            // Unlike the local cup's end, this leaves the screen open. update sets the flag again
            // once it finds a start time in the model.
            m_zoneOpen = false;
            return;
        }
        // The comment as the server stored it is on the local cup's list already; show it now, and go on from it.
        if (message.is(msg::MSGID_ARENA_CHAMP_SEND_BULLET_RESP)) {
            // The new comment is the last on the list, so with 12 comments the cycle starts at
            // index 11; the check for an empty list keeps count - 1 from wrapping round.
            const size_t count = ArenaHighCache::current().bulletList.size();
            if (count > 0) m_bullets->bulletAction(false, count - 1);
            // Keeps a list reply that arrives later from starting a second cycle beside this one.
            m_cycling = true;
        }
        // The list asked for on opening comes after it: the comments begin with it, unless some ran already.
        if (!crossServer && !m_cycling && message.is(msg::MSGID_ARENA_CHAMP_BULLET_LIST_RESP) &&
            !cup().bulletList.empty()) {
            m_cycling = true;
            m_bullets->bulletAction(false, 0);
        }
    }

    // Called by the bracket for a tapped match. It shows the match panel in place of the bracket,
    // and closeCompete undoes the swap.
    void look(const Pairing& match, bool decided) {
        widget("Panel_compete").setVisible(true);
        widget("Panel_race").setVisible(false);
        m_view.isNeedHide = true;
        m_match->drawCompete(&match, decided);
    }

    void closeCompete() {
        // The same panel also serves the player's match and the betting tab, so a tap on it leads
        // back to the bracket only while this mark is set.
        if (!m_view.isNeedHide) return;
        widget("Panel_compete").setVisible(false);
        m_view.isNeedHide = false;
        widget("Panel_race").setVisible(true);
    }

    void showMove() {
        // A tap during the slide is ignored, so two moves never run on the drawer at once.
        if (m_drawerSliding) return;
        m_drawerSliding = true;
        Node& drawer = widget("Panel_drawer");
        m_drawerIn = !m_drawerIn;
        // Both ends are measured from the stored home and not from where the drawer stands, so
        // repeated taps cannot make it drift. From a home x of 600 it goes to 700 and back to 600.
        const Vec2 to = m_drawerIn ? m_drawerHome : Vec2{m_drawerHome.x + kDrawerSlide, m_drawerHome.y};
        widget("Button_handle").setScale({m_drawerIn ? 1.f : -1.f, 1.f});
        // The mark is cleared only after the move ends; without that last step the handle would
        // answer a single tap and no more.
        drawer.runAction(
            act::sequence(act::moveTo(kDrawerSeconds, to), act::call([this] { m_drawerSliding = false; })));
    }

    void openArenaMain() {
        route::ArenaMainArgs hub{.selectPage = 2};
        // Passes on the _type this screen was opened with, so the hub is told which of the two
        // cups the player came from.
        hub._type = args()._type;
        g_openDlgWithName(route::UIArenaMain, hub, Layer::_view);
        close();
    }

    // Declared before the parts, which keep a reference to it: members are destroyed in reverse
    // order, so it outlives them.
    CupView m_view;
    /// The battle of the match last drawn on the guessing tab; 0 while none had been fought.
    uint64_t m_guessDrawn = 0;
    // Makes the next changeType draw even if the tab is unchanged.
    bool m_firstIn = true;
    bool m_zoneOpen = false;
    /// A cycle of comments runs.
    bool m_cycling = false;
    // True while the drawer stands at m_drawerHome; showMove flips it before the slide begins, so
    // it names the place the drawer is heading for.
    bool m_drawerIn = true;
    bool m_drawerSliding = false;
    Vec2 m_drawerHome;
    std::unique_ptr<CupMatchPanel> m_match;
    std::unique_ptr<CupBracket> m_bracket;
    std::unique_ptr<CupRankPanel> m_rank;
    std::unique_ptr<CupBullets> m_bullets;
    // Kept between updates so that the round name can be built in the same string each time.
    std::string m_title;
    KeptText m_section;
};

const RegisterScreen<UIArenaHigh> registration;

}  // namespace
}  // namespace tarn
