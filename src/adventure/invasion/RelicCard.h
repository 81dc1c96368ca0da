// A relic as the relic choice and the held relics draw it: its frame by quality, its picture, whom it strengthens,
// its name in the colour of its quality and what it does.
#pragma once

namespace tarn {

class Widget;

/// `card` holds "Image_frame", "Image_relic", "Image_target", "Text_name" and "Text_desc". An id without a row leaves
/// the card blank.
void drawRelicCard(Widget& card, int relicId);

}  // namespace tarn
