/*
 * Renders gallery entries to PNG files, checks each against the known faults, and joins the
 * pictures in a contact sheet. main turns names into entries and entries into runs; render plays a
 * run on a stage of its own, either in this process or in forked workers that draw run numbers
 * from a shared counter. Workers hand back only files and an exit status, so the sheet is made
 * afterwards by reading the PNGs again. Errors go to the ErrorHandler in force, which prints them
 * and turns the exit status into a failure.
 */
#include <atomic>
#include <cstring>
#include <thread>

#include <CLI/CLI.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/Director.h"
#include "platform/Files.h"
#include "screens/ScreenClass.h"
#include "tools/drive/FrameOption.h"
#include "tools/drive/OutputFolder.h"
#include "tools/gallery/Findings.h"
#include "tools/gallery/Gallery.h"
#include "tools/gallery/Stage.h"

namespace tarn {
namespace {
constexpr int kThumbnailDivisor = 2;
constexpr size_t kSheetColumns = 6;

/// Pictures side by side at a fraction of their size.
class ContactSheet {
public:
    // The count must be known beforehand, because the sheet is allocated whole at the first
    // picture. With a count of 0 there are no columns to divide by, so add must not be called
    // then.
    explicit ContactSheet(size_t count) : m_count(count), m_columns(std::min(count, kSheetColumns)) {}

    // The first picture sets the size of the sheet, so the others must be as large as it is. Rows
    // are rounded up: 14 pictures make 6 columns and (14 + 5) / 6 = 3 rows, and the eighth, with
    // m_added at 7, goes to column 1 of row 1.
    void add(const Bitmap& picture) {
        const int width = picture.width / kThumbnailDivisor, height = picture.height / kThumbnailDivisor;
        if (m_sheet.pixels.empty()) {
            m_sheet = {width * static_cast<int>(m_columns),
                       height * static_cast<int>((m_count + m_columns - 1) / m_columns)};
            // The offset of the row just past the last is the size of the whole sheet in bytes:
            // 600 by 400 gives 960000. The new bytes are zero, which is how cells without a
            // picture stay.
            m_sheet.pixels.resize(offset(m_sheet, 0, m_sheet.height));
        }
        const int left = width * static_cast<int>(m_added % m_columns),
                  top = height * static_cast<int>(m_added / m_columns);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Takes the top left pixel of each block of 2 by 2 and drops the other three,
                // without averaging, so thin lines may vanish from a thumbnail.
                std::memcpy(m_sheet.pixels.data() + offset(m_sheet, left + x, top + y),
                            picture.pixels.data() + offset(picture, x * kThumbnailDivisor, y * kThumbnailDivisor), 4);
            }
        }
        ++m_added;
    }
    void save(const std::filesystem::path& file) const {
        // Without a picture the bitmap has no size, so no file is written.
        if (m_added > 0) m_sheet.savePng(file);
    }

private:
    static size_t offset(const Bitmap& bitmap, int x, int y) { return static_cast<size_t>(y * bitmap.width + x) * 4; }

    Bitmap m_sheet;
    size_t m_count;
    size_t m_columns;
    size_t m_added = 0;
};

/// Renders a run's entries to their files, and reports what the checks find that the list does not hold, and the lines
/// of the list that no longer fail.
void render(const GalleryRun& run, const std::filesystem::path& folder, Size frame, bool fresh,
            const KnownFaults& known) {
    std::filesystem::create_directories(folder);
    // One stage serves the whole run, so its entries can share a client; with fresh it is cleared
    // after each of them.
    GalleryStage stage(frame);
    for (const GalleryEntry* entry : run.entries) {
        const std::filesystem::path file = folder / (entry->name + ".png");
        fmt::print("{}\n", file.string());
        const auto reports = stage.play(*entry, [&](Driver& driver, const GalleryStage::Report& report) {
            // Saved before the checks, so the picture is there to look at even when they find
            // faults.
            driver.picture().savePng(file);
            const auto verdict = known.judge(entry->name, sizeName(frame), lookAt(*entry, driver));
            // Known faults are only printed. New faults and lines that no longer fail both go to
            // report, so an outdated line of the list is an error just as a new fault is.
            for (const auto& [line, finding] : verdict.known)
                fmt::print("    known, line {}: {}\n", line->number, finding.describe());
            for (const Finding& finding : verdict.faults) report(finding.describe());
            for (const KnownFaults::Line* line : verdict.mended)
                report(fmt::format("line {} of the known faults no longer fails; remove it: {}", line->number,
                                   line->describe()));
        });
        for (const std::string& line : reports) reportError(line);
        if (fresh) stage.clear();
        // Shows the progress entry by entry even when the output is a pipe, which would otherwise
        // hold it back in a buffer.
        std::fflush(stdout);
    }
}

/// The pictures of the entries that were rendered, in order of name.
std::vector<std::filesystem::path> picturesOf(const std::vector<const GalleryEntry*>& entries,
                                              const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // Walks all entries rather than the given ones, which settles the order and drops repeats: an
    // entry asked for twice still gets one thumbnail. An entry that left no file is passed over.
    for (const GalleryEntry* entry : GalleryEntry::all()) {
        const std::filesystem::path file = folder / (entry->name + ".png");
        if (std::ranges::find(entries, entry) != entries.end() && std::filesystem::exists(file)) files.push_back(file);
    }
    return files;
}

