// The square icon of an item, a hero or a monster. To put one in a layout's slot, see IconSlots.h.
#pragma once

#include "engine/widgets/Widget.h"
#include "widgets/icons/IconSpec.h"

namespace tarn {

class Image;
class Label;
struct TAB_Item;

/// Drawn once, from no more nodes than it shows: a mark is made when it is first switched on. It takes no touches.
/// An operation that makes no sense for what it shows (a dead sword, a hero's count) does nothing.
class ItemIcon final : public Widget {
public:
    static constexpr float kSide = 100;

    enum class Kind { Empty, Hero, Item, Equipment, Shard, Rune };
    enum class Mark {
        Selected,  ///< "Image_selected"
        Locked,    ///< "Image_line": the player has locked this hero
        Padlock,   ///< "Image_lock_0": not to be had yet
        Use,       ///< "Image_use": a gift pack that can be opened
        Dead,      ///< "Image_dead"
        Leased,    ///< "Image_help": another player's hero
        Received,  ///< "Image_get": a reward that has been claimed
    };

    /// An id without a row is logged and gives an empty icon.
    explicit ItemIcon(const IconSpec& spec);

    Kind kind() const { return m_kind; }
    int configid() const { return m_configid; }

    void setMark(Mark mark, bool shown = true);
    bool hasMark(Mark mark) const;
    void setSelect(bool selected) { setMark(Mark::Selected, selected); }
    bool getSelect() const { return hasMark(Mark::Selected); }

    /// Greys the picture, but not its frame.
    void setGray(bool grey = true);
    /// Greys the frame and the picture and hides the glow, for a prize that is gone; the race badge keeps its colours.
    void setSpent(bool spent);
    /// Hides the quality frame.
    void hidBack();
    void hideLv();
    /// Takes the blue of resonance off the level.
    void resetTextCol();
    /// Shows "current/maximum" in place of the count.
    void setCount(int64_t current, int64_t maximum);
    /// "Text_num", for a caller with a text or a colour of its own.
    Label& countLabel();

protected:
    Node* copy() const override { return new ItemIcon(*this); }

private:
    void drawItem(const TAB_Item& item, const IconSpec& spec);
    void drawHero(const TAB_Item& card, const IconSpec& spec);
    void drawMonster(const IconSpec& spec);
    void drawFigure(int quality, int head, int race, const IconSpec& spec);
    void drawGlow(int quality);
    void drawStars(int star);
    Node* part(std::string_view name) const;

    int m_configid;
    Kind m_kind = Kind::Empty;
    bool m_hasStars = false;
};

}  // namespace tarn
