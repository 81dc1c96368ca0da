/*
 * Builds its buttons from TAB_Gm when the panel opens. A press on one leads to grant, which sends
 * one request for each item of the pack, while the answer to the reload request comes back through
 * onMessage as a toast.
 */
#include "devtools/UIDebug.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/Texts.h"
#include "data/tables/ItemTables.h"
#include "net/NetWorkManager.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"

namespace tarn {
namespace {
constexpr TextId kReloaded{7901};
constexpr TextId kNotReloaded{7902};
constexpr int kPressesForReload = 10;
}  // namespace

bool UIDebug::countPress() {
    // Nine presses return false; the tenth resets the count and returns true, so the next round
    // again takes ten.
    if (++m_presses < kPressesForReload) return false;
    m_presses = 0;
    return true;
}

void UIDebug::onInit() {
    std::vector<std::string> packs;
    for (const TAB_Gm& pack : g_tabSrc<TAB_Gm>()) packs.push_back(std::to_string(pack.id));
    // The layout receives the pack ids as text, such as "1, 2, 3", and must be built before the
    // widgets below are looked up by name.
    createNode({{"packs", fmt::format("{}", fmt::join(packs, ", "))}});
    addTouchEventListenerWithType("Panel_touch", [this] { close(); });
    addTouchEventListenerWithType("Button_close", [this] { close(); });
    for (const TAB_Gm& pack : g_tabSrc<TAB_Gm>()) {
        Widget& button = widget(fmt::format("Button_pack{}", pack.id));
        addTouchEventListenerWithType(button, [this, id = pack.id] { grant(id); });
        setCaption(button, pack.s_Des);
    }
}

void UIDebug::grant(int pack) {
    // Requests without a reply: what they grant comes back as the bag's and the roster's pushes.
    for (const ItemCount& item : g_tab<TAB_Gm>(pack)->u_Item) {
        item::MSG_ITEM_DEBUG_REQ request;
        request.set_configid(static_cast<uint32_t>(item.id));
        // The table's count is wider than the field. A negative count is sent as 0, and 5000000000
        // as 4294967295 instead of wrapping to 705032704.
        request.set_count(static_cast<uint32_t>(std::clamp<int64_t>(item.count, 0, UINT32_MAX)));
        NetWorkManager::sendMsg(request);
    }
}

void UIDebug::onMessage(const Inbound& message) {
    if (const auto* reload = message.as<player::MSG_PLAYER_DEBUG_JSON_RESP>())
        g_showTipsById(reload->returncode() == 0 ? kReloaded : kNotReloaded);
}

const RegisterScreen<UIDebug> registration;

}  // namespace tarn
