/*
 * Turns item rows, context flags and text measures into plain answers: a size, a set of buttons or
 * a condition line. The functions touch no widget and keep no state, so the caller has to gather
 * the context first and draw the answer itself. In the button rules the order of the tests is the
 * priority, because the first match returns.
 */
#include "items/rules/TipRules.h"

#include <cmath>

#include "data/rules/Items.h"

namespace tarn {
namespace {
constexpr TextId kOpensWithBreak{208};
constexpr TextId kGrowsWithStar{207};
constexpr TextId kGrowsWithSoul{1596};
constexpr TextId kAtTop{206};

// Continuation bytes, 128 to 191, fail this test and add a fifth each in roughTextWidth. A
// three-byte character led by 228 at font size 20 therefore measures 20 + 4 + 4 = 28.
bool isLeadByte(unsigned char byte) {
    return (byte >= 192 && byte <= 222) || (byte >= 224 && byte <= 238) || (byte >= 240 && byte <= 247);
}

/// Skill books and sweets.
bool isHeroTreat(const TAB_Item& item) {
    return item.ItemType >= 9000 && item.ItemType <= 11999;
}
}  // namespace

float roughTextWidth(std::string_view text, float fontSize) {
    float width = 0;
    for (const char c : text) width += isLeadByte(static_cast<unsigned char>(c)) ? fontSize : 0.2f * fontSize;
    return width;
}

int describedLines(std::string_view text, float fontSize, float labelWidth) {
    if (labelWidth <= 0) return 0;
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        // The last line has no break, so npos is cut to the text's size and the next start lies
        // past it, which ends the loop. A blank line has r = 0 and adds nothing.
        const size_t end = std::min(text.find('\n', start), text.size());
        const float r = roughTextWidth(text.substr(start, end - start), fontSize) / labelWidth;
        // An r of 1.01 gives one line, 0.95 gives two and 1.5 gives two; exactly 1 falls through
        // to the ceiling and gives one.
        if (r > 1 && r < 1.02f)
            lines += static_cast<int>(std::floor(r));
        else if (r > 0.9f && r < 1)
            lines += 2;
        else
            lines += static_cast<int>(std::ceil(r));
        start = end + 1;
    }
    return lines;
}

float itemPopupHeight(float sectionsHeight) {
    constexpr float kFrame = 200;
    if (sectionsHeight <= 350) return kFrame + sectionsHeight;
    // Each hundred begun beyond 350 takes 35 off: sections of 500 begin two, so the height is 200
    // + 500 - 70 = 630.
    return kFrame + sectionsHeight - 35 * std::ceil((sectionsHeight - 350) / 100);
}

ItemPanel itemPanelOf(const TAB_Item& item, const ItemTipContext& context) {
    // Fragments are settled before the general refusals, so `elsewhere` and `forge` have no say
    // over them.
    if (item.ButtonType == ItemTab::Fragments) {
        if (context.shop) return ItemPanel::None;
        if (isFragment(item) && context.bag) return ItemPanel::Compose;
        return ItemPanel::FragmentNote;
    }
    if (context.shop || context.elsewhere || !context.bag) return ItemPanel::None;
    const bool opensItself = item.ItemType == itemType::kBox || item.ItemType == itemType::kChoiceBox;
    // Selling and opening name the stack; without its record the popup can only jump or lead elsewhere.
    const bool sale = item.SellPrice != 0 && context.bagRecord;
    const bool use = !opensItself || context.bagRecord;
    ItemPanel panel = ItemPanel::None;
    if (item.UseID != 0)
        panel = item.SellPrice != 0 ? ItemPanel::SellAndUse : ItemPanel::Use;
    else if ((item.SellPrice == 0 && isHeroTreat(item)) || item.ItemType == itemType::kFrameToken || opensItself)
        panel = ItemPanel::Use;
    else if (item.SellPrice != 0 && isHeroTreat(item))
        panel = ItemPanel::SellAndUse;
    else if (item.SellPrice != 0 && !context.forge)
        panel = ItemPanel::Sell;

    // SellAndUse must be lowered before Use is tested. A box with a UseID and a price but no bag
    // record goes from SellAndUse to Use here, and from Use to None two lines on.
    if (panel == ItemPanel::SellAndUse && !sale) panel = ItemPanel::Use;
    if (panel == ItemPanel::Sell && !sale) panel = ItemPanel::None;
    if (panel == ItemPanel::Use && !use) panel = ItemPanel::None;
    return panel;
}

EquipButtons equipButtonsOf(const EquipTipContext& context) {
    if (context.readOnly) return {};
    // The sale names the stack, which only a record of the bag carries.
    if (context.bag) return {.sell = context.bagRecord, .put = true};
    if (context.worn && !context.picker) return {.change = true, .unload = true};
    return {};
}

RunePanel runePanelOf(const RuneTipContext& context) {
    if (context.readOnly) return RunePanel::None;
    if (context.bag) return RunePanel::Bag;
    if (context.heroScreen && context.worn) return RunePanel::Hero;
    return RunePanel::None;
}

SkillCondition skillConditionOf(int wording, int level, int breakLevel, int next) {
    if (wording == 999) return {kAtTop, {}};
    if (wording == 0) {
        if (breakLevel != 0) return {kOpensWithBreak, breakLevel};
        // From 100 up, `next` carries a soul level: 103 fills the text with 3.
        if (level > 3) return next != 0 ? SkillCondition{kGrowsWithSoul, next - 100} : SkillCondition{kAtTop, {}};
        return {kOpensWithBreak, breakLevel};
    }
    if (next == 0) return {kAtTop, {}};
    if (level >= 3) return {kGrowsWithSoul, next - 100};
    return {kGrowsWithStar, next};
}

}  // namespace tarn
