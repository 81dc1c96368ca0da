// The artifact screen's growth view: level-up (with its one-click run), skill level and refine tabs, the skill's
// bonus list, seals and recast, for the artifact that the screen shows once all five are owned.
#pragma once

#include "engine/scene/Handle.h"
#include "items/rules/OneClickRun.h"
#include "screens/ScreenPart.h"

namespace tarn {

class Node;
struct ArtifactRecord;

class ArtifactGrowth final : public ScreenPart {
public:
    enum class Tab { LevelUp = 1, Skill = 2, Refine = 3 };

    /// `panel` is the screen's growth view; `effects` the place over the model where effects play.
    ArtifactGrowth(UIBase& host, Node& panel, Node& effects);

    /// Draws the tab that is selected, for that artifact; `select` chooses a tab first.
    void draw(int artifactId);
    void select(Tab tab);
    Tab tab() const { return m_tab; }
    /// A level gained, the screen closing or another artifact shown end the one-click run.
    void stopRun();
    const OneClickRun& run() const { return m_run; }

private:
    const ArtifactRecord* shown() const;
    void drawTabs();
    void drawLevelUp(const ArtifactRecord& artifact);
    void drawSkill(const ArtifactRecord& artifact);
    void drawRefine(const ArtifactRecord& artifact);
    void drawBonusList(const ArtifactRecord& artifact);
    void drawRunButtons();

    void levelUp(bool oneClick);
    void follow(OneClickRun::Next next);
    void sendLevelUp();
    void raiseSkill();
    void refine();
    void recast();

    Node& m_panel;
    Node& m_effects;
    int m_artifactId = 1;
    Tab m_tab = Tab::LevelUp;
    OneClickRun m_run;
};

}  // namespace tarn
