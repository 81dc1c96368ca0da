// Plays at random on whatever is visible. Every move is a line of a drive script, so a run can be repeated.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/scene/Handle.h"
#include "tools/drive/Driver.h"
#include "tools/monkey/Newcomer.h"

namespace tarn {

class UIBase;

class Monkey {
public:
    struct Options {
        uint64_t seed = 1;
        /// After this many steps without the home bar or the login screen in reach, the player counts as trapped.
        int patience = 1000;
        /// The login screens are a way on only if they lead in: after this many steps without the home bar in reach,
        /// the player counts as shut out.
        int wayInPatience = 4000;
    };

    /// The client has been started. Each move is written to `script` before it is made.
    Monkey(Driver& driver, Options options, std::ostream& script);

    /// Makes a given move, such as "login".
    void perform(const std::string& line);
    /// Makes a random one. Fails when an error is reported, and when the player is trapped.
    void step();
    /// Fails when no step of the run found the player in the city: a run that never got in has tried little.
    void finish() const;
    /// The move that most random ones are: a touch on something, mostly something not touched before, or a drag that
    /// brings such a thing into view, or the way back from a screen that has nothing new.
    std::string aimedMove();

    /// Whether the player could touch the home bar, even beside something that covers its middle.
    bool isHomeInReach() const;

    const std::set<std::string>& screensReached() const { return m_reached; }
    /// The screens of the gallery's entries, split into those that the run has opened and those that it has not.
    struct Reach {
        std::vector<std::string> opened;
        std::vector<std::string> missed;
    };
    Reach reach() const;
    /// For each start at the splash screen, the steps that it took to reach the home bar.
    const std::vector<int>& waysIn() const { return m_waysIn; }

private:
    /// What shows now, as a player takes it in before a move.
    struct Survey {
        struct Target {
            Node* node;
            std::string path;
            /// What it counts as when touched: its path and its screen's tab, and for a row of a list what it shows.
            std::string key;
            /// The same for its kind.
            std::string kind;
            /// Where a finger would touch it, if one can.
            std::optional<Vec2> aim;
            /// Whether it is one of a row of like buttons: tabs, the chosen one of which stands dim, or buttons named
            /// alike but for their figures.
            bool ofARow = false;
            /// Whether a red dot stands on it.
            bool dotted = false;
        };
        /// Every widget that takes touches and is not hidden, in or out of reach.
        std::vector<Target> targets;

        std::vector<const Target*> inReach() const;
    };
    /// A swipe that should bring something into view.
    struct Drag {
        /// What it should bring: a widget's path, or a scroll view's with "/end".
        std::string towards;
        /// What the finger lands on.
        std::string on;
        std::pair<Vec2, Vec2> line;
        /// The screen of what it should bring.
        const UIBase* screen = nullptr;
    };

    std::string chooseMove();
    Survey survey() const;
    /// The newest screen opened by a move that still has something untried: in reach, or, while another covers it,
    /// in sight. Null if none.
    const UIBase* screenWithUntried(const Survey& survey) const;
    /// Whether the screen opened before `than`: the home bar and its like beneath a screen, say.
    bool openedBefore(const UIBase* screen, const UIBase* than) const;
    const Survey::Target* anyTarget(const std::vector<const Survey::Target*>& targets);
    /// One of them at random, noted as touched.
    const Survey::Target* touchOneOf(const std::vector<const Survey::Target*>& targets);
    int tapsOf(std::string_view key) const;
    bool isUntried(const Survey::Target& target) const;
    /// Notes a touch on the target, by its path and by its kind.
    void noteTouch(const Survey::Target& target);
    /// A button that says yes on the screen where cells were last chosen, while the choice waits for it.
    const Survey::Target* confirmAfterChoosing(const std::vector<const Survey::Target*>& inReach);
    bool isOnChoosingScreen(const Survey::Target& target) const;
    /// A choice taken on its picker gives another chance to the presses that its opener refused before it: the
    /// star-up that wanted its materials, the unlock that wanted its hero.
    void takeChoice(const UIBase& picker);
    bool heldBackByTakenChoice(const Survey::Target& target) const;
    void reviveRefusedBeneath(const UIBase& picker);
    void reviveRefusedAfterChange(const Node& screen);
    struct Refused;
    /// Makes the refused presses that `which` picks untried again, and due within a few moves; those revived `most`
    /// times already stay refused.
    void reviveRefused(const std::function<bool(const Refused&)>& which, std::optional<int> most = std::nullopt);
    void reviveRefusedOn(const UIBase& screen);
    void noteTouchedRowsLook(const Survey& survey);
    const Survey::Target* dueAfterChoice(const std::vector<const Survey::Target*>& inReach);
    /// Whether the target is the way back of a screen that touches on its surface carry on, as a story does, or of
    /// one among `tellingsDue`, whose panel waits for the first touch of another telling.
    bool heldBackByStory(const Survey::Target& target, const std::set<const UIBase*>& tellingsDue) const;
    /// Whether the target is a story's panel that carried an earlier telling on, on another opening of its screen.
    bool awaitsTelling(const Survey::Target& target) const;
    /// Whether touches on the screen's surface carry it on, as those on a story do.
    bool isCarriedOn(const UIBase& screen) const;
    /// Whether cells were chosen on a screen whose yes button is in reach.
    bool choiceWaits(const std::vector<const Survey::Target*>& inReach) const;
    /// Whether, while a choice waits, the target is kept back: a tab, a filter or the way back of the screen where
    /// the cells were chosen, outside its lists, would drop them.
    bool heldBackByChoice(const Survey::Target& target) const;
    std::vector<Drag> dragsTowardsNew(const Survey& survey);
    /// Whether a drag on a list in reach would bring the target into view, and has not been given up on.
    bool isBroughtByDrag(const Survey::Target& target) const;
    static const Survey::Target* largestOf(const Survey& survey, const UIBase* screen);
    /// A random point inside `within` where a touch would reach the node; none when a few tries find none.
    std::optional<Vec2> pointInReach(const Node& node, const Rect& within);
    /// Only by the targets that `keep` lets through.
    std::string wayBack(const Survey& survey, const std::function<bool(const Survey::Target&)>& keep);
    std::string tapLine(const Survey::Target& target);
    /// What a new player does while the tutorial runs; empty when it does something else.
    std::string newcomerMove(const Survey& survey);
    std::string nameTheRole(const Survey& survey);
    Newcomer m_newcomer;
    /// Whether the tutorial had steps ahead when the player was last in the city: after a relaunch such a player goes
    /// straight back in to the same role, rather than to another server or a new account.
    bool m_tutorialAhead = false;
    /// Whether a relaunch or a dropped connection left the player before the way in, which is in reach.
    bool atTheWayInAgain() const;
    /// Whether the last press changed what its screen shows, now that its replies have come.
    void notePressResult();
    /// The buttons in reach whose last press changed their screen, and that may be pressed again.
    std::vector<const Survey::Target*> working(const std::vector<const Survey::Target*>& inReach) const;
    std::string swipe();
    std::string typing(bool typedBefore);
    std::string pause();
    Vec2 anyPoint();

