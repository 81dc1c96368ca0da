// The SDK service and the operations service: token checks, orders, payments, notices and the client's reports.
#include "base/Log.h"
#include "base/Strings.h"
#include "localserver/core/World.h"
#include "localserver/features/Login.h"
#include "platform/Md5.h"

namespace tarn::server {
namespace {

constexpr const char* kNotices = R"json({"notics": [
    {"name": "welcome", "flag": "1", "title": "开服公告",
     "content": "亲爱的训练家：\n欢迎来到镜湖之畔！湖心石的微光重新亮起，沉睡的伙伴们正在草甸与森林间等待您的召唤。\n#C(#C0392B)【开服福利】\n开服七日内每日登录，即可领取钻石、金币与召唤券，连续登录的奖励一天比一天丰厚。\n#C(#C0392B)【新版本 1.0.0】\n·新区域白桦雪原开放，雪原巨猿在冰封的山口等候挑战者；\n·神殿开放：击败守座者即可占据席位，赢取专属称号；\n·冠军赛每周开赛，冠军、亚军与四强可获得专属头像框；\n·公会战新增据点奖励，同心协力夺取更多星星。\n#C(#C0392B)【活动预告】\n湖畔庆典将于开服第三天开启，参与庆典任务可兑换限定形象。\n召唤伙伴，组建阵容，踏上冒险之旅。祝您游戏愉快！"},
    {"name": "maintenance", "flag": "0", "title": "维护通知",
     "content": "亲爱的训练家：\n为了带来更稳定的冒险体验，潮汐港湾将于 1月16日 06:00 至 08:00 停服维护，维护期间暂时无法进入。\n#C(#C0392B)【维护内容】\n·修复部分情况下武道会排行未及时刷新的问题；\n·优化公会首领战的战斗表现；\n·调整迷雾沼泽部分关卡的怪物站位。\n#C(#C0392B)【维护补偿】\n维护结束后，全服训练家将通过邮件收到钻石×300 与体力药水×2，请于七日内领取。\n其余服务器不受影响。如维护提前完成，将提前开放，感谢您的耐心等待。"},
    {"name": "safety", "flag": "0", "title": "安全提示",
     "content": "请妥善保管账号与密码，不要在陌生的设备上保存登录信息。\n官方人员不会以任何理由向您索要密码或验证码，也不会私下出售钻石与道具。\n#C(#C0392B)谨防受骗\n凡以“低价充值”“赠送英雄”为名的私下交易，均存在账号被盗的风险，请通过游戏内的充值中心充值。\n如发现可疑信息，可在设置中的“反馈”里告诉我们，我们会尽快核实处理。"}
]})json";

int64_t numberOf(const HttpCall& call, const std::string& key) {
    const auto number = parseInteger(call.value(key));
    require(number.has_value());
    return *number;
}

/// The second field is the user's id where the client did not know it, and otherwise the channel.
HttpReply checkToken(const HttpCall& call) {
    const std::string token = call.value("login_token");
    if (!isValidSdkToken(token)) return {"fail"};
    return {"success," + (call.query.contains("user_id") ? call.value("channel_id") : md5Hex(token))};
}

/// The order's id and its signature.
HttpReply createOrder(const HttpCall&) {
    const std::string order = fmt::format("{}{:04}", World::now(), ++World::current().store.number("orders.made"));
    return {order + ',' + md5Hex(order + World::current().keys.AESKEY)};
}

/// Whether a feature sold the product. One that none sells now, such as a pack bought up or withdrawn while the client
/// was away and did not hear of it, is refused and nothing is charged.
bool deliver(Role& role, int64_t productId) {
    for (const Registry::Delivery& sells : Registry::all().deliveries) {
        if (!sells(role, productId)) continue;
        for (const Registry::RoleHook& hook : Registry::all().paidHooks) hook(role);
        return true;
    }
    logWarning("no feature sells product {}: the order is refused", productId);
    return false;
}

HttpReply buyOnDesktop(const HttpCall& call) {
    const bool sold =
        deliver(World::current().role(static_cast<uint32_t>(numberOf(call, "user_id"))), numberOf(call, "gearid"));
    return {sold ? "success" : "fail"};
}

HttpReply registerDevice(const HttpCall&) {
    return {fmt::format("device-{}", ++World::current().store.number("devices.registered"))};
}

HttpReply takeErrorReport(const HttpCall& call) {
    logWarning("role {} reports: {}", call.value("roleid"), call.value("errinfo"));
    return {"success"};
}

const Feature kOperations([](Registry& on) {
    const auto always = [](const char* body) { return [body](const HttpCall&) { return HttpReply{body}; }; };
    on.http("/validationRole", checkToken);  // and "/validationRoleIOS"
    on.http("/NewOrdermo", createOrder);
    on.http("/master/GM/Payment/PCChannel/android", buyOnDesktop);
    on.http("/master/GM/api/roleOnly", registerDevice);
    on.http("/master/GM/api/clienterror", takeErrorReport);
    on.http("/master/GM/api/writNoinfo", always(kNotices));
    on.http("/master/GM/api/switchpay", always("0"));
    // The command "http-log" shows what it was told.
    on.http("/master/GM/api/orderlog", always("success"));

    // What a test pays for is on offer: one that is not names the wrong product.
    on.command("paid PRODUCT", [](const Arguments& arguments) {
        if (!deliver(World::current().currentRole(), arguments.number(0)))
            fail("no feature sells product {}", arguments.number(0));
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
