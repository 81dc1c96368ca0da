#include "engine/render/Textures.h"

#include <nlohmann/json.hpp>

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

StringMap<Picture> parseFrames(std::string_view path, const std::shared_ptr<Texture>& texture) {
    StringMap<Picture> frames;
    try {
        const auto sheet = nlohmann::json::parse(Assets::current().require(path));
        for (const auto& [name, numbers] : sheet.at("frames").items()) {
            const auto [x, y, width, height] = numbers.get<std::array<float, 4>>();
            const Rect area{x, y, width, height};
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

std::shared_ptr<Texture> Textures::load(std::string_view path) {
    if (const auto cached = m_files.find(path); cached != m_files.end()) return cached->second;
    Bitmap bitmap = Bitmap::decode(Assets::current().require(path), path);
    bitmap.premultiplyAlpha();
    auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height, std::move(bitmap.pixels));
    if (!m_fullQuality) texture->reduceIfTransparent();
    m_files.emplace(path, texture);
    return texture;
}

const Picture* Textures::findFrame(std::string_view name) const {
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
    return result;
}

bool Textures::hasPicture(std::string_view name) const {
    return isFile(name) ? isCached(name) || Assets::current().exists(name) : findFrame(name) != nullptr;
}

void Textures::loadSheet(std::string_view path, std::string_view texturePath) {
    if (const auto loaded = std::ranges::find(m_sheets, path, &Sheet::path); loaded != m_sheets.end()) {
        ++loaded->loads;
        return;
    }
    std::string texture(texturePath);
    if (texture.empty()) texture = std::string(path.substr(0, path.rfind('.'))) + ".png";
    m_sheets.push_back({parseFrames(path, load(texture)), std::string(path), texture, 1});
}

void Textures::unloadSheet(std::string_view path) {
    const auto loaded = std::ranges::find(m_sheets, path, &Sheet::path);
    if (loaded != m_sheets.end() && --loaded->loads == 0) m_sheets.erase(loaded);
}

void Textures::forget(std::string_view path) {
    if (const auto cached = m_files.find(path); cached != m_files.end()) m_files.erase(cached);
}

void Textures::reloadFromFiles() {
    m_files.clear();
    for (Sheet& sheet : m_sheets) guarded([&] { sheet.frames = parseFrames(sheet.path, load(sheet.texturePath)); });
}

void Textures::endFrame() {
    for (const std::string& path : std::exchange(m_sheetsToUnload, {})) unloadSheet(path);
    if (!std::exchange(m_sweepRequested, false)) return;
    std::erase_if(m_files, [](const auto& file) { return file.second.use_count() == 1; });
}

}  // namespace tarn
