/*
 * Runs the chapter battle from the preview through the challenge to the return to the idle home.
 * The request carries the player's current level, and readReply turns the level in the reply into
 * the stage fought, which later names the enemy and decides whether a story is told. If there is
 * one, onBattleShown holds the playback until it has been read, and onRecordEnd tells the second
 * part before the battle finishes. m_stage and m_storyBegun carry this state from one call to the
 * next.
 */
#include "battle/modes/ChapterMode.h"

#include "base/Format.h"
#include "battle/BattleHost.h"
#include "battle/FightCache.h"
#include "battle/results/ChapterVictory.h"
#include "data/Texts.h"
#include "data/tables/CampaignTables.h"
#include "data/tables/StoryTables.h"
#include "proto/chapter.pb.h"
#include "screens/DlgManager.h"
#include "screens/Navigation.h"
#include "screens/routes/guide.h"
#include "screens/routes/idle.h"

namespace tarn {
namespace {
constexpr TextId kBattleOf{179};
constexpr TextId kMainLine{309};
constexpr int kStoryBefore = 1;
constexpr int kStoryAfter = 2;

// The player's levelid is one behind the stage to fight: at levelid 41 the next stage is 42.
int64_t nextStage() {
    return g_player.levelid + 1;
}

bool hasStory(int64_t stage) {
    // Only row 1 is consulted, and without it no stage has a story.
    const auto story = g_tab<TAB_MainStory>(1);
    return story && story->StoryLevel == stage;
}

/// `then` runs when the story has been read, if the screen is still there; at once when it cannot be told.
void tellStory(BattleHost& host, int group, std::function<void()> then) {
    // The handle is checked before `then` runs, because the callbacks passed in hold the host by
    // plain reference and must not run once it is gone.
    const auto onEnd = [screen = Handle<BattleHost>(host), then] {
        if (screen && screen->isRunning()) then();
    };
    if (!g_openDlgWithName(route::UIGuideFirst, {.group = group, .onEnd = onEnd})) then();
}

void showIdleHud() {
    g_openDlgWithName(route::UIHookFunction, {.artifactHide = true}, Layer::_view);
}
}  // namespace

std::optional<EnemyPreview> ChapterMode::enemyPreview() const {
    const auto stage = g_tab<TAB_Level>(nextStage());
    // Without a row for the next stage the preview is an empty one, not nullopt.
    if (!stage) return EnemyPreview{};
    return EnemyPreview::ofStage(stage->s_Name, stage->Formationid, stage->u_Monster);
}

void ChapterMode::challenge(BattleHost&, const Lineup&) {
    chapter::MSG_CHAPTER_CHALLENGE_REQ request;
    // Sends the level as it stands, not the stage: for stage 42 the request says 41, and readReply
    // adds the one back.
    request.set_levelid(static_cast<uint32_t>(g_player.levelid));
    FightCache::challenge(*this, request);
    showIdleHud();
}

BattleOutcome ChapterMode::readReply(const Inbound& reply) {
    const auto* fought = reply.success<chapter::MSG_CHAPTER_CHALLENGE_RESP>();
    // Any other reply goes to the base class and leaves m_stage as it was.
    if (!fought) return BattleMode::readReply(reply);
    m_stage = int64_t{fought->req_level()} + 1;
    return BattleOutcome::of(*fought);
}

std::string ChapterMode::enemyName(const Battle& battle) const {
    const auto stage = g_tab<TAB_Level>(m_stage);
    return stage ? std::string(stage->s_Name) : BattleMode::enemyName(battle);
}

std::string ChapterMode::description(const Battle&, BattleEnding) const {
    return formatText(g_getStrById(kBattleOf), g_getStrById(kMainLine));
}

route::BattleResultArgs ChapterMode::resultOf(const Battle& battle, BattleEnding ending) const {
    return asChapterVictory(BattleMode::resultOf(battle, ending));
}

void ChapterMode::onBattleShown(BattleHost& host, BattleArrival arrival) {
    const bool resumed = arrival == BattleArrival::Resumed;
    // A resumed battle takes its stage from the player's level. A fresh one uses the stage from
    // readReply, since the level may already have moved on.
    m_storyBegun = hasStory(resumed ? nextStage() : m_stage);
    if (!m_storyBegun) return;

    // The hold comes before the story opens, because tellStory may call back at once. The playback
    // is released only after the reinforcement step that follows the story.
    host.holdPlayback();
    tellStory(host, kStoryBefore, [&host, resumed] {
        // A fresh battle has its clock restarted after the reading; a resumed one keeps the clock
        // it has.
        if (!resumed) FightCache::restartClock(FightType::Chapter);
        host.callReinforcement([&host] { host.releasePlayback(); });
    });
}

void ChapterMode::onPlaybackBegun(BattleHost&) {
    showIdleHud();
}

void ChapterMode::onRecordEnd(BattleHost& host) {
    if (m_storyBegun) return tellStory(host, kStoryAfter, [&host] { host.finish(); });
    host.finish();
}

/// The idle home is built anew, since the stage and the team may have changed.
void ChapterMode::onClosed() {
    // Both windows are closed before they are opened again. UIHookFunction was opened with
    // artifactHide for the battle and now gets its default arguments.
    g_manager().closeWindowByName(route::UIHook);
    g_manager().closeWindowByName(route::UIHookFunction);
    g_openDlgWithName(route::UIHook, {}, Layer::_view);
    g_openDlgWithName(route::UIHookFunction, {}, Layer::_view);
}

}  // namespace tarn
