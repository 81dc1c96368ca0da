// The story's chapters: each opens at a player level, is played in the story player, and then pays its reward once;
// one chapter at a time is unfolded with its summary, its reward and the one button that fits it.
#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Drops.h"
#include "data/tables/CompanionTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "proto/hearten.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/heroes.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Builds one title per chapter and keeps at most one script panel below the title it belongs to. A
// chapter's state is never stored here but read from HeartenCache through stateOf, so a claim is
// first marked in the cache and the buttons are drawn after it. Titles must exist before
// openDefault runs, because unfold finds its place by the title's name.
constexpr TextId kOpensAt{1518};

enum class ChapterState { Open, Played, Claimed };

// The reward is asked first, so a chapter that is claimed but not played still counts as Claimed;
// openDefault tests for that case separately.
ChapterState stateOf(int chapter) {
    if (HeartenCache::isChapterRewarded(chapter)) return ChapterState::Claimed;
    return HeartenCache::isChapterPlayed(chapter) ? ChapterState::Played : ChapterState::Open;
}

// The level itself is enough: a chapter with Level 30 opens at 30.
bool reached(const TAB_HeartenOpen& chapter) {
    return g_player.lv >= chapter.Level;
}

class UISupportPlotMain final : public Screen<route::UISupportPlotMain> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (const TAB_HeartenOpen& chapter : chapters()) addTitle(chapter);
        openDefault(args().heartennum);
    }

    static List<TAB_HeartenOpen> chapters() { return g_tabSrc<TAB_HeartenOpen>(); }
    ListView& list() const { return widget<ListView>("ListView_list"); }

    void addTitle(const TAB_HeartenOpen& chapter) {
        Widget& title = list().addClone(widget("Panel_model").get<Widget>("Panel_title"));
        // unfold builds the same name to find this title again, so the two formats must stay
        // alike.
        title.setName(fmt::format("Chapter_{}", chapter.id));
        const bool open = reached(chapter);
        title.get<Label>("Text_catalog").setText(open ? fmt::format("{}", chapter.id) : std::string());
        title.get<Label>("Text_open").setText(open ? std::string() : formatText(g_getStrById(kOpensAt), chapter.Level));
        title.get("Image_lock").setVisible(!open);
        title.get<Label>("Text_script").setText(chapter.s_StoryName);
        if (open) {
            const int id = chapter.id;
            addReddot(title, {.predicate = [id] { return HeartenCache::redddotSupImportOpra(id); }});
        }
        // The handler keeps a reference to the row beyond the loop, so chapters() must hand out
        // rows that live on in the table. Locked titles are wired too; unfold answers them with
        // the level they open at.
        addTouchEventListenerWithType(title, [this, &chapter] { unfold(chapter); }, {.pressScale = 1});
    }

    /// The chapter asked for, else the first that waits to be played or claimed, else the last.
    void openDefault(std::optional<int> asked) {
        const auto all = chapters();
        if (all.empty()) return;
        int chosen = all.back().id;
        // An id that the table does not know is treated as if none had been asked for.
        if (asked && g_tab<TAB_HeartenOpen>(*asked)) {
            chosen = *asked;
        } else {
            for (const TAB_HeartenOpen& chapter : all) {
                // A chapter claimed on the server but not played on this device waits to be played here.
                if (stateOf(chapter.id) != ChapterState::Claimed || !HeartenCache::isChapterPlayed(chapter.id)) {
                    chosen = chapter.id;
                    break;
                }
            }
        }
        const TAB_HeartenOpen& row = *g_tab<TAB_HeartenOpen>(chosen);
        // If the chosen chapter is still locked, the one before it is unfolded: with chapter 4
        // opening at 30 and the player at 25, chapter 3 unfolds. The last chapter goes to unfold
        // even when locked, which then shows its opening level. A locked first chapter that has no
        // row before it unfolds nothing.
        if (chosen == all.back().id || reached(row)) {
            unfold(row);
        } else if (const auto before = g_tab<TAB_HeartenOpen>(chosen - 1)) {
            unfold(*before);
        }
        showReddot();
    }

    void unfold(const TAB_HeartenOpen& chapter) {
        if (!reached(chapter)) return g_openTips(g_getStrById(kOpensAt), {chapter.Level});
        // The old panel must go before the title's index is taken, as it is an item of the same
        // list. With chapter 2 unfolded, title 3 is at index 3; once the panel is gone it is at 2,
        // and the new panel goes in at 3.
        if (m_panel) m_panel->removeFromParent();
        Widget& panel = clone(widget("Panel_model").get<Widget>("Panel_script"));
        panel.setVisible(true);
        panel.setName("Panel_script");
        const size_t titleAt = *list().indexOf(widget(fmt::format("Chapter_{}", chapter.id)));
        list().insertItem(titleAt + 1, panel);
        m_panel = panel;
        // Must be set before drawButtons, which reads the state of this chapter.
        m_unfolded = chapter.id;
        panel.get<Label>("Text_profile").setText(chapter.s_StorySummary);
        showItemRow(panel.get("ListView_prop"), g_getRewardByDropId(chapter.FirstCLear));
        // Review and go start the same story; drawButtons decides which of them is seen.
        addTouchEventListenerWithType(panel.get<Widget>("Button_review"), [this, &chapter] { play(chapter.id); },
                                      {.text = TextId{2693}});
        addTouchEventListenerWithType(panel.get<Widget>("Button_go"), [this, &chapter] { play(chapter.id); },
                                      {.text = TextId{2695}});
        addTouchEventListenerWithType(panel.get<Widget>("Button_receive"), [this, &chapter] { claim(chapter.id); },
                                      {.text = TextId{2694}});
        const int id = chapter.id;
        addReddot(panel.get("Button_receive"),
                  {.predicate = [id] { return HeartenCache::redddotSupImportOpraReward(id); }});
        addReddot(panel.get("Button_go"), {.predicate = [id] { return HeartenCache::redddotSupImportOpraLevel(id); }});
        drawButtons();
        showReddot();
    }

    void drawButtons() {
        if (!m_panel) return;
        const ChapterState state = stateOf(m_unfolded);
        // Each state has its own button, so exactly one of the three is visible.
        m_panel->get("Button_review").setVisible(state == ChapterState::Claimed);
        m_panel->get("Button_receive").setVisible(state == ChapterState::Played);
        m_panel->get("Button_go").setVisible(state == ChapterState::Open);
    }

    void play(int chapter) {
        g_openDlgWithName(route::UISupportFinish, {.StoryGroup = chapter, .heartennum = chapter});
        close();
    }

    /// Each claim is booked on the chapter that it asked for, whatever the reply names, and even when the screen has
    /// closed meanwhile.
    void claim(int chapter) {
        hearten::MSG_HEARTEN_REWARD_REQ request;
        request.set_configid(static_cast<uint32_t>(chapter));
        send(request, [self = whileOpen(*this), chapter](const hearten::MSG_HEARTEN_REWARD_RESP& reply) {
            if (!succeeded(reply)) return;
            // The mark and the award come before the test of self because they belong to the
            // account, not to the screen; drawButtons also needs the mark in place to see the
            // chapter as claimed.
            HeartenCache::markChapterRewarded(chapter);
            if (reply.award_size() > 0) g_award(reply.award());
            if (!self) return;
            // openDefault may end without unfolding anything, for instance when the last chapter
            // is chosen and still locked. The old panel then stays, and this has already changed
            // its button from receive to review.
            self->drawButtons();
            self->openDefault(std::nullopt);
        });
    }

    Handle<Widget> m_panel;
    int m_unfolded = 0;
};

const RegisterScreen<UISupportPlotMain> registration;

}  // namespace
}  // namespace tarn
