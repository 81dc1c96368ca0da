// What the gallery's checks find wrong with an entry, and the list of faults that are known and still to be mended.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gallery/Gallery.h"

namespace tarn {

/// A fault of an entry at one window size.
struct Finding {
    std::string entry;
    std::string size;
    std::string rule;
    std::string widget;
    std::string detail;

    /// "UIBag 720x1280 faint UIBag/Panel_root/Text_count: what was measured"
    std::string describe() const;
};

/// "720x1280"
std::string sizeName(Size frame);

/// What the checks find in what the driver shows now, less what the entry's exemptions leave out: a text that no
/// player should see (`blemish`) and a control that no tap reaches (`unreachable`), from `findBlemishes` and
/// `findCoveredControls`, and what `findEyesores` finds, by its rules' names.
std::vector<Finding> lookAt(const GalleryEntry& entry, Driver& driver);

/// The faults that the checks know of and that are still to be mended, one a line:
///     ENTRY SIZE RULE WIDGET | what the fault is, as the mending's task names it
/// such as "UIBag 720x1280 faint UIBag/Panel_root/Text_count | the bag's count is grey on grey". "#" begins a comment
/// line. A finding that a line names exactly is known rather than a failure; a line that names nothing found any more
/// is a failure of its own, so the list only shrinks.
class KnownFaults {
public:
    struct Line {
        int number = 0;
        std::string entry;
        std::string size;
        std::string rule;
        std::string widget;
        std::string fault;

        std::string describe() const;
        bool names(const Finding& finding) const {
            return finding.entry == entry && finding.size == size && finding.rule == rule && finding.widget == widget;
        }
    };

    /// Fails on a line that is not of that form, naming its number.
    static KnownFaults read(const std::filesystem::path& file);
    /// `tools/gallery/known-faults.txt` of the checkout that built the program.
    static std::filesystem::path file();

    /// What was found in an entry at a size, held against the lines.
    struct Verdict {
        /// Not on the list: each a failure.
        std::vector<Finding> faults;
        /// On the list, with the line that holds each.
        std::vector<std::pair<const Line*, Finding>> known;
        /// The lines of the entry at that size that name nothing found: mended, and to be removed.
        std::vector<const Line*> mended;
    };
    Verdict judge(std::string_view entry, std::string_view size, std::vector<Finding> found) const;

    const Line* find(const Finding& finding) const;
    /// Those of an entry at a size.
    std::vector<const Line*> of(std::string_view entry, std::string_view size) const;
    const std::vector<Line>& lines() const { return m_lines; }

private:
    std::vector<Line> m_lines;
};

}  // namespace tarn
