// The screens of timed activities, recharge and shops that earlier code opens, and their red dots.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/Pairs.h"
#include "proto/activity.pb.h"
#include "proto/ranking.pb.h"
#include "screens/Route.h"
#include "screens/reddots/RedDot.h"
#include "screens/routes/framework.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace route {

/// The activity bar over the city.
inline const Route<> UICityActivity{"UICityActivity", {}, {kPartOfTheCity}};

struct RechargeTitleArgs {
    /// The tab, from 1.
    int selectPage = 1;
};
/// The recharge centre.
inline const Route<RechargeTitleArgs> UIRechargeTitle{"UIRechargeTitle"};

struct OpenGiftArgs {
    /// The key of its packs in the recharge cache.
    int rechargeType = 0;
    /// Its row of TAB_GiftPop; 0 when there is none.
    int giftPopId = 0;
};
inline const Route<OpenGiftArgs> UIActivityOpenGift{"UIActivityOpenGift"};

// The activity centre: its entry screens, which show a slot's activities as tabs, and the pages of single activities.
// `TAB_ActivityDescribe` names them by class, so each kind of route can be looked up by its name.

/// How an entry screen opens: on a slot from the activity bar; on a slot with a tab chosen on coming back from a
/// battle; or, with `guide`, on the slot of the first running activity of that kind, with its tab chosen.
struct ActivityEntryArgs {
    uint32_t outside = 0;
    uint32_t gmid = 0;
    bool guide = false;
    uint32_t activityid = 0;
};
/// A page shows one running activity; with `guide`, the first running activity of that kind.
struct ActivityPageArgs {
    uint32_t gmid = 0;
    bool guide = false;
    uint32_t activityid = 0;
};

/// A route that can also be found by its class name, as a table names it.
template <class Args>
class NamedActivityRoute : public Route<Args> {
public:
    explicit NamedActivityRoute(std::string_view className,
                                std::source_location where = std::source_location::current())
        : Route<Args>(className, {}, {}, where) {
        declared().push_back(this);
    }
    /// Null when no route of this kind has that name.
    static const NamedActivityRoute* named(std::string_view className) {
        const auto& all = declared();
        const auto found = std::ranges::find(all, className, &RouteName::className);
        return found == all.end() ? nullptr : *found;
    }

private:
    static std::vector<const NamedActivityRoute*>& declared() {
        static std::vector<const NamedActivityRoute*> routes;
        return routes;
    }
};
using ActivityEntryRoute = NamedActivityRoute<ActivityEntryArgs>;
using ActivityPageRoute = NamedActivityRoute<ActivityPageArgs>;

/// The activity centre (slot 2) and the welfare hall (slots 1 and 3 to 10).
inline const ActivityEntryRoute UIActivityTitle{"UIActivityTitle"};
inline const ActivityEntryRoute UIWelfareTitle{"UIWelfareTitle"};
/// The seven-day carnival, the eight-day login, the daily first recharge and the level-up gift.
inline const ActivityPageRoute UIActivityParty{"UIActivityParty"};
inline const ActivityPageRoute UIActivityEight{"UIActivityEight"};
inline const ActivityPageRoute UIActivityFirst{"UIActivityFirst"};
inline const ActivityPageRoute UIActivityTitleLv{"UIActivityTitleLv"};
/// The extreme trial (activity 6001), which the entry screens open in place of its slot's tab.
inline const ActivityPageRoute UIActivityTitleTrial{"UIActivityTitleTrial"};

// The welfare pages: the daily sign-in, the weekly and monthly gifts, the growth funds and the two 30-day cards.
inline const ActivityPageRoute UIWelfareTitleSign{"UIWelfareTitleSign"};
inline const ActivityPageRoute UIWelfareWeek{"UIWelfareWeek"};
inline const ActivityPageRoute UIWelfareFund{"UIWelfareFund"};
inline const ActivityPageRoute UIWelfareSilverCard{"UIWelfareSilverCard"};
inline const ActivityPageRoute UIWelfareGoldCard{"UIWelfareGoldCard"};

