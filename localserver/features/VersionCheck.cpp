// The version check and the update packages, which are the files "FROM_TO.zip" of the updates folder.
#include <nlohmann/json.hpp>

#include "base/Strings.h"
#include "localserver/core/World.h"
#include "localserver/role/NewRole.h"
#include "platform/Cipher.h"
#include "platform/Files.h"
#include "platform/Md5.h"

namespace tarn::server {
namespace {

using Json = nlohmann::json;

constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

struct Package {
    std::string from;
    std::string to;
    std::filesystem::path file;

    // The same path goes into the chain sent to the client and is compared in download, so both
    // sides must keep using it.
    std::string archivePath() const { return "/updates/" + file.filename().string(); }
    std::string versionPath() const { return archivePath() + ".version"; }
};

// The folder is read anew on each call, so an archive added while the server runs is offered at
// the next check. A missing folder sets the error code instead of throwing and gives an empty
// list.
std::vector<Package> packages() {
    std::vector<Package> found;
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(World::current().options.updates, noFolder)) {
        const std::string name = entry.path().stem().string();
        const auto versions = msplit(name, "_");
        if (entry.path().extension() != ".zip" || versions.size() != 2) continue;
        found.push_back({std::string(versions[0]), std::string(versions[1]), entry.path()});
    }
    // Directory order is unspecified. Sorting makes the choice repeatable when two packages start
    // from one version: of "1_2.zip" and "1_3.zip", a client at 1 gets the first.
    std::ranges::sort(found, {}, &Package::file);
    return found;
}

/// The packages that lead from a version to the newest.
Json chainFrom(std::string version) {
    const std::string& address = World::current().httpAddress;
    // Each package is taken out once used, so the walk ends even when versions form a circle: with
    // "1_2.zip" and "2_1.zip", a client at 1 gets two entries.
    std::vector<Package> unused = packages();
    Json chain = Json::array();
    while (true) {
        const auto package = std::ranges::find(unused, version, &Package::from);
        if (package == unused.end()) return chain;
        const std::string archive = readFile(package->file).value();
        chain.push_back({{"ion_s", package->from},
                         {"ion", package->to},
                         {"url", address + package->archivePath()},
                         {"url_ion", address + package->versionPath()},
                         {"md5", md5Hex(archive)},
                         {"size", archive.size()}});
        // Must come before the erase, which invalidates the iterator.
        version = package->to;
        unused.erase(package);
    }
}

HttpReply checkVersion(const HttpCall& call) {
    World& world = World::current();
    const auto query = DecryptStr(call.value("admin"), world.keys.AESKEY);
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // and so ends in the 400 below.
    const Json asked = Json::parse(replaceAll(query.value_or(""), "'", "\""), nullptr, false);
    if (!asked.is_object()) return {.status = kBadRequest};

    // A flag that is not meant is left out: to the client even 0 means set.
    const RoleIdentity local;
    Json reply{{"res", 0}, {"way", world.gameAddress}, {"proCode", local.province}, {"cityCode", local.city}};
    if (world.options.reviewMode) reply["clear"] = 1;
    if (Json chain = chainFrom(asked.value("ion", "")); !chain.empty()) {
        reply["up_gn"] = 1;
        reply["up_packages"] = std::move(chain);
    }
    // Taking the fields empties them, so they alter one reply only. They are merged last and win
    // over what is set above; a null removes a field, as {"up_gn": null} does.
    if (const std::string fields = std::exchange(world.scriptedVersionFields, {}); !fields.empty()) {
        reply.merge_patch(Json::parse(fields));
    }
    return {EncryptStr(reply.dump(), world.keys.AESKEY)};
}

// The path is compared with those of the packages found, never turned into a file name. For
// "1_2.zip", the version path answers "2".
HttpReply download(const HttpCall& call) {
    for (const Package& package : packages()) {
        if (call.path == package.archivePath()) return {readFile(package.file).value()};
        if (call.path == package.versionPath()) return {package.to};
    }
    return {.status = kNotFound};
}

const Feature kVersionCheck([](Registry& on) {
    on.http("/def/login_ing.php", checkVersion);
    on.http("/def/res_mm.php", checkVersion);
    on.http("/updates/", download);
    on.command("review on|off", [](const Arguments& arguments) {
        World::current().options.reviewMode = arguments.isOn(0);
        return "";
    });
    on.command("version-next JSON_FIELDS", [](const Arguments& arguments) {
        // Parsed here so that malformed JSON fails at the command, not at a client's next check.
        World::current().scriptedVersionFields = Json::parse(arguments.rest(0)).dump();
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
