// The attributes that size and place an element, and that line up its children.
#pragma once

#include "engine/layout/AttributeReader.h"
#include "engine/layout/Box.h"

namespace tarn::layout {

/// Size, at, pos, offset, scale, margin, grow and self. `style` comes in with the element's defaults.
void readPlacement(AttributeReader& attributes, BoxStyle& style);
/// Layout and padding, and what the resulting flow takes: gap, align, justify, columns, cell.
void readFlow(AttributeReader& attributes, BoxStyle& style);

/// Two lengths, or one for both.
PerAxis<Length> toLengths(std::string_view text);
/// Two lengths, each of points or of the visible size: `vw` across, `vh` up.
PerAxis<Length> toOffset(std::string_view text);
/// A side or corner by name, or a pair of fractions.
Extent toPoint(std::string_view text);

}  // namespace tarn::layout
