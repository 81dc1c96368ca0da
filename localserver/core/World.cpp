/*
 * Runs changes as transactions over the roles they touch and the shared store. role() and
 * addRole() note ids in m_touched; transact() then runs the change hooks and commits those roles,
 * or rolls them back when something throws.
 */
#include "localserver/core/World.h"

#include "base/Calendar.h"
#include "base/Clock.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Heroes.h"

namespace tarn::server {
namespace {

constexpr uint32_t kFirstRoleId = 100001;
constexpr int kVeteranServerAgeDays = 100;

}  // namespace

World::World(Options chosen, Keys keys)
    : options(std::move(chosen)), keys(std::move(keys)), store(options.directory / "world"), random(options.seed) {}

void World::transact(const std::function<void()>& change) {
    try {
        change();
        // Iterates over a copy, because a hook may call role() and so add to m_touched. Roles
        // first touched there are committed, but the hooks do not run for them.
        for (const uint32_t id : std::set(m_touched)) {
            Role& role = *m_roles.at(id);
            if (!role.hasChanged()) continue;
            refreshChangedHeroes(role);
            for (const auto& hook : Registry::all().changeHooks) hook(role);
        }
    } catch (...) {
        rollBack();
        throw;
    }
    commit();
}

Role& World::role(uint32_t id) {
    if (!m_roles.contains(id)) {
        if (isCastMember(id)) {
            dressCastMember(*(m_roles[id] = std::make_unique<Role>()), id);
            // Committed at once, so that a rollback of the current request does not undo the
            // dressing.
            m_roles[id]->commit();
        } else {
            require(std::filesystem::exists(fileOf(id)), msg::ERR_NOT_FOUND_PLAYER);
            // Loaded before the map gets its slot: if the constructor throws, no null role stays
            // behind.
            auto loaded = std::make_unique<Role>(fileOf(id));
            m_roles[id] = std::move(loaded);
        }
    }
    Role& role = *m_roles[id];
    // insert() succeeds once per transaction, so the day is checked once, and a nested role() call
    // for the same id does not check it again.
    if (m_touched.insert(id).second && !isCastMember(id)) role.catchUpWithDay();
    return role;
}

Role& World::addRole() {
    // The counter starts at 0, so the first role gets 100001 and the next 100002. A rollback also
    // takes back the count.
    const auto id = static_cast<uint32_t>(kFirstRoleId + store.number("world.roles")++);
    std::filesystem::remove(fileOf(id));  // left by a server that was killed before it had counted the role
    Role& role = *(m_roles[id] = std::make_unique<Role>(fileOf(id)));
    role.player.set_id(id);
    // Touched directly, so role() does not run catchUpWithDay() for it in this transaction.
    m_touched.insert(id);
    return role;
}

Role& World::currentRole() {
    const int64_t id = store.number("world.lastRole");
    if (id == 0) fail("no role has entered the game yet");
    return role(static_cast<uint32_t>(id));
}

Session* World::sessionOf(uint32_t roleId) const {
    const auto session =
        std::ranges::find_if(sessions, [&](const Session* other) { return other->inScene && other->roleId == roleId; });
    return session == sessions.end() ? nullptr : *session;
}

void World::tick() {
    if (std::exchange(m_tickedDay, today()) != today()) {
        for (const Session* session : sessions) {
            // Calling session->role() is the whole work: the first touch catches the role up with
            // the day.
            if (session->inScene) guarded([&] { transact([&] { session->role(); }); });
        }
    }
    for (const auto& hook : Registry::all().clockHooks) guarded(hook);
}

uint32_t World::now() {
    return static_cast<uint32_t>(Clock::current().nowSeconds());
}

uint32_t World::today() {
    return static_cast<uint32_t>(g_getAppointTimestamp(0, 0, 0));
}

uint32_t World::openingTime() {
    int64_t& time = store.number("world.opened");
    // 0 means not yet set. The first call fixes the date, which then no longer moves with today().
    if (time == 0)
        time = today() - (options.profile == Profile::Veteran || options.profile == Profile::Loner
                              ? kVeteranServerAgeDays * kSecondsPerDay
                              : 0);
    return static_cast<uint32_t>(time);
}

std::filesystem::path World::fileOf(uint32_t roleId) const {
    return options.directory / "roles" / std::to_string(roleId);
}

void World::commit() {
    for (const uint32_t id : std::exchange(m_touched, {})) {
        const std::string pushes = m_roles.at(id)->commit();
        // Pushes for a role that is not in the scene are dropped; its changes are kept.
        if (Session* session = sessionOf(id)) session->sendPacket(pushes);
    }
    store.commit();
}

void World::rollBack() {
    for (const uint32_t id : std::exchange(m_touched, {})) {
        m_roles.at(id)->rollBack();
        // A role made in this transaction falls back to id 0. It is dropped, or role() would later
        // hand out a blank one.
        if (m_roles.at(id)->player.id() == 0) m_roles.erase(id);
    }
    store.rollBack();
}

}  // namespace tarn::server
