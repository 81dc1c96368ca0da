// The extreme trial's page: the chapter's three bosses, the one chosen with its portrait, rewards and recommended
// power, the time left in the chapter, and the challenge of the next boss, which leaves the activity screens for the
// battle.
#include <memory>

#include "activities/pages/ActivityPage.h"
#include "activities/trial/TrainingCache.h"
#include "activities/trial/TrialMode.h"
#include "activities/trial/TrialRules.h"
#include "battle/Battles.h"
#include "cache/ServerClock.h"
#include "data/Texts.h"
#include "data/rules/Campaign.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "net/NetWorkManager.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconSlots.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {
namespace {
constexpr TextId kChallenge{3930};
constexpr TextId kVideos{3937};
constexpr TextId kBeaten{3931};
constexpr TextId kNotReached{3932};
constexpr RuleId kTrialRules{2};
constexpr size_t kRewardsInARow = 3;
constexpr int kReturnZ = 9999;

std::string bossPanel(uint32_t boss) {
    // Boss 2 gives "Panel_boss_2", so the layout's panel names must count from 1 as the bosses do.
    return fmt::format("Panel_boss_{}", boss);
}

void askForState() {
    NetWorkManager::sendMsg(msg::MSGID_ACTIVITY_EXTREMETRAINING_REQ);
}

// Draws from TrainingCache and keeps just the chosen boss and one flag itself. A state change runs
// drawState, which picks the boss and ends in drawBoss; a tap on a panel goes through selectBoss
// to drawBoss alone.
class UIActivityTitleTrial final : public ActivityPage<route::UIActivityTitleTrial> {
    void uiInit() override {
        createNode();
        addTouchEventListenerWithType("Button_help", [] { g_openDlgWithName(route::UIRule, {.rule = kTrialRules}); });
        addTouchEventListenerWithType(
            "Button_video", [this] { g_openDlgWithName(route::UIActivityVideo, {.gmid = gmid(), .boss = m_selected}); },
            {.text = kVideos});
        addTouchEventListenerWithType("Button_challenge", [this] { challenge(); }, {.text = kChallenge});
        // The handler captures the boss by value, so each panel keeps its own number after the
        // loop has moved on.
        for (uint32_t boss = 1; boss <= TrainingCache::kBosses; ++boss)
            addTouchEventListenerWithType(bossPanel(boss), [this, boss] { selectBoss(boss); });
        // The content stays hidden until drawState finds a chapter with a table row.
        widget("Panel_content").setVisible(false);
        askForState();
        redrawOn<TrainingCache>(&UIActivityTitleTrial::drawState);
    }

    static RowRef<TAB_ExtremeTraining> currentChapter() {
        const auto chapter = TrainingCache::chapter();
        // An unknown chapter and a chapter without a row both come out as an empty reference, so
        // callers need a single test.
        return chapter ? g_tab<TAB_ExtremeTraining>(static_cast<int>(*chapter)) : RowRef<TAB_ExtremeTraining>();
    }

    /// Each state the server sends chooses the next boss again; without a chapter nothing new is drawn.
    void drawState() {
        const auto chapter = currentChapter();
        if (!chapter) return;
        widget("Panel_content").setVisible(true);
        const uint32_t next = TrainingCache::bossIndex();
        // This overrides a choice the player made by hand. A next boss of 2 selects 2; 0 or 4
        // selects boss 3.
        m_selected = firstShownBoss(next);
        for (uint32_t boss = 1; boss <= TrainingCache::kBosses; ++boss) {
            Widget& panel = widget(bossPanel(boss));
            // With boss 2 next, panel 1 is grey and carries the kill mark, while 2 and 3 stay
            // plain.
            const bool beaten = isBossBeaten(next, boss);
            ItemIcon& icon = showIcon(panel.get<Widget>("Panel_icon"), iconOfMonster(bossShowId(*chapter, boss)));
            icon.setGray(beaten);
            panel.get("Image_kill").setVisible(beaten);
        }
        drawBoss();
    }

    void selectBoss(uint32_t boss) {
        // A tap on the boss already shown changes nothing, and without a chapter row there is
        // nothing to draw for another.
        if (boss == m_selected || !currentChapter()) return;
        m_selected = boss;
        drawBoss();
    }

