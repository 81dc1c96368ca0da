// The CPU time of each frame that a driven client plays, by the screen in front, so that a frame over its budget is
// seen where it happens. It measures the client alone: the server's work and the waits for it fall outside, and so
// does the decoding of pictures, which a driven client does where they are asked for and the game on its workers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

class FrameReport {
public:
    /// A frame is 1/55 s.
    static constexpr double kBudgetMs = 1000.0 / 55;

    struct Frame {
        std::string screen;
        double cpuMs = 0;
        uint64_t number = 0;
    };

    /// `decodedMs` is the frame's decoding of pictures, left out of `cpuMs`.
    void add(std::string_view screen, double cpuMs, double decodedMs = 0);

    uint64_t frames() const { return m_frames; }
    size_t overBudget() const { return m_overBudget; }
    /// The slowest frames of all, slowest first.
    const std::vector<Frame>& slowest() const { return m_slowest; }
    /// A few lines: the screens whose slowest frames were the slowest, each with its slowest frames and its mean.
    std::string describe(size_t screens = 12) const;

private:
    struct OfScreen {
        uint64_t frames = 0;
        double totalMs = 0;
        std::vector<double> slowestMs;
    };

    uint64_t m_frames = 0;
    size_t m_overBudget = 0;
    double m_decodedMs = 0;
    double m_mostDecodedMs = 0;
    std::vector<Frame> m_slowest;
    std::map<std::string, OfScreen, std::less<>> m_screens;
};

}  // namespace tarn
