// Buys ladder attempts: a slider chooses how many of those still to be bought today, at a price shown per attempt.
#include <algorithm>
#include <cmath>

#include "arena/martial/MartialCounts.h"
#include "arena/model/ZoneCache.h"
#include "base/Format.h"
#include "data/Texts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "proto/zone.pb.h"
#include "runtime/AudioUtils.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/ladder.h"

namespace tarn {
namespace {

// The buttons and the slider all end in setQuantity, which keeps the chosen number and redraws the
// total, the knob, the bar and the greyed buttons from it. m_purchasable is taken once at opening
// and is the full length of the slider, while held() reads the cache at each call. Buying sends
// the chosen number, and a successful reply books it in ZoneCache.
constexpr TextId kPurchasable{1154};
constexpr TextId kMost{6925};
constexpr TextId kBuy{6927};

class UIMartialArtsSure final : public Screen<route::UIMartialArtsSure> {
    void onInit() override {
        createNode();
        for (const char* name : {"Panel_touch", "Button_close"})
            addTouchEventListenerWithType(name, [this] { close(); });
        addTouchEventListenerWithType("Button_minus", [this] { setQuantity(m_quantity - 1); });
        addTouchEventListenerWithType("Button_add", [this] { setQuantity(std::min(m_quantity + 1, held())); });
        addTouchEventListenerWithType("Button_max", [this] { setQuantity(held()); }, {.text = kMost});
        addTouchEventListenerWithType("Button_sure", [this] { buy(); }, {.text = kBuy});
        widget<Widget>("Button_slippage").setTouchHandler([this](TouchPhase phase, const Touch& touch) {
            drag(phase, touch);
        });
        m_purchasable = held();
        widget<Label>("Text_residuals").setText(formatText(g_getStrById(kPurchasable), m_purchasable));
        // Starts at one attempt, or at 0 when none are left to buy.
        setQuantity(std::min<int64_t>(m_purchasable, 1));
    }

    static int64_t held() { return ZoneCache::current().buyCount; }

    // Bounds the number from below alone, so that one less than 0 stays 0; the upper bound is the
    // caller's part, as Button_add does with held().
    void setQuantity(int64_t quantity) {
        m_quantity = std::max<int64_t>(quantity, 0);
        widget<Label>("Text_coin_num").setText(m_quantity);
        widget<Label>("Text_totle_num").setText(m_quantity * kAttemptPrice);
        const Widget& track = widget("Panel_slippage");
        // The knob and the bar follow the share chosen: 1 of 4 on a track 250 wide gives 0.25, so
        // the knob stands at 62 after rounding down and the bar at 25 percent. With nothing to buy
        // the share is 0, which avoids dividing by zero.
        const double share =
            m_purchasable > 0 ? static_cast<double>(m_quantity) / static_cast<double>(m_purchasable) : 0;
        widget("Button_slippage").setPositionX(static_cast<float>(std::floor(share * track.size().width)));
        widget<ProgressBar>("LoadingBar_slippage").setPercent(static_cast<float>(share * 100));
        const bool fewest = m_quantity <= 1;
        const bool most = m_quantity >= m_purchasable;
        fewest ? g_gray(widget("Button_minus")) : g_disGray(widget("Button_minus"));
        for (const char* name : {"Button_add", "Button_max"}) most ? g_gray(widget(name)) : g_disGray(widget(name));
    }

    void drag(TouchPhase phase, const Touch& touch) {
        if (phase == TouchPhase::Began) return AudioUtils::playButtonEffect();
        // Touch phases other than Began and Moved change nothing, and with nothing to buy there is
        // no range to drag over.
        if (phase != TouchPhase::Moved || m_purchasable <= 0) return;
        Widget& track = widget("Panel_slippage");
        // The touch is first brought into the track's own coordinates, then turned into a whole
        // number of attempts. setQuantity places the knob by that number, so it moves in steps
        // rather than under the finger.
        setQuantity(attemptsAtOffset(track.toLocal(touch.location).x, track.size().width, m_purchasable));
    }

    void buy() {
        zone::MSG_ZONE_ARENA_BUY_REQ request;
        // Copied before sending, as the slider can still move m_quantity while the reply is
        // awaited.
        const auto attempts = static_cast<uint32_t>(m_quantity);
        request.set_num(attempts);
        // Diamonds: a second tap before the reply would pay twice. The attempts bought are those sent.
        sendOnce(request, [self = whileOpen(*this), attempts](const zone::MSG_ZONE_ARENA_BUY_RESP& reply) {
            if (!succeeded(reply)) return;
            // Booked even if the screen has closed meanwhile, because the purchase stands either
            // way; just the closing needs the screen to be there.
            ZoneCache::noteBought(attempts);
            if (self) self->close();
        });
    }

    int64_t m_purchasable = 0;
    int64_t m_quantity = 0;
};

const RegisterScreen<UIMartialArtsSure> registration;

}  // namespace
}  // namespace tarn
