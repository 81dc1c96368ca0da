// The choice of a skill for the endless trial's run: a few offered skills, the level the run goes on at and the heroes
// with what is left of their health. The choice is sent, and only once the server has taken it does the run go on.
// Left alone for a minute, it chooses one of the offered skills itself.
#include <cmath>

#include "adventure/AdventureCache.h"
#include "adventure/trial/TrialRun.h"
#include "base/Clock.h"
#include "base/Error.h"
#include "base/Format.h"
#include "base/Random.h"
#include "battle/Battles.h"
#include "cache/HeroCache.h"
#include "cache/PlayerRecord.h"
#include "cache/TrialSkillChoice.h"
#include "data/Texts.h"
#include "data/rules/Adventure.h"
#include "data/tables/HeroTables.h"
#include "data/tables/SkillTables.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "proto/infinitetrial.pb.h"
#include "screens/Screen.h"
#include "screens/Wiring.h"
#include "screens/routes/adventure.h"
#include "widgets/icons/IconSlots.h"

namespace tarn {
namespace {
constexpr TextId kGoesOnAt{649};
constexpr TextId kChoose{4784};
constexpr float kAutomaticPickSeconds = 60;
constexpr int kSkillCells = 3;
constexpr int kAutomaticPickTag = 61;

/// 100 with no list of health; a hero without an entry has none left.
int healthPercent(const std::vector<int64_t>& current, const std::vector<int64_t>& full, size_t slot) {
    if (current.empty()) return 100;
    if (slot >= current.size() || slot >= full.size() || full[slot] <= 0) return 0;
    // A life past the full one or below nothing, as a reply may hold, shows a full or an empty bar.
    const int64_t left = std::clamp<int64_t>(current[slot], 0, full[slot]);
    return static_cast<int>(std::ceil(static_cast<double>(left) * 100 / static_cast<double>(full[slot])));
}

class UIAdventureTrialSelect final : public Screen<route::UIAdventureTrialSelect> {
    void onInit() override {
        createNode();
        TrialSkillChoice::setSkillChoicePending(true);
        RandomGenerator random(static_cast<uint64_t>(Clock::current().nowSeconds()));
        m_offer = drawTrialBuffs(random);
        m_random.seed(random.next());
        drawSkills();
        drawHeroes();
        after(
            kAutomaticPickSeconds, [this] { chooseForThePlayer(); }, kAutomaticPickTag);
    }

    void drawSkills() {
        for (int cell = 1; cell <= kSkillCells; ++cell) {
            Widget& panel = widget(fmt::format("Panel_skill_{}", cell));
            const size_t index = static_cast<size_t>(cell - 1);
            const auto skill = index < m_offer.size() ? g_tab<TAB_Skill>(m_offer[index]) : RowRef<TAB_Skill>();
            panel.setVisible(static_cast<bool>(skill));
            if (!skill) continue;
            panel.get<Image>("Image_quality").setPicture(fmt::format("quality_bg_{}.png", skill->Quality));
            panel.get<Image>("Image_icon").setPicture(fmt::format("res/icon/Skill/skill_{}.png", skill->Icon));
            panel.get<Label>("Text_name").setText(skill->s_Name);
            panel.get<Label>("Text_describe").setText(skill->s_Describe);
            const int id = skill->id;
            addTouchEventListenerWithType(panel.get<Widget>("Button_choose"), [this, id] { choose(id); },
                                          {.text = kChoose});
        }
        const auto standing = AdventureCache::getCurchapterData();
        const int level = !standing ? 0 : args().isreset ? standing->line.initchapterid : standing->line.curchapterid;
        widget<Label>("Text_level").setText(formatText(g_getStrById(kGoesOnAt), level));
    }

