// Decodes pictures on worker threads. The workers see only bytes and pixels, never a texture or the scene.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tarn {

class PictureDecoder {
public:
    /// What one picture becomes: premultiplied pixels, reduced to four bits a channel when asked and transparent, or
    /// the reason why there are none.
    struct Job {
        std::string name;
        std::string bytes;
        bool reduce = false;

        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels;
        bool reduced = false;
        std::string error;
    };

    /// A picture that is drawn soon goes before one that a later screen may want: workers take the pictures decoded
    /// ahead only when nothing else waits, and no more than one of them at a time, so that a screen that opens
    /// meanwhile finds the others free.
    enum class Priority { Now, Ahead };
    static constexpr int kMostAheadAtOnce = 1;

    /// With no workers, a job is decoded only when it is awaited.
    explicit PictureDecoder(int workers);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    void add(std::shared_ptr<Job> job, Priority priority = Priority::Now);
    /// A job decoded ahead that is wanted now: it goes behind those that are, unless a worker has it already.
    void raise(const std::shared_ptr<Job>& job);
    /// Takes back a job that no worker has begun: whether it was still waiting.
    bool withdraw(const std::shared_ptr<Job>& job);
    /// Done once this returns; decodes the job on the calling thread when no worker has taken it yet.
    void await(const std::shared_ptr<Job>& job);
    /// Decodes on the calling thread the job that a worker would take next: whether there was one.
    bool decodeNext();
    /// The jobs decoded ahead that are waiting or being decoded.
    size_t aheadCount();
    /// The jobs that are done, in the order in which they were added.
    std::vector<std::shared_ptr<Job>> takeFinished();
    /// Decodes on the calling thread.
    static void decode(Job& job);

private:
    void work(const std::stop_token& stop);
    /// Under the lock: the next job for a worker, moved to `m_decoding`, or null.
    std::shared_ptr<Job> takeNext();
    /// Decodes a job that `takeNext` gave out, unlocking meanwhile.
    void decodeTaken(std::unique_lock<std::mutex>& lock, std::shared_ptr<Job> job);

    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<Job>> m_waiting;
    std::deque<std::shared_ptr<Job>> m_ahead;
    std::vector<std::shared_ptr<Job>> m_decodingAhead;  // also in `m_decoding`
    std::vector<std::shared_ptr<Job>> m_decoding;
    std::vector<std::shared_ptr<Job>> m_done;
    std::vector<std::jthread> m_workers;  // last, so that they stop before what they use goes
};

}  // namespace tarn
