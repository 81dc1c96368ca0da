// Seal items on an artifact: each adds the item's bonus once more, up to what the artifact's level allows.
#include <algorithm>

#include "base/Format.h"
#include "cache/ItemCache.h"
#include "data/LocalData.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/ArtifactTables.h"
#include "data/tables/AttributeTable.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "items/magic/ArtifactCache.h"
#include "proto/artifact.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/Wiring.h"
#include "screens/routes/items.h"
#include "widgets/ItemTips.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// Lets the player choose how many seal items to spend on an owned artifact and sends that number.
// onInit() fixes the cap from the artifact's level, setQuantity() keeps the chosen number and its
// label in step, and use() sends the request. The count already sealed and the stock are read from
// the caches at every call, so drawSeals() after a reply shows the new state without keeping a
// copy of its own.
constexpr TextId kUsed{574};
constexpr TextId kSealed{578};
constexpr TextId kUsedOfCap{1264};
constexpr TextId kUse{9697};
constexpr TextId kMost{9698};
constexpr int kSealItem = 1024;
constexpr std::string_view kCapReached = "已达当前等级最大使用量";

class UIMagicSeal final : public Screen<route::UIMagicSeal> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        const ArtifactRecord* artifact = ArtifactCache::find(args().artifactId);
        if (!artifact) fail("artifact {} is not owned", args().artifactId);
        const auto level = LocalData::getArtifactData(artifact->configid, artifact->lv);
        if (!level) fail("artifact {} has no level {}", artifact->configid, artifact->lv);
        m_cap = level->MaxSealNumber;  // a seal does not change the level
        // The item's id doubles as its key in the stock count, the bonus table and the shortage
        // tip.
        showItem(widget("Panel_item"), {kSealItem});
        addTouchEventListenerWithType("Button_minus", [this] { setQuantity(std::max(m_quantity - 1, 0)); });
        // The smallest of three limits wins: at quantity 3 with 10 in stock and room for 4, one
        // tap gives 4 and further taps leave it there.
        addTouchEventListenerWithType("Button_plus", [this] {
            setQuantity(std::min({m_quantity + 1, owned(), room()}));
        });
        addTouchEventListenerWithType("Button_max", [this] { setQuantity(std::min(owned(), room())); },
                                      {.text = kMost});
        addTouchEventListenerWithType("Button_use", [this] { use(); }, {.text = kUse});
        // Opens with the largest usable number already chosen, which is 0 if there is no stock or
        // no room.
        setQuantity(std::min(owned(), room()));
        drawSeals();
    }

    int sealcount() const {
        const ArtifactRecord* artifact = ArtifactCache::find(args().artifactId);
        // An artifact no longer in the cache counts as having no seals, so a late redraw has
        // something to show.
        return artifact ? artifact->sealcount : 0;
    }
    // The stock is a 64-bit count; it is capped before the cast, as a larger value would not fit
    // an int.
    int owned() const { return static_cast<int>(std::min<int64_t>(ItemCache::getItemCount(kSealItem), INT32_MAX)); }
    // Never negative: a cap of 10 with 12 already sealed gives 0.
    int room() const { return std::max(m_cap - sealcount(), 0); }

    void setQuantity(int quantity) {
        m_quantity = quantity;
        widget<Label>("Text_num").setText(quantity);
    }

    /// The used line, the bonus so far, and the quantity buttons, which stay grey once greyed.
    void drawSeals() {
        widget<Label>("Text_used")
            .setText(
                fmt::format("{}{}", g_getStrById(kUsed), formatText(g_getStrById(kUsedOfCap), sealcount(), m_cap)));
        auto& list = widget<ListView>("ListView_att");
        list.removeAllItems();
        const auto seal = g_tab<TAB_Item>(kSealItem);
        // Without an item row the loop runs over an empty list and no bonus lines appear.
        for (const AttributeValue& bonus : seal ? seal->u_AttributeID : List<AttributeValue>{}) {
            Node& line = list.addClone(widget("Panel_att"));
            line.get<Image>("Image_att").setPicture(attributeIconPath(bonus.id));
            const auto row = g_tab<TAB_Attribute>(bonus.id);
            const double total = static_cast<double>(bonus.value) * sealcount();
            // Percentages are stored in hundredths: a bonus of 50 with 3 seals totals 150 and
            // reads \"+1.5%\".
            const std::string value = row && row->Percent == AttributeDisplay::Percentage
                                          ? fmt::format("+{}%", total / 100)
                                          : fmt::format("+{}", total);
            line.get<Label>("Text_att").setText(fmt::format("{}:{}", attributeName(bonus.id), value));
        }
        // The use button keeps its look, since use() does its own checks.
        if (room() == 0 || owned() == 0) {
            for (const char* name : {"Button_minus", "Button_plus", "Button_max"}) g_gray(widget(name));
        }
    }

    void use() {
        // An empty stock is reported first, even if the cap is reached too. A quantity of 0 with
        // items in stock ends without a message.
        if (owned() < 1) return g_showItemNotEnough(kSealItem);
        if (m_quantity <= 0) return;
        if (sealcount() >= m_cap) return g_openTips(kCapReached);
        artifact::MSG_ARTIFACT_SEAL_REQ request;
        request.set_configid(static_cast<uint32_t>(args().artifactId));
        request.set_num(static_cast<uint32_t>(m_quantity));
        // Seal items: a second tap before the reply would spend them twice.
        sendOnce(request, [self = whileOpen(*this)](const artifact::MSG_ARTIFACT_SEAL_RESP& reply) {
            // The toast appears even if the popup has been closed meanwhile; only the redraw needs
            // the screen and so tests the handle.
            if (!succeeded(reply)) return;
            g_showTipsById(kSealed);
            if (self) self->drawSeals();
        });
    }

    int m_cap = 0;
    int m_quantity = 0;
};

const RegisterScreen<UIMagicSeal> registration;
}  // namespace
}  // namespace tarn
