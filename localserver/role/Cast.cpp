#include "localserver/role/Cast.h"

#include <numeric>
#include <optional>

#include "data/tables/AvatarTables.h"
#include "data/tables/HeroTables.h"
#include "localserver/role/Heroes.h"
#include "localserver/role/NewRole.h"

namespace tarn::server {
namespace {

constexpr uint32_t kFirstCastId = 9001;
constexpr int kTopLevel = 130;
constexpr int kLevelStep = 4;
constexpr int kTeamSize = 5;
constexpr uint32_t kPodiumFigures[] = {214071, 115131, 145111, 334051, 525111, 245111};

constexpr std::string_view kNames[] = {
    "镜湖钓客", "北岭听雪", "夜航星",    "青苔旅人", "半盏灯火", "风过松林", "云端牧歌", "赤砂行者",
    "南枝向暖", "雾隐猎手", "拾贝少年👋", "长街晚风", "琥珀时光", "山雀不语", "潮声未眠", "银杏信使",
    "野渡横舟", "小满未满", "橘子汽水",  "追萤火",   "麦田守望", "踏歌而行", "一叶知秋", "纸鸢高飞",
    "晨露微光", "石桥看雨", "薄荷凉茶",  "慢慢来",   "林间小鹿", "初来乍到", "蒲公英",   "新芽",
};

}  // namespace

std::vector<uint32_t> castIds() {
    std::vector<uint32_t> ids(std::size(kNames));
    std::iota(ids.begin(), ids.end(), kFirstCastId);
    return ids;
}

bool isCastMember(uint32_t roleId) {
    return roleId >= kFirstCastId && roleId < kFirstCastId + std::size(kNames);
}

namespace {
/// The head that a member of the cast wears: a hero's, each his own, never the plain head that a new player starts
/// with, so that none of them looks like the player.
uint32_t castHead(uint32_t roleId) {
    std::vector<uint32_t> heads;
    for (const TAB_RoleHead& head : g_tabSrc<TAB_RoleHead>()) {
        if (head.id != kDefaultHead) heads.push_back(static_cast<uint32_t>(head.id));
    }
    return heads[(roleId - kFirstCastId) % heads.size()];
}

/// A member of the cast stands as the hero whose head he wears, so that his figure on a podium and his portrait
/// beside it show one face; a head that is no hero's leaves him the figure that he began with.
std::optional<uint32_t> castFigure(uint32_t roleId) {
    const uint32_t head = castHead(roleId);
    if (!g_tab<TAB_RoleModel>(head)) return std::nullopt;
    return head;
}
}  // namespace

uint32_t podiumFigureOf(uint64_t playerId) {
    if (isCastMember(static_cast<uint32_t>(playerId)) && playerId <= UINT32_MAX) {
        if (const auto figure = castFigure(static_cast<uint32_t>(playerId))) return *figure;
        return 1 + static_cast<uint32_t>(playerId % 2);
    }
    return kPodiumFigures[playerId % std::size(kPodiumFigures)];
}

bool isCastName(std::string_view name) {
    return std::ranges::count(kNames, name) > 0;
}

void dressCastMember(Role& role, uint32_t roleId) {
    const int index = static_cast<int>(roleId - kFirstCastId);
    const int level = kTopLevel - index * kLevelStep;
    role.player.set_id(roleId);
    setIdentity(role, {.name = std::string(kNames[index]), .gender = 1 + roleId % 2});
    role.player.set_lv(level);

    role.player.set_configid(castHead(roleId));
    if (const auto figure = castFigure(roleId)) role.player.set_modelid(*figure);
    const auto kinds = g_tabSrc<TAB_Hero>();
    for (int place = 0; place < kTeamSize; ++place) {
        sim::raiseHero(addHero(role, kinds[(index + place * kinds.count() / kTeamSize) % kinds.count()].id), level);
    }
    lineUpStrongest(role);
}

}  // namespace tarn::server
