/*
 * Bakes recipes into cached files and brings an output folder in line with them. bake() names each
 * output after a digest of its recipe and makes the missing cache entries in parallel, first
 * single files and frames, then the sheets packed from those frames. At the end install() copies
 * into the folder what its manifest shows to be different. Cache entries and installed files both
 * go through replaceFile(), so threads and processes can share the cache without a lock, while the
 * output folder has one. drawContactSheet() takes its pictures from the same cache but writes a
 * single picture to look at.
 */
#include "tools/bake/Oven.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fnmatch.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include "tools/bake/Mistake.h"
#include "tools/bake/Painter.h"
#include "tools/bake/Sheets.h"
#include "tools/bake/Synthesiser.h"

namespace tarn::bake {
namespace {

namespace fs = std::filesystem;
using Jobs = std::vector<std::function<void()>>;
using Manifest = std::map<std::string, std::string>;  ///< The cache entry of each output.

/// Raise this when the same recipe comes to give another result.
constexpr int kEdition = 6;
constexpr std::string_view kManifestName = ".manifest";
/// The sheet "cast": every hero in a row, in all its pictures and as its battle figure stands.
constexpr std::string_view kCastSheet =
    "HeroHead/,HeroRewardHead/,HeroSee/,HeroDraw/,HeroMvp/,BigMove/,res/sanim/sanim_*[0-9].png|_whole.png";
constexpr int kRowHeight = 120;

// GLib allocates the hex string, so g_free has to release it once it has been copied into the
// result.
std::string digest(const std::string& text) {
    const std::unique_ptr<char, decltype(&g_free)> hex(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, text.data(), gssize(text.size())), g_free);
    return hex.get();
}

// Children enter by their own digests, so a change at any depth changes the root's key. A recipe's
// name and origin are no part of it: two outputs with the same root and extension share one cache
// entry.
std::string keyOf(const Layer& layer) {
    std::string text =
        fmt::format("{} {} {}x{} {}\n", kEdition, layer.kind, layer.box.width, layer.box.height, layer.content);
    // The overload with an error code does not throw when the file is absent, so the key can still
    // be computed and the failure is left to the copy in makeFile(), which adds the recipe's
    // origin.
    if (std::error_code missing; layer.kind == "copy") text += std::to_string(fs::file_size(layer.content, missing));
    for (const auto& [name, value] : layer.options) text += fmt::format("{}={}\n", name, value);
    for (const Layer& child : layer.children) text += keyOf(child);
    return digest(text);
}

/// Runs every job, then fails with the mistakes of them all.
void runInParallel(const Jobs& jobs) {
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::set<std::string> mistakes;
    const auto work = [&] {
        // Workers draw job numbers from one atomic counter, so each job runs once and a slow one
        // holds up a single worker.
        for (size_t job; (job = next++) < jobs.size();) {
            try {
                jobs[job]();
            } catch (const std::exception& error) {
                // The set drops repeated messages and sorts them, so the report does not depend on
                // which thread failed first.
                const std::lock_guard lock(mutex);
                mistakes.insert(error.what());
            }
        }
    };
    // hardware_concurrency() may return 0, hence the floor of one. Without jobs there are no
    // workers and nothing is thrown.
    std::vector<std::jthread> workers(std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so past this line the mistakes are complete and can be read
    // without the mutex.
    workers.clear();
    std::string report;
    for (const std::string& mistake : mistakes) report += (report.empty() ? "" : "\n") + mistake;
    if (!report.empty()) throw Mistake("{}", report);
}

/// Readers see the old file or the whole new one.
void replaceFile(const fs::path& file, const std::function<void(const fs::path&)>& write) {
    fs::create_directories(file.parent_path());
    // The draft lies in the target's own folder because a rename replaces a file in one step only
    // within a file system. The thread id keeps concurrent writers apart, and the file name comes
    // last so that the draft keeps its extension, from which synthesise() picks the format.
    const fs::path draft = file.parent_path() / fmt::format(".{}-{}", gettid(), file.filename().string());
    // An interrupted run may have left a draft under the same thread id, and fs::copy_file refuses
    // to overwrite by default.
    fs::remove(draft);
    write(draft);
    fs::rename(draft, file);
}

void writeText(const fs::path& file, const std::string& text) {
    // The flush brings a failed write to light here, before replaceFile() renames the draft.
    if (!(std::ofstream(file) << text << std::flush)) throw Mistake("cannot write {}", file.string());
}

// A missing manifest reads as an empty one. Fields are split at white space, so neither an entry
// nor a path may contain any.
Manifest readManifest(const fs::path& folder) {
    Manifest manifest;
    std::ifstream in(folder / kManifestName);
    for (std::string entry, path; in >> entry >> path;) manifest[path] = entry;
    return manifest;
}

void writeManifest(const fs::path& folder, const Manifest& manifest) {
    std::string text;
    for (const auto& [path, entry] : manifest) text += fmt::format("{} {}\n", entry, path);
    replaceFile(folder / kManifestName, [&](const fs::path& draft) { writeText(draft, text); });
}

// Keeps an exclusive flock for as long as the object lives, so a second bake into the same folder
// waits for the first.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : m_descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        // A failed open() leaves -1, which flock() rejects, so this one check covers both calls.
        if (flock(m_descriptor, LOCK_EX) != 0) throw Mistake("cannot lock {}", folder.string());
    }
    // A copy's destructor would close the shared descriptor and let go of the lock too early.
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(m_descriptor); }

