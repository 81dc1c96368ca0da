// The player's own profile: renames (the first free, then paid), the home region, the heads, frames, figures and titles
// that a role owns and wears, frames unlocked with their item, gift codes, and the feedback that players send.
#include <nlohmann/json.hpp>

#include "data/LocalData.h"
#include "data/rules/Items.h"
#include "data/tables/AvatarTables.h"
#include "data/tables/SocialTables.h"
#include "localserver/core/World.h"
#include "localserver/features/Login.h"
#include "localserver/role/Rewards.h"
#include "proto/activity.pb.h"
#include "proto/player.pb.h"

namespace tarn::server {
namespace {
using namespace player;

constexpr int64_t kRenameDiamonds = 200;
constexpr int64_t kDaySeconds = 86'400;

enum Kind : uint32_t { kHead = 0, kFrame = 1, kFigure = 2, kTitle = 3 };

/// Of ours: one code that each role may redeem once, one that was used up long ago, and any other is unknown.
constexpr const char* kGoodCode = "TARNVALE2026";
constexpr const char* kUsedCode = "LAKESIDE0001";
constexpr ItemCount kGoodCodeGift[] = {{itemId::kDiamond, 300}, {itemId::kGold, 20'000}};

MSG_PLAYER_GET_APPEARANCE_RESP& ownedOf(Role& role) {
    return role.store.record<MSG_PLAYER_GET_APPEARANCE_RESP>("profile.appearances");
}

bool owns(Role& role, uint32_t kind, uint32_t id) {
    return std::ranges::any_of(ownedOf(role).data(), [&](const AppearanceData& each) {
        return each.appearancetype() == kind && each.configid() == id;
    });
}

AppearanceData& give(Role& role, uint32_t kind, uint32_t id, uint32_t overtime = 0) {
    AppearanceData& owned = *ownedOf(role).add_data();
    owned.set_appearancetype(kind);
    owned.set_configid(id);
    owned.set_gettime(World::now());
    owned.set_overtime(overtime);
    return owned;
}

/// What a new role wears; a veteran has more to choose from, a time-limited frame among them.
void equipRole(Role& role) {
    if (!ownedOf(role).data().empty()) return;
    const player::Player& player = role.player;
    give(role, kHead, player.configid());
    give(role, kFrame, player.head_frame());
    give(role, kFigure, player.modelid());
    if (!role.isVeteran()) return;
    for (const uint32_t head : {114071U, 115131U, 124081U, 214071U}) {
        if (!owns(role, kHead, head)) give(role, kHead, head);
    }
    give(role, kFrame, 101, World::now() + 7 * kDaySeconds);
    for (const uint32_t figure : {1U, 2U, 3U}) {
        if (!owns(role, kFigure, figure)) give(role, kFigure, figure);
    }
    // Not the tower's top title: he is far from its top.
    give(role, kTitle, 1);
}

MSG_PLAYER_GET_APPEARANCE_RESP listAppearances(Role& role) {
    equipRole(role);
    return ownedOf(role);
}

MSG_PLAYER_CHANGE_APPEARANCE_RESP wear(Role& role, const MSG_PLAYER_CHANGE_APPEARANCE_REQ& request) {
    equipRole(role);
    const uint32_t id = request.appearanceid();
    require(owns(role, request.appearancetype(), id));
    player::Player& player = role.player;
    switch (request.appearancetype()) {
        case kHead: player.set_configid(id); break;
        case kFrame: player.set_head_frame(id); break;
        case kFigure: player.set_modelid(id); break;
        case kTitle: player.set_title(id); break;
        default: refuse(msg::ERR_INVAILD_REQUEST);
    }
    MSG_PLAYER_CHANGE_APPEARANCE_RESP reply;
    reply.set_appearancetype(request.appearancetype());
    reply.set_appearanceid(id);
    return reply;
}

MSG_PLAYER_UNLOCK_FRAME_RESP unlockFrame(Role& role, const MSG_PLAYER_UNLOCK_FRAME_REQ& request) {
    equipRole(role);
    const auto frame = g_tab<TAB_RoleHeadFrame>(request.frameid());
    require(frame && frame->u_Rule && frame->u_Rule->kind == FrameUnlock::Kind::Item);
    require(!owns(role, kFrame, request.frameid()));
    charge(role, {frame->u_Rule->value, 1});
    const uint32_t overtime = frame->Effective > 0 ? World::now() + frame->Effective * kDaySeconds : 0;
    MSG_PLAYER_APPEARANCE_UPDATE_RESP gained;
    *gained.mutable_data() = give(role, kFrame, request.frameid(), overtime);
    role.push(gained);
    return {};
}

MSG_PLAYER_CHANGENAME_RESP rename(Role& role, const MSG_PLAYER_CHANGENAME_REQ& request) {
    int64_t& renames = role.store.number("player.renames");
    if (renames > 0) charge(role, {itemId::kDiamond, kRenameDiamonds});
    claimName(role, request.name());
    ++renames;
    MSG_PLAYER_CHANGENAME_RESP reply;
    reply.set_changenamenum(static_cast<uint32_t>(renames));
    return reply;
}

MSG_PLAYER_SETCITY_RESP setRegion(Role& role, const MSG_PLAYER_SETCITY_REQ& request) {
    const int province = static_cast<int>(request.province());
    const int city = static_cast<int>(request.city());
    require(province != 0 && city != 0 && LocalData::areaData(province, city));
    role.player.set_province(request.province());
    role.player.set_city(request.city());
    MSG_PLAYER_SETCITY_RESP reply;
    reply.set_province(request.province());
    reply.set_city(request.city());
    return reply;
}

activity::MSG_ACTIVITY_GETCDK_RESP redeem(Role& role, const activity::MSG_ACTIVITY_GETCDK_REQ& request) {
    require(request.cdk() != kUsedCode, msg::ERR_CDK_ISUSD);
    require(request.cdk() == kGoodCode, msg::ERR_NOTFIND_CDK);
    int64_t& redeemed = role.store.number(fmt::format("profile.code/{}", request.cdk()));
    require(redeemed == 0, msg::ERR_CDK_ISUSD);
    redeemed = 1;
    activity::MSG_ACTIVITY_GETCDK_RESP reply;
    grant(role, kGoodCodeGift, reply.mutable_award());
    return reply;
}

/// Keeps each report as it came; a report that is not a JSON object is turned away.
HttpReply takeFeedback(const HttpCall& call) {
    const std::string report = call.value("playerMsg");
    const nlohmann::json parsed = nlohmann::json::parse(report, nullptr, false);
    if (!parsed.is_object()) return {"失败"};
    World::current().store.text("feedback.last") = report;
    ++World::current().store.number("feedback.count");
    return {"成功"};
}

const Feature kProfile([](Registry& on) {
    on.newRole(equipRole);
    on.request(listAppearances);
    on.request(wear);
    on.request(unlockFrame);
    on.request(rename);
    on.request(setRegion);
    on.request(redeem);
    on.http("/master/GM/api/feedbackr", takeFeedback);
    // The last report, exactly as it arrived; and a check of the words it carried.
    on.command("feedback", [](const Arguments&) { return World::current().store.text("feedback.last"); });
    on.command("feedback-says TEXT", [](const Arguments& arguments) {
        const nlohmann::json report =
            nlohmann::json::parse(World::current().store.text("feedback.last"), nullptr, false);
        const std::string said = report.is_object() ? report.value("context", std::string()) : std::string();
        if (said != arguments.rest(0)) fail("the last report said '{}'", said);
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
