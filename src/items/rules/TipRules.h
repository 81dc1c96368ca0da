// What the detail popups of items, equipment, runes and skills show and offer: by the item, and by what the player is
// doing beneath them.
#pragma once

#include <optional>
#include <string_view>

#include "data/TextId.h"
#include "data/tables/ItemTables.h"

namespace tarn {

/// A quick width of a text: a full size for each character of two or more bytes, a fifth of it for each other byte.
/// The popups size their labels by it before the text is laid out.
float roughTextWidth(std::string_view text, float fontSize);

/// Lines that the item popup gives its description, line by line of the text: r = rough width / label width counts
/// r's ceiling, but 2 just below one width and 1 just above it, so that a line near the edge gets its room.
int describedLines(std::string_view text, float fontSize, float labelWidth);

/// The panel and its backdrop grow with the sections, less and less beyond 350.
float itemPopupHeight(float sectionsHeight);

/// What the player is doing beneath the item popup.
struct ItemTipContext {
    /// The bag is open and the popup was opened with one of its records.
    bool bag = false;
    bool bagRecord = false;
    /// A shop, where an item is bought, not used.
    bool shop = false;
    /// A screen about heroes or rewards, the city or the idle scene: the bag's actions do not belong there.
    bool elsewhere = false;
    /// The forge or the rune recast, where materials are not sold.
    bool forge = false;
};

enum class ItemPanel { None, SellAndUse, Use, Sell, Compose, FragmentNote };

/// The row of buttons of the item popup. Without a record of the bag nothing acts on a stack: no sale, and no box is
/// opened.
ItemPanel itemPanelOf(const TAB_Item& item, const ItemTipContext& context);

/// What the equipment popup offers.
struct EquipButtons {
    bool sell = false;
    bool put = false;
    bool change = false;
    bool unload = false;
    friend bool operator==(const EquipButtons&, const EquipButtons&) = default;
};
struct EquipTipContext {
    /// A chat, a hero card, the forge, the city, the idle scene, the item popup or a battle's result.
    bool readOnly = false;
    bool bag = false;
    bool bagRecord = false;
    bool worn = false;
    /// The slot's equipment picker, which replaces by itself.
    bool picker = false;
};
EquipButtons equipButtonsOf(const EquipTipContext& context);

enum class RunePanel { None, Bag, Hero };
struct RuneTipContext {
    /// A hero card, or the forge's rune picker.
    bool readOnly = false;
    bool bag = false;
    bool heroScreen = false;
    bool worn = false;
};
RunePanel runePanelOf(const RuneTipContext& context);

/// The condition line of a skill popup: a text, and the value that fills it when it has one.
struct SkillCondition {
    TextId text;
    std::optional<int> value;
    friend bool operator==(const SkillCondition&, const SkillCondition&) = default;
};
/// `wording` 0 is a skill still locked, 999 the handbook's, any other an unlocked one; `breakLevel` and `next` are the
/// skill's requirement (the next star, or 100 + a soul level).
SkillCondition skillConditionOf(int wording, int level, int breakLevel, int next);

}  // namespace tarn
