/*
 * Checks what a TAB_Source row requires and, if all is met, goes where it leads. Level, stage and
 * guild are tested in that order, and the first one lacking decides the toast and the result. The
 * overloads that take an id look up the row and pass it on. Opening runs the same check before it
 * switches a tab or runs a command.
 */
#include "widgets/Jumps.h"

#include "base/Log.h"
#include "cache/ChapterCache.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/CampaignTables.h"
#include "data/tables/UnlockTables.h"
#include "screens/ScreenCommands.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "widgets/HomeSignals.h"

namespace tarn {
namespace {
constexpr TextId kOpensAtLevel{7};
constexpr TextId kNotEnough{312};
constexpr TextId kOpensAfterStage{368};
constexpr TextId kNowhereToGo{370};
constexpr TextId kGuildLevel{882};

RowRef<TAB_Source> sourceOf(int jumpId) {
    // Only id 0 brings the toast; an unknown id gives an empty row, which the callers turn into a
    // silent Refused.
    if (jumpId != 0) return g_tab<TAB_Source>(jumpId);
    g_showTipsById(kNowhereToGo);
    return {};
}

// A needed level of 0 or less asks for no guild at all. With a need of 3, a guild of level 3
// passes and one of level 2 is refused with a toast.
JumpResult checkGuild(int neededLevel) {
    if (neededLevel <= 0) return JumpResult::Allowed;
    const MyGuild* guild = GuildCache::myGuild();
    if (!guild) {
        g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
        return JumpResult::SentToGuilds;
    }
    if (std::cmp_greater_equal(guild->base.lv(), neededLevel)) return JumpResult::Allowed;
    g_showTipsById(kNotEnough, {g_getStrById(kGuildLevel)});
    return JumpResult::Refused;
}
}  // namespace

bool lacksLevelFor(const TAB_Source& source) {
    return g_player.lv < source.NeedPlayerLv;
}

bool lacksStageFor(const TAB_Source& source) {
    const std::optional<int> passed = ChapterCache::MaxLevel();
    // Stages are compared as numbers: having passed 205 meets a need of 205, having passed 204
    // does not.
    return passed && *passed < source.NeedLevel;
}

JumpResult g_checkCanJump(int jumpId) {
    const auto source = sourceOf(jumpId);
    return source ? g_checkCanJump(*source) : JumpResult::Refused;
}

JumpResult g_checkCanJump(const TAB_Source& source) {
    if (lacksLevelFor(source)) {
        g_showTipsById(kOpensAtLevel, {source.NeedPlayerLv});
        return JumpResult::Refused;
    }
    if (lacksStageFor(source)) {
        g_showTipsById(kOpensAfterStage, {g_tab<TAB_Level>(source.NeedLevel)->s_Name});
        return JumpResult::Refused;
    }
    return checkGuild(source.NeedGuild);
}

JumpResult g_openUIBySouceType(int jumpId) {
    const auto source = sourceOf(jumpId);
    return source ? g_openUIBySouceType(*source) : JumpResult::Refused;
}

JumpResult g_openUIBySouceType(const TAB_Source& source) {
    if (const JumpResult result = g_checkCanJump(source); result != JumpResult::Allowed) return result;

    const std::optional<ScreenCommand> command = parseScreenCommand(source.s_OpenInter);
    // An empty command is valid and leaves only the tab switch. Text that does not parse is
    // refused here, before the tab signal goes out.
    if (!command && !source.s_OpenInter.empty()) {
        logWarning("row {} of TAB_Source holds no command", source.id);
        return JumpResult::Refused;
    }
    if (source.WhetherClose) HomeSignals::current().tabWanted.emit(source.s_Belong);
    if (command) runScreenCommand(*command);
    return JumpResult::Allowed;
}

}  // namespace tarn
