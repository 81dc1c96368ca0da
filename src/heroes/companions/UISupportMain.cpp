// One companion's page: her figure and lines, and the four lines she grows on, each with its own page.
#include "base/Format.h"
#include "base/Strings.h"
#include "cache/HeartenCache.h"
#include "cache/ItemCache.h"
#include "cache/PlayerCache.h"
#include "data/Texts.h"
#include "data/rules/Companions.h"
#include "engine/widgets/Label.h"
#include "heroes/companions/CompanionCells.h"
#include "screens/Screen.h"
#include "screens/routes/heroes.h"

namespace tarn {
namespace {
// Drives four entries from one table: onInit gives each row of kLines its touch handler and red
// dot, and drawLevels writes each row's number. The sub-pages receive this page's arguments
// unchanged, so they show the same companion. Numbers and dots are refreshed when any of the three
// caches changes.
constexpr TextId kDateLevel{1447};
constexpr TextId kSeals{1448};
constexpr TextId kSkillLevel{1449};
constexpr TextId kRefineLevel{1450};

struct Line {
    const char* entry;
    const char* label;
    TextId text;
    // A pointer to member, so that drawLevels can read a different field of the same standing for
    // each row.
    int CompanionStanding::*value;
    const Route<route::SupportMainArgs>& page;
    bool (*dot)(int companionId);
};

// A further line needs just a row here, provided the layout has its entry and label.
const Line kLines[] = {
    {"Panel_date", "Text_date_lv", kDateLevel, &CompanionStanding::lv, route::UISupportDate,
     HeartenCache::reddotHeartenDate},
    {"Panel_gift", "Text_gift_lv", kSeals, &CompanionStanding::sealcount, route::UISupportGift,
     HeartenCache::reddotHeartenGift},
    {"Panel_skill", "Text_skill_lv", kSkillLevel, &CompanionStanding::skilllv, route::UISupportSkill,
     HeartenCache::reddotHeartenSkill},
    {"Panel_favour", "Text_favour_lv", kRefineLevel, &CompanionStanding::refinelv, route::UISupportGood,
     HeartenCache::reddotHeartenGood},
};

class UISupportMain final : public Screen<route::UISupportMain> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_back", [this] { close(); });
        const TAB_Hearten& row = *g_tab<TAB_Hearten>(args().heartenid);
        widget<Label>("Text_name").setText(row.s_Name);
        widget<Label>("Text_introduce").setText(row.s_Des);
        // The pieces are views into the row's text, so row has to stay a reference to the table's
        // row and not become a local copy.
        m_lines = msplit(row.s_TypeDes, "|");
        playCompanionFigure(addTouchEventListenerWithType("Panel_beauty", [this] { sayNext(); }, {.pressScale = 1}));
        drawChat();
        for (const Line& line : kLines) {
            // The handlers keep a reference to the line; kLines has static storage, so it outlives
            // every page.
            Widget& entry =
                addTouchEventListenerWithType(line.entry, [this, &line] { g_openDlgWithName(line.page, args()); });
            const int id = row.id;
            addReddot(entry, {.predicate = [&line, id] { return line.dot(id); }});
        }
        redrawOn<HeartenCache, ItemCache, PlayerCache>(&UISupportMain::drawLevels);
    }

    void sayNext() {
        // Wraps round: three lines go 0, 1, 2, 0. The empty test also prevents a modulo by zero.
        if (!m_lines.empty()) m_said = (m_said + 1) % m_lines.size();
        drawChat();
    }

    void drawChat() { widget<Label>("Text_chat").setText(m_lines.empty() ? std::string_view() : m_lines[m_said]); }

    void drawLevels() {
        const CompanionStanding shown = shownStanding(args());
        for (const Line& line : kLines) {
            // The dot binds tighter than .*, so line.value is taken first and then applied to
            // shown.
            widget<Label>(line.label).setText(formatText(g_getStrById(line.text), shown.*line.value));
        }
        showReddot();
    }

    std::vector<std::string_view> m_lines;
    size_t m_said = 0;
};

const RegisterScreen<UISupportMain> registration;

}  // namespace
}  // namespace tarn