    /// The heroes of the run by lineup slot: those handed over, else the trial's saved lineup, else (a lineup never
    /// saved here, which the server fills in for itself) the own side of the run's last battle.
    std::vector<std::pair<size_t, IconSpec>> runHeroes() const {
        std::vector<uint64_t> ids = args().heroes;
        if (ids.empty()) {
            const Lineup saved = g_player.lineupOf(lineup::INFINITE);
            ids.assign(saved.heroid.begin(), saved.heroid.end());
        }
        std::vector<std::pair<size_t, IconSpec>> heroes;
        const auto& leased = AdventureCache::leasehero();
        for (size_t slot = 0; slot < ids.size(); ++slot) {
            if (ids[slot] == 0) continue;
            if (leased && leased->id == ids[slot]) {
                heroes.emplace_back(slot,
                                    IconSpec{.configid = leased->configid, .star = leased->star, .lv = leased->lv});
            } else if (const hero::Hero* hero = HeroCache::getHeroInfo(ids[slot])) {
                heroes.emplace_back(slot, iconOf(*hero));
            }
        }
        if (!heroes.empty() || std::ranges::any_of(ids, [](uint64_t id) { return id != 0; })) return heroes;
        if (const auto& record = AdventureCache::openData().data) {
            for (const battle::WarriorInfo& warrior : record->atk().warrior()) {
                const int slot = static_cast<int>(warrior.position());
                if (slot < 1 || slot > static_cast<int>(Lineup::kSlots) || !g_tab<TAB_Hero>(warrior.configid()))
                    continue;
                heroes.emplace_back(static_cast<size_t>(slot - 1),
                                    IconSpec{.configid = static_cast<int>(warrior.configid()),
                                             .star = static_cast<int>(warrior.star()),
                                             .lv = static_cast<int>(warrior.level())});
            }
            std::ranges::sort(heroes, {}, &std::pair<size_t, IconSpec>::first);
        }
        return heroes;
    }

    void drawHeroes() {
        const TrialState& run = AdventureCache::openData();
        int cell = 1;
        for (const auto& [slot, icon] : runHeroes()) {
            if (cell > static_cast<int>(Lineup::kSlots)) break;
            Widget& panel = widget(fmt::format("Panel_hero_{}", cell++));
            panel.setVisible(true);
            showIcon(panel.get("Panel_icon"), icon);
            const bool known = run.curhp.empty() || (slot < run.curhp.size() && slot < run.maxhp.size());
            panel.get("LoadingBar_hp").setVisible(known);
            panel.get("Image_dead").setVisible(false);
            if (!known) {
                // Shown, but not known to stand or to have fallen.
                reportError(fmt::format("the run's HP lists hold no life for slot {}", slot + 1));
                continue;
            }
            const int health = healthPercent(run.curhp, run.maxhp, slot);
            panel.get<ProgressBar>("LoadingBar_hp").setProgress(health, 100);
            panel.get("Image_dead").setVisible(health == 0);
        }
        for (; cell <= static_cast<int>(Lineup::kSlots); ++cell)
            widget(fmt::format("Panel_hero_{}", cell)).setVisible(false);
    }

    void choose(int skill) {
        stopAction(kAutomaticPickTag);
        AdventureCache::setChosenSkill(skill);
        TrialSkillChoice::chosen();
        send(skill);
    }

    /// Unlike the player's own, it leaves the offer and the pause before the next.
    void chooseForThePlayer() {
        if (m_offer.empty()) return;
        const int skill = m_random.pick(m_offer);
        AdventureCache::setChosenSkill(skill);
        send(skill);
    }

    void send(int skill) {
        infinitetrial::MSG_INFINITETRIAL_CHOSESKILL_REQ request;
        request.add_skillids(static_cast<uint32_t>(skill));
        sendOnce(request, [self = whileOpen(*this)](const infinitetrial::MSG_INFINITETRIAL_CHOSESKILL_RESP& reply) {
            if (!self || !succeeded(reply)) return;
            self->chosenByServer();
        });
    }

    void chosenByServer() {
        TrialSkillChoice::setSkillChoicePending(false);
        trialrun::fight(args().isreset);
        stopAction(kAutomaticPickTag);
        if (args().openline) trialrun::resume();
        close();
    }

    std::vector<int> m_offer;
    RandomGenerator m_random;
};

const RegisterScreen<UIAdventureTrialSelect> registration;

}  // namespace
}  // namespace tarn
