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

struct Marker {
    char kind;
    std::string_view options;
    size_t start;
    size_t end;
};

size_t findHashAndLetter(std::string_view text, size_t from) {
    size_t at = text.find('#', from);
    while (at != npos && !(at + 1 < text.size() && isLetter(text[at + 1]))) at = text.find('#', at + 1);
    return at;
}

/// For each "(", where its ")" is; found in one pass so that a text full of unclosed groups stays cheap.
std::vector<size_t> matchParentheses(std::string_view text) {
    std::vector<size_t> closing(text.size(), npos), open;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            closing[open.back()] = i;
            open.pop_back();
        }
    }
    return closing;
}

std::optional<Marker> findMarker(std::string_view text, const std::vector<size_t>& closing, size_t from) {
    for (size_t at = findHashAndLetter(text, from); at != npos; at = findHashAndLetter(text, at + 1)) {
        const size_t group = at + 2;
        if (group < text.size() && closing[group] != npos) {
            return Marker{text[at + 1], text.substr(group + 1, closing[group] - group - 1), at, closing[group] + 1};
        }
    }
    return std::nullopt;
}

MarkupRun plainRun(std::string_view content) {
    return {replaceAll(content, kEscapedHash, "#")};
}

MarkupRun readRun(std::string_view markup, const Marker& marker, std::string_view content) {
    MarkupRun run = plainRun(content);
    run.marker = markup.substr(marker.start, marker.end - marker.start);
    if (marker.kind != 'C' && marker.kind != 'I') return run;
    run.isImage = marker.kind == 'I';
    for (const std::string_view option : msplit(marker.options, " ")) {
        if (option.empty()) continue;
        const std::string_view value = option.substr(1);
        switch (option.front()) {
            case '#': run.color = g_convertColor(value); break;
            case 'L': run.underline = true; break;
            case 'U': run.link = value; break;
            case 'T': run.isFrame = value == "1"; break;
            default: break;
        }
    }
    return run;
}
}  // namespace

std::vector<MarkupRun> parseMarkup(std::string_view markup) {
    const auto contentFrom = [&](size_t start) {
        return markup.substr(start, std::min(findHashAndLetter(markup, start), markup.size()) - start);
    };
    std::vector<MarkupRun> runs;
    if (!markup.starts_with('#') || markup.starts_with(kEscapedHash)) runs.push_back(plainRun(contentFrom(0)));
    const std::vector<size_t> closing = matchParentheses(markup);
    for (auto marker = findMarker(markup, closing, 0); marker; marker = findMarker(markup, closing, marker->end)) {
        runs.push_back(readRun(markup, *marker, contentFrom(marker->end)));
    }
    if (runs.empty()) runs.push_back(plainRun(markup));
    return runs;
}

std::string literalText(std::string_view words) {
    return replaceAll(words, "#", kEscapedHash);
}

std::string colorMarker(Color color) {
    return fmt::format("#C(#{:02X}{:02X}{:02X})", color.r, color.g, color.b);
}

}  // namespace tarn
