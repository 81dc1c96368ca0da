// The hero detail screen: a header for one hero, arrows through the list it was opened with (less the heroes who have
// left the roster since), and four tabs, each a part of its own. The culture and star tabs are here; the equipment and
// talent tabs plug in from their own folder.
#pragma once

#include <functional>
#include <memory>

#include "heroes/HostedParts.h"
#include "heroes/rules/StarUpPicks.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"

namespace tarn {

class UIMyHero final : public Screen<route::UIMyHero> {
public:
    HeroId shown() const { return m_hero; }
    /// Fails once the shown hero is gone.
    const hero::Hero& hero() const;
    HostedPlace selectedTab() const { return m_tab; }
    /// Falls back to the culture tab when the hero cannot show that one.
    void openTab(HostedPlace tab);
    /// The header, the tab bar and the culture tab's numbers, whichever tab is selected.
    void drawBaseInfo();
    /// Whether the star tab is offered: a next star exists and its gate is open.
    bool offersStarTab() const;

    /// The star tab's picks, one list a material slot; cleared by a hero switch and a successful star-up.
    StarUpNeedHeros& picks() { return m_picks; }
    /// After a star-up: the heroes of the race filter, in the cache's order.
    void rebuildList();

    /// The level-up's flourish over the portrait.
    void playLevelUp();
    /// Runs every frame while the screen is open, for the hold-to-repeat of the level-up button.
    void setOnFrame(std::function<void()> onFrame) { m_onFrame = std::move(onFrame); }

    /// Requests of the tabs, whose replies reach them only while the screen is open.
    template <class Request, class OnReply>
    void request(const Request& message, OnReply onReply) {
        send(message, std::move(onReply));
    }
    template <class Request, class OnReply>
    void requestOnce(const Request& message, OnReply onReply) {
        sendOnce(message, std::move(onReply));
    }

private:
    void onInit() override;
    void update(float dt) override;
    void actionsCallBackEventBase(std::string_view event) override;
    void onMessage(const Inbound& message) override;
    void closeUI() override;

    /// The tab's panel and widgets, without drawing them; the tab that is shown, after the fallbacks.
    HostedPlace showTab(HostedPlace tab);
    void changeHero(int step);
    void switchTo(HeroId next);
    /// Drops the heroes who have left the roster from the list. When the shown hero is one of them, the screen goes on
    /// to the next one still owned, or back to where it was opened from once none is, and says false.
    bool followRoster();
    void drawBtns();
    void drawHeader();
    void standFigure();
    void drawPips();
    void drawSkills();
    void drawPower();
    void drawShownTab();
    void setResonateState();
    void heroLock();
    HostedPart* partOf(HostedPlace tab);

    std::vector<uint64_t> m_list;
    HeroId m_hero{};
    int m_selectRaceType = 6;
    int64_t m_fight = 0;
    HostedPlace m_tab = HostedPlace::CultureTab;
    StarUpNeedHeros m_picks{3};
    std::map<HostedPlace, std::unique_ptr<HostedPart>> m_parts;
    std::function<void()> m_onFrame;
    /// Where the tab buttons stand in the layout, in order.
    std::vector<Vec2> m_tabPlaces;
};

}  // namespace tarn
