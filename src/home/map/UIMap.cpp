// The chapter map: every area of the chapter line as a strip of pages, dragged page by page under the player's
// figure, with the area the player is in beneath it. It only shows; it sends nothing.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/CampaignTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "home/map/rules/MapStrip.h"
#include "platform/FileSystem.h"
#include "screens/Screen.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/guide.h"
#include "screens/routes/home.h"

namespace tarn {
namespace {
constexpr TextId kMapTitle{4600};
constexpr int kTitlePanels = 20;
constexpr float kFigureScale = 0.3f;
constexpr float kLineHeight = 11;
constexpr float kSpacerHeight = 200;
constexpr float kStripHeight = 300;
constexpr std::string_view kGroundPicture = "res/ui/map/map_ground_{}.jpg";
constexpr std::string_view kStopPicture = "res/ui/map/stop_{}.png";
constexpr std::string_view kAreaStopPicture = "res/ui/map/stop_{}_{}.png";

/// A region's picture; a chapter that the bundle has none for takes the first region's.
std::string regionPicture(std::string_view pattern, int chapter) {
    const std::string own = fmt::format(fmt::runtime(pattern), chapter);
    return FileSystem::current().exists(own) ? own : fmt::format(fmt::runtime(pattern), 1);
}

class UIMap final : public Screen<route::UIMap> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        widget<Label>("Text_map_title").setText(g_getStrById(kMapTitle));
        m_strip = buildMapStrip(g_tabSrc<TAB_Level>());
        const auto here = g_tab<TAB_Level>(g_player.levelid);
        if (here) m_current = {here->ChapterId, here->StageId};
        drawChapterTitles();
        drawFigure();
        if (args().needGuide) g_openDlgWithName(route::UIGuide, {.mapGuide = true}, Layer::_tips);
        buildStrip();
        m_move->setTouchHandler([this](TouchPhase phase, const Touch& touch) { drag(phase, touch); });
    }

    void drawChapterTitles() {
        int chapter = 0;
        for (const TAB_Chapter& row : g_tabSrc<TAB_Chapter>()) {
            if (++chapter > kTitlePanels) break;
            const Handle<Node> panel = root().find(fmt::format("Panel_maps_now_{}", chapter));
            if (!panel) continue;
            panel->get<Label>("Text_map_name").setText(row.s_Name);
            panel->get("Image_maptitle_now").setVisible(chapter == m_current.first);
        }
    }

    /// The player's figure; a figure that the bundle lacks leaves the place bare.
    void drawFigure() {
        if (!FileSystem::current().exists(fmt::format("res/sanim/sanim_{}.skel", g_player.modelid))) return;
        Node& holder = widget("Panel_hero");
        GameEffect& figure = GameEffect::createEffect(
            EffectKind::sanim, g_player.modelid, {.animation = "holdon", .loop = Loop::Forever, .isRemove = false});
        figure.setScale(kFigureScale);
        holder.addChild(figure);
        figure.setPosition({holder.size().width / 2, 0});
    }

    /// The strip holds a slot for every area of the chapter line; an area's page is made once it comes near the
    /// strip's window, so that opening the map makes a few pages rather than the whole line.
    void buildStrip() {
        // Taken before any is cloned: a clone takes its model's name, and a search by name would find it first.
        m_pageModel = widget("Page_map");
        m_markerModel = widget("Panel_now");
        m_spacerModel = widget("Panel_no");
        const Node& pageModel = *m_pageModel;
        m_width = pageModel.size().width;
        const float border = widget("Panel_hero").position().x - m_width / 2;
        const int pages = static_cast<int>(m_strip.pages.size());
        auto& list = widget<ListView>("ListView_all");
        list.removeAllItems();
        list.setTouchEnabled(false);  // the strip moves as a whole, under the finger on Panel_move
        list.addItem(spacer(border));
        m_slots.clear();
        m_stops.clear();
        int currentPage = 1;
        for (int page = 1; page <= pages; ++page) {
            const MapPage& area = m_strip.pages[static_cast<size_t>(page - 1)];
            if (std::pair{area.chapter, area.stage} == m_current) currentPage = page;
            Widget& slot = clone<Widget>(*m_spacerModel);
            slot.setVisible(true);
            slot.setSize(pageModel.size());
            list.addItem(slot);
            m_slots.push_back({Handle<Node>(slot), false});
        }
        list.addItem(spacer(border));

        m_pages = pages;
        m_border = border;
        m_move = &widget("Panel_move");
        const Size size{static_cast<float>(pages) * m_width + 2 * border, kStripHeight};
        m_move->setSize(size);
        list.setSize(size);
        moveStrip(-m_width * static_cast<float>(currentPage - 1));
    }

