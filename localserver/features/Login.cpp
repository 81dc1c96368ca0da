// Accounts, the server list, and the road from a login to the scene.
#include "localserver/features/Login.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "base/Utf8.h"
#include "localserver/core/World.h"
#include "localserver/role/Cast.h"
#include "localserver/role/NewRole.h"
#include "platform/Cipher.h"

namespace tarn::server {
namespace {

// Also the place where `checkPassword` cuts a kept hash into salt and digest, so hashes already
// kept depend on this value.
constexpr size_t kSaltLength = 16;
// Not kept beside the hash: with another value, the passwords already stored would no longer
// match.
constexpr int kHashRounds = 10'000;
constexpr int kMaxNameLength = 16;

// The values go to the client as they are, in the server's flag.
enum ServerFlag { kNew = 1, kRecommended = 2, kUnmarked = 3 };

struct ServerRow {
    uint32_t id;
    const char* name;
    ServerFlag flag;
    login::ServerStatus status;
    uint32_t zone;
};

/// A game some years open: three zones, the newest of which has just opened its last servers. The first
/// recommended is the one that a new account is offered.
constexpr ServerRow kServers[] = {
    {1, "镜湖之畔", kRecommended, login::smooth, 1}, {2, "苍岚山谷", kUnmarked, login::heat, 1},
    {3, "暮色森林", kUnmarked, login::hot, 1},       {4, "潮汐港湾", kUnmarked, login::sleeped, 2},
    {5, "破晓高原", kRecommended, login::smooth, 2}, {6, "青鸾古道", kUnmarked, login::hot, 2},
    {7, "赤焰荒原", kUnmarked, login::heat, 2},      {8, "碧波长滩", kUnmarked, login::smooth, 2},
    {9, "云海之巅", kUnmarked, login::hot, 3},       {10, "霜月雪原", kUnmarked, login::heat, 3},
    {11, "琉璃幻境", kNew, login::hot, 3},           {12, "风吟峡谷", kNew, login::heat, 3},
    {13, "星辰海岸", kNew, login::smooth, 3},        {14, "晨曦之森", kNew, login::smooth, 3},
};

/// The salt, then the digest.
std::string hashPassword(const std::string& password, const std::string& salt) {
    // SHA-256 gives 32 bytes, so a kept hash is 16 + 32 = 48 bytes long. The digest is raw bytes
    // and may hold zeros, which is why it is appended by its range and not as a C string.
    unsigned char digest[32];
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           kHashRounds, EVP_sha256(), sizeof digest, digest)) {
        fail("cannot hash a password");
    }
    return salt + std::string(std::begin(digest), std::end(digest));
}

// Gives a reference into the world's store, so `createAccount` writes the hash through it. An
// empty text means that there is no such account.
std::string& passwordHashOf(const std::string& name) {
    return World::current().store.text("login.password/" + name);
}

// Needs a login first: the session's account key names the record, and `logIn` is what sets it.
login::Account& accountOf(const Session& session) {
    require(!session.account.empty());
    return World::current().store.record<login::Account>(session.account);
}

// The account's role on that server, or null if it has none. The pointer leads into the account
// itself, so what is set through it is kept.
login::Actor* actorOn(login::Account& account, uint32_t serverId) {
    const auto actor = std::ranges::find(*account.mutable_actors(), serverId, &login::Actor::serverid);
    return actor == account.mutable_actors()->end() ? nullptr : &*actor;
}

/// The key of the account. Password accounts and the publisher's users never share one.
std::string checkPassword(const std::string& name, const std::string& password) {
    const std::string& kept = passwordHashOf(name);
    require(!kept.empty(), msg::ERR_ACCOUNT_NOT_EXIST);
    // The salt is read back from the front of the kept hash, so the same password gives the same
    // 48 bytes again.
    const std::string given = hashPassword(password, kept.substr(0, kSaltLength));
    // The sizes are compared first because CRYPTO_memcmp reads that many bytes of both. It takes
    // the same time wherever the first difference lies.
    require(given.size() == kept.size() && CRYPTO_memcmp(given.data(), kept.data(), kept.size()) == 0,
            msg::ERR_PASSWORD_ERR);
    return "password/" + name;
}

