// Choosing a lineup: both sides' grids, the hero list, the formation, the artifact and the companion.
// It knows no battle mode. Without an enemy it is the editor of the saved lineups, with a tab for each.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/lineup/EnemyPreview.h"
#include "battle/lineup/HeroPool.h"
#include "battle/lineup/LineupDrafts.h"
#include "engine/scene/Node.h"

namespace tarn {

class Inbound;
class Layout;
class VersusBar;
class Widget;

struct LineupSetup {
    int lineupType = Lineup::kMainType;
    /// Asked on opening, and again when the lineups or the pool are reloaded.
    std::function<HeroPool()> pool = HeroPool::owned;
    /// None when lineups are only saved, and no battle follows.
    std::optional<EnemyPreview> enemy;

    /// With an enemy: the challenge button was pressed. The lineup has a hero, its save is on its way, and the editor
    /// is locked.
    std::function<void(const Lineup&)> onChallenge;
    /// The screen should close: the answer to `leave()`, or the only tab has been saved.
    std::function<void()> onClose;
};

/// Fills the screen and draws its own figures, over the host's background and under its `Button_back`, for which it
/// leaves the left end of its button row free. It has `Button_challenge`, and keeps `bar` up to date.
/// When the battle begins, the host puts its stage up and calls `dismiss()`.
class LineupEditor final : public Node {
public:
    LineupEditor(LineupSetup setup, VersusBar& bar);
    ~LineupEditor() override;

    /// The lineup as edited; that of the current tab.
    const Lineup& lineup() const { return m_drafts.current(); }

    /// What `Button_challenge` does. A lineup without a hero is refused with a toast.
    void submit();
    /// For the back button. It offers to save changed tabs, and calls `onClose` unless one of them cannot be saved.
    void leave();
    /// After a refused or lost challenge.
    void unlock();
    /// The figures go at once, the panels slide away, and then the editor removes itself.
    void dismiss();

    /// The host passes every message on.
    void onMessage(const Inbound& message);
    /// What `LineupSetup::pool` gives has changed.
    void reloadPool();

    /// For the tutorial: the first cell in the list that shows a hero of this kind; empty when there is none.
    Handle<Widget> heroCell(int configid) const;

private:
    struct Parts;

    void wireButtons();
    /// Every change of the lineup goes through here; none does while it is locked.
    void edit(const std::function<void(Lineup&)>& change);
    /// The same as a picker's callback, which may outlive the editor.
    std::function<void(int)> choice(std::function<void(Lineup&, int)> apply);
    void tapSlot(int slot);
    void dropOnSlot(int from, int to);
    void tapHero(uint64_t id);
    void selectTab(int type);
    void saveChangedTabs();
    void setLocked(bool locked);
    void redraw();

    LineupSetup m_setup;
    Handle<VersusBar> m_bar;
    Handle<Layout> m_layout;
    HeroPool m_pool;
    LineupDrafts m_drafts;
    std::unique_ptr<Parts> m_parts;
    bool m_locked = false;
};

}  // namespace tarn
