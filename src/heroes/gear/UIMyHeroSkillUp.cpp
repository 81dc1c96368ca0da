// One learned talent of a hero: the level it stands at, the next with its price, and forgetting it for a refund.
#include "cache/ItemCache.h"
#include "data/Texts.h"
#include "data/rules/HeroGrowth.h"
#include "data/tables/GrowthTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "heroes/HeroId.h"
#include "proto/hero.pb.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"
#include "widgets/Rewards.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
// onInit turns the hero's slot into two table rows, the talent's present level and the next one,
// and drawUI shows both or the top-level state. Raising checks the price, sends the slot and opens
// the celebration on success. Forgetting first asks through a confirm dialog, and then shows the
// returned items. Both replies close this screen if it is still open.
constexpr TextId kAtTop{206};
constexpr TextId kForgetAsk{802};
constexpr TextId kRaise{2811};
constexpr TextId kForget{2812};
constexpr Color kShort{255, 0, 0};

class UIMyHeroSkillUp final : public Screen<route::UIMyHeroSkillUp> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_Sure", [this] { skillUp(); }, {.text = kRaise});
        addTouchEventListenerWithType("Button_Close", [this] { skillForget(); }, {.text = kForget});
        const hero::Hero& hero = heroOf(HeroId{args().heroId});
        const int slot = args().index;
        // Slots count from 1 and a stored 0 marks an empty one: with skills 501, 0, 502, slot 3
        // gives 502 while slots 2 and 4 fail. The range tests come first because learn_skill may
        // only be read inside its size.
        if (slot < 1 || slot > hero.learn_skill_size() || hero.learn_skill(slot - 1) == 0)
            fail("hero {} has no talent in slot {}", hero.id(), slot);
        // The hero stores a skill id, while price, refund and next level hang on the talent row,
        // so the row is found back from the skill.
        m_current = talentOfSkill(static_cast<int>(hero.learn_skill(slot - 1)));
        if (!m_current) fail("skill {} is taught by no book", hero.learn_skill(slot - 1));
        // Empty when there is no higher level, which drawUI takes as the top.
        m_next = nextTalentLevel(*m_current);
        drawUI();
    }

    // Shared by the present and the next panel, which therefore need child widgets of the same
    // names. The level shown comes from the skill row, not from the talent row.
    static void drawSkill(Widget& panel, int skillId) {
        const TAB_Skill& skill = *g_tab<TAB_Skill>(skillId);
        panel.get<Image>("Image_skill").setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill.Icon));
        panel.get<Label>("Text_skill_name_select").setText(fmt::format("{} Lv.{}", skill.s_Name, skill.Level));
        panel.get<Label>("Text_describe").setText(skill.s_Describe);
    }

    void drawUI() {
        drawSkill(widget("Panel_now_skill"), m_current->SkillId);
        // One flag switches four widgets: the next level and its cost show, or the two top-level
        // notices do.
        const bool top = !m_next;
        widget("Panel_next_skill").setVisible(!top);
        widget("ListView_cost").setVisible(!top);
        widget("Text_no_item").setVisible(top);
        widget("Panel_full_skill").setVisible(top);
        if (top) {
            Widget& raise = widget("Button_Sure");
            g_gray(raise);
            setCaption(raise, kAtTop);
            // Everything below reads m_next, which is empty at the top level.
            return;
        }
        drawSkill(widget("Panel_next_skill"), m_next->SkillId);
        auto& cost = widget<ListView>("ListView_cost");
        cost.removeAllItems();
        for (const ItemCount& need : m_next->u_NeedItem) {
            Widget& line = cost.addClone(widget("Panel_shards"));
            line.setVisible(true);
            showItem(line.get<Widget>("Panel_item"), {.configid = need.id});
            const int64_t owned = ItemCache::getItemCount(need.id);
            auto& count = line.get<Label>("Text_item_num");
            count.setText(fmt::format("{}/{}", owned, need.count));
            // Red only when truly short: 3/5 turns red, 5/5 keeps the template's colour.
            if (owned < need.count) count.setTextColor(kShort);
            line.get<Label>("Text_item_name").setText(g_tab<TAB_Item>(need.id)->s_Name);
        }
    }

    void skillUp() {
        for (const ItemCount& need : m_next->u_NeedItem) {
            // The first item that is short ends the attempt, and nothing is sent.
            if (ItemCache::getItemCount(need.id) < need.count) return g_showItemNotEnough(need.id);
        }
        hero::MSG_HERO_LEARN_UP_REQ request;
        request.set_heroid(args().heroId);
        // The server is told the slot only, not the level wanted. The skill id for the celebration
        // is taken from m_next at the tap.
        request.set_index(args().index);
        sendOnce(request,
                 [self = whileOpen(*this), skill = m_next->SkillId](const hero::MSG_HERO_LEARN_UP_RESP& reply) {
                     if (!succeeded(reply)) return;
                     // The guard is empty if the player closed the screen while waiting; the
                     // celebration opens either way.
                     if (self) self->close();
                     g_openDlgWithName(route::UISkillActivate, {.skillId = skill});
                 });
    }

    void skillForget() {
        // A missing cost or refund becomes an empty name and a count of 0, so the question can
        // still be put together. Only the first entry of each list is named in it.
        const auto nameOf = [](const List<ItemCount>& pairs) {
            return pairs.empty() ? std::string() : std::string(g_tab<TAB_Item>(pairs.front().id)->s_Name);
        };
        const auto countOf = [](const List<ItemCount>& pairs) { return pairs.empty() ? 0 : pairs.front().count; };
        const std::string ask =
            formatText(g_getStrById(kForgetAsk), nameOf(m_current->u_Cost), countOf(m_current->u_Cost),
                       nameOf(m_current->u_Forget), countOf(m_current->u_Forget));
        g_openDlgWithName(route::UISureAgain,
                          {.text = ask, .onOk = [self = whileOpen(*this), hero = args().heroId, slot = args().index] {
                               // Runs from the confirm dialog, possibly after this screen has
                               // gone, so hero and slot were captured by value and the screen is
                               // reached only through its guard.
                               hero::MSG_HERO_LEARN_FORGET_REQ request;
                               request.set_heroid(hero);
                               request.set_index(slot);
                               sendOnce(request, [self](const hero::MSG_HERO_LEARN_FORGET_RESP& reply) {
                                   if (!succeeded(reply)) return;
                                   if (self) self->close();
                                   // What is shown comes from the server's reply, not from the
                                   // u_Forget amounts quoted in the question.
                                   g_openDlgWithName(route::UIReward, {toRewards(reply.award())});
                               });
                           }});
    }

    RowRef<TAB_LearnSkill> m_current;
    // The row after m_current, or empty at the highest level.
    RowRef<TAB_LearnSkill> m_next;
};

const RegisterScreen<UIMyHeroSkillUp> registration;
}  // namespace
}  // namespace tarn
