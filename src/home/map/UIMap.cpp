// The chapter map: every area of the chapter line as a strip of pages, dragged page by page under the player's
// figure, with the area the player is in beneath it. It only shows; it sends nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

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

    void buildStrip() {
        const Node& pageModel = widget("Page_map");
        const Node& markerModel = widget("Panel_now");
        m_width = pageModel.size().width;
        const float border = widget("Panel_hero").position().x - m_width / 2;
        const int pages = static_cast<int>(m_strip.pages.size());
        auto& list = widget<ListView>("ListView_all");
        list.removeAllItems();
        list.setTouchEnabled(false);  // the strip moves as a whole, under the finger on Panel_move
        list.addItem(spacer(border));
        int currentPage = 1;
        for (int page = 1; page <= pages; ++page) {
            const MapPage& area = m_strip.pages[static_cast<size_t>(page - 1)];
            Widget& cell = clone(static_cast<const Widget&>(pageModel));
            cell.setVisible(true);
            Node& left = cell.get("Image_left");
            Node& right = cell.get("Image_right");
            left.setSize({m_width / 2, kLineHeight});
            right.setSize({m_width / 2, kLineHeight});
            left.setPositionX(0);
            right.setPositionX(m_width);
            left.setVisible(page != 1);
            right.setVisible(page != pages);

            Widget& marker = clone(static_cast<const Widget&>(markerModel));
            marker.setVisible(true);
            marker.get<Label>("Text_name_show").setText(area.name);
            marker.get<Image>("Image_stop").setPicture(regionPicture(kStopPicture, area.chapter));
            marker.get("Image_131").setVisible(false);
            const bool here = std::pair{area.chapter, area.stage} == m_current;
            marker.get("Image_nomel").setVisible(here);
            marker.get("Image_light").setVisible(here);
            if (here) currentPage = page;
            Node& ground = cell.get("Panel_pageMap");
            ground.addChild(marker);
            marker.setAnchor({0.5f, 0});
            marker.setPosition({ground.size().width / 2, 0});
            list.addItem(cell);
        }
        list.addItem(spacer(border));

        m_pages = pages;
        m_move = &widget("Panel_move");
        const Size size{static_cast<float>(pages) * m_width + 2 * border, kStripHeight};
        m_move->setSize(size);
        list.setSize(size);
        moveStrip(-m_width * static_cast<float>(currentPage - 1));
    }

    /// The backdrop is the ground of the region whose area is nearest the figure.
    void moveStrip(float x) {
        m_move->setPositionX(x);
        int chapter = 1;  // the layout names no ground, since the region's replaces it at once
        if (!m_strip.pages.empty() && m_width > 0) {
            const int page = std::clamp(static_cast<int>(std::lround(-x / m_width)), 0, m_pages - 1);
            chapter = m_strip.pages[static_cast<size_t>(page)].chapter;
        }
        if (chapter == m_groundChapter) return;
        m_groundChapter = chapter;
        widget<Image>("Image_ground").setPicture(regionPicture(kGroundPicture, chapter));
    }

    Widget& spacer(float width) const {
        Widget& space = clone(widget("Panel_no"));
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
    StripDrag m_drag;
    float m_width = 0;
    int m_pages = 0;
    int m_groundChapter = 0;
};

const RegisterScreen<UIMap> registration;
}  // namespace
}  // namespace tarn
