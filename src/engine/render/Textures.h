// The cache of pictures and sprite sheets.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Service.h"
#include "base/Strings.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePages.h"

namespace tarn {

/// Pictures of files are decoded where they are asked for, unless `decodeInBackground` is on: then a file's picture
/// comes back at once, with its size and no pixels yet (`Texture::isArriving`). Its pixels arrive as a frame starts
/// to be drawn, or at once where something waits for them; a renderer that meets an arriving texture waits for it, so
/// nothing is ever drawn without its pixels.
class Textures : public Service<Textures> {
public:
    /// Notes the arriving pictures that are asked for while it lives, also through a sheet or a skeleton.
    class Watch {
    public:
        Watch();
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

        const std::vector<std::shared_ptr<Texture>>& arriving() const { return m_arriving; }

    private:
        friend class Textures;
        std::vector<std::shared_ptr<Texture>> m_arriving;
    };

    Textures();
    ~Textures();

    /// A name with a "/" is a file, any other a frame of a loaded sheet. A missing or damaged picture is reported by
    /// name and comes back empty, so that the screen around it still works; so does "", silently.
    Picture picture(std::string_view name);
    /// The picture of a file that a later moment will ask for, started now without holding back the screen that is
    /// opening: in the background where pictures are decoded there. Kept while the picture that it returns is. With
    /// `Ahead`, its decoding waits behind every picture wanted now, as `warmAhead`'s does, unless something asks for it
    /// first.
    Picture warm(std::string_view path, PictureDecoder::Priority priority = PictureDecoder::Priority::Now);
    bool hasPicture(std::string_view name) const;
    /// The size that `picture` would give, read from the file's header where its pixels are not in memory, so that
    /// what is only measured is not decoded. A missing or damaged picture is reported and has no size.
    Size pictureSize(std::string_view name);

    /// Starts decoding, behind every picture that is wanted now, the picture of a file that a screen likely to open
    /// next will ask for, and keeps it for that screen: until something asks for it, or it has gone unasked for
    /// `kAheadLifetimeFrames`, or later ones need its room within `kAheadBytes`, the oldest first. Where pictures are
    /// decoded where they are asked for, it is decoded at once. Asked again, it is kept afresh. Returns the bytes of
    /// its pixels (0 for a picture that it cannot keep), or nothing when they would take more than `room`.
    std::optional<size_t> warmAhead(std::string_view path, size_t room = kAheadBytes);
    static constexpr size_t kAheadBytes = size_t{48} << 20;
    static constexpr uint64_t kAheadLifetimeFrames = 55 * 30;
    /// The bytes of the pictures kept for a later screen.
    size_t aheadBytes() const;
    bool isAhead(std::string_view path) const;
    /// Whether pictures warmed ahead are still being decoded.
    bool isWarmingAhead() const { return m_decoder && m_decoder->aheadCount() > 0; }
    /// Files whose decoding has begun, here or on a worker.
    size_t decodesStarted() const { return m_decodesStarted; }

    /// Adds the frames of a ".sheet" file, whose texture is `texturePath` or else the ".png" beside it. Fails, naming
    /// the file, when either is damaged. Loads are counted: the frames stay until each is matched by an unload.
    void loadSheet(std::string_view path, std::string_view texturePath = {});
    void unloadSheet(std::string_view path);
    void unloadSheetAtFrameEnd(std::string path) { m_sheetsToUnload.push_back(std::move(path)); }

    /// Houses a texture on a shared page where it is small enough and there is room, as the pictures of files and
    /// sheets are: whether it did. For textures made elsewhere that are drawn among them, such as the glyphs' pages.
    bool house(Texture& texture) { return m_pages.house(texture); }
    size_t pageCount() const { return m_pages.pageCount(); }
    /// A white picture on the first shared page, for solid quads.
    Texture& white();

    /// When off, pictures with transparency that are loaded from now on keep four bits a channel.
    void setFullQuality(bool full) { m_fullQuality = full; }

    /// Drops a file from the cache; pictures that use it keep their pixels.
    void forget(std::string_view path);
    /// After an update: forgets every file, and reads the loaded sheets again.
    void reloadFromFiles();
    /// Drops the textures that nothing uses once this frame's removed nodes are destroyed.
    void requestSweep() { m_sweepRequested = true; }
    void endFrame();

