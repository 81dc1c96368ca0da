// What the server reports of the endless trial (its lines and the run under way), the friend's hero leased for it, the
// dispatch missions, and the arena rank by which the temple's dot is banded. Replies change it before the battle cache
// and the screens see them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/Battle.h"
#include "cache/Cache.h"
#include "proto/adventure.pb.h"
#include "proto/battle.pb.h"
#include "proto/infinitetrial.pb.h"
#include "proto/item.pb.h"
#include "proto/nfriend.pb.h"
#include "screens/reddots/RedDot.h"

namespace tarn {

/// A line's standing, as the server last sent it.
struct TrialLine {
    int ctype = 0;            ///< 1 the comprehensive line, 2 to 5 the race lines
    int curchapterid = 0;     ///< the next level to fight
    int maxchapterid = 0;     ///< the best ever reached
    int initchapterid = 0;    ///< where a new run begins today
    int rewardchapterid = 0;  ///< today's settled level
    bool first = false;       ///< no challenge made today

    bool operator==(const TrialLine&) const = default;
};

/// What the trial screens show of a line.
struct TrialStanding {
    TrialLine line;
    bool over = false;
};

struct TrialState {
    /// Absent until the first open reply; one entry for each line offered, the comprehensive line first.
    std::optional<std::vector<TrialLine>> infinitelist;
    int ctype = 0;  ///< the line of the run under way; 0 for none
    bool over = false;
    std::vector<item::Award> award;
    std::shared_ptr<const battle::BattleData> data;
    /// By lineup slot, from the first; empty when the server sends none.
    std::vector<int64_t> maxhp;
    std::vector<int64_t> curhp;
    bool play = false;  ///< a battle of the run is under way on the server
    std::vector<int> skillids;
    int nexttype = 0;
    int64_t nexttypetime = 0;  ///< server time
};

/// A friend's hero in use, shaped as a hero of the lineup.
struct LeasedHero {
    uint64_t id = 0;
    int configid = 0;
    int lv = 0;
    int64_t fight = 0;
    int star = 0;
    bool lease = true;
};

struct DispatchMission {
    uint64_t id = 0;
    int configid = 0;
    std::optional<int> Quality;  ///< none when the mission has no row
    int64_t starttime = 0;       ///< server time; 0 until heroes are sent
    std::vector<item::Award> reward;
    bool complete = false;
    std::vector<uint64_t> heroId;
};

class AdventureCache final : public Cache<AdventureCache> {
public:
    static const TrialState& openData() { return current().m_openData; }
    /// The lines in the order of the open reply; empty before it.
    static std::vector<int> Types();
    /// Whether the line has milestones in the table, which every line of the trial has.
    static bool isTrialLine(int line);
    /// The type of the milestone plan that follows the line's progress. Fails for a line that is none.
    static int planTypeOf(int line);
    /// The line of the run, or the comprehensive line when none runs; none before the first open reply.
    static std::optional<TrialStanding> getCurchapterData();
    static std::optional<TrialStanding> getTypchapterData(int line);
    /// The number of levels of a line.
    static int getcmaxchapterid(int line);
    static int getcmaxchapterid() { return getcmaxchapterid(current().m_openData.ctype); }

    static const std::optional<nfriend::MSG_NFRIEND_LEASELIST_RESP>& leasereader() { return current().m_leasereader; }
    static const std::optional<LeasedHero>& leasehero() { return current().m_leasehero; }

    /// Shared: a holder of an earlier list keeps it as it was.
    static std::shared_ptr<const std::vector<DispatchMission>> AdventureList() { return current().m_missions; }
    static const DispatchMission* mission(uint64_t id);
    /// Free refreshes left, once a list has said.
    static std::optional<int> refreshCount() { return current().m_refreshcount; }

    static int arenaRank() { return current().m_arenaRank; }

    /// The player starts a run on a line.
    static void startRun(int line);
    /// The skill chosen for the run, which replaces those before it.
    static void setChosenSkill(int skill);

    // The red dots.
    static bool reddotRisks();
    static bool reddotRisksStage(uint64_t id);
    static bool reddotAdvTrialReward();
    static bool reddotAdvTrialChallenge();
    static bool reddotAdvTrial();
    static bool reddotAdvTemple(const RedDotQuery& query);
    static bool reddotMainHome();

    /// The temple's tier of the hub's click records: "4_10", "4_20" or "4_30"; "4_0" below rank 10.
    static std::string templeBand(int arenaRank);

    bool onMessage(const Inbound& message) override;

    /// A level of the run has been fought, by whoever asked: the run's next battle. A reply of a level that is not
    /// the one after the run's last is reported and brings none.
    mutable Signal<const BattleOutcome&> levelFought;

private:
    bool onTrialMessage(const Inbound& message);
    bool onRisksMessage(const Inbound& message);
    TrialLine* lineOf(int ctype);

    TrialState m_openData;
    std::optional<nfriend::MSG_NFRIEND_LEASELIST_RESP> m_leasereader;
    std::optional<LeasedHero> m_leasehero;
    std::shared_ptr<const std::vector<DispatchMission>> m_missions = std::make_shared<std::vector<DispatchMission>>();
    std::optional<int> m_refreshcount;
    int m_arenaRank = 0;
};

}  // namespace tarn
