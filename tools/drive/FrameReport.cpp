#include "tools/drive/FrameReport.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tarn {
namespace {
constexpr size_t kSlowestKept = 20;
constexpr size_t kSlowestOfAScreen = 3;

/// Keeps the `most` largest of `kept`, largest first.
template <class T, class Key>
void keepLargest(std::vector<T>& kept, T value, size_t most, Key key) {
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
    if (found == m_screens.end()) found = m_screens.emplace(std::string(screen), OfScreen{}).first;
    OfScreen& of = found->second;
    ++of.frames;
    of.totalMs += cpuMs;
    keepLargest(of.slowestMs, cpuMs, kSlowestOfAScreen, [](double ms) { return ms; });
    keepLargest(m_slowest, Frame{std::string(screen), cpuMs, m_frames}, kSlowestKept,
                [](const Frame& frame) { return frame.cpuMs; });
}

std::string FrameReport::describe(size_t screens) const {
    std::vector<const std::pair<const std::string, OfScreen>*> order;
    for (const auto& each : m_screens) order.push_back(&each);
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
    return text;
}

}  // namespace tarn
