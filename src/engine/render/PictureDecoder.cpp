/*
 * Keeps two queues of pictures to decode and lets a pool of threads, or the caller itself, empty
 * them. A job goes from a queue into `m_decoding`, is decoded with the mutex released, and ends in
 * `m_done` until it is collected. That one mutex guards the lists, while a job's own fields are
 * written by the thread that took it, so others may read them only once the job has left
 * `m_decoding`. `m_queued` wakes the workers, `m_finished` those who await a job.
 */
#include "engine/render/PictureDecoder.h"

#include <SDL_image.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace tarn {

PictureDecoder::PictureDecoder(int workers) {
    // The decoders' libraries are loaded here, once, rather than by whichever worker comes first.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    for (int i = 0; i < workers; ++i) m_workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

PictureDecoder::~PictureDecoder() {
    // All are asked to stop before one is joined, so they wind down side by side. The stop does
    // not empty the queues: the wait in `work` still tries `takeNext` after it, so jobs left in
    // them are decoded before the threads end.
    for (std::jthread& worker : m_workers) worker.request_stop();
    m_queued.notify_all();
    m_workers.clear();
}

void PictureDecoder::add(std::shared_ptr<Job> job, Priority priority) {
    {
        const std::scoped_lock lock(m_mutex);
        (priority == Priority::Now ? m_waiting : m_ahead).push_back(std::move(job));
    }
    m_queued.notify_one();
}

void PictureDecoder::raise(const std::shared_ptr<Job>& job) {
    {
        const std::scoped_lock lock(m_mutex);
        const auto queued = std::ranges::find(m_ahead, job);
        if (queued == m_ahead.end()) return;
        m_ahead.erase(queued);
        m_waiting.push_back(job);
    }
    m_queued.notify_one();
}

bool PictureDecoder::withdraw(const std::shared_ptr<Job>& job) {
    const std::scoped_lock lock(m_mutex);
    for (auto* queue : {&m_waiting, &m_ahead}) {
        if (const auto queued = std::ranges::find(*queue, job); queued != queue->end()) {
            queue->erase(queued);
            return true;
        }
    }
    return false;
}

void PictureDecoder::await(const std::shared_ptr<Job>& job) {
    std::unique_lock lock(m_mutex);
    // Taking the job over here spares the wait for a busy worker. It is not entered in
    // `m_decodingAhead`, so it counts neither against `kMostAheadAtOnce` nor in `aheadCount`.
    for (auto* queue : {&m_waiting, &m_ahead}) {
        if (const auto queued = std::ranges::find(*queue, job); queued != queue->end()) {
            queue->erase(queued);
            m_decoding.push_back(job);
            decodeTaken(lock, job);
            return;
        }
    }
    // A job that is already done, or was never added, is not in `m_decoding`, so this returns at
    // once.
    m_finished.wait(lock, [&] { return std::ranges::find(m_decoding, job) == m_decoding.end(); });
}

bool PictureDecoder::decodeNext() {
    std::unique_lock lock(m_mutex);
    std::shared_ptr<Job> job = takeNext();
    if (!job) return false;
    decodeTaken(lock, std::move(job));
    return true;
}

size_t PictureDecoder::aheadCount() {
    const std::scoped_lock lock(m_mutex);
    return m_ahead.size() + m_decodingAhead.size();
}

std::vector<std::shared_ptr<PictureDecoder::Job>> PictureDecoder::takeFinished() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_done, {});
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::takeNext() {
    std::shared_ptr<Job> job;
    if (!m_waiting.empty()) {
        job = std::move(m_waiting.front());
        m_waiting.pop_front();
    } else if (!m_ahead.empty() && m_decodingAhead.size() < kMostAheadAtOnce) {
        job = std::move(m_ahead.front());
        m_ahead.pop_front();
        m_decodingAhead.push_back(job);
    } else {
        return nullptr;
    }
    m_decoding.push_back(job);
    return job;
}

void PictureDecoder::decodeTaken(std::unique_lock<std::mutex>& lock, std::shared_ptr<Job> job) {
    lock.unlock();
    decode(*job);
    lock.lock();
    std::erase(m_decoding, job);
    std::erase(m_decodingAhead, job);
    m_done.push_back(std::move(job));
    m_finished.notify_all();
    // A job decoded ahead that ends may leave one for a worker that found none.
    m_queued.notify_one();
}

void PictureDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    std::shared_ptr<Job> job;
    while (m_queued.wait(lock, stop, [&] { return (job = takeNext()) != nullptr; })) decodeTaken(lock, std::move(job));
}

void PictureDecoder::decode(Job& job) {
    try {
        Bitmap bitmap = Bitmap::decodePremultiplied(job.bytes, job.name);
        job.width = bitmap.width;
        job.height = bitmap.height;
        job.pixels = std::move(bitmap.pixels);
        job.reduced = job.reduce && Texture::reduceIfTransparent(job.pixels);
    } catch (const std::exception& error) {
        job.error = error.what();
    }
    // Emptied after a failure too: a finished job carries pixels or an error, not its packed
    // bytes.
    job.bytes = {};
}

}  // namespace tarn
