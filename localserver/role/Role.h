// One player on one server.
#pragma once

#include <filesystem>
#include <string>

#include "localserver/core/Store.h"
#include "localserver/role/Ledger.h"
#include "net/Packet.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"

namespace tarn::server {

/// What a new role starts with. A loner is a veteran whom no companion has joined yet: the story that leads to the
/// first is still to be played.
/// A beginner has finished the tutorial; a newcomer has not begun it.
enum class Profile { Beginner, Veteran, Loner, Newcomer };

/// A handler just changes it. The client is told of changed items, heroes and player fields before the reply.
class Role {
public:
    explicit Role(const std::filesystem::path& file = {});

    player::Player player;
    Ledger<hero::Hero, msg::ERR_NO_HERO> heroes;
    Ledger<item::Item, msg::ERR_NO_ITEM> items;
    /// For each feature's own state.
    Store store;

    /// Any other push. It follows those of the records and comes before the reply.
    template <ServerMessage Message>
    void push(Message message) {
        setReturnCode(message, returnCodeOf(message));
        m_pushes += encodePacket(message);
    }

    /// For a hero, an item, a mail and the like. Wider than 32 bits, and never that of another role's.
    uint64_t newInstanceId();
    int vipLevel() const;
    bool isVeteran() { return store.number("role.veteran") != 0; }
    /// A veteran who owns no companion: each feature gives what a veteran has, but the companions leave her out.
    bool isLoner() { return store.number("role.loner") != 0; }
    /// The player record as it is sent, with the server's time.
    player::Player stampedPlayer() const;

    // For the World.
    void catchUpWithDay();
    bool hasChanged() const;
    /// Saves the changes and returns the packets that tell of them.
    std::string commit();
    void rollBack();

private:
    std::string commitItems();
    std::string commitHeroes();
    std::string commitPlayer();

    std::string m_committedPlayer;
    std::string m_pushes;
    bool m_dayBegan = false;
};

}  // namespace tarn::server