    Driver& m_driver;
    Options m_options;
    std::ostream& m_script;
    RandomGenerator m_random;
    std::set<std::string> m_reached;
    /// How often each widget, by its key, has been aimed at.
    std::map<std::string, int, std::less<>> m_taps;
    /// How often a widget's kind counts as touched: not at all for a row that is a door of its own.
    int kindTapsOf(const Node& node, const std::string& kind) const;
    /// The same by kind: the rows of a list are one kind, whichever row it was.
    std::map<std::string, int, std::less<>> m_kindTaps;
    /// The kinds of row whose touch opened a page in place of their screen, as a hub's list of modes does: each such
    /// row is a door of its own, untried until it is touched itself.
    std::set<std::string, std::less<>> m_doorRows;
    /// The kinds of widget whose press turned a page beneath their screen, as tabs do: a red dot on one marks what
    /// its page holds, which is tried there rather than by turning to the page again and again.
    std::set<std::string, std::less<>> m_pageTurners;
    /// The screen, by name, on which a row was touched since its yes button last was.
    std::string m_choosingOn;
    /// The row touched last, and its key as it was touched.
    struct TouchedRow {
        Handle<Node> node;
        std::string key;
    };
    std::optional<TouchedRow> m_touchedRow;
    /// The screens in the order in which they opened, each once, and whether a move opened it (rather than the way
    /// in, which opens the home bar and its like).
    struct Opened {
        Handle<Node> screen;
        bool byMove;
        /// The press that opened it, by key and kind; empty when none did.
        std::string doorKey;
        std::string doorKind;
        /// How to open it again: by the `open` command, or by the door's path on the screen that it lies on.
        std::string className;
        bool byOpen = false;
        std::string doorPath;
        std::string doorScreen;
    };
    /// A screen that stood when a press was made, and what it still had untried.
    struct Standing {
        Opened opened;
        int untried = 0;
        bool pressedOn = false;
        /// Whether it stood beneath the screen pressed on; every screen does before a relaunch.
        bool beneath = false;
        /// Whether it stood on the same layer as the screen pressed on.
        bool besideOnLayer = false;
    };
    /// A press, noted as it is made, to see afterwards whether it changed what its screen shows.
    struct Press {
        std::string path;
        std::string key;
        std::string kind;
        Handle<Node> screen;
        size_t look;
        /// The toasts that stood before it.
        std::vector<std::string> toasts;
        /// Whether it was a touch on what covers most of the screen: the panel of a story that a touch carries on.
        bool onSurface;
        /// Whether its screen still had something else untried in reach, and the door that opened the screen, by
        /// key and kind: a press that takes the player away from such a screen leaves it worth opening again.
        bool leftUntried = false;
        std::string doorKey;
        std::string doorKind;
        /// The kind of the row touched, when the widget lies in one.
        std::string rowKind;
        /// Its own kind, in a row or not, and whether it is a way back.
        std::string targetKind;
        bool leadsBack = false;
        /// The screens that stood as it was made.
        std::vector<Standing> trail;
        /// Whether it opened a screen beneath its own on the same layer: it turned a page, as a tab does.
        bool turnedPage = false;
    };
    std::optional<Press> m_press;
    /// For each widget whose last press changed what its screen shows, how many presses in a row have.
    std::map<std::string, int, std::less<>> m_worked;
    /// The presses whose last one changed nothing on their screen but a toast that said no, by key: what a player
    /// tries again once they have what it asked for. The kind of one that is not a row of a list.
    struct Refused {
        std::string kind;
        Handle<Node> screen;
    };
    std::map<std::string, Refused, std::less<>> m_refused;
    /// How often a change of its screen has revived each refused press, by key.
    std::map<std::string, int, std::less<>> m_revivals;
    /// The refused presses that a choice has just revived, by key, and the moves left in which to find one in reach.
    std::set<std::string> m_dueAfterChoice;
    /// The screen that a choice just taken is for, and the moves for which what would drop it waits.
    Handle<Node> m_choiceFor;
    int m_movesHoldingChoice = 0;
    int m_movesToPressAgain = 0;
    /// The screen whose surface, touched last, carried it on, and the path of that surface.
    Handle<Node> m_carriedOn;
    std::string m_carriedOnBy;
    /// Each surface that has carried its screen on, by path, and the screen on which it was touched last: on another
    /// opening of that screen, the next chapter of a story, it asks for a touch again.
    std::map<std::string, Handle<Node>, std::less<>> m_storySurfaces;
    /// How often a drag has tried to bring each into view.
    std::map<std::string, int, std::less<>> m_dragsTowards;
    /// What the last drag was to bring into view.
    std::string m_lastTowards;
    /// For each scroll view, by path, the furthest offset from its start that it has been seen at.
    std::map<std::string, float, std::less<>> m_scrolled;
    /// The screens with something untried in reach at the last aimed move, and how many such things each has.
    std::map<const UIBase*, int> m_untriedOn;
    /// Aimed moves in a row that found nothing new in reach.
    int m_movesWithoutNew = 0;
    int m_stepsAway = 0;
    int m_stepsOutside = 0;
    int m_steps = 0;
    bool m_wasHome = false;
    bool m_typed = false;
    /// Counts from a start at the splash screen until the home bar is reached.
    std::optional<int> m_stepsSinceLaunch;
    std::vector<int> m_waysIn;
    std::vector<Opened> m_opened;

