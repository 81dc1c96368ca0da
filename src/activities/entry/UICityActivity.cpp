// The activity bar over the city: a button for each slot of the running activities (the slot's entry screen, or the
// page of its first activity), a column of recharge entries at the right, and the short column of limited-time doors.
// It redraws when the model ends a chain of details or loses an activity and when the player's level changes, never per
// frame, and shows only while the city and activity screens are all that the view layer holds.
#include <cmath>
#include <map>

#include "activities/entry/ActivityDots.h"
#include "activities/model/ActivityCache.h"
#include "activities/pages/ActivityPage.h"
#include "activities/rules/ActivityBar.h"
#include "cache/HeartenCache.h"
#include "cache/PlayerCache.h"
#include "data/rules/Activities.h"
#include "data/tables/GuideTables.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "screens/DlgManager.h"
#include "screens/Screen.h"
#include "screens/Tutorial.h"
#include "screens/routes/activities.h"
#include "screens/routes/home.h"
#include "widgets/Doors.h"
#include "widgets/HomeSignals.h"

namespace tarn {
namespace {
constexpr int kOnTop = 9999;
constexpr std::string_view kChampionsEntry = "UICityTips";

/// From this height up the grid's five columns fit above the ruin island, which stands on the screen's foot with the
/// rest of the city and so rises into the grid's band on a shorter screen. There the grid shows two columns at a time,
/// left of the island's plate, in rows a little closer, which end above the towers' doors.
constexpr float kFiveColumnsFit = 1430;
constexpr float kShortRowPitch = 98;
/// A button's red dot sits inside its top-right corner, clear of the name of the button above it even in the closer
/// rows.
constexpr Vec2 kDotOffset{-10, -18};
constexpr float kSnapSeconds = 0.15f;

const StaysOnEveryTab activityBar{route::UICityActivity};

std::string buttonPicture(int buttonId) {
    return fmt::format("res/icon/UIActivity/activity_{}.png", buttonId);
}

/// A button of the bar: a slot with an entry screen, or the first activity of a slot without one.
struct BarButton {
    uint32_t slot = 0;
    std::optional<uint32_t> gmid;
};

/// The open activities of each group, slot by slot in ascending order, each slot's in the order of the list.
using Gathered = std::map<BarGroup, std::map<uint32_t, std::vector<uint32_t>>>;

Gathered formatEventsAct() {
    Gathered groups;
    for (const ActivityCache::Entry& entry : ActivityCache::actlist()) {
        const ActivityRecord* record = ActivityCache::record(entry.gmid);
        if (!record || !ActivityCache::getActivityOpen(record->activityId(), record->picture())) continue;
        if (const auto group = barGroupOf(entry.outside)) groups[*group][entry.outside].push_back(entry.gmid);
    }
    return groups;
}

std::vector<BarButton> buttonsOf(const std::map<uint32_t, std::vector<uint32_t>>& slots) {
    std::vector<BarButton> buttons;
    for (const auto& [slot, gmids] : slots) {
        if (findSlotRow(slot)) {
            buttons.push_back({slot, std::nullopt});
        } else {
            buttons.push_back({slot, gmids.front()});  // the slot's further activities get no button
        }
    }
    return buttons;
}

/// The row that names the button's screen and picture.
RowRef<TAB_ActivityDescribe> rowOf(const BarButton& button) {
    if (!button.gmid) return findSlotRow(button.slot);
    const ActivityRecord* record = ActivityCache::record(*button.gmid);
    return record ? findActivityRow(record->activityId(), record->picture()) : RowRef<TAB_ActivityDescribe>();
}

void btnEventsTouch(const BarButton& button) {
    const auto row = rowOf(button);
    if (!row) return;
    if (button.gmid) {
        openActivityScreenNamed(row->s_activity, {}, {.gmid = *button.gmid}, kOnTop);
    } else {
        openActivityScreenNamed(row->s_activity, {.outside = button.slot}, {}, kOnTop);
    }
}

bool isActivityOrCity(const Node& child, const UIBase& bar) {
    const auto* screen = dynamic_cast<const UIBase*>(&child);
    return screen && (screen == &bar || screen->className() == route::UICity.className() || screen->isActivityView());
}

class UICityActivity final : public Screen<route::UICityActivity> {
public:
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_zoom", [this] { zoomChargeArea(); });
        m_scrolls = widget("Panel_root").size().height < kFiveColumnsFit;
        widget("Panel_top").setVisible(!m_scrolls);
        widget("ScrollView_top").setVisible(m_scrolls);
        widget("Panel_more").setVisible(m_scrolls);
        keep(widget<ScrollView>("ScrollView_top").scrolled.connect([this](ScrollEvent event) {
            if (event == ScrollEvent::Stopped) snapToColumn();
            showMoreMarks();
        }));
        keep(ActivityCache::current().refreshed.connect([this] { drawEventsAct(); }));
        keep(HomeSignals::current().levelChanged.connect([this] {
            drawEventsAct();
            initTimeAct();
        }));
        // The support entry goes once a companion is owned.
        redrawOn<HeartenCache>(&UICityActivity::initTimeAct);
        drawEventsAct();
    }

