// The player's own card in the guild: name, level, power, head and rank, and the way to hand the chair over.
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "guild/members/MemberRow.h"
#include "screens/Screen.h"
#include "screens/routes/guild.h"
#include "screens/text/PlayerText.h"
#include "widgets/icons/PlayerIcon.h"

namespace tarn {
namespace {
// Fills the card once on opening from two sources: the player record gives name, level, power and
// head, and the guild cache gives rank and guild name. It sends nothing to the server itself. The
// hand-over button opens the successor screen with the HandOver kind and closes the card.
constexpr TextId kGuild{4851};  // 136 is the equipment's "change"
constexpr TextId kHandOverNote{469};
constexpr TextId kHandOver{4852};  // 418 is the chairman's prefix

class UIGuildMemberInfo final : public Screen<route::UIGuildMemberInfo> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_give_man",
                                      [this] {
                                          // The successor screen is opened first and close() comes
                                          // last, so the handler has nothing left to do with this
                                          // screen once it is closing.
                                          g_openDlgWithName(route::UIGuildlSelectHeader,
                                                            {.kind = route::GuildSuccessorArgs::Kind::HandOver});
                                          close();
                                      },
                                      {.text = kHandOver});
        widget<Label>("Text_name").setText(g_player.name);
        widget<Label>("Text_lev").setText(g_player.lv);
        widget<Label>("Text_fight_num").setText(g_player.fightpower);
        g_setPlayerIcon(widget<Image>("Image_icon"), g_player.configid, g_player.head_frame);
        // Without a guild these two labels are not written at all, while the rest of the card is
        // still filled.
        if (const MyGuild* guild = GuildCache::myGuild()) {
            // The cached rank is an enum and rankTitle takes a number, hence the cast. A rank that
            // the table lacks has an empty title, and the label then shows only the brackets 【】.
            widget<Label>("Text_pick_job")
                .setText(fmt::format("【{}】", rankTitle(static_cast<uint32_t>(guild->authority))));
            setNameText(widget<Label>("Text_guild_name"), guild->base.name());
        }
        widget<Label>("Text_guild").setText(fmt::format("{}:", g_getStrById(kGuild)));
        widget<Label>("Text_pick_des").setText(g_getStrById(kHandOverNote));
    }
};

const RegisterScreen<UIGuildMemberInfo> registration;
}  // namespace
}  // namespace tarn