// Shared by the password and the token login, which differ in the reply type and in how they
// arrive at the key. The session drops the role it had before it takes the new account.
template <class Reply>
Reply logIn(Session& session, const std::string& accountKey) {
    World& world = World::current();
    for (Session* other : world.sessions) {
        // An account is held by one session at a time, and the newest login wins. A session that
        // logs in again to its own account is not kicked.
        if (other != &session && other->account == accountKey) other->kick(msg::ERR_LOGIN_OTHER);
    }
    session.leaveRole();
    session.account = accountKey;

    Reply reply;
    *reply.mutable_servers() = serverList();
    *reply.mutable_account() = accountOf(session);
    // Name, level and looks are read from the roles at each login and put into the reply's copy
    // only. `createRole` stores just the id and the server, so a rename or a new level needs no
    // change to the account.
    for (login::Actor& actor : *reply.mutable_account()->mutable_actors()) {
        const player::Player& player = world.role(actor.id()).player;
        actor.set_name(player.name());
        actor.set_lv(player.lv());
        actor.set_configid(player.configid());
    }
    return reply;
}

// Only stores the password; the session is not logged in by it, and the client has to send a login
// afterwards.
login::MSG_LOGIN_CREATE_ACCOUNT_RESP createAccount(Session&, const login::MSG_LOGIN_CREATE_ACCOUNT_REQ& request) {
    require(!request.account().empty() && !request.passwd().empty(), msg::ERR_NAME_EMPTY);
    std::string& hash = passwordHashOf(request.account());
    require(hash.empty(), msg::ERR_USER_EXISTED);
    // A fresh salt for each account makes equal passwords give different hashes.
    hash = hashPassword(request.passwd(), randomKey(kSaltLength, "0123456789abcdefghijklmnopqrstuvwxyz"));

    login::MSG_LOGIN_CREATE_ACCOUNT_RESP reply;
    *reply.mutable_servers() = serverList();
    return reply;
}

login::MSG_LOGIN_LOGIN_ACCOUNT_RESP logInByPassword(Session& session,
                                                    const login::MSG_LOGIN_LOGIN_ACCOUNT_REQ& request) {
    return logIn<login::MSG_LOGIN_LOGIN_ACCOUNT_RESP>(session, checkPassword(request.account(), request.passwd()));
}

login::MSG_LOGIN_AUTOENTER_GAME_RESP logInAgain(Session& session, const login::MSG_LOGIN_AUTOENTER_GAME_REQ& request) {
    using Reply = login::MSG_LOGIN_AUTOENTER_GAME_RESP;
    // An empty token means a password login. With a token, the account "abc" leads to the key
    // "sdk/abc", not to "password/abc".
    if (request.token().empty()) return logIn<Reply>(session, checkPassword(request.account(), request.passwd()));
    require(!request.account().empty() && isValidSdkToken(request.token()), msg::ERR_ACCOUNT_NOT_EXIST);
    return logIn<Reply>(session, "sdk/" + request.account());
}

login::MSG_LOGIN_ENTER_GAME_RESP enterGame(Session& session, const login::MSG_LOGIN_ENTER_GAME_REQ& request) {
    login::Account& account = accountOf(session);
    const auto server = std::ranges::find(kServers, request.serverid(), &ServerRow::id);
    require(server != std::end(kServers), msg::ERR_SERVER_NOT_EXIST);
    require(server->status != login::sleeped, msg::ERR_SERVER_SLEEPED);

    session.leaveRole();
    session.serverId = server->id;  // also without a role: this is where it will be created
    const login::Actor* actor = actorOn(account, server->id);
    // Comes after the server is noted, so that a client told that it has no role here can go on to
    // `createRole`.
    require(actor != nullptr, msg::ERR_PLAYER_NO_EXIST);
    session.roleId = actor->id();
    return {};
}

