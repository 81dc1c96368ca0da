// The battle screen: first a lineup, then a battle. What differs between kinds of battle is its mode's business.
#pragma once

#include "battle/BattleHost.h"
#include "battle/BattleMode.h"
#include "screens/Screen.h"

namespace tarn {

class LineupEditor;
class Showing;
class Stage;
class VersusBar;

class UILine final : public Screen<route::UILine, BattleHost> {
public:
    enum class Phase {
        Editing,      ///< the lineup editor is up
        Challenging,  ///< it is locked, and the server is asked for the battle
        Watching,     ///< a battle is on the stage; `Showing::Phase` tells more
        Finished,     ///< its result has been opened
    };

    /// The open screen of a fight type; empty when there is none.
    static Handle<UILine> of(FightType type);

    Phase phase() const { return m_phase; }
    Stage& stage() const;
    /// For the tutorial: the list's cell of the hero that its step names; empty when there is none.
    Handle<Widget> getHeroNode() const;

    BattlePtr battle() const override { return m_battle; }
    bool resumedPastTheEnd() const override;
    void finish() override;
    void closeUI() override;
    void holdPlayback() override;
    void releasePlayback() override;
    void callReinforcement(std::function<void()> arrived) override;
    void unlockLineup() override;
    void reloadHeroPool() override;
    Node& modeLayer() override;
    UICombat& combat() override;

    void onMessage(const Inbound& message) override;

private:
    void onInit() override;
    void onEnter() override;
    void onExit() override;
    void actionsCallBackEventBase(std::string_view event) override;

    void buildStage();
    void wireControls();
    void adopt(std::shared_ptr<BattleMode> mode);
    void edit();
    void revealEditor();
    void challenge(const Lineup& lineup);
    void watch(BattlePtr battle, BattleArrival arrival);
    void enterField(BattleArrival arrival);

    void drawSides(BattleArrival arrival);
    void drawRound(int roundIndex);
    void drawSpeed();
    void changeSpeed();
    void showBuff();
    void goBack();

    Phase m_phase = Phase::Editing;
    std::shared_ptr<BattleMode> m_mode;
    BattlePtr m_battle;
    std::optional<int64_t> m_previewedPower;

    Handle<Stage> m_stage;
    Handle<VersusBar> m_bar;
    Handle<UICombat> m_combat;
    Handle<LineupEditor> m_editor;
    Handle<Showing> m_showing;
};

}  // namespace tarn
