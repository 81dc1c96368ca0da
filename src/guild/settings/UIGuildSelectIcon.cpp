// The sixteen badges, four to a row. For the founding form a touch picks one; for the own guild it asks first, then
// sends the change and closes.
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ListView.h"
#include "guild/rules/GuildJoining.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/lists/StagedCells.h"
#include "screens/routes/guild.h"
#include "screens/routes/widgets.h"
#include "widgets/icons/IconPictures.h"

namespace tarn {
namespace {
constexpr TextId kSureChange{479};
constexpr size_t kBadges = 16;
constexpr size_t kColumns = 4;

class UIGuildSelectIcon final : public Screen<route::UIGuildSelectIcon> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        auto& list = widget<ListView>("ListView_revise_badge_hero");
        Widget& cell = widget("Image_icon_bg");
        // This widget of the layout serves as the model for the list's cells, so it is hidden to
        // keep it from showing as an extra badge.
        cell.setVisible(false);
        // The outer columns touch the list's edges.
        const float gap = (list.size().width - kColumns * cell.size().width) / (kColumns - 1);
        list.removeAllItems();
        g_createListViewItem(list, {.model = cell,
                                    .count = kBadges,
                                    .fill = [this](Widget& badge, size_t index) { drawBadge(badge, index); },
                                    .columns = kColumns,
                                    .gap = gap});
    }

    void drawBadge(Widget& badge, size_t index) {
        // Badges are numbered from 0, so the values run from 0 to 15, and the same number selects
        // the picture and goes into the request.
        const auto value = static_cast<uint32_t>(index);
        badge.get<Image>("Image_icon").setPicture(guildBadgePicture(value));
        addTouchEventListenerWithType(badge, [this, value] { pick(value); });
    }

    void pick(uint32_t badge) {
        // For an opener the choice is handed over by callback and nothing is sent from here. The
        // callback is optional, and it runs before close(), while this popup and its arguments are
        // still in place.
        if (args().mode == route::GuildIconArgs::Mode::ForOpener) {
            if (args().onPicked) args().onPicked(badge);
            return close();
        }
        // The question is a popup of its own and may be answered after this one has gone. The
        // badge is therefore captured by value and the request needs nothing from this screen;
        // self is checked just for the closing. Declining sends nothing and leaves the badges
        // open.
        g_openDlgWithName(route::UISureAgainCommon,
                          {.text = std::string(g_getStrById(kSureChange)), .onOk = [self = whileOpen(*this), badge] {
                               faction::MSG_FACTION_ICON_REQ request;
                               request.set_icon(badge);
                               NetWorkManager::sendMsg(request);
                               if (self) self->close();
                           }});
    }
};

const RegisterScreen<UIGuildSelectIcon> registration;
}  // namespace
}  // namespace tarn
