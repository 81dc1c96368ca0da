/*
 * Gathers the cost of frames as they are played: running sums for the totals, and short sorted
 * lists for the worst cases, so that only the map of screens grows with what is seen. `addWait`
 * takes the screen, CPU time and number from the frame that `add` stored last, so a frame's `add`
 * must come before its `addWait`. `describe` only reads what was gathered and may be called at any
 * point.
 */
#include "tools/drive/FrameReport.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tarn {
namespace {
constexpr size_t kSlowestKept = 20;
constexpr size_t kSlowestOfAScreen = 3;
constexpr size_t kLongestWaitsKept = 10;
constexpr size_t kPicturesNamed = 3;

/// Keeps the `most` largest of `kept`, largest first.
template <class T, class Key>
void keepLargest(std::vector<T>& kept, T value, size_t most, Key key) {
    // A full list turns away a value that is no larger than its last, so the earlier of two equals
    // stays. With 9, 7, 5 kept and room for three, a new 7 goes in behind the old one and the 5
    // drops out.
    if (kept.size() == most && key(kept.back()) >= key(value)) return;
    kept.insert(std::ranges::upper_bound(kept, key(value), std::greater(), key), std::move(value));
    if (kept.size() > most) kept.pop_back();
}
}  // namespace

void FrameReport::add(std::string_view screen, double cpuMs, double decodedMs) {
    ++m_frames;
    m_decodedMs += decodedMs;
    m_mostDecodedMs = std::max(m_mostDecodedMs, decodedMs);
    if (cpuMs > kBudgetMs) ++m_overBudget;
    auto found = m_screens.find(screen);
    // The map compares string views directly, so a key string is made only for a screen not seen
    // before.
    if (found == m_screens.end()) found = m_screens.emplace(std::string(screen), OfScreen{}).first;
    OfScreen& of = found->second;
    ++of.frames;
    of.totalMs += cpuMs;
    keepLargest(of.slowestMs, cpuMs, kSlowestOfAScreen, [](double ms) { return ms; });
    // The count has already gone up, so frames are numbered from 1.
    m_last = {std::string(screen), cpuMs, m_frames};
    keepLargest(m_slowest, m_last, kSlowestKept, [](const Frame& frame) { return frame.cpuMs; });
}

void FrameReport::addWait(double wallMs, size_t count, std::vector<std::string> pictures) {
    ++m_waits;
    m_waitedMs += wallMs;
    // The two times are judged together: 10 ms of CPU and 8 ms of waiting make 18 ms, over the
    // budget though neither is alone.
    if (m_last.cpuMs + wallMs > kBudgetMs) ++m_waitsOverBudget;
    keepLargest(m_longestWaits, Wait{m_last.screen, wallMs, m_last.cpuMs, m_last.number, count, std::move(pictures)},
                kLongestWaitsKept, [](const Wait& wait) { return wait.wallMs; });
}

void FrameReport::addStart(double wallMs, size_t count) {
    ++m_starts;
    m_picturesAtStarts += count;
    m_startsMs += wallMs;
}

std::string FrameReport::describe(size_t screens) const {
    std::vector<const std::pair<const std::string, OfScreen>*> order;
    for (const auto& each : m_screens) order.push_back(&each);
    // `add` puts a time into each entry that it creates, so `front()` exists here and in the lines
    // below.
    std::ranges::sort(order, std::greater(), [](const auto* each) { return each->second.slowestMs.front(); });
    if (order.size() > screens) order.resize(screens);

    std::string text = fmt::format("{} frames, {} over {:.1f} ms of CPU; the slowest by the screen in front:\n",
                                   m_frames, m_overBudget, kBudgetMs);
    if (m_decodedMs > 0) {
        text += fmt::format(
            "  (left out: decoding pictures, which the game does on its workers, {:.0f} ms in all, "
            "{:.1f} ms in the frame that decoded most)\n",
            m_decodedMs, m_mostDecodedMs);
    }
    for (const auto* each : order) {
        const OfScreen& of = each->second;
        text += fmt::format("  {:<28} {:>6.1f} ms   then {:<14} mean {:.2f} ms of {} frames\n", each->first,
                            of.slowestMs.front(),
                            fmt::format("{:.1f}", fmt::join(of.slowestMs.begin() + 1, of.slowestMs.end(), " ")),
                            of.totalMs / static_cast<double>(of.frames), of.frames);
    }
    if (m_picturesAtStarts > 0) {
        text += fmt::format(
            "  (before any frame: {} pictures decoded as the client was made, {:.0f} ms by the wall clock over {} "
            "start{})\n",
            m_picturesAtStarts, m_startsMs, m_starts, m_starts == 1 ? "" : "s");
    }
    if (m_waits == 0) return text;
    text += fmt::format(
        "{} frames wait by the wall clock for pictures asked for after their screen opened, {:.0f} ms in all, {} of "
        "them over {:.1f} ms with their CPU time; the longest:\n",
        m_waits, m_waitedMs, m_waitsOverBudget, kBudgetMs);
    for (const Wait& wait : m_longestWaits) {
        const size_t named = std::min(wait.pictures.size(), kPicturesNamed);
        std::string pictures = fmt::format("{}", fmt::join(wait.pictures.begin(), wait.pictures.begin() + named, " "));
        // `count` may be larger than the list of names given: a count of 5 with three names prints
        // the three "and 2 more".
        if (wait.count > named) pictures += fmt::format(" and {} more", wait.count - named);
        text += fmt::format("  {:<28} {:>6.1f} ms   frame {} ({:.1f} ms of CPU): {}\n", wait.screen, wait.wallMs,
                            wait.number, wait.cpuMs, pictures);
    }
    return text;
}

}  // namespace tarn
