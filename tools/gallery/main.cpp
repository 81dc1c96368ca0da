#include <cstring>

#include <CLI/CLI.hpp>

#include "engine/scene/Director.h"
#include "screens/ScreenClass.h"
#include "tools/drive/FrameOption.h"
#include "tools/drive/Inspection.h"
#include "tools/drive/OutputFolder.h"
#include "tools/gallery/Gallery.h"

namespace tarn {
namespace {
constexpr int kThumbnailDivisor = 2;
constexpr size_t kSheetColumns = 6;

/// Pictures side by side at a fraction of their size.
class ContactSheet {
public:
    explicit ContactSheet(size_t count) : m_count(count), m_columns(std::min(count, kSheetColumns)) {}

    void add(const Bitmap& picture) {
        const int width = picture.width / kThumbnailDivisor, height = picture.height / kThumbnailDivisor;
        if (m_sheet.pixels.empty()) {
            m_sheet = {width * static_cast<int>(m_columns),
                       height * static_cast<int>((m_count + m_columns - 1) / m_columns)};
            m_sheet.pixels.resize(offset(m_sheet, 0, m_sheet.height));
        }
        const int left = width * static_cast<int>(m_added % m_columns),
                  top = height * static_cast<int>(m_added / m_columns);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                std::memcpy(m_sheet.pixels.data() + offset(m_sheet, left + x, top + y),
                            picture.pixels.data() + offset(picture, x * kThumbnailDivisor, y * kThumbnailDivisor), 4);
            }
        }
        ++m_added;
    }
    void save(const std::filesystem::path& file) const {
        if (m_added > 0) m_sheet.savePng(file);
    }

private:
    static size_t offset(const Bitmap& bitmap, int x, int y) { return static_cast<size_t>(y * bitmap.width + x) * 4; }

    Bitmap m_sheet;
    size_t m_count;
    size_t m_columns;
    size_t m_added = 0;
};

void render(const std::vector<const GalleryEntry*>& entries, const std::filesystem::path& folder, Size frame) {
    std::filesystem::create_directories(folder);
    ContactSheet sheet(entries.size());
    for (const GalleryEntry* entry : entries) {
        const std::filesystem::path file = folder / (entry->name + ".png");
        fmt::print("{}\n", file.string());
        guarded([&] {
            const auto driver = entry->stage(frame);
            const Bitmap picture = driver->picture();
            picture.savePng(file);
            sheet.add(picture);
            for (const std::string& blemish : findBlemishes(Director::current().scene())) reportError(blemish);
            for (const std::string& covered : findCoveredControls()) reportError(covered);
        });
    }
    sheet.save(folder / "contact-sheet.png");
    fmt::print("{}\n", (folder / "contact-sheet.png").string());
}

void listWhatIsNotBuilt() {
    std::set<std::string_view> routes(RouteName::all().begin(), RouteName::all().end());
    std::erase_if(routes, ScreenClass::find);
    fmt::print("Routes without a screen: {}\n", fmt::join(routes, " "));
    fmt::print("Red dots that nothing answers: {}\n", fmt::join(NamedRedDot::unanswered(), " "));
}
}  // namespace
}  // namespace tarn

int main(int argc, char** argv) {
    using namespace tarn;
    std::vector<std::string> names;
    std::string folder = outputFolder("gallery").string();
    CLI::App commandLine(
        "Renders screens, filled with sample data, to PNG files and one contact sheet. With no names, it renders\n"
        "them all and then lists the routes that have no screen and the red dots that nothing answers.",
        "./dev gallery");
    commandLine.add_option("names", names, "Entries or screen classes; all by default");
    commandLine.add_option("--out", folder, "Where the pictures go; build/gallery by default")->type_name("FOLDER");
    Size frame = Driver::Options().frame;
    addFrameOption(commandLine, frame);
    bool list = false;
    commandLine.add_flag("--list", list, "Names the entries, one a line, and renders none");
    CLI11_PARSE(commandLine, argc, argv);
    if (list) {
        for (const GalleryEntry* entry : GalleryEntry::all()) fmt::print("{}\n", entry->name);
        return EXIT_SUCCESS;
    }

    bool failed = false;
    const ErrorHandler complain([&](const ErrorReport& report) {
        fmt::print("    {}\n", report.message);
        failed = true;
    });
    std::vector<const GalleryEntry*> entries = names.empty() ? GalleryEntry::all() : std::vector<const GalleryEntry*>();
    for (const std::string& name : names) {
        const size_t before = entries.size();
        std::ranges::copy_if(GalleryEntry::all(), std::back_inserter(entries), [&](const GalleryEntry* entry) {
            return entry->name == name || entry->className() == name;
        });
        if (entries.size() == before) reportError("the gallery has no entry " + name + "; --list names them");
    }
    if (failed) return EXIT_FAILURE;  // a mistyped name renders nothing, not the rest of a list
    guarded(render, entries, folder, frame);
    if (names.empty()) listWhatIsNotBuilt();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
