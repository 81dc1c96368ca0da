/*
 * Turns a star grade into a picture, a number of stars and perhaps a figure, and applies that to a
 * layout's panels. `StarLook` holds the rule, so whoever draws stars from it agrees on the grades.
 */
#include "widgets/icons/Stars.h"

#include <algorithm>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace tarn {
namespace {

constexpr int kFirstHighStar = 10;

void drawRow(Node& row, const StarLook& look) {
    const float slot = row.width() / StarLook::kSlots;
    int index = 0;
    for (Node* star : row.children()) {
        if (auto* image = dynamic_cast<Image*>(star)) image->setPicture(look.picture);
        star->setVisible(index < look.shown);
        // `kSlots / 2` is the whole number 2. In a row 100 wide with stars of 20, a single star
        // lands at (2 + 0) * 20 + 10 = 50, the middle.
        star->setPositionX((StarLook::kSlots / 2 + look.slotOffset(index)) * slot + star->width() / 2);
        ++index;
    }
}

}  // namespace

StarLook::StarLook(int star) {
    if (star >= kFirstHighStar) {
        picture = "star_3.png";
        shown = 1;
        high = true;
        // Grade 10 gives 0, a great star without a number; 12 gives 2.
        number = star - kFirstHighStar;
    } else if (star > kSlots) {
        picture = "star_2.png";
        // Grade 7 shows two stars.
        shown = star - kSlots;
    } else {
        picture = "star_1.png";
        shown = std::max(star, 0);
    }
}

void g_setStar(Node& Panel_star, Node& Panel_star_high, int nowStar) {
    const StarLook look(nowStar);
    Panel_star.setVisible(!look.high);
    Panel_star_high.setVisible(look.high);
    if (!look.high) return drawRow(Panel_star, look);

    Panel_star_high.get<Image>("Image_star").setPicture(look.picture);
    auto& number = Panel_star_high.get<Label>("Text_star_lv");
    number.setText(look.number);
    number.setVisible(look.number > 0);
}

void g_setStar(Node& holder, int nowStar) {
    const Handle<Node> row = holder.find("Panel_star");
    const Handle<Node> high = holder.find("Panel_star_high");
    if (row && high) g_setStar(*row, *high, nowStar);
}

}  // namespace tarn
