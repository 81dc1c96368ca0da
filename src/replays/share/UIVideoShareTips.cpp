// The share picker: posts one hero, battle or achievement text to the world, cross-server or guild chat, each channel
// under its own wait kept on the device. It stays open for the other channels until the player's own chat line comes
// back; a battle of the hub is then counted as shared.
#include <algorithm>
#include <array>

#include "base/Clock.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "net/NetWorkManager.h"
#include "proto/chat.pb.h"
#include "proto/warreport.pb.h"
#include "replays/reports/VideoCache.h"
#include "replays/rules/ShareRules.h"
#include "runtime/GameUserDefault.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/replays.h"
#include "screens/text/BlockedWords.h"
#include "screens/text/ChatFormat.h"

namespace tarn {
namespace {
constexpr TextId kCoolingDown{1424};
constexpr TextId kNoGuild{7800};  // 435 is the guild's hours ago
constexpr TextId kShared{1608};
constexpr TextId kWorld{7801};
constexpr TextId kCrossServer{7802};
constexpr TextId kGuild{7803};

constexpr uint32_t kShareCounted = 3;

constexpr std::array<std::string_view, 3> kButtons{"Button_world", "Button_service", "Button_guild"};
constexpr std::array<TextId, 3> kCaptions{kWorld, kCrossServer, kGuild};

class UIVideoShareTips final : public Screen<route::UIVideoShareTips> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (size_t each = 0; each < kButtons.size(); ++each)
            addTouchEventListenerWithType(kButtons[each], [this, each] { share(kShareChannels[each]); },
                                          {.text = kCaptions[each]});
        if (args().pos) standBeside(*args().pos);
        if (!GuildCache::joined()) {
            // Two buttons close up where three stood.
            Widget& guild = widget("Button_guild");
            const float half = guild.size().height / 2;
            guild.setVisible(false);
            Widget& world = widget("Button_world");
            world.setPosition(world.position() - Vec2{0, half});
            Widget& service = widget("Button_service");
            service.setPosition(service.position() + Vec2{0, half});
        }
    }

    /// Hangs below the point, but never out of view: a button at the foot of a list has it rise above instead.
    void standBeside(Vec2 world) {
        Widget& panel = widget("Image_share");
        const Size room = root().size();
        const Size own = panel.size();
        Vec2 centre = panel.parent()->toLocal(world) - Vec2{0, own.height / 2};
        centre.x = std::clamp(centre.x, own.width / 2, std::max(own.width / 2, room.width - own.width / 2));
        centre.y = std::clamp(centre.y, own.height / 2, std::max(own.height / 2, room.height - own.height / 2));
        panel.setPosition(centre);
    }

    void share(const ShareChannel& channel) {
        const int64_t now = Clock::current().nowSeconds();
        if (shareCoolingDown(storedShareTime(GameUserDefault::getString(channel.key)), now, channel.cooldown))
            return g_showTipsById(kCoolingDown);
        if (channel.channel == chat::CHANNEL_FACTION && !GuildCache::joined()) return g_showTipsById(kNoGuild);

        chat::MSG_CHAT_CHANNEL_REQ request;
        request.set_channel(channel.channel);
        request.set_playerid(static_cast<uint32_t>(g_player.id));
        if (args().type == route::kShareText) {
            request.set_context(std::string(kTypedPrefix) + maskBlockedWords(args().data));
        } else {
            request.set_context("");
            request.set_param(args().data);
        }
        NetWorkManager::sendMsg(request);
        GameUserDefault::setString(channel.key, std::to_string(now));
        m_sent = true;
        if (args().type != route::kShareText) g_showTipsById(kShared);
    }

    // Every chat line comes as this reply; the player's own, after a send, completes the share.
    void onMessage(const Inbound& message) override {
        const auto* line = message.success<chat::MSG_CHAT_CHANNEL_RESP>();
        if (!m_sent || !line || line->chat().playerid() != static_cast<uint32_t>(g_player.id)) return;
        if (const auto& report = args().shareData) {
            warreport::MSG_WARREPORT_OPERATION_REQ counted;
            counted.set_id(report->id);
            counted.set_fighttype(static_cast<uint32_t>(report->fighttype));
            counted.set_optype(kShareCounted);
            NetWorkManager::sendMsg(counted);
            VideoCache::countShare(ReportList::Info, report->id);
        }
        close();
    }

    bool m_sent = false;
};

const RegisterScreen<UIVideoShareTips> registration;
}  // namespace
}  // namespace tarn
