#include "tools/gallery/Stage.h"

#include "screens/DlgManager.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn {
namespace {
/// Long enough for a closed screen's delayed calls and effects to end.
constexpr double kAfterClosing = 0.5;

bool sharesClients(Setting setting) {
    return setting == Setting::InGame || setting == Setting::Veteran;
}

std::string_view nameOf(Setting setting) {
    switch (setting) {
        case Setting::Blank: return "blank";
        case Setting::Offline: return "offline";
        case Setting::InGame: return "ingame";
        case Setting::Veteran: return "veteran";
    }
    return "unknown";
}
}  // namespace

GalleryStage::GalleryStage(Size frame) : m_frame(frame) {}

GalleryStage::~GalleryStage() = default;

Driver& GalleryStage::show(const GalleryEntry& entry) {
    if (!m_driver || m_setting != entry.setting || !sharesClients(entry.setting)) {
        clear();
        m_driver =
            std::make_unique<Driver>(Driver::Options{.withServer = entry.setting != Setting::Blank,
                                                     .profile = entry.setting == Setting::Veteran ? "veteran" : "",
                                                     .frame = m_frame});
        m_setting = entry.setting;
        if (sharesClients(entry.setting)) {
            m_driver->login();
            for (UIBase* screen : g_manager().screens()) m_standing.emplace_back(*screen);
        }
    }
    entry.seedRandom(*m_driver);
    const auto commands = [&] { return entry.setting == Setting::Blank ? 0 : m_driver->server().commandCount(); };
    const size_t before = commands();
    entry.show(*m_driver);
    m_driver->wait(entry.settle);
    m_set = m_set || commands() != before;
    return *m_driver;
}

void GalleryStage::closeEntry() {
    if (!m_driver) return;
    if (!returnToStart() || !sharesClients(*m_setting) || m_set) clear();
}

void GalleryStage::clear() {
    m_set = false;
    m_standing.clear();
    m_driver.reset();
    m_setting.reset();
}

bool GalleryStage::returnToStart() {
    for (int round = 0; round < 3; ++round) {
        bool closed = false;
        for (UIBase* screen : g_manager().screens() | std::views::reverse) {
            if (std::ranges::any_of(m_standing, [&](const Handle<UIBase>& standing) { return standing.is(*screen); }))
                continue;
            screen->close();
            closed = true;
        }
        m_driver->wait(kAfterClosing);
        if (!closed) break;
    }
    const std::vector<UIBase*> open = g_manager().screens();
    return open.size() == m_standing.size() &&
           std::ranges::all_of(m_standing, [](const Handle<UIBase>& standing) { return bool(standing); });
}

std::vector<GalleryRun> galleryRuns(std::vector<const GalleryEntry*> entries) {
    std::ranges::stable_sort(entries, {}, &GalleryEntry::name);
    std::ranges::stable_sort(entries, {}, &GalleryEntry::setting);
    std::vector<GalleryRun> runs;
    for (auto begin = entries.begin(); begin != entries.end();) {
        const Setting setting = (*begin)->setting;
        const auto end =
            std::find_if(begin, entries.end(), [&](const auto* entry) { return entry->setting != setting; });
        const size_t count = static_cast<size_t>(end - begin), pieces = (count + kRunLength - 1) / kRunLength;
        for (size_t piece = 0; piece < pieces; ++piece) {
            runs.push_back({fmt::format("{}_{}", nameOf(setting), piece + 1),
                            {begin + static_cast<std::ptrdiff_t>(count * piece / pieces),
                             begin + static_cast<std::ptrdiff_t>(count * (piece + 1) / pieces)}});
        }
        begin = end;
    }
    return runs;
}

}  // namespace tarn
