// The tutorial: the chain of steps of TAB_Guide, each waiting for a level, preparing its screens, pointing at what to
// touch and moving on when its test passes, and the short guides of TAB_GuideLevel that follow the first stages.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "data/rules/ScreenCommand.h"
#include "data/tables/GuideTables.h"
#include "screens/Tutorial.h"

namespace tarn {

class Guide final : public Tutorial {
public:
    Guide();

    static Guide& current() { return static_cast<Guide&>(Tutorial::current()); }
    /// Whether the guide is the tutorial in force (a test may run with the finished one).
    static bool running();

    void resumeAt(int stepId) override;
    bool g_checkLearnBfoFinish() override;
    bool g_checkLearnTaskEnd(bool done = false, std::optional<int> stepId = {}) override;
    void g_checkNeedGuildTask() override;
    void g_checkHaveLevelLearn() override;
    void g_overLevelLearn() override;
    bool g_isShowGuide() override;
    void reentered() override;

    /// The row of the current step; empty when the tutorial is over or has not begun.
    static const TAB_Guide* step();
    /// The screens that the next few steps open or work in: where the player goes next.
    static std::vector<std::string> screensAhead();

    /// The overlay's skip button: on to the first step of the next stage, claiming the earliest reward.
    void skipStage();
    /// The dialogue panel of a talk step has been closed by the player.
    void closeTalk();
    /// A row names something that does not exist: it is reported with the row, and the tutorial ends for this login
    /// without locking anything.
    void abandon(int stepId, std::string_view what);
    /// The same for a row of the stage guides: they end for this login, and the main tutorial goes on.
    void abandonStageGuide(int rowId, std::string_view what);

    /// Whether the login reply has told the step.
    bool begun() const { return m_begun; }

private:
    struct Statements {
        std::optional<ScreenCommand> start;
        std::optional<ScreenCommand> end;
        std::string fault;  ///< why the row cannot run; empty for a sound one
    };

    /// What the server has been told and has not yet answered. A request sent while the connection is down, or into
    /// one that has died unnoticed, is lost; once the role has entered again, the unanswered ones go out again.
    struct Unanswered {
        std::optional<int> told;  ///< the latest step told, until its reply
        std::set<int> claims;     ///< the steps whose reward was claimed, until the reply to the claim
    };

    void tellServer(int step);
    void claimReward(int step);

    const Statements& statementsOf(const TAB_Guide& row);
    /// Reports and abandons a row that names a screen, widget or operation that does not exist.
    bool isSound(const TAB_Guide& row);
    bool isSound(const TAB_GuideLevel& row);
    bool isComplete(const TAB_Guide& row, bool done) const;
    void finish(const TAB_Guide& row);
    bool skipFixed(const TAB_Guide& row);
    /// A step of the player's level, or the move on from a level that the player has left behind or not reached.
    void presentAtLevel(const TAB_Guide& row);
    /// A step that a battle starts: the mask over its target, and its line beside it.
    void presentBattleStep(const TAB_Guide& row);
    void run(const std::optional<ScreenCommand>& statement) const;

    Subscription m_openings;
    bool m_begun = false;
    /// The step that the server holds: the one it gave at the login, or the latest told since. The steps before it
    /// were completed and their rewards claimed, so one that a login or a closed screen sends the player back to is
    /// completed again without a second claim.
    int m_held = 0;
    int m_depth = 0;  ///< of re-entered dispatches, which a row that leads round in a circle would not end
    std::map<int, Statements> m_statements;
    std::shared_ptr<Unanswered> m_unanswered = std::make_shared<Unanswered>();
};

}  // namespace tarn
