// What the server last said about the signed-in role. Times are seconds since the epoch.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace player {
class Player;
}

namespace tarn {

/// A saved team.
struct Lineup {
    static constexpr int kMainType = 1;
    static constexpr int kTypes = 20;
    static constexpr size_t kSlots = 9;

    int lineuptype = kMainType;  ///< a lineup::LINEUPTYPE
    int index = 0;
    int formationid = 1;
    int weaponid = 0;                       ///< the artifact; 0 for none
    int heartenid = 0;                      ///< the companion; 0 for none
    std::array<uint64_t, kSlots> heroid{};  ///< by grid slot; 0 for an empty one

    friend bool operator==(const Lineup&, const Lineup&) = default;
};

/// Progress along one ladder of TAB_StageClear.
struct Plan {
    int tid = 0;
    int64_t val = 0;
    int64_t rewardindex = 0;  ///< of the last reward claimed; 64 bits, so that the next one is always one more
};

struct PlayerRecord {
    void copyFrom(const player::Player& wire);
    /// False until a role has entered the scene.
    bool known() const { return id != 0; }
    /// The default lineup for a type that has none saved.
    Lineup lineupOf(int type = Lineup::kMainType) const;
    /// Null before the plans have come, or when there is none of that type.
    const Plan* planOf(int tid) const;

    // Identity.
    int64_t id = 0;
    std::string name;
    int64_t configid = 0;  ///< the head picture
    int64_t serverid = 0;
    int64_t instance = 0;  ///< sent when asking for another player's card
    int64_t gender = 0;    ///< 1 male, 2 female
    int64_t province = 0;
    int64_t city = 0;
    int64_t modelid = 0;  ///< the figure
    int64_t title = 0;
    int64_t head_frame = 0;
    int64_t open_time = 0;  ///< when the server opened

    // Level, power and VIP.
    int64_t lv = 0;
    int64_t exp = 0;
    int64_t fightpower = 0;
    int64_t vipexp = 0;
    int64_t medallv = 0;
    int64_t vipcardlow = 0;  ///< when the small month card ends; 0 if never bought

    // Currencies and points; ItemCache counts each as an item.
    int64_t gold = 0;
    int64_t diamond = 0;
    int64_t risk = 0;  ///< adventure points
    int64_t hero_exp = 0;
    int64_t catch_score = 0;
    int64_t faction_money = 0;
    int64_t arena_money = 0;
    int64_t badge = 0;
    int64_t honor = 0;
    int64_t enliven = 0;  ///< today's activity points
    int64_t pray = 0;     ///< lucky stars
    int64_t instance_score = 0;
    int64_t champion_score = 0;
    int64_t adventure_score = 0;
    int64_t task_score = 0;
    int64_t reslove_score = 0;
    int64_t treasure_score = 0;
    int64_t prophet_crystal = 0;
    int64_t friend_gift = 0;
    int64_t rune_elite = 0;
    int64_t guess_money = 0;
    int64_t war_rank_score = 0;

    // The idle chapter.
    int64_t levelid = 0;          ///< the stage reached
    double boxaward_time = 0;     ///< when the chest began to fill; after a claim, on the device's clock
    int64_t fast_free_count = 0;  ///< free fast battles used today
    int64_t fast_count = 0;       ///< fast battles left today
    int64_t fast_cost = 0;        ///< diamonds for the next one
    int64_t fast_start_time = 0;
    int64_t fast_duration_sec = 0;
    int64_t exta_award_levelid = 0;  ///< the last stage whose extra drop was given

    // Modes and counters.
    int64_t tower_process = 0;     ///< floors cleared
    int64_t tower_curr_count = 0;  ///< sweeps left
    int64_t tower_buy_count = 0;
    int64_t rank_atk_count = 0;     ///< arena challenges made
    int64_t rank_free_atk_num = 0;  ///< free ones used today
    int64_t rank_award_flag = 0;    ///< claim flags of the arena's boxes
    int64_t normal_free_time = 0;   ///< of the last free summon
    int64_t senior_free_time = 0;
    int64_t accrued_catch_count = 0;  ///< summons in all
    int64_t chaos_free_count = 0;
    int64_t chaos_buy_count = 0;
    int64_t smelt = 0;
    int64_t warreportpraise = 0;      ///< given today
    int64_t friend_apply_count = 0;   ///< sent today
    int64_t buildcount = 0;           ///< guild donations left today
    int64_t factionlevel_count = 0;   ///< guild dungeon challenges left
    int64_t faction_level_award = 0;  ///< claim flags, three a stage
    int64_t exit_faction_time = 0;
    int64_t funid = 0;          ///< claim flags of the feature-unlock rewards
    int64_t enliven_award = 0;  ///< claim flags of the activity chests
    int64_t hero_bag_cost = 0;  ///< diamonds for the next expansion
    int64_t maxHeros = 0;
    std::vector<int64_t> recast_count;      ///< by rune quality, from 1
    std::array<int64_t, 6> active_money{};  ///< the activity currencies, items 80031 and up

    // Worked out by the client, or taken from other replies.
    int64_t vipLv = 0;
    int64_t svropenday = 0;     ///< 1 on the day the server opened
    int64_t last_lv = 0;        ///< the last level that the level-up popup has acknowledged
    int64_t changenamenum = 0;  ///< renames done; the first is free
    int64_t worldLv = 0;
    int entertimes = 0;           ///< game entries today on this device
    std::vector<Lineup> lineups;  ///< by type, from 1; empty until they have come
    std::vector<Plan> planlist;
};

/// Emptied for each login. Only PlayerCache changes it.
extern const PlayerRecord& g_player;

}  // namespace tarn
