// Every attribute of a hero, and the bonuses of the account that act on it: the guild's skills of its job and the
// sanctum of its race. The bonuses are the player's own, so they show only for one of the player's heroes.
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "data/rules/Attributes.h"
#include "data/tables/GuildTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "heroes/HeroId.h"
#include "heroes/cache/SacristyCache.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guild.h"
#include "screens/routes/heroes.h"
#include "screens/routes/widgets.h"

namespace tarn {
namespace {
// Draws one hero's attributes and account bonuses once, on opening, and sends no request. The
// attribute values arrive in the screen's arguments rather than from the roster, so a hero the
// player does not own can be shown too. The bonus numbers are read from the guild and sanctum
// caches, and only after the hero is found to be the player's.
constexpr TextId kNotAvailable{161};
constexpr TextId kGuildSkillOf{164};
constexpr TextId kTechSanctum{166};
constexpr TextId kNoBonus{169};
constexpr TextId kAdvance{250};
constexpr TextId kJoinAGuild{324};
constexpr TextId kGuildLevel{1218};
constexpr TextId kSanctumLevel{1676};
// A base to which the job is added: job 3 is named by text 504. The sanctum names below work the
// same way with the race.
constexpr int kJobNames = 501;
constexpr int kSanctumNames = 1628;
constexpr RuleId kAttributeRules{10};
constexpr int kBonusPanels = 5;
constexpr TextId kGo{2733};

// The zeros stand for no bonus and are what gets drawn then.
struct GuildBonus {
    uint32_t lv = 0;
    int tier = 0;
};

/// The level of the job's last skill, and the round of the job's last row.
GuildBonus guildBonusOf(int job) {
    const MyGuild* guild = GuildCache::myGuild();
    // No guild, guild skills that are not there, and a job without any skill all give the zero
    // bonus.
    if (!guild || !guild->skill) return {};
    const auto skills = guild->skill->find(static_cast<uint32_t>(job));
    if (skills == guild->skill->end() || skills->second.empty()) return {};
    GuildBonus bonus{.lv = skills->second.back().lv()};
    for (const TAB_GuildSkill& row : g_tabSrc<TAB_GuildSkill>()) {
        if (row.Profession == job) bonus.tier = row.Empyrean;
    }
    return bonus;
}

int64_t valueOf(const std::vector<AttributeValue>& attributes, int id) {
    const auto found = std::ranges::find(attributes, id, &AttributeValue::id);
    // An attribute missing from the list counts as 0, so its panel still shows a number.
    return found == attributes.end() ? 0 : found->value;
}

class UIMyHeroAttribute final : public Screen<route::UIMyHeroAttribute> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType(
            "Button_explain", [] { g_openDlgWithName(route::UIRule, {.rule = kAttributeRules}, Layer::_tips); });
        const auto kind = g_tab<TAB_Hero>(args().configid);
        if (!kind) fail("no hero {} to show the attributes of", args().configid);
        // Basic attributes are written as whole numbers, while the combat ones get their text by
        // id. The layout needs a Panel_att_ widget for each id in both lists.
        for (const int id : attribute::kBasic) drawAttribute(id, std::to_string(valueOf(args().attribute, id)));
        for (const int id : attribute::kCombat) {
            drawAttribute(id, attributeValueText(id, static_cast<double>(valueOf(args().attribute, id))));
        }
        for (int panel = 1; panel <= kBonusPanels; ++panel) {
            Node& addon = widget(fmt::format("Panel_addon_{}", panel));
            // The job is copied into the callback because kind is a local of onInit() and is gone
            // by the time of a tap.
            addTouchEventListenerWithType(addon.get<Widget>("Button_go"),
                                          [this, panel, job = kind->HeroType] { go(panel, job); }, {.text = kGo});
            // Panels 3 to 5 keep this text; the numbers of panels 1 and 2 are set by
            // drawBonuses().
            if (panel > 2) addon.get<Label>("Text_addon_num").setText(g_getStrById(kNoBonus));
        }
        drawBonuses(*kind);
    }

    void drawAttribute(int id, const std::string& value) {
        Node& panel = widget(fmt::format("Panel_att_{}", id));
        panel.get<Image>("Image_att_icon").setPicture(attributeIconPath(id));
        panel.get<Label>("Text_att_name").setText(attributeName(id));
        panel.get<Label>("Text_att_num").setText(value);
    }

    // The names follow from the hero's job and race and are drawn for any hero; the ownership test
    // comes after them and governs the numbers alone.
    void drawBonuses(const TAB_Hero& kind) {
        Node& guild = widget("Panel_addon_1");
        guild.get<Label>("Text_addon_name")
            .setText(formatText(g_getStrById(kGuildSkillOf), g_getStrById(TextId{kJobNames + kind.HeroType})));
        Node& sanctum = widget("Panel_addon_2");
        // Race 1 has a text of its own, 166; the others count from the base, so race 2 reads text
        // 1630.
        sanctum.get<Label>("Text_addon_name")
            .setText(g_getStrById(kind.HeroRace == 1 ? kTechSanctum : TextId{kSanctumNames + kind.HeroRace}));
        // The viewer's own bonuses belong only on the viewer's own heroes.
        const bool owned = !args().ishandbook && args().heroId != 0 && findHero(HeroId{args().heroId});
        if (!owned) {
            guild.get<Label>("Text_addon_num").setText("lv.0");
            sanctum.get<Label>("Text_addon_num").setText(fmt::format("lv.0({}lv.0)", g_getStrById(kAdvance)));
            return;
        }
        const GuildBonus bonus = guildBonusOf(kind.HeroType);
        guild.get<Label>("Text_addon_num").setText(formatText(g_getStrById(kGuildLevel), bonus.lv, bonus.tier));
        const hallow::Hallow* hallow = SacristyCache::recordOf(kind.HeroRace);
        // A race without a sanctum record shows level 0 and advance level 0.
        sanctum.get<Label>("Text_addon_num")
            .setText(formatText(g_getStrById(kSanctumLevel), hallow ? hallow->lv() : 0, hallow ? hallow->advlv() : 0));
    }

    void go(int panel, int job) {
        // Only the guild panel leads anywhere, and only for a member of a guild. In the other
        // cases a toast appears and this popup stays open.
        if (panel != 1) return g_showTipsById(kNotAvailable);
        if (!GuildCache::joined()) return g_showTipsById(kJoinAGuild);
        g_openDlgWithName(route::UIGuildSkill, {.selectPage = job}, Layer::_border);
        close();
    }
};

const RegisterScreen<UIMyHeroAttribute> registration;
}  // namespace
}  // namespace tarn
