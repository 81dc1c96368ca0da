// Everything in which one kind of battle differs from another. Each feature derives its modes in its own folder; the
// battle screen and the background battles know only this. docs/battle.md walks through it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/Battle.h"
#include "battle/lineup/EnemyPreview.h"
#include "battle/lineup/HeroPool.h"
#include "cache/PlayerRecord.h"
#include "screens/routes/battle.h"
#include "screens/routes/battlescreen.h"

namespace tarn {

class BattleHost;
class Inbound;

/// How a battle came onto the screen.
enum class BattleArrival {
    Challenged,  ///< while the lineup was shown
    Resumed,     ///< it was running when the screen opened
    NextWave,    ///< it took the place of the one that the screen was showing
};

enum class BattleEnding { OnScreen, InBackground };

/// One object serves one challenge (or one run of waves) from the lineup to the result, and keeps its context.
class BattleMode : public std::enable_shared_from_this<BattleMode> {
public:
    virtual ~BattleMode() = default;

    virtual FightType type() const = 0;

    // The lineup. A mode whose record is fetched before the screen opens needs none of these.
    virtual int lineupType() const { return Lineup::kMainType; }
    virtual HeroPool heroPool() const { return HeroPool::owned(); }
    /// For a mode whose record comes before the screen: the lineup that the own power is counted on, in place of the
    /// record's own side.
    virtual std::optional<Lineup> lineupOfRecord() const { return std::nullopt; }
    /// None when no battle follows, and lineups are only saved.
    virtual std::optional<EnemyPreview> enemyPreview() const { return std::nullopt; }
    /// The lineup is saved and locked. Most modes call `FightCache::challenge` with their request.
    virtual void challenge(BattleHost& /*host*/, const Lineup& /*lineup*/) {}
    /// The successful reply to that request, whether or not the screen is still open.
    virtual BattleOutcome readReply(const Inbound& reply);

    // Names.
    virtual std::string enemyName(const Battle& battle) const { return battle.record->def.name; }
    /// The result screen's line on what was fought.
    virtual std::string description(const Battle& /*battle*/, BattleEnding /*ending*/) const { return {}; }

    // On the screen.
    /// Before the lineup or a battle is shown.
    virtual void onOpened(BattleHost& /*host*/) {}
    virtual void onMessage(BattleHost& /*host*/, const Inbound& /*message*/) {}
    /// Before its playback, which the mode may hold.
    virtual void onBattleShown(BattleHost& /*host*/, BattleArrival /*arrival*/) {}
    /// With the first action.
    virtual void onPlaybackBegun(BattleHost& /*host*/) {}
    /// Finishes the battle. A mode may tell a story first, or ask for the next wave instead.
    virtual void onRecordEnd(BattleHost& host);
    /// Whether there is a skip button: by default, from the level that TAB_FightGround names.
    virtual bool offersSkip() const;
    /// The button was pressed. Finishes the battle.
    virtual void onSkip(BattleHost& host);
    /// The screen has closed itself; not called when it is closed from outside.
    virtual void onClosed() {}

    // The end.
    /// Asked each second once the battle's time is up and no screen shows it. While the answer is true, the mode is
    /// taking care of what follows, such as the next wave; otherwise the result is shown.
    virtual bool continuesInBackground(const Battle& /*battle*/) { return false; }
    /// Called once for a battle. Opens the common victory or defeat screen with `resultOf`.
    virtual void showResult(const Battle& battle, BattleEnding ending);

    /// The player's appearance changed while the battle was shown; the victory screen presents it.
    void setAppearance(std::shared_ptr<const player::AppearanceData> data) { m_appearance = std::move(data); }

protected:
    virtual route::BattleResultArgs resultOf(const Battle& battle, BattleEnding ending) const;

private:
    std::shared_ptr<const player::AppearanceData> m_appearance;
};

}  // namespace tarn