    void update(float) override {
        const auto& children = DlgManager::current().layer(Layer::_view).children();
        const bool alone =
            std::ranges::all_of(children, [this](Node* child) { return isActivityOrCity(*child, *this); });
        setVisible(alone);
        if (!alone) return;
        const bool window = kChampionWindowOpen().shown;
        if (window && m_windowMark == WindowMark::NotSeen) initTimeAct();
        if (!window && m_windowMark == WindowMark::Shown) {
            m_windowMark = WindowMark::Closed;
            initTimeAct();
        }
    }

    /// The buttons afresh, from the model.
    void drawEventsAct() {
        Gathered groups = formatEventsAct();
        // The middle group is gathered with the others but has no place on the bar.
        m_top = buttonsOf(groups[BarGroup::Top]);
        m_right = buttonsOf(groups[BarGroup::Right]);
        drawTop();
        drawRight();
        showReddot();
        const Tutorial& tutorial = Tutorial::current();
        if (const auto step = g_tab<TAB_Guide>(tutorial.g_learn_id); step && step->activity) {
            Tutorial::current().g_checkNeedGuildTask();
        }
    }

    /// The limited-time doors afresh.
    void initTimeAct() {
        Node& column = widget("Panel_limit");
        column.removeAllChildren();
        const bool window = kChampionWindowOpen().shown;
        float y = 0;
        for (const TAB_OpenShow& row : g_tabSrc<TAB_OpenShow>()) {
            if (row.Type != ButtonPlace::LimitedColumn) continue;
            const bool champions = row.s_UiName == kChampionsEntry;
            if (champions && window) m_windowMark = WindowMark::Shown;
            if (champions ? !window : !isBuilt(row) || !isUnlocked(row)) continue;
            Widget& entry = addButton(column, fmt::format("res/icon/UIActivity/{}.png", row.s_Icon), row.s_Name);
            entry.setName(row.s_Icon);
            entry.setPosition({0, y});
            y += entry.size().height;
            Widget& button = entry.get<Widget>("Button_activity");
            addTouchEventListenerWithType(button, [&row] { enterDoor(row); });
            if (auto dot = redDotOf(row)) addReddot(button, std::move(*dot));
        }
        showReddot();
    }

    const std::vector<BarButton>& topButtons() const { return m_top; }
    const std::vector<BarButton>& rightButtons() const { return m_right; }

private:
    enum class WindowMark { NotSeen, Shown, Closed };

    Widget& addButton(Node& holder, const std::string& picture, std::string_view name) {
        Widget& cell = clone(widget("Panel_activity"));
        cell.setVisible(true);
        holder.addChild(cell);
        cell.get<Button>("Button_activity").setPictures(picture, picture);
        cell.get<Label>("Text_name").setText(name);
        cell.get<Label>("Text_time").setText("");
        return cell;
    }

    Widget& addActivityButton(Node& holder, const BarButton& button, size_t position) {
        const auto row = rowOf(button);
        const ActivityRecord* record = button.gmid ? ActivityCache::record(*button.gmid) : nullptr;
        Widget& cell = addButton(holder, buttonPicture(row ? row->Buttonid : 0),
                                 record ? record->name()
                                 : row  ? row->s_Name
                                        : std::string_view());
        cell.setName(fmt::format("Panel_activity_{}", position));
        Widget& tap = cell.get<Widget>("Button_activity");
        addTouchEventListenerWithType(tap, [button] { btnEventsTouch(button); });
        if (button.gmid) {
            addReddot(tap, {.predicate = [gmid = *button.gmid](
                                             const RedDotQuery& query) { return reddotEachActRewards(gmid, query); },
                            .offset = kDotOffset});
        } else {
            addReddot(tap,
                      {.predicate = [slot = button.slot](
                                        const RedDotQuery& query) { return reddotEachActRewardsOfSlot(slot, query); },
                       .offset = kDotOffset});
        }
        return cell;
    }

