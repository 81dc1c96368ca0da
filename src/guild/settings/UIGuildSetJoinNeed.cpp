// The officers' join conditions of the guild: the level and power asked and whether an officer approves each request,
// and the recruiting message that tells the world of the guild with the conditions shown.
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/GuildTables.h"
#include "engine/widgets/Label.h"
#include "guild/rules/JoinConditions.h"
#include "net/NetWorkManager.h"
#include "proto/chat.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "screens/text/ChatFormat.h"
#include "screens/text/Markup.h"

namespace tarn {
namespace {
constexpr TextId kLevelUnit{53};
constexpr TextId kNoApproval{429};
constexpr TextId kApproval{430};
constexpr TextId kRecruiting{492};
constexpr TextId kOfficersOnly{493};
constexpr TextId kPublished{495};
constexpr TextId kConfirm{73};
constexpr TextId kRecruit{7326};
constexpr float kRepeatAfter = 1;
constexpr float kRepeatEvery = 0.05f;
constexpr int kRepeatTag = 1;

class UIGuildSetJoinNeed final : public Screen<route::UIGuildSetJoinNeed> {
    void onInit() override {
        createNode();
        const MyGuild* guild = GuildCache::myGuild();
        m_verify = guild && guild->base.verify() == 1 ? 1 : 0;
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        for (const char* toggle : {"Button_need_apply1", "Button_need_apply2"}) {
            addTouchEventListenerWithType(toggle, [this] {
                m_verify = 1 - m_verify;
                drawApproval();
            });
        }
        wireLevelButton("Button_sub_lv", -1);
        wireLevelButton("Button_add_lv", 1);
        addTouchEventListenerWithType("Button_sub_fight", [this] { stepPower(-1); });
        addTouchEventListenerWithType("Button_add_fight", [this] { stepPower(1); });
        addTouchEventListenerWithType("Button_sure", [this] { confirm(); }, {.text = kConfirm});
        addTouchEventListenerWithType("Button_release", [this] { recruit(); }, {.text = kRecruit});
        drawApproval();
        drawLevel();
        drawPower();
    }

    /// A press steps on its release; held, it steps again and again from a second on. A finger that slides off
    /// adds nothing more.
    void wireLevelButton(std::string_view name, int direction) {
        widget<Widget>(name).setTouchHandler([this, direction, name](TouchPhase phase, const Touch&) {
            Widget& button = widget<Widget>(name);
            switch (phase) {
                case TouchPhase::Began:
                    button.after(
                        kRepeatAfter,
                        [this, direction, &button] {
                            button.every(
                                kRepeatEvery, [this, direction] { stepLevel(direction); }, kRepeatTag);
                        },
                        kRepeatTag);
                    return;
                case TouchPhase::Moved: return;
                case TouchPhase::Ended: button.stopAction(kRepeatTag); return stepLevel(direction);
                case TouchPhase::Cancelled: return button.stopAction(kRepeatTag);
            }
        });
    }

    void stepLevel(int direction) {
        m_level.step(direction);
        drawLevel();
    }
    void stepPower(int direction) {
        m_power.step(direction);
        drawPower();
    }

    static void setEnd(Widget& button, bool atEnd) {
        if (atEnd) {
            g_gray(button);
            button.stopAction(kRepeatTag);
        } else {
            g_disGray(button);
        }
        button.setTouchEnabled(!atEnd);
    }

    void drawLevel() {
        // A guild that asks for no level asks for the least that a player has: no player is of level 0.
        const int64_t level = std::max(m_level.value(), kJoinLevelSteps[0]);
        widget<Label>("Text_lev").setText(fmt::format("{}{}", level, g_getStrById(kLevelUnit)));
        setEnd(widget<Widget>("Button_sub_lv"), m_level.atFirst());
        setEnd(widget<Widget>("Button_add_lv"), m_level.atLast());
    }
    void drawPower() {
        widget<Label>("Text_fight_num").setText(m_power.value());
        setEnd(widget<Widget>("Button_sub_fight"), m_power.atFirst());
        setEnd(widget<Widget>("Button_add_fight"), m_power.atLast());
    }
    void drawApproval() { widget<Label>("Text_need").setText(g_getStrById(m_verify == 1 ? kApproval : kNoApproval)); }

    void confirm() {
        faction::MSG_FACTION_CONDITION_REQ request;
        request.set_lv(static_cast<uint32_t>(m_level.value()));
        request.set_verify(m_verify);
        request.set_power(m_power.value());
        NetWorkManager::sendMsg(request);
        close();
    }

    /// Other players' chat draws the text as markup, so the guild's name goes in as it is spelt.
    void recruit() {
        const MyGuild* mine = GuildCache::myGuild();
        if (!mine) return;
        const auto rights = g_tab<TAB_GuildAuthority>(static_cast<int64_t>(mine->authority));
        if (!rights || !rights->Enlist) return g_showTipsById(kOfficersOnly);
        const faction::Faction& guild = mine->base;
        chat::MSG_CHAT_CHANNEL_REQ request;
        request.set_channel(chat::CHANNEL_WORLD);
        request.set_context("");
        request.set_playerid(static_cast<uint32_t>(g_player.id));
        request.set_param(writeShare(GuildRecruit{formatText(
            g_getStrById(kRecruiting), guild.lv(), literalText(guild.name()), m_level.value(), m_power.value())}));
        // The tip waits for the server, which may refuse; it shows though the popup has closed.
        send(request, [](const chat::MSG_CHAT_CHANNEL_RESP& reply) {
            if (succeeded(reply)) g_showTipsById(kPublished);
        });
        close();
    }

    ConditionStepper m_level{kJoinLevelSteps, GuildCache::joined() ? GuildCache::myGuild()->base.needlv() : 0};
    ConditionStepper m_power{kJoinPowerSteps, GuildCache::joined() ? GuildCache::myGuild()->base.needpower() : 0};
    uint32_t m_verify = 0;
};

const RegisterScreen<UIGuildSetJoinNeed> registration;
}  // namespace
}  // namespace tarn