private:
    int m_descriptor;
};

/// Brings the folder from what its manifest lists to what `wanted` lists.
Oven::Tally install(const Manifest& wanted, Manifest held, const fs::path& cache, const fs::path& folder) {
    Oven::Tally tally;
    // Should the run be cut short, the manifest lists whatever may be there and vouches for nothing that is changing.
    Manifest unsure = held;
    // With held {a: 1.png, b: 2.png} and wanted {a: 1.png, c: 3.png}, unsure becomes {a: 1.png, b:
    // -, c: -}: a is left alone if it is still there, b is removed and c is copied.
    for (auto& [path, entry] : unsure) {
        if (!wanted.contains(path)) entry = "-";
    }
    for (const auto& [path, entry] : wanted) {
        // For a path not listed yet, held[path] inserts and returns an empty entry, which differs
        // from the wanted one. A "-" left by an interrupted run differs too, so that file is
        // copied again.
        if (held[path] != entry || !fs::exists(folder / path)) unsure[path] = "-";
    }
    // Equality means that no path was marked "-", so neither the files nor the manifest are
    // written.
    if (unsure == wanted) return tally;
    writeManifest(folder, unsure);
    for (const auto& [path, entry] : unsure) {
        if (!wanted.contains(path)) {
            // fs::remove returns false for a file that is already gone, so only real removals are
            // counted.
            tally.removed += fs::remove(folder / path);
        } else if (const fs::path source = cache / wanted.at(path); entry == "-") {
            replaceFile(folder / path, [&](const fs::path& draft) { fs::copy_file(source, draft); });
            ++tally.written;
        }
    }
    // This has to follow the last copy, because the next run compares entries and does not look
    // into the files.
    writeManifest(folder, wanted);
    return tally;
}

}  // namespace

Oven::Oven(fs::path cache) : m_cache(std::move(cache)) {}

void Oven::makeOnce(const std::string& entry, const std::function<void(const fs::path&)>& make) const {
    // Two processes may both find the entry missing and make it. Each writes a draft of its own,
    // and the later rename puts a file of the same recipe in place of the first.
    if (!fs::exists(m_cache / entry)) replaceFile(m_cache / entry, make);
}

