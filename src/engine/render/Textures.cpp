/*
 * Turns file paths and frame names into shared textures. The pictures of files come through load,
 * which either decodes on the spot or queues a job and returns a texture that has its size but no
 * pixels; deliver later matches the finished job to that texture and fills it. Warming steers load
 * through members (priority, room, a warming flag) set before the call and put back after it. The
 * cache holds a reference to its textures, so use counts tell what is still wanted elsewhere.
 * Arriving entries hold weak references, so a texture may go before its pixels come.
 */
#include "engine/render/Textures.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "base/Clock.h"
#include "engine/Assets.h"
#include "engine/render/Bitmap.h"

namespace tarn {
namespace {
bool isFile(std::string_view name) {
    return name.find('/') != std::string_view::npos;
}

Rect wholeOf(const Texture& texture) {
    return {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
}

// Expects an object "frames" that maps a name to four numbers: x, y, width, height. Needs only the
// texture's size, so it works while the pixels are still arriving.
StringMap<Picture> parseFrames(std::string_view path, const std::shared_ptr<Texture>& texture) {
    StringMap<Picture> frames;
    try {
        const auto sheet = nlohmann::json::parse(Assets::current().require(path));
        for (const auto& [name, numbers] : sheet.at("frames").items()) {
            const auto [x, y, width, height] = numbers.get<std::array<float, 4>>();
            const Rect area{x, y, width, height};
            // A frame inside the texture is unchanged by the intersection. On a 64 x 64 texture,
            // {60, 0, 8, 8} is cut to a width of 4, differs from itself and fails.
            if (area.empty() || area.intersection(wholeOf(*texture)) != area) {
                fail("{}: the frame '{}' lies outside its texture", path, name);
            }
            frames.emplace(name, Picture::of(texture, area));
        }
    } catch (const nlohmann::json::exception& error) {
        fail("{}: damaged sprite sheet: {}", path, error.what());
    }
    return frames;
}
}  // namespace

// Registers its own address, which is why a watch cannot be copied; the destructor must take it
// out again before that address goes stale.
Textures::Watch::Watch() {
    Textures::current().m_watches.push_back(this);
}

Textures::Watch::~Watch() {
    std::erase(Textures::current().m_watches, this);
}

Textures::Textures() = default;
Textures::~Textures() = default;

// Returns null only when a picture asked for with Ahead is larger than the room. A failure to read
// or decode leaves before the texture enters the cache, so the next request tries again.
std::shared_ptr<Texture> Textures::load(std::string_view path) {
    if (const auto cached = m_files.find(path); cached != m_files.end()) {
        // Only a request at Now claims a picture from those kept ahead; warming it ahead again
        // leaves it on that list.
        if (m_priority == PictureDecoder::Priority::Now) takeAhead(path, cached->second);
        return cached->second;
    }
    std::string bytes = Assets::current().require(path);
    std::shared_ptr<Texture> texture;
    const auto size = Bitmap::declaredSize(bytes);
    // Judged from the header, before any decoding, at four bytes a pixel: 4096 x 3072 takes
    // exactly 48 MiB and passes a room of that size, one more row does not. A file whose size
    // cannot be read from its header is not held to the room.
    if (m_priority == PictureDecoder::Priority::Ahead && size && size_t{4} * size->first * size->second > m_aheadRoom) {
        m_aheadRefused = true;
        return nullptr;
    }
    // A worker needs the size up front, since the texture is made before its pixels; without a
    // size, or past the largest side, the file is decoded here.
    const bool forWorkers = size && size->first <= Bitmap::kLargestSide && size->second <= Bitmap::kLargestSide;
    ++m_decodesStarted;
    if (m_decoder && forWorkers) {
        texture = std::make_shared<Texture>(size->first, size->second, Texture::Arriving{});
        auto job = std::make_shared<PictureDecoder::Job>(
            PictureDecoder::Job{.name = std::string(path), .bytes = std::move(bytes), .reduce = !m_fullQuality});
        // The job is copied into this list before it is moved to the decoder. The list is how
        // deliver finds the texture that the job belongs to.
        m_arriving.push_back({job, texture});
        m_decoder->add(std::move(job), m_priority);
    } else {
        const double start = threadCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        Bitmap bitmap = Bitmap::decodePremultiplied(bytes, path);
        texture = std::make_shared<Texture>(bitmap.width, bitmap.height, std::move(bitmap.pixels));
        if (!m_fullQuality) texture->reduceIfTransparent();
        if (forWorkers) m_decodedOnTheSpot += threadCpuSeconds() - start;
        if (forWorkers && m_watches.empty() && !m_warming) {
            m_lateDecodes.seconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            // The count goes on past the limit, while the paths stop at the first 32.
            if (++m_lateDecodes.count <= kLateDecodesNamed) m_lateDecodes.paths.emplace_back(path);
        }
    }
    // Four bits a channel keep a texture of their own.
    if (m_fullQuality) m_pages.house(*texture);
    m_files.emplace(path, texture);
    return texture;
}

Texture& Textures::white() {
    if (!m_white) {
        m_white = std::make_unique<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
        m_pages.house(*m_white);
    }
    return *m_white;
}

// Each living watch notes a texture once, however often it is asked for. Null and textures that
// have their pixels are passed over, so callers need not check.
void Textures::noteArriving(const std::shared_ptr<Texture>& texture) {
    if (!texture || !texture->isArriving()) return;
    for (Watch* watch : m_watches) {
        if (std::ranges::find(watch->m_arriving, texture) == watch->m_arriving.end())
            watch->m_arriving.push_back(texture);
    }
}

void Textures::decodeInBackground(int workers) {
    // Jobs in flight belong to the old decoder, so they are awaited and delivered before it is
    // replaced.
    finishDecoding();
    m_decoder = std::make_unique<PictureDecoder>(workers);
}

int Textures::backgroundWorkers() {
    constexpr int kMost = 4;
    // The standard lets hardware_concurrency return 0 when it does not know; 0 - 1 is raised to 1.
    // Two cores give 1 worker, eight give 4.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMost);
}

// Takes the job's entry off the list first, so a job that was awaited and also turns up among the
// finished ones is delivered once.
void Textures::deliver(const std::shared_ptr<PictureDecoder::Job>& job) {
    const auto arriving = std::ranges::find(m_arriving, job, &Arriving::job);
    if (arriving == m_arriving.end()) return;  // delivered already
    const std::shared_ptr<Texture> texture = arriving->texture.lock();
    m_arriving.erase(arriving);
    if (!texture) return;  // dropped while it was decoded
    guarded([&] {
        if (!job->error.empty()) fail("{}", job->error);
        // The texture was made, and perhaps housed and cut into frames, by the size in the header,
        // so pixels of another size cannot go into it.
        if (job->width != texture->width() || job->height != texture->height()) {
            fail("{}: a picture of {} x {} says that it is {} x {}", job->name, job->width, job->height,
                 texture->width(), texture->height());
        }
        texture->arrive(std::move(job->pixels), job->reduced);
    });
    // A picture that cannot be decoded is reported by name and stays transparent.
    if (texture->isArriving()) {
        // Zeroed pixels end the arriving state after a failure; otherwise those who wait for this
        // texture would wait on.
        texture->arrive(std::vector<uint8_t>(size_t{4} * texture->width() * texture->height()), false);
    }
}

void Textures::deliverDecoded() {
    if (m_decoder) {
        for (const auto& job : m_decoder->takeFinished()) deliver(job);
    }
    if (m_waiters.empty()) return;
    // A texture that has been destroyed no longer holds its waiter back.
    const auto waiting = [](const Waiter& waiter) {
        return std::ranges::any_of(waiter.textures, [](const std::weak_ptr<Texture>& texture) {
            const auto alive = texture.lock();
            return alive && alive->isArriving();
        });
    };
    // A callback may wait for more.
    const auto ready = std::ranges::stable_partition(m_waiters, waiting);
    // The ready waiters, in the order they were added, leave the list before any callback runs,
    // because whenArrived called from one adds to that same list.
    std::vector<Waiter> done(std::make_move_iterator(ready.begin()), std::make_move_iterator(ready.end()));
    m_waiters.erase(ready.begin(), ready.end());
    for (Waiter& waiter : done) guarded(waiter.callback);
}

void Textures::whenArrived(const std::vector<std::shared_ptr<Texture>>& textures, std::function<void()> callback) {
    if (std::ranges::none_of(textures, [](const auto& texture) { return texture && texture->isArriving(); })) {
        return callback();
    }
    // Kept as weak references, so waiting for a texture does not keep it alive.
    m_waiters.push_back({{textures.begin(), textures.end()}, std::move(callback)});
}

void Textures::awaitPixels(Texture& texture) {
    if (!texture.isArriving()) return;
    const auto arriving =
        std::ranges::find_if(m_arriving, [&](const Arriving& each) { return each.texture.lock().get() == &texture; });
    if (arriving == m_arriving.end()) return;
    // A copy, because deliver erases the entry that this came from.
    const auto job = arriving->job;
    m_decoder->await(job);
    deliver(job);
}

bool Textures::decodeNext() {
    if (!m_decoder || !m_decoder->decodeNext()) return false;
    deliverDecoded();
    return true;
}

void Textures::finishDecoding() {
    // Each deliver removes the front entry, even when its texture is gone or its job failed, so
    // the loop ends. Entries are added only when there is a decoder, so it is not null here.
    while (!m_arriving.empty()) {
        const auto job = m_arriving.front().job;
        m_decoder->await(job);
        deliver(job);
    }
    // Still needed with nothing left arriving: it calls back the waiters.
    deliverDecoded();
}

const Picture* Textures::findFrame(std::string_view name) const {
    // Backwards, so that the sheet loaded last wins where two share a frame name.
    for (const Sheet& sheet : m_sheets | std::views::reverse) {
        if (const auto frame = sheet.frames.find(name); frame != sheet.frames.end()) return &frame->second;
    }
    return nullptr;
}

Picture Textures::picture(std::string_view name) {
    Picture result;
    if (name.empty()) return result;
    guarded([&] {
        if (isFile(name)) {
            const auto texture = load(name);
            result = Picture::of(texture, wholeOf(*texture));
        } else if (const Picture* frame = findFrame(name)) {
            result = *frame;
        } else {
            fail("{}: no loaded sprite sheet has this frame", name);
        }
    });
    // Outside the guarded part, so it covers frames of sheets as well as files; after a failure
    // the texture is null and nothing is noted.
    noteArriving(result.texture);
    return result;
}

Picture Textures::warm(std::string_view path, PictureDecoder::Priority priority) {
    Picture result;
    if (!isFile(path)) return result;
    // Nothing waits for a picture that is warmed ahead of its moment.
    m_warming = true;
    m_priority = priority;
    m_aheadRoom = kAheadBytes;  // bounded by what holds it, not by the room of the screens to come
    guarded([&] {
        const auto texture = load(path);
        // Null when the picture was refused for its size, which leaves the result empty without a
        // report.
        if (texture) result = Picture::of(texture, wholeOf(*texture));
    });
    m_warming = false;
    m_priority = PictureDecoder::Priority::Now;
    return result;
}

// The list stays ordered from the least to the most recently warmed, which dropping from the front
// relies on here and in endFrame.
std::optional<size_t> Textures::warmAhead(std::string_view path, size_t room) {
    if (!isFile(path)) return 0;
    if (const auto kept = std::ranges::find(m_ahead, path, &Ahead::path); kept != m_ahead.end()) {
        kept->frame = m_frame;
        // Read before the rotation, after which the iterator points at another entry: warming b
        // again turns a, b, c into a, c, b.
        const size_t bytes = kept->bytes;
        std::rotate(kept, kept + 1, m_ahead.end());  // kept from the oldest to the newest
        return bytes;
    }
    std::shared_ptr<Texture> texture;
    m_warming = true;
    m_priority = PictureDecoder::Priority::Ahead;
    m_aheadRoom = std::min(room, kAheadBytes);
    // Tells a refusal from a failure, since both leave the texture null: the first returns
    // nothing, the second 0.
    m_aheadRefused = false;
    guarded([&] { texture = load(path); });
    m_warming = false;
    m_priority = PictureDecoder::Priority::Now;
    if (m_aheadRefused) return std::nullopt;
    if (!texture) return 0;
    const size_t bytes = size_t{4} * texture->width() * texture->height();
    m_ahead.push_back({std::string(path), std::move(texture), m_frame, bytes});
    // The oldest make room.
    while (aheadBytes() > kAheadBytes) dropAhead(std::string(m_ahead.front().path));
    return bytes;
}

size_t Textures::aheadBytes() const {
    size_t bytes = 0;
    for (const Ahead& kept : m_ahead) bytes += kept.bytes;
    return bytes;
}

bool Textures::isAhead(std::string_view path) const {
    return std::ranges::find(m_ahead, path, &Ahead::path) != m_ahead.end();
}

void Textures::takeAhead(std::string_view path, const std::shared_ptr<Texture>& texture) {
    // Kept for a later screen, it is this one's now; decoded behind what is wanted now, it goes first now.
    if (const auto kept = std::ranges::find(m_ahead, path, &Ahead::path); kept != m_ahead.end()) m_ahead.erase(kept);
    if (!texture->isArriving() || !m_decoder) return;
    const auto arriving =
        std::ranges::find_if(m_arriving, [&](const Arriving& each) { return each.texture.lock() == texture; });
    if (arriving != m_arriving.end()) m_decoder->raise(arriving->job);
}

// The kept entry goes first, so that its own reference does not count below. A count above 1 then
// means that something besides the cache uses the texture, and it stays.
void Textures::dropAhead(std::string_view path) {
    if (const auto kept = std::ranges::find(m_ahead, path, &Ahead::path); kept != m_ahead.end()) m_ahead.erase(kept);
    const auto cached = m_files.find(path);
    if (cached == m_files.end() || cached->second.use_count() > 1) return;
    // Keeps the texture alive past its removal from the cache, so that the search below can still
    // match it by its weak reference.
    const std::shared_ptr<Texture> texture = cached->second;
    m_files.erase(cached);
    const auto arriving =
        std::ranges::find_if(m_arriving, [&](const Arriving& each) { return each.texture.lock() == texture; });
    // One that a worker has begun is let go when it is delivered.
    if (arriving != m_arriving.end() && m_decoder && m_decoder->withdraw(arriving->job)) m_arriving.erase(arriving);
}

Size Textures::pictureSize(std::string_view name) {
    if (name.empty()) return {};
    // A cached file is measured through picture, which counts as asking for it: it is no longer
    // kept ahead, and watches note it if it is arriving.
    if (!isFile(name) || m_files.contains(name)) return picture(name).size;
    if (const auto known = m_declaredSizes.find(name); known != m_declaredSizes.end()) return known->second;
    std::optional<std::pair<int, int>> declared;
    bool read = false;
    guarded([&] {
        declared = Bitmap::declaredSize(Assets::current().require(name));
        read = true;
    });
    // The file could not be read, and that has been reported; going on to picture would report it
    // twice.
    if (!read) return {};
    if (!declared || declared->first > Bitmap::kLargestSide || declared->second > Bitmap::kLargestSide)
        return picture(name).size;  // what the header does not tell, decoding does, or reports
    const Size size{static_cast<float>(declared->first), static_cast<float>(declared->second)};
    m_declaredSizes.emplace(name, size);
    return size;
}

bool Textures::hasPicture(std::string_view name) const {
    return isFile(name) ? isCached(name) || Assets::current().exists(name) : findFrame(name) != nullptr;
}

// Not guarded, so a failure reaches the caller. The sheet is added only after both its texture and
// its frames are good.
void Textures::loadSheet(std::string_view path, std::string_view texturePath) {
    // A repeated load only adds to the count; its texture path is not looked at.
    if (const auto loaded = std::ranges::find(m_sheets, path, &Sheet::path); loaded != m_sheets.end()) {
        ++loaded->loads;
        return noteArriving(loaded->texture);
    }
    std::string texturePathOrBeside(texturePath);
    // "ui/menu.sheet" gives "ui/menu.png"; a path without a dot just gains the ending.
    if (texturePathOrBeside.empty()) texturePathOrBeside = std::string(path.substr(0, path.rfind('.'))) + ".png";
    auto texture = load(texturePathOrBeside);
    auto frames = parseFrames(path, texture);
    noteArriving(texture);
    m_sheets.push_back({std::move(texture), std::move(frames), std::string(path), texturePathOrBeside, 1});
}

void Textures::unloadSheet(std::string_view path) {
    const auto loaded = std::ranges::find(m_sheets, path, &Sheet::path);
    // Pictures already handed out are copies with their own hold on the texture, so they outlive
    // the sheet.
    if (loaded != m_sheets.end() && --loaded->loads == 0) m_sheets.erase(loaded);
}

void Textures::forget(std::string_view path) {
    if (const auto kept = std::ranges::find(m_ahead, path, &Ahead::path); kept != m_ahead.end()) m_ahead.erase(kept);
    if (const auto cached = m_files.find(path); cached != m_files.end()) m_files.erase(cached);
    if (const auto known = m_declaredSizes.find(path); known != m_declaredSizes.end()) m_declaredSizes.erase(known);
}

// The cache must be empty before the sheets load, or load would return the old textures. Each
// sheet is guarded by itself, so a damaged one does not stop those after it, and the load counts
// stay.
void Textures::reloadFromFiles() {
    m_ahead.clear();
    m_files.clear();
    m_declaredSizes.clear();
    for (Sheet& sheet : m_sheets) {
        guarded([&] {
            sheet.texture = load(sheet.texturePath);
            sheet.frames = parseFrames(sheet.path, sheet.texture);
        });
    }
}

void Textures::endFrame() {
    ++m_frame;
    // The path is copied because dropAhead erases the entry that holds it. A picture last warmed
    // in frame 100 goes when the count reaches 1751, as 1651 is the first age past 1650.
    while (!m_ahead.empty() && m_frame - m_ahead.front().frame > kAheadLifetimeFrames)
        dropAhead(std::string(m_ahead.front().path));
    // Sheets go before the sweep, since their references would keep their textures in the cache.
    for (const std::string& path : std::exchange(m_sheetsToUnload, {})) unloadSheet(path);
    if (!std::exchange(m_sweepRequested, false)) return;
    // A count of 1 is the cache's own reference; pictures kept ahead have a second and stay. The
    // pages are swept afterwards, once the dropped textures no longer hold slots on them.
    std::erase_if(m_files, [](const auto& file) { return file.second.use_count() == 1; });
    m_pages.sweep();
}

}  // namespace tarn