    // Redraws what depends on the chosen boss: the selection frames, portrait, power, rewards and
    // button. m_selected must be set before the call. The grey icons and kill marks depend on the
    // next boss instead and are left to drawState.
    void drawBoss() {
        const auto chapter = currentChapter();
        if (!chapter) return;
        const uint32_t next = TrainingCache::bossIndex();
        for (uint32_t boss = 1; boss <= TrainingCache::kBosses; ++boss)
            widget(bossPanel(boss)).get("Image_select").setVisible(boss == m_selected);

        const int showId = bossShowId(*chapter, m_selected);
        widget<Label>("Text_name").setText(bossName(showId));
        Image& portrait = widget<Image>("Image_portrait");
        const auto hero = g_tab<TAB_Hero>(showId);
        const auto monster = g_tab<TAB_Monster>(showId);
        // A hero's portrait goes by its id, a monster's by its picture.
        const int pictureId = hero ? hero->id : monster ? monster->Icon : 0;
        // When the id is in neither table, the portrait keeps the picture it had.
        if (pictureId) portrait.setPicture(fmt::format("res/icon/HeroSee/herosee_{}.png", pictureId));
        // The same rule as isBossBeaten: grey when none is left or when the chosen boss lies
        // behind the next.
        portrait.setGrey(next == 0 || m_selected < next);

        const auto lineup = bossLineup(*chapter, m_selected);
        widget<Label>("Text_power").setText(lineup ? powerOfMonsters(*lineup) : 0);
        drawRewards();

        Widget& button = widget("Button_challenge");
        // Bright just for the boss that checkChallenge would let fight; the tap itself is judged
        // again in challenge().
        setBtnBright(button, next != 0 && next == m_selected);
    }

    /// Up to three stand centred in a row; more scroll.
    void drawRewards() {
        std::vector<ItemCount> rewards;
        // The chapter is dereferenced without a test, which holds because drawBoss is the one
        // caller and has already found the chapter's row. A boss without an entry leaves the
        // rewards empty.
        if (const auto* entry = TrainingCache::entryOf(*TrainingCache::chapter(), m_selected)) {
            for (const activity::ActivityReward& reward : entry->reward())
                rewards.push_back({static_cast<int>(reward.configid()), reward.count()});
        }
        Widget& row = widget("Panel_rewards");
        auto& list = widget<ListView>("ListView_rewards");
        // Three rewards stand in the row; a fourth moves them all to the list.
        const bool scrolls = rewards.size() > kRewardsInARow;
        row.setVisible(!scrolls);
        list.setVisible(scrolls);
        // Both holders are emptied whichever is used, or the icons of the boss drawn before would
        // stay beside the new ones.
        row.removeAllChildren();
        list.removeAllItems();
        if (scrolls) {
            showItemRow(list, rewards, {.centered = false});
        } else {
            showItemRow(row, rewards);
        }
    }

    void update(float) override {
        const auto chapter = TrainingCache::chapter();
        // With no entries the end time would read as 0, long past, so the label is left alone
        // until a list has come.
        if (!chapter || TrainingCache::list().empty()) return;
        const int64_t end = TrainingCache::getEndTimeByChapterId(*chapter);
        const int64_t left = end - g_server_time();
        Label& time = widget<Label>("Text_time");
        if (left > 0) {
            // Time left means a running chapter, so the flag is cleared and the end of this
            // chapter can ask again.
            m_askedAtEnd = false;
            return time.setText(g_getTimeLoadString(end));
        }
        time.setText("");
        // Once at the moment the chapter ends, not on every frame of its last second.
        if (left == 0 && !m_askedAtEnd) {
            m_askedAtEnd = true;
            askForState();
        }
    }

    /// A fight won or lost moves the chapter on: its rewards and end time come with the next state.
    void onMessage(const Inbound& message) override {
        if (message.success<activity::MSG_ACTIVITY_EXTREMETRAINING_CHALLENGE_RESP>()) askForState();
    }

    void challenge() {
        // The player may have chosen any of the three bosses, so the choice is checked against the
        // next boss before anything opens.
        switch (checkChallenge(TrainingCache::bossIndex(), m_selected)) {
            case TrialChallenge::Beaten: return g_showTipsById(kBeaten);
            case TrialChallenge::NotReached: return g_showTipsById(kNotReached);
            case TrialChallenge::Fight: break;
        }
        const auto chapter = currentChapter();
        if (!chapter) return;
        // bossName returns a view, and the mode needs a string of its own that it can keep through
        // the battle.
        auto mode = std::make_shared<TrialMode>(m_selected, std::string(bossName(bossShowId(*chapter, m_selected))));
        // The way back is built before the activity screens close, while gmid() and aviewbase()
        // can still be read from this page.
        openBattle({.mode = std::move(mode), .onReturn = returnTo(gmid(), aviewbase())});
        g_closeActivityView();
    }

    /// The entry screen that opened the page, on the trial's tab; or the page alone.
    static std::function<void()> returnTo(uint32_t gmid, const std::optional<OpeningEntry>& entry) {
        // Both values are captured by copy and the function is static, so the callback does not
        // touch the page, which has been closed by the time the battle returns.
        return [gmid, entry] {
            if (entry) {
                openActivityScreenNamed(entry->cname, {.outside = entry->outside, .gmid = gmid}, {.gmid = gmid},
                                        kReturnZ);
            } else {
                g_openDlgWithName(route::UIActivityTitleTrial, {.gmid = gmid}, {Layer::_view, kReturnZ});
            }
        };
    }

    // Holds until the first state with a chapter row is drawn; drawState then sets it.
    uint32_t m_selected = TrainingCache::kBosses;
    // Set once the state has been asked for at the chapter's end, and cleared in update() while
    // time is left.
    bool m_askedAtEnd = false;
};

const RegisterScreen<UIActivityTitleTrial> registration;
}  // namespace
}  // namespace tarn
