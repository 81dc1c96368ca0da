/*
 * Splits rich text into runs, each a marker and the content after it, and builds text that cannot
 * be taken for a marker. MarkupReader::read matches all parentheses first, then goes from marker
 * to marker with findMarker and fills one kept run for each. literalText and readPlainRun are a
 * pair: the first puts a word joiner after each "#", the second takes it out.
 */
#include "screens/text/Markup.h"

#include <fmt/core.h>

#include "base/Ascii.h"
#include "base/ColorText.h"
#include "base/Strings.h"

namespace tarn {
namespace {
constexpr auto npos = std::string_view::npos;

/// A word joiner after a "#" keeps it from starting a marker. It is taken out again before the text is shown.
constexpr std::string_view kEscapedHash = "#\u2060";

// Holds a view into the text being read, so it must not outlive that text. For "#C(#533B28)" the
// options are "#533B28", start is 0 and end is 11, one past the ")".
struct Marker {
    char kind;
    std::string_view options;
    size_t start;
    size_t end;
};

// Skips a "#" that no letter follows, so in "##C(" the second one is found.
size_t findHashAndLetter(std::string_view text, size_t from) {
    size_t at = text.find('#', from);
    while (at != npos && !(at + 1 < text.size() && isLetter(text[at + 1]))) at = text.find('#', at + 1);
    return at;
}

/// For each "(", where its ")" is; found in one pass so that a text full of unclosed groups stays cheap.
void matchParentheses(std::string_view text, std::vector<size_t>& closing, std::vector<size_t>& open) {
    closing.assign(text.size(), npos);
    open.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            // The innermost open group closes first. One that never closes keeps npos, and a stray
            // ")" is ignored.
            closing[open.back()] = i;
            open.pop_back();
        }
    }
}

std::optional<Marker> findMarker(std::string_view text, const std::vector<size_t>& closing, size_t from) {
    for (size_t at = findHashAndLetter(text, from); at != npos; at = findHashAndLetter(text, at + 1)) {
        const size_t group = at + 2;
        // closing holds a position only where a matched "(" stands, so one test covers both
        // another character and an unclosed group. The table must come from this same text.
        if (group < text.size() && closing[group] != npos) {
            return Marker{text[at + 1], text.substr(group + 1, closing[group] - group - 1), at, closing[group] + 1};
        }
    }
    return std::nullopt;
}

/// Into the storage the run already has.
void readPlainRun(MarkupRun& run, std::string_view content) {
    run.content.clear();
    for (size_t at = content.find(kEscapedHash); at != npos; at = content.find(kEscapedHash)) {
        // One joiner goes for each "#", so a second one that the words themselves had stays.
        run.content.append(content.substr(0, at)).push_back('#');
        content.remove_prefix(at + kEscapedHash.size());
    }
    run.content.append(content);
    run.isImage = false;
    run.isFrame = false;
    run.color = kWhite;
    run.underline = false;
    run.link.reset();
    run.marker.clear();
}

void readRun(MarkupRun& run, std::string_view markup, const Marker& marker, std::string_view content) {
    // Resets the run first, as it may still hold values from an earlier text.
    readPlainRun(run, content);
    run.marker.assign(markup.substr(marker.start, marker.end - marker.start));
    if (marker.kind != 'C' && marker.kind != 'I') return;
    run.isImage = marker.kind == 'I';
    std::string_view options = marker.options;
    while (!options.empty()) {
        const size_t space = std::min(options.find(' '), options.size());
        const std::string_view option = options.substr(0, space);
        options.remove_prefix(std::min(space + 1, options.size()));
        // Two spaces in a row give an empty option, on which front() must not be called.
        if (option.empty()) continue;
        const std::string_view value = option.substr(1);
        switch (option.front()) {
            case '#': run.color = g_convertColor(value); break;
            case 'L': run.underline = true; break;
            case 'U': run.link.emplace(value); break;
            case 'T': run.isFrame = value == "1"; break;
            default: break;
        }
    }
}
}  // namespace

std::span<const MarkupRun> MarkupReader::read(std::string_view markup) {
    const auto contentFrom = [&](size_t start) {
        return markup.substr(start, std::min(findHashAndLetter(markup, start), markup.size()) - start);
    };
    m_count = 0;
    // An escaped "#" at the start is text before the first marker, not a marker.
    if (!markup.starts_with('#') || markup.starts_with(kEscapedHash)) readPlainRun(nextRun(), contentFrom(0));
    matchParentheses(markup, m_closing, m_open);
    for (auto marker = findMarker(markup, m_closing, 0); marker; marker = findMarker(markup, m_closing, marker->end)) {
        readRun(nextRun(), markup, *marker, contentFrom(marker->end));
    }
    if (m_count == 0) readPlainRun(nextRun(), markup);
    return runs();
}

MarkupRun& MarkupReader::nextRun() {
    // Growing the vector can move the runs, so a reference is good only until the next call.
    if (m_count == m_runs.size()) m_runs.emplace_back();
    return m_runs[m_count++];
}

std::vector<MarkupRun> parseMarkup(std::string_view markup) {
    MarkupReader reader;
    const std::span<const MarkupRun> runs = reader.read(markup);
    // Copied out because the span points into the local reader.
    return {runs.begin(), runs.end()};
}

std::string literalText(std::string_view words) {
    return replaceAll(words, "#", kEscapedHash);
}

std::string colorMarker(Color color) {
    return fmt::format("#C(#{:02X}{:02X}{:02X})", color.r, color.g, color.b);
}

}  // namespace tarn
