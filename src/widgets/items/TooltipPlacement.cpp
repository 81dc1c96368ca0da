/*
 * Keeps a tooltip clear of its anchor by a fixed gap, choosing the vertical and horizontal sides
 * independently.
 */
#include "widgets/items/TooltipPlacement.h"

namespace tarn {
namespace {
constexpr float kGap = 10;
constexpr float kTopMargin = 50;
constexpr float kSideMargin = 20;

float leftOf(Rect anchor, float boardWidth, float screenWidth) {
    if (screenWidth - anchor.x - kSideMargin > boardWidth) return anchor.x;
    // With a screen 1136 wide, an anchor at 900 of width 100 and a board of 400, this gives 600.
    // If even that is too far left, the board is centred on the anchor.
    const float flushRight = anchor.x + anchor.width - boardWidth;
    return flushRight > kSideMargin ? flushRight : anchor.x + (anchor.width - boardWidth) / 2;
}
}  // namespace

Vec2 placeTooltip(Rect anchor, Size board, Size screen) {
    const float top = anchor.y + anchor.height;
    const bool fitsAbove = top + board.height + kTopMargin < screen.height;
    return {leftOf(anchor, board.width, screen.width), fitsAbove ? top + kGap : anchor.y - board.height - kGap};
}

}  // namespace tarn
