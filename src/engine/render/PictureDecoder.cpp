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
    for (std::jthread& worker : m_workers) worker.request_stop();
    m_queued.notify_all();
    m_workers.clear();
}

void PictureDecoder::add(std::shared_ptr<Job> job) {
    {
        const std::scoped_lock lock(m_mutex);
        m_waiting.push_back(std::move(job));
    }
    m_queued.notify_one();
}

void PictureDecoder::await(const std::shared_ptr<Job>& job) {
    std::unique_lock lock(m_mutex);
    if (const auto queued = std::ranges::find(m_waiting, job); queued != m_waiting.end()) {
        m_waiting.erase(queued);
        m_decoding.push_back(job);
        lock.unlock();
        decode(*job);
        lock.lock();
        std::erase(m_decoding, job);
        m_done.push_back(job);
        return;
    }
    m_finished.wait(lock, [&] { return std::ranges::find(m_decoding, job) == m_decoding.end(); });
}

std::vector<std::shared_ptr<PictureDecoder::Job>> PictureDecoder::takeFinished() {
    const std::scoped_lock lock(m_mutex);
    return std::exchange(m_done, {});
}

void PictureDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_queued.wait(lock, stop, [&] { return !m_waiting.empty(); })) {
        std::shared_ptr<Job> job = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_decoding.push_back(job);
        lock.unlock();
        decode(*job);
        lock.lock();
        std::erase(m_decoding, job);
        m_done.push_back(std::move(job));
        m_finished.notify_all();
    }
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
    job.bytes = {};
}

}  // namespace tarn
