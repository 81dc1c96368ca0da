// The markup of rich texts: "#C(#533B28)" starts a coloured run, "#I(T0 U1)" a picture whose path follows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace tarn {

struct MarkupRun {
    std::string content;
    bool isImage = false;
    /// An image's content names a frame of a loaded sheet, not a file.
    bool isFrame = false;
    Color color = kWhite;
    bool underline = false;
    std::optional<std::string> link;
    /// The marker that started the run, as written; empty for text before the first one.
    std::string marker;
};

/// Any text can be read; what is malformed shows as plain text or not at all.
std::vector<MarkupRun> parseMarkup(std::string_view markup);

/// Reads markup as parseMarkup does, into runs it keeps from one text to the next: reading a text of no more runs, none
/// of them longer than before, allocates nothing.
class MarkupReader {
public:
    /// Valid until the next read.
    std::span<const MarkupRun> read(std::string_view markup);
    /// Those of the last read.
    std::span<const MarkupRun> runs() const { return {m_runs.data(), m_count}; }

private:
    MarkupRun& nextRun();

    std::vector<MarkupRun> m_runs;
    size_t m_count = 0;
    /// For each "(", where its ")" is.
    std::vector<size_t> m_closing;
    std::vector<size_t> m_open;
};

/// The one way to put another player's words or name into markup: whatever they hold shows as written.
std::string literalText(std::string_view words);
/// The marker that starts a run of that colour.
std::string colorMarker(Color color);

}  // namespace tarn
