// What the stages drop: chapter by chapter, or now and at the next stages that add something.
#include "base/Format.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/rules/Campaign.h"
#include "engine/actions/Action.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/idle.h"
#include "widgets/icons/GoodsGrid.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kCurrentDrops{157};
constexpr TextId kChapterNumber{238};
constexpr TextId kChapterDrops{3457};
constexpr TextId kStageDrops{3458};
constexpr size_t kUpcomingStages = 3;
constexpr float kFadeInSeconds = 0.3f;

using Stages = std::vector<const TAB_Level*>;

/// The stages with a clear reward to show, of the chapters from 1 up to the next.
std::vector<Stages> chapterGroups(int currentChapter) {
    // One group for each chapter up to the next, with chapter n at index n - 1. A current chapter
    // of 3 gives four groups, at indices 0 to 3.
    std::vector<Stages> groups(static_cast<size_t>(currentChapter) + 1);
    for (const TAB_Level& stage : g_tabSrc<TAB_Level>()) {
        // The chapter bounds also keep the index below inside `groups`: with a current chapter of
        // 3, chapter 4 lands in the last one and chapter 5 is left out.
        const bool listed = stage.id > 0 && stage.ChapterId >= 1 && stage.ChapterId <= currentChapter + 1;
        if (listed && !stage.u_ShowClearReward.empty())
            groups[static_cast<size_t>(stage.ChapterId) - 1].push_back(&stage);
    }
    // Cuts everything from the first empty group on, instead of removing empty ones singly. If
    // chapter 3 is empty, chapter 4 goes as well. So an index still equals the chapter number less
    // one, and each group left has a first stage for addChapterRow to read.
    groups.erase(std::ranges::find_if(groups, &Stages::empty), groups.end());
    return groups;
}

void fillStageRow(Node& row, std::string_view title, List<int> drops) {
    row.get<Label>("Text_stanza").setText(title);
    showIconRow(row.get("ListView_stanza"), iconsOf(drops), {.centered = false});
}

class UIHookDropShow final : public Screen<route::UIHookDropShow> {
    void onInit() override {
        createNode();
        // The order is fixed: the groups are built from m_chapter, and showAll at the end needs
        // both, as it draws the rows straight away.
        m_chapter = g_tab<TAB_Level>(g_player.levelid)->ChapterId;
        m_groups = chapterGroups(m_chapter);
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_close", [this] { close(); });
        addTouchEventListenerWithType("Button_all", [this] { showAll(); }, {.pressScale = 1, .text = kChapterDrops});
        addTouchEventListenerWithType("Button_now", [this] { showNow(); }, {.pressScale = 1, .text = kStageDrops});
        showAll();
    }

    // Empties both lists on each switch, so a caller must select the tab first and add its rows
    // afterwards.
    void selectTab(bool all) {
        drawTab(widget("Button_all"), all);
        drawTab(widget("Button_now"), !all);
        widget("ListView_goods").setVisible(all);
        widget("Panel_stanza_now").setVisible(!all);
        widget("ListView_goods_now").setVisible(!all);
        for (const char* list : {"ListView_goods", "ListView_goods_now"}) widget<ListView>(list).removeAllItems();
    }

    Widget& addStageRow(ListView& list, const TAB_Level& stage, List<int> drops) {
        Widget& row = list.addClone(widget("Panel_stanza"));
        row.setName(fmt::format("Stage_{}", stage.id));
        fillStageRow(row, stage.s_Name, drops);
        return row;
    }

    void showAll() {
        selectTab(true);
        // Unfolds the last group but one, which is the player's own chapter when the next one is
        // listed too: with four groups that is index 2, chapter 3. With fewer than two groups
        // nothing is unfolded.
        m_expanded = m_groups.size() >= 2 ? std::optional(m_groups.size() - 2) : std::nullopt;
        drawChapters();
    }

    void drawChapters() {
        auto& list = widget<ListView>("ListView_goods");
        list.removeAllItems();
        for (size_t index = 0; index < m_groups.size(); ++index) {
            addChapterRow(list, index);
            // An empty optional differs from every index, so no stages are added when all chapters
            // are folded.
            if (m_expanded != index) continue;
            for (const TAB_Level* stage : m_groups[index]) addStageRow(list, *stage, stage->u_ShowClearReward);
        }
    }

    void addChapterRow(ListView& list, size_t index) {
        const int number = static_cast<int>(index) + 1;
        const bool locked = number > m_chapter;
        Widget& row = list.addClone(widget("Panel_chapter"));
        row.setName(fmt::format("Chapter_{}", number));
        row.get<Label>("Text_chapter_name")
            .setText(fmt::format("{}  {}", formatText(g_getStrById(kChapterNumber), number),
                                 m_groups[index].front()->s_Name));
        row.get("Image_lock").setVisible(locked);
        row.get("Image_open_arrow").setVisible(!locked && m_expanded != index);
        row.get("Image_close_arrow").setVisible(!locked && m_expanded == index);
        // The last row gets no tap handler and can't be unfolded. This fits showAll, which starts
        // with the group before it.
        if (index + 1 == m_groups.size()) return;
        // The handler keeps the index and not the row, because drawChapters removes the rows and
        // builds new ones. Tapping the unfolded chapter folds it; tapping another moves the
        // unfolding there, so at most one is open.
        addTouchEventListenerWithType(row, [this, index] {
            m_expanded = m_expanded == index ? std::nullopt : std::optional(index);
            drawChapters();
        });
    }

    void showNow() {
        selectTab(false);
        const auto reached = static_cast<int>(g_player.levelid);
        // The second argument is 1 once stage 1 has been reached, and 0 while the player is still
        // at stage 0.
        fillStageRow(widget("Panel_stanza_now"), g_getStrById(kCurrentDrops),
                     shownDrops(reached, std::min(reached, 1)));
        auto& list = widget<ListView>("ListView_goods_now");
        for (const TAB_Level& stage : g_tabSrc<TAB_Level>()) {
            // Counts rows, not stages, so the three may lie far apart. With stage 10 reached and
            // lists on 12, 15, 20 and 21, the rows are 12, 15 and 20. They are taken in the
            // table's order.
            if (list.itemCount() == kUpcomingStages) break;
            if (stage.id <= reached || stage.u_ShowDrop.empty()) continue;
            Widget& row = addStageRow(list, stage, stage.u_ShowDrop);
            // The row has to start transparent, or the fade-in would have nothing to raise.
            row.setOpacity(0);
            row.runAction(act::fadeIn(kFadeInSeconds));
        }
    }

    // The chapter of the player's stage when the dialog opened; chapters above it are drawn as
    // locked.
    int m_chapter = 0;
    std::vector<Stages> m_groups;
    // An index into m_groups, one less than the chapter's number; empty when all are folded.
    std::optional<size_t> m_expanded;
};

const RegisterScreen<UIHookDropShow> registration;
}  // namespace
}  // namespace tarn
