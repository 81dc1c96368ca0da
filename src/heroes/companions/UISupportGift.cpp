// Seals for a companion: each one given adds her seal item's attributes once more, up to what her level allows; the
// player picks how many with a slider or the three buttons, and gives them in one request.
#include "base/Format.h"
#include "cache/HeartenCache.h"
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/Companions.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "heroes/companions/CompanionCells.h"
#include "proto/hearten.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/heroes.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Keeps a chosen count, m_count, between 0 and m_max. drawPage works out m_max from her standing
// and the seals in the bag, then resets the choice; the buttons go through setCount and the knob
// through slide, and both end in drawCount. give sends the choice, and the change that comes back
// through the caches draws the page anew while celebrate tells the gain.
constexpr TextId kSealsHeld{1452};
constexpr TextId kCapped{1733};
constexpr TextId kGiven{1758};
constexpr TextId kChooseCount{1760};

class UISupportGift final : public Screen<route::UISupportGift> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_onekey", [this] { give(); }, {.text = TextId{2683}});
        // The buttons may ask for a count out of range, as setCount clamps it.
        addTouchEventListenerWithType("Button_minus", [this] { setCount(m_count - 1); });
        addTouchEventListenerWithType("Button_add", [this] { setCount(m_count + 1); });
        addTouchEventListenerWithType("Button_max", [this] { setCount(m_max); }, {.text = TextId{2699}});
        widget("Button_slippage").setTouchHandler([this](TouchPhase phase, const Touch& touch) {
            slide(phase, touch);
        });
        keep(HeartenCache::current().companionUpdated.connect(
            [this](const hearten::Hearten* before, const hearten::Hearten& now) { celebrate(before, now); }));
        redrawOn<HeartenCache, ItemCache>(&UISupportGift::drawPage);
    }

    // Relies on a table row for the companion that the page was opened with.
    int sealItem() const { return g_tab<TAB_Hearten>(args().heartenid)->HolySeal; }
    // A level without a row gives her present count as the cap, which leaves no room for more.
    int capOfLevel(const CompanionStanding& shown) const {
        const auto level = companionLevelRow(shown.configid, shown.lv);
        return level ? level->MaxSealNumber : shown.sealcount;
    }

    void drawPage() {
        const CompanionStanding shown = shownStanding(args());
        showItem(widget("Panel_gift"), {.configid = sealItem()});
        // Finished is measured against a fully raised companion, not against this level's cap. At
        // the level's cap alone the give button stays, and give answers that a higher count is not
        // allowed yet.
        const bool finished = args().look || shown.sealcount >= fullyRaisedCompanion(args().heartenid).sealcount;
        widget("Text_max").setVisible(finished);
        widget("Button_onekey").setVisible(!finished);
        widget<Label>("Text_awarded").setText(formatText(g_getStrById(kSealsHeld), shown.sealcount, capOfLevel(shown)));
        AttributeTotals totals;
        // The item's attributes times the seals given: 12 a seal makes 36 with three.
        addAttributes(totals, g_tab<TAB_Item>(sealItem())->u_AttributeID, shown.sealcount);
        fillAttributeCells(widget<ListView>("ListView_att"), widget("Panel_model").get<Widget>("Panel_attribute"),
                           std::move(totals), 2);
        m_finished = finished;
        // Room left under the cap or seals in the bag, whichever is less: a cap of 10 with 7 given
        // and 5 in the bag allows 3. The outer maximum keeps it from going negative when she holds
        // more than the cap.
        m_max = std::max<int64_t>(
            0, std::min<int64_t>(capOfLevel(shown) - shown.sealcount, ItemCache::getItemCount(sealItem())));
        // With nothing to choose the knob rests at the left and takes no touch.
        widget("Button_slippage").setTouchEnabled(m_max > 0);
        // Comes last because drawing the count reads m_finished and m_max. Any redraw by the
        // caches puts the choice back to 1, or to 0 when none can be given.
        setCount(std::min<int64_t>(1, m_max));
    }

    void setCount(int64_t count) {
        m_count = std::clamp<int64_t>(count, 0, m_max);
        Widget& track = widget("Panel_slippage");
        // On a track 200 wide, 1 of 4 puts the knob at 50. The check on m_max avoids a division by
        // zero.
        widget("Button_slippage")
            .setPosition({m_max > 0 ? track.size().width * m_count / m_max : 0, track.size().height / 2});
        drawCount();
    }

    // The knob follows the finger and does not snap to the steps; phases other than Moved just
    // redraw the count.
    void slide(TouchPhase phase, const Touch& touch) {
        Widget& track = widget("Panel_slippage");
        if (phase == TouchPhase::Moved && m_max > 0) {
            // The finger may leave the track, the knob may not.
            const float x = std::clamp(track.toLocal(touch.location).x, 0.f, track.size().width);
            widget("Button_slippage").setPosition({x, track.size().height / 2});
            // Rounds down: at 130 of 200 with a maximum of 4, 2.6 becomes 2, and the full 4 is
            // reached at the right end alone.
            m_count = static_cast<int64_t>(std::floor(x / track.size().width * m_max));
        }
        drawCount();
    }

    void drawCount() {
        widget<ProgressBar>("LoadingBar_slippage").setProgress(m_count, m_max);
        const bool frozen = m_finished;
        const auto grey = [this](const char* button, bool greyed) {
            greyed ? g_gray(widget(button)) : g_disGray(widget(button));
        };
        grey("Button_minus", frozen || m_count <= 0);
        grey("Button_add", frozen || m_count >= m_max);
        grey("Button_max", frozen || m_count >= m_max);
        showItem(widget("Panel_gift"), {.configid = sealItem()}).setCount(m_count, m_max);
    }

    // The order of the checks decides which message appears: the level's cap first, then an empty
    // choice, then a bag that holds fewer than chosen. Standing and bag are read afresh here.
    void give() {
        const CompanionStanding shown = shownStanding(args());
        if (shown.sealcount >= capOfLevel(shown)) return g_showTipsById(kCapped);
        const int64_t owned = ItemCache::getItemCount(sealItem());
        // An empty choice has two causes: no seal owned, which points to the item, or none picked,
        // which asks for a count.
        if (m_count == 0) return owned == 0 ? g_showItemNotEnough(sealItem()) : g_showTipsById(kChooseCount);
        if (owned < m_count) return g_showItemNotEnough(sealItem());
        hearten::MSG_HEARTEN_SEAL_REQ request;
        request.set_configid(static_cast<uint32_t>(shown.configid));
        request.set_num(static_cast<uint32_t>(m_count));
        // The handler holds nothing of the screen, so it does not depend on the page still being
        // open.
        sendOnce(request, [](const hearten::MSG_HEARTEN_SEAL_RESP& reply) {
            if (succeeded(reply)) g_showTipsById(kGiven);
        });
    }

    /// What the seals just given add: every update of the companion tells it, +0 each when its seals did not change.
    void celebrate(const hearten::Hearten* before, const hearten::Hearten& now) {
        // Updates of other companions are ignored, and without an earlier state there is nothing
        // to compare with.
        if (!before || static_cast<int>(now.configid()) != args().heartenid) return;
        AttributeTotals gains;
        // The difference in seals is the multiplier: from 7 to 10 tells the attributes of three.
        addAttributes(gains, g_tab<TAB_Item>(sealItem())->u_AttributeID, now.sealcount() - before->sealcount());
        g_openTips(gainsText(gains));
    }

    int64_t m_count = 0;
    int64_t m_max = 0;
    bool m_finished = false;
};

const RegisterScreen<UISupportGift> registration;

}  // namespace
}  // namespace tarn
