/*
 * Keeps the place that first claimed each kind and name, and a line for each later claim of the
 * same pair. Until `requireUniqueNames()` runs, clashes are only collected, so that one message
 * can list them all; after it, a new clash aborts at once.
 */
#include "base/Registrations.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>

#include <fmt/core.h>

namespace tarn {
namespace {

struct Claims {
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> sites;
    std::vector<std::string> clashes;
    bool started = false;
};

// Built on first use, since static objects in other source files may claim names before a global
// here would be constructed.
Claims& claims() {
    static Claims all;
    return all;
}

/// From the project's top folder on: the build may pass absolute paths.
std::string_view shortPath(std::string_view file) {
    // "/home/me/src/base/Log.cpp" becomes "src/base/Log.cpp". The last occurrence of a folder
    // counts, and folders are tried in this order.
    for (const std::string_view top : {"/src/", "/tests/", "/tools/", "/bench/", "/localserver/"}) {
        if (const size_t at = file.rfind(top); at != std::string_view::npos) return file.substr(at + 1);
    }
    return file;
}

std::string siteOf(const std::source_location& where) {
    return fmt::format("{}:{}", shortPath(where.file_name()), where.line());
}

[[noreturn]] void stop(const std::vector<std::string>& clashes) {
    std::string message = "names taken twice; rename one of each pair:\n";
    for (const std::string& clash : clashes) message += fmt::format("  {}\n", clash);
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    std::abort();
}
}  // namespace

void claimName(std::string_view kind, std::string_view name, std::source_location where) {
    Claims& all = claims();
    // An existing entry keeps its first site, so a third claim is also reported against the first.
    const auto [entry, fresh] = all.sites.try_emplace({std::string(kind), std::string(name)}, siteOf(where));
    if (fresh) return;
    all.clashes.push_back(fmt::format("{} {}: {} and {}", kind, name, entry->second, siteOf(where)));
    if (all.started) stop(all.clashes);
}

std::vector<std::string> nameClashes() {
    return claims().clashes;
}

void requireUniqueNames() {
    Claims& all = claims();
    all.started = true;
    if (!all.clashes.empty()) stop(all.clashes);
}

}  // namespace tarn