// Weekly notes, task lists, the exchange shop, paid gifts and rankings, with their popups.
/// Task lists: the summon mall, the cumulative recharges, the accumulated-days gift and the hero rally.
inline const ActivityPageRoute UIActivityPoten{"UIActivityPoten"};
inline const ActivityPageRoute UIActivityTitleCumRecharge{"UIActivityTitleCumRecharge"};
inline const ActivityPageRoute UIActivityTitleHaoCum{"UIActivityTitleHaoCum"};
inline const ActivityPageRoute UIActivityTitleRally{"UIActivityTitleRally"};
/// Rankings, each with its task list.
inline const ActivityPageRoute UIActivityTitleGold{"UIActivityTitleGold"};
inline const ActivityPageRoute UIActivityTitleExp{"UIActivityTitleExp"};
inline const ActivityPageRoute UIActivityTitleSpeed{"UIActivityTitleSpeed"};
inline const ActivityPageRoute UIActivityTitleRisk{"UIActivityTitleRisk"};
inline const ActivityPageRoute UIActivityTitleMaze{"UIActivityTitleMaze"};
/// The weekly notes: the mystery box and the adventure notes.
inline const ActivityPageRoute UIActivityBox{"UIActivityBox"};
inline const ActivityPageRoute UIActivityNote{"UIActivityNote"};
struct ActivityTipArgs {
    /// One milestone block of a note, as it stood when the popup opened.
    std::vector<activity::ActivityRule> rules;
    uint32_t gmid = 0;
};
/// The rules of a note's milestone block, each with its claim or go button.
inline const Route<ActivityTipArgs> UIActivityTip{"UIActivityTip"};
/// The hammer exchange, and the shop of every exchange activity that it opens.
inline const ActivityPageRoute UIActivityTitleHang{"UIActivityTitleHang"};
inline const Route<> UIActivityShop{"UIActivityShop"};
/// Paid gifts: the server-opening offers, the gift rush and the growth picks.
inline const ActivityPageRoute UIActivityTitlePrefer{"UIActivityTitlePrefer"};
inline const ActivityPageRoute UIActivityTitleGif{"UIActivityTitleGif"};
inline const ActivityPageRoute UIActivityTitleGrow{"UIActivityTitleGrow"};
struct RankingListArgs {
    /// The ranking that the page holds already; without one the popup asks for it.
    std::optional<ranking::MSG_RANKING_INFO_RESP> reader;
    uint32_t rankType = 0;
};
/// A ranking's players, with the podium and the player's own place.
inline const Route<RankingListArgs> UIActivityTitleGoldRank{"UIActivityTitleGoldRank"};
struct RankRewardsArgs {
    /// The activity's reward bands.
    std::vector<activity::ActivityRule> rank;
    std::optional<ranking::MSG_RANKING_INFO_RESP> reader;
};
/// A ranking's reward bands, and the player's own.
inline const Route<RankRewardsArgs> UIActivityTitleGoldReward{"UIActivityTitleGoldReward"};

// The extreme trial's own screens.
struct ActivityVideoArgs {
    /// The trial's activity.
    uint32_t gmid = 0;
    /// From 1 to 3.
    uint32_t boss = 1;
};
/// The wins of other players against one boss, which may be watched.
inline const Route<ActivityVideoArgs> UIActivityVideo{"UIActivityVideo"};

// Two popups of rewards that no screen opens yet.
struct AdventureTrialGetArgs {
    /// The plan's type.
    int tid = 0;
    /// Not read: the plan's own last claim counts.
    int rewardindex = 0;
};
/// Claims the next milestone of a plan.
inline const Route<AdventureTrialGetArgs> UIAdventureTrialGet{"UIAdventureTrialGet"};
struct ChampionTipsArgs {
    std::vector<ItemCount> award;
    /// The heading: 1 rewards, 2 rank rewards, 3 clearing rewards; any other keeps the layout's.
    int kind = 0;
};
/// Lists awards under a heading.
inline const Route<ChampionTipsArgs> UIChampionTips{"UIChampionTips"};

// The city's buildings of shops and luck.
inline const Route<> UIShop{"UIShop"};
inline const Route<> UILucky{"UILucky"};
struct LuckyRewardArgs {
    /// What the draw gave, in the reply's order.
    std::vector<Reward> reward;
    /// The wheel that was drawn: 1 the ordinary one, 2 the high one.
    uint32_t chooseType = 1;
};
/// What a draw of the treasure street gave, with a button that draws again.
inline const Route<LuckyRewardArgs> UILuckyReward{"UILuckyReward"};
struct ShopCentreArgs {
    /// The shop's page, from 1; 4 sells skill books.
    int page = 1;
    /// Of page 3, from 1: the shops of the invasion, the arena, the guild, the treasure street and the expedition.
    int subPage = 1;
};
/// The shops, on one of their pages.
inline const Route<ShopCentreArgs> UIShopCentre{"UIShopCentre"};

}  // namespace route

inline const NamedRedDot kFreeGoldRedDot{"ActivityCache::reddotFreeGold"};
inline const NamedRedDot kLuckyRedDot{"ActivityCache::reddotLuckyHome"};

// The activity bar's entry screens and pages.
/// Whether the champions' matches run now, which the arena's week tells: the bar's limited-play entry shows meanwhile.
inline const NamedRedDot kChampionWindowOpen{"ArenaCache::isChampionWindowOpen"};

}  // namespace tarn
