#include "localserver/role/Cast.h"

#include <numeric>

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
constexpr int64_t kStagesALevel = 3;
/// The figure that every player starts in, whose face the first head is.
constexpr uint32_t kFirstFigure = 1;

constexpr std::string_view kNames[] = {
    "镜湖钓客", "北岭听雪", "夜航星",   "青苔旅人", "半盏灯火", "风过松林", "云端牧歌", "赤砂行者",
    "南枝向暖", "雾隐猎手", "拾贝少年", "长街晚风", "琥珀时光", "山雀不语", "潮声未眠", "银杏信使",
    "野渡横舟", "小满未满", "橘子汽水", "追萤火",   "麦田守望", "踏歌而行", "一叶知秋", "纸鸢高飞",
    "晨露微光", "石桥看雨", "薄荷凉茶", "慢慢来",   "林间小鹿", "初来乍到", "蒲公英",   "新芽",
};

/// By the place of each in the cast, in turn.
constexpr int64_t kAwayInTurn[] = {4 * 86400 + 3600, 0, 600, 0, 5 * 3600, 2 * 86400, 0, 40, 7 * 86400};

/// The head that a member of the cast wears: a hero's, each his own, never the plain head that a new player starts
/// with, so that none of them looks like the player.
int castHead(int index) {
    std::vector<int> heads;
    for (const TAB_RoleHead& head : g_tabSrc<TAB_RoleHead>()) {
        if (head.id != kDefaultHead) heads.push_back(head.id);
    }
    return heads[static_cast<size_t>(index) % heads.size()];
}

}  // namespace

std::vector<uint32_t> castIds() {
    std::vector<uint32_t> ids(std::size(kNames));
    std::iota(ids.begin(), ids.end(), kFirstCastId);
    return ids;
}

bool isCastMember(uint32_t roleId) {
    return roleId >= kFirstCastId && roleId < kFirstCastId + std::size(kNames);
}

int64_t castAwaySeconds(uint32_t roleId) {
    if (!isCastMember(roleId)) return 0;
    return kAwayInTurn[(roleId - kFirstCastId) % std::size(kAwayInTurn)];
}

int64_t castStagesPassed(const Role& member) {
    return int64_t{member.player.lv()} * kStagesALevel;
}

uint32_t podiumFigureOf(const player::Player& player) {
    return player.modelid() > 0 ? static_cast<uint32_t>(player.modelid()) : kFirstFigure;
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

    const int head = castHead(index);
    role.player.set_configid(head);
    // A member wears the figure of the hero whose face his head is, so that his podium and his rows agree.
    role.player.set_modelid(g_tab<TAB_RoleModel>(head) ? head : kFirstFigure);
    const auto kinds = g_tabSrc<TAB_Hero>();
    for (int place = 0; place < kTeamSize; ++place) {
        sim::raiseHero(addHero(role, kinds[(index + place * kinds.count() / kTeamSize) % kinds.count()].id), level);
    }
    lineUpStrongest(role);
}

}  // namespace tarn::server
