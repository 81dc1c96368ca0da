// What a boss battle played to its end brought: the member's damage on the boss as the server now holds it, the guild
// coin and gold won and the battle's best unit. It closes itself after a while, telling of a kill as it goes.
#include "base/Format.h"
#include "battle/results/ResultScreen.h"
#include "cache/GuildCache.h"
#include "cache/PlayerRecord.h"
#include "data/Texts.h"
#include "data/tables/GuildBattleTables.h"
#include "data/tables/HeroTables.h"
#include "engine/widgets/Label.h"
#include "guild/rules/GuildBoss.h"
#include "net/NetWorkManager.h"
#include "screens/Screen.h"
#include "screens/Toasts.h"
#include "screens/routes/guildbattles.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kChallenge{179};
constexpr TextId kGuildBoss{636};
constexpr TextId kKilled{1179};
constexpr TextId kConfirm{73};
constexpr uint32_t kGuildCoin = 8007;
constexpr uint32_t kGold = 8001;

class UIGuildCopiesEnd final : public Screen<route::UIGuildCopiesEnd, ResultScreen> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { leave(); });
        addTouchEventListenerWithType("Button_sure", [this] { leave(); }, {.text = kConfirm});
        wireStatistics({.notes = args().notes,
                        .leftName = g_player.name,
                        .rightName = std::string(chapterName()),
                        .battledata = args().battleData});
        startCountdown([this] { leave(); });
        announce(Outcome::Victory);
        faction::MSG_FACTION_LEVEL_LIST_REQ request;
        request.add_levelid(args().leveleid);
        NetWorkManager::sendMsg(request);
        redrawOn<GuildCache>(&UIGuildCopiesEnd::drawDamage);
    }

    std::string_view chapterName() const {
        const auto row = g_tab<TAB_GuildLevel>(static_cast<int>(args().leveleid));
        return row ? row->s_Name : std::string_view();
    }

    /// From whichever boss record came last, the dungeon's own included, as long as it holds the member's.
    void drawDamage() {
        const auto* dungeon = GuildCache::dungeon();
        if (!dungeon || dungeon->level_size() == 0) return;
        const faction::LevelLog* mine = recordOf(dungeon->level(0), g_player.id);
        if (!mine) return;
        widget<Label>("Text_fight_fun").setText(formatText(g_getStrById(kChallenge), g_getStrById(kGuildBoss)));
        widget<Label>("Text_hurt_num").setText(std::to_string(mine->hurtsum()));
        widget<Label>("Text_devotion_num").setText(std::to_string(awardOf(args().award, kGuildCoin)));
        widget<Label>("Text_gold_num").setText(std::to_string(awardOf(args().award, kGold)));
        if (const auto best = bestUnit(args().notes)) {
            const int id = static_cast<int>(best->configid());
            // The boss's side has monsters, whose ids no hero has.
            showIcon(widget("Panel_hero"), {.configid = id,
                                            .star = static_cast<int>(best->star()),
                                            .lv = static_cast<int>(best->lv()),
                                            .monster = !g_tab<TAB_Hero>(id)});
        }
    }

    void leave() {
        if (isClosed()) return;
        if (GuildCache::joined() && GuildCache::myGuild()->killed) g_showTipsById(kKilled, {chapterName()});
        close();
    }
};

const RegisterScreen<UIGuildCopiesEnd> registration;
}  // namespace
}  // namespace tarn