// Returns the path in the cache, making the entry first if it is missing. A first child of kind
// "copy" decides before anything else, then a box with a width means a picture, and the rest is
// sound. The root must have at least one child for front() to look at.
fs::path Oven::makeFile(const Recipe& recipe, const std::string& extension) const {
    const std::string entry = keyOf(recipe.root) + extension;
    try {
        makeOnce(entry, [&](const fs::path& file) {
            if (const Layer& first = recipe.root.children.front(); first.kind == "copy") {
                fs::copy_file(first.content, file);
            } else if (recipe.isPicture()) {
                Canvas canvas(recipe.root.box);
                for (const Layer& layer : recipe.root.children) paint(layer, canvas);
                canvas.save(file);
            } else {
                synthesise(recipe.root, file);
            }
        });
    } catch (const std::exception& error) {
        throw Mistake("{}: {}", recipe.origin, error.what());
    }
    return m_cache / entry;
}

void Oven::makeSheet(const Frames& frames, const std::string& key) const {
    // If just one of the two is missing, the sheet is packed again but makeOnce() writes only that
    // one.
    if (fs::exists(m_cache / (key + ".png")) && fs::exists(m_cache / (key + ".sheet"))) return;
    try {
        std::vector<Frame> pictures;
        for (const Recipe* frame : frames) pictures.push_back({frame->name, Canvas(makeFile(*frame, ".png"))});
        const SpriteSheet sheet = packSpriteSheet(std::move(pictures));
        makeOnce(key + ".png", [&](const fs::path& file) { sheet.picture.save(file); });
        makeOnce(key + ".sheet", [&](const fs::path& file) { writeText(file, sheet.index); });
    } catch (const std::exception& error) {
        throw Mistake("{}: {}", frames.front()->sheet, error.what());
    }
}

Oven::Tally Oven::bake(const std::vector<Recipe>& recipes, const fs::path& folder) const {
    fs::create_directories(folder);
    // Taken before the manifest is read and held until install() returns, so no other bake changes
    // the folder in between.
    const FolderLock lock(folder);
    Manifest wanted;
    std::map<std::string, Frames> sheets;
    Jobs fileJobs, sheetJobs;
    for (const Recipe& recipe : recipes) {
        const std::string extension = recipe.sheet.empty() ? fs::path(recipe.name).extension() : ".png";
        // makeFile() derives the same entry from the same key and extension. The two must stay in
        // step, or install() would look for files that were not made.
        const std::string entry = keyOf(recipe.root) + extension;
        if (recipe.sheet.empty())
            wanted[recipe.name] = entry;
        else
            sheets[recipe.sheet].push_back(&recipe);
        // The jobs refer to the caller's recipes, so they have to run before bake() returns.
        if (!fs::exists(m_cache / entry))
            fileJobs.push_back([this, &recipe, extension] { makeFile(recipe, extension); });
    }
    for (const auto& [path, frames] : sheets) {
        std::string contents;
        // Names go into the index and the order affects the packing, so both belong to the sheet's
        // key along with the frames' own keys.
        for (const Recipe* frame : frames) contents += frame->name + keyOf(frame->root);
        const std::string key = digest(contents);
        if (!wanted.emplace(path + ".png", key + ".png").second) throw Mistake("{}.png is a picture and a sheet", path);
        wanted[path + ".sheet"] = key + ".sheet";
        sheetJobs.push_back([this, all = frames, key] { makeSheet(all, key); });
    }
    // Sheets come second because they read the frames made here. If a file job fails, this throws
    // and the installed files stay as they were.
    runInParallel(fileJobs);
    runInParallel(sheetJobs);
    return install(wanted, readManifest(folder), m_cache, folder);
}

