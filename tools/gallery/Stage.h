// Clients kept from one gallery entry to the next, so that entries that begin alike share one login.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/UIBase.h"
#include "tools/gallery/Gallery.h"

namespace tarn {

/// Each entry plays on a copy of a client that stands where the entry begins (`Driver::inCopy`): a client of each
/// setting is made once, logged in when the setting is in the game, and every entry of that setting begins from it as
/// it stood, whatever the entries before it did on screen or to the server's state.
class GalleryStage {
public:
    using Report = std::function<void(std::string)>;

    explicit GalleryStage(Size frame = kGallerySizes[0]);
    ~GalleryStage();

    /// Shows the entry, runs `look` on what it shows, closes the screens that the entry opened and lets the effects of
    /// closing end, all in a copy of the setting's client. Returns what went wrong in there, which `look` may add to
    /// through its `Report`; nothing when all went well.
    std::vector<std::string> play(const GalleryEntry& entry, const std::function<void(Driver&, const Report&)>& look);
    /// Ends the client, so that the next entry has a new one.
    void clear();

private:
    Driver& clientFor(Setting setting);
    /// Closes what the entry opened.
    void returnToStart(Driver& driver);

    Size m_frame;
    std::unique_ptr<Driver> m_driver;
    std::optional<Setting> m_setting;
    std::vector<Handle<UIBase>> m_standing;
};

/// Entries that one stage shows one after another, from one client: some of one setting, in order of name.
struct GalleryRun {
    /// "veteran_3": the setting and the run's place among that setting's runs, from 1.
    std::string name;
    std::vector<const GalleryEntry*> entries;
};

/// The most entries that a run holds: enough to make logging in once worth it, few enough that the runs spread over
/// the cores.
inline constexpr size_t kRunLength = 24;

/// The entries cut into runs, each setting's into as few runs of nearly equal length as `kRunLength` allows.
/// `./dev gallery` and the tests play the same runs, so that an entry follows the same entries in both, and what one
/// finds the other finds too.
std::vector<GalleryRun> galleryRuns(std::vector<const GalleryEntry*> entries);

}  // namespace tarn
