// Short messages that rise, stand for a moment and fade.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Color.h"
#include "base/Format.h"
#include "data/TextId.h"

namespace tarn {

class Inbound;

struct Toast {
    std::string text;
    /// The text is markup.
    bool rich = false;
    /// Of a plain text.
    std::optional<Color> color;
    bool hideBackground = false;
};

void g_showListTips(Toast toast);
/// The values fill the text's "%s" markers.
void g_openTips(std::string_view text, std::initializer_list<TextValue> values = {});
/// The same for a text by id; one without markers ignores the values.
void g_showTipsById(TextId id, std::initializer_list<TextValue> values = {});

/// Opens the list of the item's sources, or says that it is lacking when it has none.
void g_showItemNotEnough(int itemId);
/// The toast of a refused request, unless its result code is one that is never shown.
void g_showError(const Inbound& refusal);

}  // namespace tarn
