// Everything the server knows: the roles, the shared store, who is connected, and what a test has scripted.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Service.h"
#include "localserver/core/Feature.h"
#include "localserver/core/Store.h"
#include "runtime/Config.h"

namespace tarn::server {

struct ScriptedHttp {
    std::string pathPart;
    HttpReply reply;
};

class World final : public Service<World> {
public:
    struct Options {
        std::filesystem::path directory;
        std::filesystem::path updates;
        Profile profile = Profile::Beginner;
        bool reviewMode = false;
        /// A new veteran has played the morning of his day (`Registry::morning`).
        bool midday = false;
        uint64_t seed = 1;
    };

    World(Options options, Keys keys);

    /// Runs `change`. When it returns, all that it did to roles and stores is saved and pushed to the clients; when it
    /// throws, none of it has happened. Requests, HTTP routes and control commands already run in one.
    void transact(const std::function<void()>& change);

    /// A player's role, its day brought up to date, or one of the cast. Refuses an unknown id.
    Role& role(uint32_t id);
    Role& addRole();
    /// For control commands: the role that entered the scene last. Fails when none has.
    Role& currentRole();
    /// Null while the role is not in the scene.
    Session* sessionOf(uint32_t roleId) const;
    /// Starts the new day of those who are playing at midnight, and runs what happens at set hours.
    void tick();

    /// Epoch seconds.
    static uint32_t now();
    /// The midnight at which this day began.
    static uint32_t today();
    /// The midnight at which the servers opened; long ago for the veteran and loner profiles.
    uint32_t openingTime();

    Options options;
    const Keys keys;
    Store store;
    RandomGenerator random;
    std::vector<Session*> sessions;
    std::string gameAddress;  ///< "host:port"
    std::string httpAddress;  ///< "http://host:port"

    /// Each serves once.
    std::multimap<MessageId, int32_t> scriptedRefusals;
    std::multimap<MessageId, std::string> scriptedReplies;  ///< whole packets, in place of the handler's
    std::vector<ScriptedHttp> scriptedHttp;
    std::string scriptedVersionFields;
    std::vector<std::string> httpLog;
    std::vector<std::string> problems;

private:
    std::filesystem::path fileOf(uint32_t roleId) const;
    void commit();
    void rollBack();

    std::map<uint32_t, std::unique_ptr<Role>> m_roles;
    std::set<uint32_t> m_touched;
    uint32_t m_tickedDay = 0;
};

}  // namespace tarn::server
