/*
 * Plays gallery entries on copies of one kept client and cuts lists of entries into runs that suit
 * it. play() gets the client from clientFor(), which makes a new one only when the setting changes
 * or none is left, and shows the entry inside inCopy(). The client, its setting and the list of
 * standing screens belong together: clear() resets all three, and returnToStart() spares the
 * screens on that list.
 */
#include "tools/gallery/Stage.h"

#include "screens/DlgManager.h"

namespace tarn {
namespace {
/// Long enough for a closed screen's delayed calls and effects to end.
constexpr double kAfterClosing = 0.5;

std::string_view nameOf(Setting setting) {
    switch (setting) {
        case Setting::Blank: return "blank";
        case Setting::Offline: return "offline";
        case Setting::FirstDay: return "firstday";
        case Setting::InGame: return "ingame";
        case Setting::Veteran: return "veteran";
        case Setting::VeteranDayAhead: return "dayahead";
    }
    return "unknown";
}
}  // namespace

GalleryStage::GalleryStage(Size frame) : m_frame(frame) {}

GalleryStage::~GalleryStage() = default;

Driver& GalleryStage::clientFor(Setting setting) {
    if (m_driver && m_setting == setting) return *m_driver;
    // Ends the old client before the new one is constructed, so the two never exist side by side.
    clear();
    Driver::Options options = stageOptions(setting, m_frame);
    options.drawsEveryFrame = false;
    m_driver = std::make_unique<Driver>(std::move(options));
    m_setting = setting;
    enterStage(setting, *m_driver);
    if (setting != Setting::Blank && setting != Setting::Offline) {
        // For Blank and Offline this list stays empty, so returnToStart() closes every screen
        // there.
        for (UIBase* screen : g_manager().screens()) m_standing.emplace_back(*screen);
    }
    return *m_driver;
}

std::vector<std::string> GalleryStage::play(const GalleryEntry& entry,
                                            const std::function<void(Driver&, const Report&)>& look) {
    Driver& client = clientFor(entry.setting);
    std::vector<std::string> reports = client.inCopy([&](Driver& driver, const Report& report) {
        guarded([&] {
            entry.seedRandom(driver);
            entry.show(driver);
            driver.wait(entry.settle);
            look(driver, report);
        });
        // Has its own guard, so that a failure while showing or looking does not skip the closing.
        guarded([&] { returnToStart(driver); });
    });
    if (!client.isWhole()) clear();
    return reports;
}

void GalleryStage::clear() {
    m_standing.clear();
    m_driver.reset();
    m_setting.reset();
}

void GalleryStage::returnToStart(Driver& driver) {
    // Closing one screen can uncover or open another, hence up to three rounds, ending early once
    // a round finds nothing to close.
    for (int round = 0; round < 3; ++round) {
        bool closed = false;
        for (UIBase* screen : g_manager().screens() | std::views::reverse) {
            if (std::ranges::any_of(m_standing, [&](const Handle<UIBase>& standing) { return standing.is(*screen); }))
                continue;
            screen->close();
            closed = true;
        }
        driver.wait(kAfterClosing);
        if (!closed) break;
    }
}

std::vector<GalleryRun> galleryRuns(std::vector<const GalleryEntry*> entries) {
    std::ranges::stable_sort(entries, {}, &GalleryEntry::name);
    // Being stable, this sort keeps the order by name within each setting.
    std::ranges::stable_sort(entries, {}, &GalleryEntry::setting);
    std::vector<GalleryRun> runs;
    for (auto begin = entries.begin(); begin != entries.end();) {
        const Setting setting = (*begin)->setting;
        const auto end =
            std::find_if(begin, entries.end(), [&](const auto* entry) { return entry->setting != setting; });
        // Rounds up: 50 entries give (50 + 23) / 24 = 3 pieces, cut at 0, 16, 33 and 50, so
        // lengths differ by at most one.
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
