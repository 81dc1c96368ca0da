// What the zone's modes share on this server: the role and the cast are known there by an actor id of their own, and
// the zone has players of other servers besides, guests who field the teams of the cast.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "localserver/core/World.h"
#include "localserver/role/Cast.h"

namespace tarn::server {

inline constexpr uint32_t kZoneActorBase = 700000;

inline uint32_t zoneActorOf(uint32_t playerId) {
    return kZoneActorBase + playerId;
}

/// The players of the zone's other servers.
inline constexpr std::string_view kZoneGuests[] = {
    "远山来信", "白鹭晚归", "松间明月", "海边灯塔", "枫桥夜泊", "竹影清风", "落日熔金", "寒江独钓",
    "青石板路", "星河长明", "梨花带雨", "黄昏信鸽", "雪落无声", "暮色苍茫", "岚山旧梦", "樱桃小丸",
    "孤帆远影", "花间一壶", "千里快哉", "长亭送别", "柳岸闻莺", "秋水长天", "云开见日", "春江花月",
    "墨染青衣", "听风者",   "逐浪人",   "溪边洗砚", "桃源过客", "灯下读书", "雁字回时",
};
inline constexpr uint32_t kFirstZoneGuest = 900000;

inline bool isZoneGuest(uint32_t id) {
    return id >= kFirstZoneGuest && id < kFirstZoneGuest + std::size(kZoneGuests);
}

/// The role whose record and team stand for a player of the zone: a guest fields a member of the cast's.
inline Role& zoneRoleOf(Role& role, uint32_t id) {
    if (id == role.player.id()) return role;
    if (isZoneGuest(id)) {
        const std::vector<uint32_t> cast = castIds();
        return World::current().role(cast[(id - kFirstZoneGuest) % cast.size()]);
    }
    return World::current().role(id);
}

/// What a player of the zone looks like, his head and his figure: a guest wears those of a member of the cast half the
/// cast away from the one whose team he fields, so that he never looks like that one.
inline const player::Player& zoneLookOf(Role& role, uint32_t id) {
    if (!isZoneGuest(id)) return zoneRoleOf(role, id).player;
    const std::vector<uint32_t> cast = castIds();
    return World::current().role(cast[(id - kFirstZoneGuest + cast.size() / 2) % cast.size()]).player;
}

inline std::string zoneNameOf(Role& role, uint32_t id) {
    return isZoneGuest(id) ? std::string(kZoneGuests[id - kFirstZoneGuest]) : zoneRoleOf(role, id).player.name();
}

/// The server of the zone that a player stands for.
inline uint32_t zoneServerOf(uint32_t id) {
    return 1 + id % 3;
}

}  // namespace tarn::server
