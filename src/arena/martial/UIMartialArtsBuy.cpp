// How many automatic battles to fight at once: in the martial arena up to the attempts held, in the chaos realm's race
// of the day up to its free and bought challenges. The quantity is stepped or typed; the server fights and rewards.
#include <algorithm>

#include "arena/martial/MartialCounts.h"
#include "arena/model/ZoneCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Label.h"
#include "proto/chaos.pb.h"
#include "proto/zone.pb.h"
#include "screens/InputFields.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/ladder.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {

constexpr TextId kFewest{6924};
constexpr TextId kMost{6925};
constexpr TextId kStart{6926};

class UIMartialArtsBuy final : public Screen<route::UIMartialArtsBuy> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_reduce", [this] { setQuantity(std::max<int64_t>(m_quantity - 1, 1)); });
        addTouchEventListenerWithType("Button_add", [this] { setQuantity(std::min(m_quantity + 1, limit())); });
        addTouchEventListenerWithType("Button_min", [this] { setQuantity(1); }, {.text = kFewest});
        addTouchEventListenerWithType("Button_max", [this] { setQuantity(limit()); }, {.text = kMost});
        addTouchEventListenerWithType("Button_Sure", [this] { confirm(); }, {.text = kStart});
        // The typed entry is held to the limit as it stood when the dialog opened.
        m_openingLimit = limit();
        g_replaceInputFiled(widget<EditBox>("TextField_number")).setEditHandler([this](EditEvent event) {
            if (event == EditEvent::Began) widget("Text_number").setVisible(false);
            if (event == EditEvent::Ended) typed();
        });
        setQuantity(1);
    }

    bool isChaos() const { return args().chaosRace.has_value(); }

    int64_t limit() const {
        if (isChaos()) return g_player.chaos_free_count + g_player.chaos_buy_count;
        return ZoneCache::current().count;
    }

    void typed() {
        auto& field = widget<EditBox>("TextField_number");
        widget("Text_number").setVisible(true);
        const TypedBattles entry = typedBattles(field.text(), m_openingLimit);
        field.setText("");
        if (entry.toast) g_showTipsById(*entry.toast);
        setQuantity(entry.quantity.value_or(m_quantity));
    }

    void setQuantity(int64_t quantity) {
        m_quantity = quantity;
        widget<Label>("Text_number").setText(m_quantity);
        const bool atLeast = m_quantity <= 1;
        const bool atMost = m_quantity >= limit();
        for (const auto& [name, grey] : {std::pair{"Button_reduce", atLeast}, std::pair{"Button_min", atLeast},
                                         std::pair{"Button_add", atMost}, std::pair{"Button_max", atMost}}) {
            grey ? g_gray(widget(name)) : g_disGray(widget(name));
        }
    }

    void confirm() {
        // Sent as it stands, even past attempts spent elsewhere since the dialog opened, or 0 from an empty entry: the
        // server decides how many it fights.
        const auto battles = static_cast<uint32_t>(m_quantity);
        if (isChaos()) {
            chaos::MSG_CHAOS_AUTO_REQ request;
            request.set_race(*args().chaosRace);
            request.set_num(battles);
            // The chaos realm shows what they gave and counts what is left.
            return sendOnce(request, [self = whileOpen(*this)](const chaos::MSG_CHAOS_AUTO_RESP& reply) {
                if (self && succeeded(reply)) self->close();
            });
        }
        zone::MSG_ZONE_ARENA_AUTO_REQ request;
        request.set_num(battles);
        // The battles sent are the ones spent, whatever the dialog shows by the time the reply comes, or if it has
        // closed.
        sendOnce(request, [self = whileOpen(*this), battles](const zone::MSG_ZONE_ARENA_AUTO_RESP& reply) {
            if (!succeeded(reply)) return;
            ZoneCache::noteAutomaticBattles(battles);
            g_award(reply.award());
            if (self) self->close();
        });
    }

    int64_t m_quantity = 1;
    int64_t m_openingLimit = 0;
};

const RegisterScreen<UIMartialArtsBuy> registration;

}  // namespace
}  // namespace tarn
