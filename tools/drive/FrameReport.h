// The CPU time of each frame that a driven client plays, by the screen in front, so that a frame over its budget is
// seen where it happens. It measures the client alone: the server's work and the waits for it fall outside, and so
// does the decoding of pictures, which a driven client does where they are asked for and the game on its workers.
// Apart from that time, it lists the frames that the game would hold up waiting for a worker's picture: those that ask
// for a picture after their screen has opened.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

class FrameReport {
public:
    /// The goal: 60 frames a second, 16.7 ms, as a display refreshes; the game's loop steps 1/55 s.
    static constexpr double kBudgetMs = 1000.0 / 60;

    struct Frame {
        std::string screen;
        double cpuMs = 0;
        uint64_t number = 0;
    };

    /// A frame that asked for pictures after its screen had opened, which the game draws only once they are in.
    struct Wait {
        std::string screen;
        double wallMs = 0;  ///< their decoding, by the wall clock
        double cpuMs = 0;   ///< the frame's own
        uint64_t number = 0;
        size_t count = 0;
        std::vector<std::string> pictures;
    };

    /// `decodedMs` is the frame's decoding of pictures, left out of `cpuMs`.
    void add(std::string_view screen, double cpuMs, double decodedMs = 0);
    /// The frame added last waited `wallMs` for `count` pictures, the first of which are `pictures`.
    void addWait(double wallMs, size_t count, std::vector<std::string> pictures);
    /// A client was made, decoding `count` pictures in `wallMs` before its first frame: the program's start, which
    /// holds up no frame.
    void addStart(double wallMs, size_t count);

    uint64_t frames() const { return m_frames; }
    size_t overBudget() const { return m_overBudget; }
    /// The slowest frames of all, slowest first.
    const std::vector<Frame>& slowest() const { return m_slowest; }
    /// The frames that waited longest, longest first.
    const std::vector<Wait>& longestWaits() const { return m_longestWaits; }
    size_t waits() const { return m_waits; }
    /// The frame added last.
    const Frame& last() const { return m_last; }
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
    size_t m_waits = 0;
    size_t m_waitsOverBudget = 0;  // with the frame's own time
    double m_waitedMs = 0;
    std::vector<Wait> m_longestWaits;
    size_t m_starts = 0;
    size_t m_picturesAtStarts = 0;
    double m_startsMs = 0;
    Frame m_last;
    std::map<std::string, OfScreen, std::less<>> m_screens;
};

}  // namespace tarn
