// The cache of pictures and sprite sheets.
#pragma once

#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Strings.h"
#include "engine/render/Texture.h"

namespace tarn {

class Textures : public Service<Textures> {
public:
    /// A name with a "/" is a file, any other a frame of a loaded sheet. A missing or damaged picture is reported by
    /// name and comes back empty, so that the screen around it still works; so does "", silently.
    Picture picture(std::string_view name);
    bool hasPicture(std::string_view name) const;

    /// Adds the frames of a ".sheet" file, whose texture is `texturePath` or else the ".png" beside it. Fails, naming
    /// the file, when either is damaged. Loads are counted: the frames stay until each is matched by an unload.
    void loadSheet(std::string_view path, std::string_view texturePath = {});
    void unloadSheet(std::string_view path);
    void unloadSheetAtFrameEnd(std::string path) { m_sheetsToUnload.push_back(std::move(path)); }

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

private:
    struct Sheet {
        StringMap<Picture> frames;
        std::string path;
        std::string texturePath;
        int loads = 0;
    };

    std::shared_ptr<Texture> load(std::string_view path);
    const Picture* findFrame(std::string_view name) const;

    StringMap<std::shared_ptr<Texture>> m_files;
    std::vector<Sheet> m_sheets;  // of two frames with one name, the later sheet's wins
    std::vector<std::string> m_sheetsToUnload;
    bool m_sweepRequested = false;
    bool m_fullQuality = true;
};

}  // namespace tarn