player::MSG_PLAYER_CREATE_PLAYER_RESP createRole(Session& session,
                                                 const player::MSG_PLAYER_CREATE_PLAYER_REQ& request) {
    login::Account& account = accountOf(session);
    // Needs `enterGame` before it, which chooses the server. An account has at most one role on
    // each server.
    require(session.serverId != 0 && !actorOn(account, session.serverId));
    require(request.configid() == 1 || request.configid() == 2);

    RoleIdentity identity{.serverId = session.serverId, .gender = request.configid()};
    if (request.has_province()) identity.province = request.province();
    if (request.has_city()) identity.city = request.city();
    Role& role = World::current().addRole();
    // Before `claimName`, which files the name under the role's server.
    setIdentity(role, identity);
    claimName(role, request.name());
    equipNewRole(role, World::current().options.profile);

    // Added after the name is claimed, so a refused name leaves no entry in the account.
    login::Actor& actor = *account.add_actors();
    actor.set_id(role.player.id());
    actor.set_serverid(session.serverId);
    session.roleId = actor.id();

    player::MSG_PLAYER_CREATE_PLAYER_RESP reply;
    reply.set_createtime(role.player.createtime());
    reply.set_playerid(actor.id());
    return reply;
}

player::MSG_PLAYER_ENTER_SECEN_RESP enterScene(Session& session, const player::MSG_PLAYER_ENTER_SECEN_REQ&) {
    Role& role = session.role();
    login::Account& account = accountOf(session);
    account.set_last_server(session.serverId);
    // Relies on the actor being there: `enterGame` and `createRole` set the session's role only
    // along with an actor on its server.
    actorOn(account, session.serverId)->set_logintime(World::now());
    World::current().store.number("world.lastRole") = session.roleId;
    role.commit();  // the reply and the client's first requests tell all of it
    session.inScene = true;

    player::MSG_PLAYER_ENTER_SECEN_RESP reply;
    *reply.mutable_player() = role.stampedPlayer();
    reply.set_changenamenum(role.store.number("player.renames"));
    return reply;
}

/// The account stays logged in: after leaving role creation the client enters a server without another login.
login::MSG_LOGIN_BACK_RESP goBack(Session& session) {
    session.leaveRole();
    return {};
}

std::string kick(const Arguments& arguments) {
    const auto code = static_cast<int32_t>(arguments.size() > 0 ? arguments.number(0) : msg::ERR_LOGIN_OTHER);
    for (Session* session : World::current().sessions) {
        // Sessions that have not logged in are left alone.
        if (!session->account.empty()) session->kick(code);
    }
    return {};
}

// The usual order is a login, then `enterGame`, `createRole` if there is no role on that server,
// and `enterScene` last.
const Feature kLogin([](Registry& on) {
    on.request(createAccount);
    on.request(logInByPassword);
    on.request(logInAgain);
    on.request(enterGame);
    on.request(createRole);
    on.request(enterScene);
    on.request(goBack);
    on.command("kick [CODE]", kick);
});

}  // namespace

google::protobuf::RepeatedPtrField<login::Server> serverList() {
    google::protobuf::RepeatedPtrField<login::Server> servers;
    for (const ServerRow& row : kServers) {
        login::Server& server = *servers.Add();
        server.set_id(row.id);
        server.set_idname(row.id);
        server.set_name(row.name);
        server.set_flag(row.flag);
        server.set_status(row.status);
        // The titles are made from the numbers: server 5 gets "5服" and the zone "第2大区", with 2 as
        // the zone's index.
        server.set_title(fmt::format("{}服", row.id));
        server.set_zone(fmt::format("第{}大区", row.zone));
        server.set_zoneindex(row.zone);
    }
    return servers;
}

std::string serverName(uint32_t serverId) {
    const auto server = std::ranges::find(kServers, serverId, &ServerRow::id);
    return server == std::end(kServers) ? "" : server->name;
}

void claimName(Role& role, const std::string& name) {
    // The number under a name is the id of the role that holds it, 0 if it is free. The server is
    // part of the key, so the same name can be held once on each server.
    const auto ownerOf = [&](const std::string& text) -> int64_t& {
        return World::current().store.number(fmt::format("login.name/{}/{}", role.player.serverid(), text));
    };
    require(!name.empty(), msg::ERR_NAME_EMPTY);
    require(SubStringGetTotalIndex(name) <= kMaxNameLength, msg::ERR_NAME_ILLICIT);
    // The role's own present name counts as taken too.
    require(ownerOf(name) == 0 && !isCastName(name), msg::ERR_PLAYER_NAME_EXIST);
    // Nothing changes until all checks have passed, so a refused name leaves the old one held. The
    // old entry is found by the player's present name and must be freed before `set_name` replaces
    // it.
    ownerOf(role.player.name()) = 0;
    ownerOf(name) = role.player.id();
    role.player.set_name(name);
}

}  // namespace tarn::server