namespace {

/// The last number in a picture's name, which tells whose it is: "herohead_112021" and "sanim_112021_whole" are one
/// hero's.
std::string ownerOf(const std::string& name) {
    const std::string stem = fs::path(name).stem();
    // For "sanim_112021_whole", end is 11 and start is 5, the underscore before the digits, so six
    // characters from 6 are taken. If only digits come before end, start is npos and the number
    // begins at 0.
    const size_t end = stem.find_last_of("0123456789");
    if (end == stem.npos) return "";
    const size_t start = stem.find_last_not_of("0123456789", end);
    return stem.substr(start == stem.npos ? 0 : start + 1, end - (start == stem.npos ? 0 : start + 1) + 1);
}

/// Patterns between commas are columns, and alternatives within one between bars.
std::vector<std::vector<std::string>> columnsOf(const std::string& pattern) {
    // "a,b|c" gives {{a}, {b, c}}. Starting with one column that holds one empty alternative means
    // that back().back() exists from the first character on.
    std::vector<std::vector<std::string>> columns(1, std::vector<std::string>(1));
    for (const char c : pattern) {
        if (c == ',') {
            columns.emplace_back(1);
        } else if (c == '|') {
            columns.back().emplace_back();
        } else {
            columns.back().back() += c;
        }
    }
    return columns;
}

}  // namespace

void Oven::drawContactSheet(const std::vector<Recipe>& recipes, const std::string& pattern,
                            const fs::path& file) const {
    const auto matches = [&](const Recipe& recipe, const std::string& part) {
        const std::string anywhere = "*" + part + "*";
        // Without FNM_PATHNAME a star also matches slashes, so a part is found anywhere in the
        // path.
        const auto match = [&](const std::string& text) { return fnmatch(anywhere.c_str(), text.c_str(), 0) == 0; };
        return recipe.isPicture() && (match(recipe.fullName()) || match(recipe.origin));
    };
    if (fs::path(pattern).extension() == ".png" && fs::is_regular_file(pattern)) {
        // A picture made elsewhere, such as the gallery's, is written again, as a JPEG for the docs when so named.
        Canvas(fs::path(pattern)).save(file);
        return;
    }
    // "PATTERN@96" draws its rows 96 pixels high.
    const size_t at = pattern.rfind('@');
    const int rowHeight = at == pattern.npos ? kRowHeight : int(toNumber(std::string_view(pattern).substr(at + 1)));
    const std::string columnsPattern = pattern.substr(0, at);
    const auto columns = columnsOf(columnsPattern == "cast" ? std::string(kCastSheet) : columnsPattern);
    if (columns.size() > 1) {
        // A row for each owner whose pictures every column has, in the columns' order.
        std::map<std::string, std::vector<std::vector<const Recipe*>>> owners;
        for (const Recipe& recipe : recipes) {
            for (size_t column = 0; column < columns.size(); ++column) {
                if (std::ranges::none_of(columns[column], [&](auto& part) { return matches(recipe, part); })) continue;
                // A picture that matches several columns stands in each of them. The resize gives
                // a new owner all its columns, so one that nothing matches stays empty and the
                // owner is passed over below.
                auto& cells = owners[ownerOf(recipe.name)];
                cells.resize(columns.size());
                cells[column].push_back(&recipe);
            }
        }
        std::vector<std::pair<std::string, std::vector<Frame>>> rows;
        for (const auto& [owner, cells] : owners) {
            if (owner.empty() || std::ranges::any_of(cells, [](auto& cell) { return cell.empty(); })) continue;
            auto& row = rows.emplace_back(owner, std::vector<Frame>{}).second;
            for (const auto& cell : cells) {
                for (const Recipe* recipe : cell) row.push_back({recipe->name, Canvas(makeFile(*recipe, ".png"))});
            }
        }
        if (rows.empty()) throw Mistake("no owner has a picture in every column of {}", pattern);
        makeRowSheet(rows, rowHeight).save(file);
        return;
    }
    std::vector<Frame> frames;
    for (const Recipe& recipe : recipes) {
        if (matches(recipe, pattern))
            frames.push_back({fs::path(recipe.name).stem(), Canvas(makeFile(recipe, ".png"))});
    }
    if (frames.empty()) throw Mistake("no picture matches {}", pattern);
    makeContactSheet(frames).save(file);
}

}  // namespace tarn::bake
