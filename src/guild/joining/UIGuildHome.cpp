// The way into guild life for a player without a guild: join one from the list, or found one.
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/Tunables.h"
#include "runtime/Config.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"

namespace tarn {
namespace {
constexpr TextId kFoundingNeedsVip{1903};
constexpr TextId kJoin{7303};
constexpr TextId kFound{7304};
/// The publisher whose players found a guild only past a VIP experience.
constexpr std::string_view kVipFoundingPublisher = "mirel";
/// VIP experience a unit of the toast's amount.
constexpr double kVipExpPerUnit = 300;

class UIGuildHome final : public Screen<route::UIGuildHome> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_join", [] { g_openDlgWithName(route::UIGuildList, {}); },
                                      {.text = kJoin});
        addTouchEventListenerWithType("Button_found", [] { found(); }, {.text = kFound});
    }

    static void found() {
        const int64_t needed = tunable(Tunable::GuildCreationVipExp);
        if (Config::current().FAXINGNAME == kVipFoundingPublisher && g_player.vipexp < needed) {
            const double amount =
                static_cast<double>(needed - tunable(Tunable::GuildCreationBaseVipExp)) / kVipExpPerUnit;
            return g_showTipsById(kFoundingNeedsVip, {amount});
        }
        g_openDlgWithName(route::UIGuildCreate, {});
    }
};

const RegisterScreen<UIGuildHome> registration;
}  // namespace
}  // namespace tarn