    /// An area's page: the road to its neighbours, and its marker on its region's stop.
    void buildPage(Node& slot, int page) {
        const MapPage& area = m_strip.pages[static_cast<size_t>(page - 1)];
        Widget& cell = clone<Widget>(*m_pageModel);
        cell.setVisible(true);
        Node& left = cell.get("Image_left");
        Node& right = cell.get("Image_right");
        left.setSize({m_width / 2, kLineHeight});
        right.setSize({m_width / 2, kLineHeight});
        left.setPositionX(0);
        right.setPositionX(m_width);
        left.setVisible(page != 1);
        right.setVisible(page != m_pages);

        Widget& marker = clone<Widget>(*m_markerModel);
        marker.setVisible(true);
        marker.get<Label>("Text_name_show").setText(area.name);
        // An area's stop is the picture of its kind of place; one that has none takes its region's.
        auto [stop, fresh] = m_stops.try_emplace({area.chapter, area.stage});
        if (fresh) {
            const std::string own = fmt::format(kAreaStopPicture, area.chapter, area.stage);
            stop->second = FileSystem::current().exists(own) ? own : regionPicture(kStopPicture, area.chapter);
        }
        marker.get<Image>("Image_stop").setPicture(stop->second);
        marker.get("Image_131").setVisible(false);
        const bool here = std::pair{area.chapter, area.stage} == m_current;
        marker.get("Image_nomel").setVisible(here);
        marker.get("Image_light").setVisible(here);
        Node& ground = cell.get("Panel_pageMap");
        ground.addChild(marker);
        marker.setAnchor({0.5f, 0});
        marker.setPosition({ground.size().width / 2, 0});
        slot.addChild(cell);
        cell.setPosition({0, 0});
    }

    /// The backdrop is the ground of the region whose area is nearest the figure.
    void moveStrip(float x) {
        m_move->setPositionX(x);
        showPagesInView();
        int chapter = 1;  // the layout names no ground, since the region's replaces it at once
        if (!m_strip.pages.empty() && m_width > 0) {
            const int page = std::clamp(static_cast<int>(std::lround(-x / m_width)), 0, m_pages - 1);
            chapter = m_strip.pages[static_cast<size_t>(page)].chapter;
        }
        if (chapter == m_groundChapter) return;
        m_groundChapter = chapter;
        widget<Image>("Image_ground").setPicture(regionPicture(kGroundPicture, chapter));
    }

    /// Only the pages within the strip's window and one more at each side are made and drawn: the strip is as long
    /// as the whole chapter line.
    void showPagesInView() {
        if (m_width <= 0 || m_slots.empty()) return;
        const float left = -m_move->position().x - m_border;
        const float right = left + m_move->parent()->size().width;
        const int first = static_cast<int>(std::floor(left / m_width)) - 1;
        const int last = static_cast<int>(std::floor(right / m_width)) + 1;
        for (int page = 0; page < static_cast<int>(m_slots.size()); ++page) {
            Slot& slot = m_slots[static_cast<size_t>(page)];
            if (!slot.node) continue;
            const bool near = page >= first && page <= last;
            if (near && !slot.built) {
                buildPage(*slot.node, page + 1);
                slot.built = true;
            }
            slot.node->setVisible(near);
        }
    }

    Widget& spacer(float width) const {
        Widget& space = clone<Widget>(*m_spacerModel);
        space.setVisible(true);
        space.setSize({width, kSpacerHeight});
        return space;
    }

    void drag(TouchPhase phase, const Touch& touch) {
        switch (phase) {
            case TouchPhase::Began: m_drag.began(touch.location.x); break;
            case TouchPhase::Moved:
                if (const auto dx = m_drag.moved(touch.location.x)) moveStrip(m_move->position().x + *dx);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled: moveStrip(snapStrip(m_move->position().x, m_width, m_pages)); break;
        }
    }

    MapStrip m_strip;
    std::pair<int, int> m_current{0, 0};  ///< chapter and area of the stage reached
    Widget* m_move = nullptr;
    struct Slot {
        Handle<Node> node;  ///< an item of the list, which holds the area's page once it is made
        bool built = false;
    };
    std::vector<Slot> m_slots;
    Handle<Widget> m_pageModel, m_markerModel, m_spacerModel;
    std::map<std::pair<int, int>, std::string> m_stops;  ///< each area's stop picture, by chapter and stage
    StripDrag m_drag;
    float m_width = 0;
    float m_border = 0;
    int m_pages = 0;
    int m_groundChapter = 0;
};

const RegisterScreen<UIMap> registration;
}  // namespace
}  // namespace tarn