    bool isCached(std::string_view path) const { return m_files.contains(path); }

    /// Decodes PNG and JPEG files on `workers` threads from now on; with none, a picture is decoded only when it is
    /// waited for. Only the pixels are made there: the textures, the cache and the callbacks stay on this thread.
    void decodeInBackground(int workers);
    /// Enough workers for the pictures of a screen, leaving the frame loop its own core.
    static int backgroundWorkers();
    /// Hands the pixels decoded so far to their textures, then calls back those whose pictures are all in.
    void deliverDecoded();
    /// Calls back once none of the textures is arriving any more; at once if none is.
    void whenArrived(const std::vector<std::shared_ptr<Texture>>& textures, std::function<void()> callback);
    /// Waits for one texture's pixels; does nothing when it is not arriving.
    void awaitPixels(Texture& texture);
    /// Decodes here the picture that a worker would take next, and delivers it: whether there was one.
    bool decodeNext();
    /// Waits for every picture asked for so far, and delivers them.
    void finishDecoding();
    /// Whether pictures are still being decoded.
    bool isDecoding() const { return !m_arriving.empty(); }
    /// This thread's CPU time spent decoding, where it is asked for, pictures that workers would decode if they were
    /// on: the share of a driven frame that the game moves off the frame loop.
    double decodedOnTheSpotSeconds() const { return m_decodedOnTheSpot; }

    /// Pictures decoded where they were asked for while no screen was opening. A screen is held back until the
    /// pictures that it asks for as it opens are in, but in the game a frame that draws a picture asked for later
    /// waits for its worker: `seconds` is how long, by the wall clock.
    struct LateDecodes {
        double seconds = 0;
        size_t count = 0;
        std::vector<std::string> paths;  ///< the first `kLateDecodesNamed`
    };
    static constexpr size_t kLateDecodesNamed = 32;
    /// Those since the last call.
    LateDecodes takeLateDecodes() { return std::exchange(m_lateDecodes, {}); }

private:
    struct Arriving {
        std::shared_ptr<PictureDecoder::Job> job;
        std::weak_ptr<Texture> texture;
    };
    struct Waiter {
        std::vector<std::weak_ptr<Texture>> textures;
        std::function<void()> callback;
    };

    struct Sheet {
        std::shared_ptr<Texture> texture;
        StringMap<Picture> frames;
        std::string path;
        std::string texturePath;
        int loads = 0;
    };

    std::shared_ptr<Texture> load(std::string_view path);
    const Picture* findFrame(std::string_view name) const;
    void noteArriving(const std::shared_ptr<Texture>& texture);
    void deliver(const std::shared_ptr<PictureDecoder::Job>& job);
    /// Stops keeping a picture for a later screen; drops it, and its decoding, when nothing else holds it.
    void dropAhead(std::string_view path);
    /// A picture kept for a later screen that something asks for is that screen's now.
    void takeAhead(std::string_view path, const std::shared_ptr<Texture>& texture);

    struct Ahead {
        std::string path;
        std::shared_ptr<Texture> texture;
        uint64_t frame = 0;  // when it was last asked to be warmed
        size_t bytes = 0;
    };

    TexturePages m_pages;
    std::unique_ptr<Texture> m_white;
    StringMap<std::shared_ptr<Texture>> m_files;
    StringMap<Size> m_declaredSizes;  ///< of files measured and not loaded
    std::vector<Sheet> m_sheets;      // of two frames with one name, the later sheet's wins
    std::vector<std::string> m_sheetsToUnload;
    bool m_sweepRequested = false;
    bool m_fullQuality = true;
    double m_decodedOnTheSpot = 0;
    LateDecodes m_lateDecodes;
    bool m_warming = false;
    PictureDecoder::Priority m_priority = PictureDecoder::Priority::Now;
    size_t m_aheadRoom = 0;  // while warming ahead
    bool m_aheadRefused = false;
    std::vector<Ahead> m_ahead;
    uint64_t m_frame = 0;
    size_t m_decodesStarted = 0;
    std::vector<Watch*> m_watches;
    std::vector<Arriving> m_arriving;
    std::vector<Waiter> m_waiters;
    std::unique_ptr<PictureDecoder> m_decoder;  // last, so that its workers stop first
};

}  // namespace tarn
