// Clients kept from one gallery entry to the next, so that entries that begin alike share one login.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "screens/UIBase.h"
#include "tools/gallery/Gallery.h"

namespace tarn {

/// An entry in the game begins where the last one began: the screens that it opened are closed and the client stays.
/// An entry that sets the server's state by hand (`LocalServerProcess::command`) leaves a new client to the next, so
/// that only what a player's taps change is shared.
class GalleryStage {
public:
    explicit GalleryStage(Size frame = kGallerySizes[0]);
    ~GalleryStage();

    /// A client that shows the entry, good until the next call.
    Driver& show(const GalleryEntry& entry);
    /// Closes the screens that the entry opened, and lets the effects of closing end. The next entry of the same
    /// setting goes on in the same client, unless closing left it unlike a new one.
    void closeEntry();
    /// Ends the client, so that the next entry has a new one.
    void clear();

private:
    /// Closes what the last entry opened; false when that leaves other screens than those of a new client.
    bool returnToStart();

    Size m_frame;
    std::unique_ptr<Driver> m_driver;
    std::optional<Setting> m_setting;
    /// The server's state was set by hand since the client logged in.
    bool m_set = false;
    std::vector<Handle<UIBase>> m_standing;
};

/// Entries that one stage shows one after another, from a new client: some of one setting, in order of name.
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
