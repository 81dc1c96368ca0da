// The cross-server martial arena's screens, its purchase dialog that the chaos realm shares, and the cross-server menu.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proto/item.pb.h"
#include "screens/Route.h"

namespace tarn {

struct BattleRecord;

namespace route {

/// The modes that are fought against other servers, from the city's building.
inline const Route<> UISeverFightMain{"UISeverFightMain"};
/// The martial arena: the five opponents, the counters and the way to every part of it.
inline const Route<> UIMartialArts{"UIMartialArts"};

/// A ladder opponent as the martial arena offers it.
struct LadderOpponent {
    uint32_t actorid = 0;
    /// On the opponent's own server; 0 when the heroes cannot be looked at.
    uint32_t playerid = 0;
    std::string name;
    uint32_t headid = 0;
    uint32_t frameid = 0;
    uint32_t rank = 0;  ///< before the battle
    int64_t power = 0;
};
/// One opponent in detail, with the heroes that his server reports.
inline const Route<LadderOpponent> UIMartialArtsChallenge{"UIMartialArtsChallenge"};

struct MartialArtsWinArgs {
    std::shared_ptr<const BattleRecord> battleData;
    std::vector<item::Award> award;
    /// The opponent challenged.
    std::optional<LadderOpponent> fightdata;
};
/// The end of a ladder battle, won or lost. Open it with g_openDlgWithNameMore.
inline const Route<MartialArtsWinArgs> UIMartialArtsWin{"UIMartialArtsWin"};

struct MartialArtsBuyArgs {
    /// Set by the chaos realm, whose race of the day the battles are fought in; unset for the ladder.
    std::optional<uint32_t> chaosRace;
};
/// How many automatic battles to fight at once.
inline const Route<MartialArtsBuyArgs> UIMartialArtsBuy{"UIMartialArtsBuy"};
/// Buys ladder attempts.
inline const Route<> UIMartialArtsSure{"UIMartialArtsSure"};
/// The player's own battles and those of the strongest, with their replays.
inline const Route<> UIMartialArtsReport{"UIMartialArtsReport"};
/// What each rank of the ladder gives.
inline const Route<> UIMartialArtsReward{"UIMartialArtsReward"};
/// The ladder's ranking, with each player's card.
inline const Route<> UIMartialArtsRank{"UIMartialArtsRank"};
/// The three strongest, to be praised.
inline const Route<> UIMartialArtsTop{"UIMartialArtsTop"};
/// The goods of the ladder's shop.
inline const Route<> UIMartialArtsShop{"UIMartialArtsShop"};

}  // namespace route
}  // namespace tarn