void saveContactSheet(const std::vector<std::filesystem::path>& files, const std::filesystem::path& folder) {
    ContactSheet sheet(files.size());
    for (const std::filesystem::path& file : files) {
        // An unreadable file takes no cell: the later pictures move up by one and the last cell
        // stays blank.
        if (const auto bytes = readFile(file)) sheet.add(Bitmap::decode(*bytes, file.string()));
    }
    sheet.save(folder / "contact-sheet.png");
    fmt::print("{}\n", (folder / "contact-sheet.png").string());
}

/// Plays the runs in that many processes, each taking the next run that none has begun; false when one failed.
bool renderInProcesses(const std::vector<GalleryRun>& runs, const std::filesystem::path& folder, Size frame, bool fresh,
                       size_t jobs, const KnownFaults& known) {
    // The counter must lie in shared memory made before the first fork. In ordinary memory each
    // worker would have its own copy, count from 0 and render all the runs again.
    void* shared =
        mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) fail("cannot share memory among processes");
    auto* next = new (shared) std::atomic<size_t>(0);
    std::vector<pid_t> workers;
    for (size_t job = 0; job < jobs; ++job) {
        // A child inherits whatever is still unwritten in the buffer and would print it a second
        // time.
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid < 0) fail("cannot start another process");
        if (pid == 0) {
            bool failed = false;
            // Sets the child's own flag, which the parent cannot see; the exit status carries it
            // over.
            const ErrorHandler complain([&](const ErrorReport& report) {
                fmt::print("    {}\n", report.message);
                failed = true;
            });
            // fetch_add gives each number out once, so no run is played twice. With 3 runs and 2
            // workers, 0, 1 and 2 are played in whichever worker is free, and the numbers 3 and 4
            // end the two loops.
            for (size_t run = next->fetch_add(1); run < runs.size(); run = next->fetch_add(1))
                render(runs[run], folder, frame, fresh, known);
            std::fflush(stdout);
            // The child must end here: going on, it would return to the loop and fork workers of
            // its own.
            std::exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        workers.push_back(pid);
    }
    bool succeeded = true;
    for (const pid_t worker : workers) {
        int status = 0;
        waitpid(worker, &status, 0);
        // Comes after waitpid, so every worker is waited for even once one has failed. A worker
        // killed by a signal has no exit status of its own and counts as failed.
        succeeded = succeeded && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }
    munmap(shared, sizeof(std::atomic<size_t>));
    return succeeded;
}

void listWhatIsNotBuilt() {
    // The set sorts the routes and drops repeats; those for which a screen class is found are then
    // taken out.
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
    bool fresh = false;
    commandLine.add_flag("--fresh", fresh,
                         "A new client for each entry; by default entries that begin alike share one, as in ./test");
    // hardware_concurrency may return 0 when it cannot tell, and half of one core rounds down to
    // 0, so the result is held at 1 or more; 8 cores give 4.
    size_t jobs = std::max(1u, std::thread::hardware_concurrency() / 2);
    commandLine.add_option("--jobs", jobs, "How many processes share the entries; half the cores by default")
        ->check(CLI::PositiveNumber);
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
    // Without names this starts full and the loop below does nothing; with names it starts empty
    // and grows by each name's matches.
    std::vector<const GalleryEntry*> entries = names.empty() ? GalleryEntry::all() : std::vector<const GalleryEntry*>();
    for (const std::string& name : names) {
        const size_t before = entries.size();
        std::ranges::copy_if(GalleryEntry::all(), std::back_inserter(entries), [&](const GalleryEntry* entry) {
            // A class name can match several entries, an entry's name picks out that entry.
            return entry->name == name || entry->className() == name;
        });
        // An unchanged size means that the name matched nothing. The loop goes on, so all the
        // mistyped names are reported in one go.
        if (entries.size() == before) reportError("the gallery has no entry " + name + "; --list names them");
    }
    if (failed) return EXIT_FAILURE;  // a mistyped name renders nothing, not the rest of a list
    guarded([&] {
        const KnownFaults known = KnownFaults::read(KnownFaults::file());
        const std::vector<GalleryRun> runs = galleryRuns(entries);
        // More workers than runs would find nothing to do. With one run, or none, the work stays
        // in this process and nothing is forked.
        jobs = std::min(jobs, runs.size());
        if (jobs > 1) {
            // A worker's errors reach the handler in that worker, not the one above, so its
            // failure has to be noted here.
            if (!renderInProcesses(runs, folder, frame, fresh, jobs, known)) failed = true;
        } else {
            for (const GalleryRun& run : runs) render(run, folder, frame, fresh, known);
        }
        // Made after all the rendering is over, as it reads the files back, and also after a
        // failure, from the pictures that are there.
        saveContactSheet(picturesOf(entries, folder), folder);
    });
    // These lists are for information and leave the exit status alone.
    if (names.empty()) listWhatIsNotBuilt();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