    void drawTop() {
        if (m_scrolls) return drawScrollingTop();
        Node& grid = widget("Panel_top");
        grid.removeAllChildren();
        placeTop(grid, grid.size().height, widget("Panel_activity").size().height);
    }

    /// The whole grid scrolls behind its window, which first shows its right end, where the first buttons stand; a
    /// later drawing keeps the place that the player has scrolled to.
    void drawScrollingTop() {
        auto& view = widget<ScrollView>("ScrollView_top");
        Node& grid = view.content();
        const bool first = grid.children().empty() && !m_topDrawn;
        grid.removeAllChildren();
        const Size cell = widget("Panel_activity").size();
        const int rows = m_top.empty() ? 1 : topGridPlace(static_cast<int>(m_top.size())).row;
        const float height =
            std::max(view.size().height, static_cast<float>(rows) * kShortRowPitch + cell.height - kShortRowPitch);
        view.setDirection(rows > 2 ? ScrollDirection::Both : ScrollDirection::Horizontal);
        // Only the columns that hold buttons scroll, and those that fit the window stand at its right end.
        const ColumnSpan span = usedColumns(m_top.size());
        const float used = cell.width * static_cast<float>(span.last - span.first + 1);
        const float width = std::max(used, view.size().width);
        view.setContentSize({width, height});
        placeTop(grid, height, kShortRowPitch, width - used - cell.width * static_cast<float>(span.first - 1));
        if (first && !m_top.empty()) view.scrollToOffset({view.scrollRange().x, 0});
        m_topDrawn = m_topDrawn || !m_top.empty();
        showMoreMarks();
    }

    /// At rest the window shows whole columns.
    void snapToColumn() {
        auto& view = widget<ScrollView>("ScrollView_top");
        const float width = widget("Panel_activity").size().width;
        const Vec2 offset = view.offset();
        const float column = std::round(offset.x / width) * width;
        if (std::abs(column - offset.x) > 0.5f) view.scrollToOffset({column, offset.y}, kSnapSeconds);
    }

    void showMoreMarks() {
        auto& view = widget<ScrollView>("ScrollView_top");
        const float scrolled = view.offset().x;
        widget("Image_more_left").setVisible(scrolled > 1);
        widget("Image_more_right").setVisible(scrolled < view.scrollRange().x - 1);
    }

    /// `shift` moves the whole grid along x.
    void placeTop(Node& grid, float height, float rowPitch, float shift = 0) {
        const float width = widget("Panel_activity").size().width;
        for (size_t position = 1; position <= m_top.size(); ++position) {
            const GridPlace place = topGridPlace(static_cast<int>(position));
            Widget& button = addActivityButton(grid, m_top[position - 1], position);
            button.setPosition({shift + static_cast<float>(place.column - 1) * width,
                                height - static_cast<float>(place.row - 1) * rowPitch - button.size().height});
        }
    }

    void drawRight() {
        Node& column = widget("Panel_buttons");
        column.removeAllChildren();
        const float height = widget("Panel_activity").size().height;
        for (size_t position = 1; position <= m_right.size(); ++position) {
            Widget& button = addActivityButton(column, m_right[position - 1], position);
            button.setPosition({0, column.size().height - static_cast<float>(position + 1) * height});
        }
        const bool any = !m_right.empty();
        widget("Button_zoom").setVisible(any);
        Node& frame = widget("Image_frame");
        frame.setVisible(any);
        frame.setSize({frame.size().width, static_cast<float>(m_right.size()) * height + 50});
    }

    /// Turns the arrow: the column itself stays as it is.
    void zoomChargeArea() {
        Node& arrow = widget("Image_arrow");
        arrow.setScale({arrow.scale().x, -arrow.scale().y});
    }

    std::vector<BarButton> m_top;
    std::vector<BarButton> m_right;
    WindowMark m_windowMark = WindowMark::NotSeen;
    /// The screen is too short for the grid's five columns.
    bool m_scrolls = false;
    bool m_topDrawn = false;
};

const RegisterScreen<UICityActivity> registration;

}  // namespace
}  // namespace tarn
