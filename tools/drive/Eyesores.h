// What a player sees is wrong in a frame at a glance, judged from the pixels drawn rather than from the widgets' boxes.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarn {

class Driver;

/// One fault: the rule broken, the widget that shows it (a path, as `Node::path` writes it) and what was measured.
struct Eyesore {
    std::string rule;
    std::string widget;
    std::string detail;

    /// "rule widget: detail"
    std::string describe() const;
};

/// For test failures.
void PrintTo(const Eyesore& eyesore, std::ostream* out);

/// The rules, by the names that the lines and the lists of known faults use:
/// - `faint`: a text whose glyphs stand out less than about 3:1 from what is drawn right behind them, its own outline,
///   shadow or glow included;
/// - `overlap`: the glyphs of two texts lie over each other;
/// - `covered`: something other than a text, such as a red dot, a badge or a box, lies over a text's glyphs; a box of
///   the same screen laid across a button's edge hides its face; a badge lies under the larger picture that it stands
///   on; a picture lies over an effect's words, a title drawn as a picture;
/// - `overrun`: a text runs past the left or right of the plate that it is drawn on;
/// - `outside`: a widget of a dialog draws beyond the dialog's frame;
/// - `cut`: a list's edge cuts a cell where the list cannot scroll that way, or a card of a row or grid that fits;
/// - `stacked`: two dialogs, one over the other, both show their title or their "tap to close" line;
/// - `crowded`: a building of the city or a tab of the home bar lies over another's plate or label;
/// - `beneath`: the home frame lies over a dialog's frame, or over a button or a text of a screen opened beneath it;
///   the chat button only where it starts, and only over a button or a text;
/// - `bare`: a popup darkens nothing beneath it, or leaves the top bar and the home bar lit over its veil;
/// - `tab`: the chosen tab of a row of tabs is cut or out of view;
/// - `unnamed`: a round button shows its icon alone where others of its size carry a caption;
/// - `small`: a text is drawn too small to read;
/// - `dot`: a red dot stands in a cell that shows a lock;
/// - `zero`: a row that says the player has no place reads "0" for the value that he has none of;
/// - `same`: two cards named apart show the same creature or item;
/// - `notice`: a toast, the rise of power or the marquee passes over the screens: what changed before they opened has
///   not settled.
/// - `markup`: a text shows a picture run as written, as only a forged sample does;
/// - `overlaid`: what a screen lays over a list or a scroll view from outside it hides a cell;
/// - `astride`: a dialog lies over the top bar or the home bar;
/// - `rest`: a list that rests scrolled from its start cuts a button of its top row, or its foot cuts a row through
///   its words.
/// All but `stacked` and `notice` look at the screens from the top down to the first that takes every touch, since
/// those below wait for it. The frame is drawn again a few times with its quads changed; nothing moves or ticks.
std::vector<Eyesore> findEyesores(Driver& driver);

}  // namespace tarn
