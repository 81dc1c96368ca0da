// What every ranking shows: the medal of a place, the podium of the first three with their figures, and a list of the
// players with the player's own place and score in a row of its own. Arenas and guilds reuse them; a board of guilds
// names the player's own entry by its guild.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "proto/ranking.pb.h"

namespace tarn {

class Node;
class UIBase;
class StagedCells;
class Widget;

/// A player's figure standing on the middle of the bottom of `holder`, idling; a figure that the bundle lacks leaves
/// the holder bare.
void standFigure(Node& holder, int64_t modelId, float scale);

/// In `holder`: the picture "Image_rank" for places 1 to 3, the number "Text_rank" for the others; `none` when there
/// is no place.
void showPlace(Widget& holder, std::optional<int> place, std::string_view none = {});

/// The places of a reward band: "4" for one place, "4-10" for several.
std::string placesText(int64_t first, int64_t last);
/// A band's two ends, always both: "4-10", and "4-4" for one place.
std::string bandEndsText(int64_t first, int64_t last);

/// The board's widgets. The list's row model and the own row hold "Image_rank", "Text_rank", "Image_head",
/// "Text_name" and "Text_score"; each place of the podium, "Panel_model" and "Text_name".
struct RankingWidgets {
    Widget& list;
    Widget& rowModel;
    Widget& own;
    /// Places 1 to 3 of the podium.
    Widget* podium[3] = {};
    /// Shown while the ranking is empty.
    Widget* empty = nullptr;
    /// Fills the columns that a board adds to those above, for a player's row or for the own row (no entry while the
    /// player has no place).
    std::function<void(Widget& row, const ranking::Ranker* entry)> more;
    /// Whether an entry is the player's own; by default, the one of the player's id.
    std::function<bool(const ranking::Ranker& entry)> isOwn;
    /// The place of an entry at a position of the list (from 0); by default, the position's.
    std::function<int(const ranking::Ranker& entry, size_t position)> placeOf;
};

/// The names of a board's list, its row model and its own row: by default, those of the shared board layout.
struct BoardNames {
    std::string_view list = "ListView_rank";
    std::string_view row = "Panel_rank";
    std::string_view own = "Panel_own";
};

/// The widgets of a board of those names, with the podium's "Panel_hero_1" to "Panel_hero_3" and "Image_no_list".
RankingWidgets boardWidgets(UIBase& screen, const BoardNames& names,
                            std::function<void(Widget& row, const ranking::Ranker* entry)> more = {});

/// Those of the shared board layout.
inline RankingWidgets sharedBoardWidgets(UIBase& screen,
                                         std::function<void(Widget& row, const ranking::Ranker* entry)> more = {}) {
    return boardWidgets(screen, {}, std::move(more));
}

class RankingBoard {
public:
    /// Shows the podium empty and the player's own row without a place.
    explicit RankingBoard(RankingWidgets widgets);

    /// Draws a ranking in place of the one before: the fill of an earlier one stops, and its rows, figures and own
    /// place go. Rows come one at a time.
    void draw(const ranking::MSG_RANKING_INFO_RESP& ranking);
    size_t rowsDrawn() const;

private:
    void reset();
    void fillRow(Widget& row, size_t position);
    int placeAt(size_t position) const;

    RankingWidgets m_widgets;
    ranking::MSG_RANKING_INFO_RESP m_ranking;
    Handle<StagedCells> m_cells;
};

}  // namespace tarn