    /// The way back to a screen that a press took the player away from, from the outermost screen that has to be
    /// opened again to the one that was being explored.
    struct Return {
        struct Step {
            std::string screen;
            bool byOpen = false;
            std::string doorPath;
            std::string doorScreen;
        };
        std::vector<Step> steps;
        /// Aimed moves for the new place before going back, and in which to get back before giving up.
        int movesToWait = 0;
        int movesLeft = 0;
        /// Touches on the next step's door that have not opened its screen yet.
        int doorTaps = 0;
        /// The screens that still stood, and those opened again on the way back: what the moves opened besides is
        /// left before the next step.
        std::vector<Handle<Node>> keep;
    };
    /// The screens that stood before a relaunch, until the player is in the city again.
    std::optional<std::vector<Standing>> m_relaunchedFrom;
    /// The screen that the round was begun in by `open`, and what it showed untried when it last stood.
    struct Opening {
        std::string screen;
        int untried = -1;
        /// The layer it was opened on, as the drive's `open` names it: `view`, or `window` over the home bar.
        std::string layer = "view";
        /// Whether a press on it, not its way back, closed it for what it opened in its place: the boss that a board
        /// leads to, whose lineup and battle come before the board again.
        bool ledOn = false;
    };
    std::optional<Opening> m_opening;
    void comeBackToTheOpening();
    int m_movesSinceCut = 0;
    std::optional<Return> m_return;
    /// The kinds of button whose press took the player away from the screens being explored: an item's source that
    /// goes to another feature, a player's card that starts a battle. They come last, and rarely.
    std::set<std::string, std::less<>> m_leavers;
    /// How often a return has been planned to each screen, by class.
    std::map<std::string, int, std::less<>> m_returnsTo;
    /// For each screen at the last aimed move, what it showed untried, in reach or not.
    std::map<const UIBase*, int> m_untriedSeen;

    bool isLeaver(const Survey::Target& target) const;
    /// Plans the way back once a press has closed screens beneath its own.
    void planReturn(const std::vector<Standing>& trail, bool pressedOnLeftUntried, bool atOnce);
    /// The screens that stand, those that the last aimed move saw something untried on with how much.
    std::vector<Standing> standingTrail(const UIBase* pressedOn) const;
    /// The next move on the way back, if one is due; empty when none is.
    std::string returnMove(const Survey& survey);
    /// A drag that would bring the target, hidden by a list or lying beyond the screen, into view.
    std::optional<Drag> dragBringing(const Survey& survey, const Survey::Target& target,
                                     std::map<const Node*, std::optional<Vec2>>& views);
};

}  // namespace tarn
