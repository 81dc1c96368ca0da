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
     "content": "亲爱的训练家：\n欢迎来到镜湖之畔！\n#C(#C0392B)召唤伙伴，组建阵容，踏上冒险之旅。\n祝您游戏愉快！"},
    {"name": "maintenance", "flag": "0", "title": "维护通知",
     "content": "潮汐港湾正在维护，暂时无法进入。\n其余服务器不受影响，感谢您的耐心等待。"},
    {"name": "safety", "flag": "0", "title": "安全提示",
     "content": "请妥善保管账号与密码。\n官方人员不会以任何理由向您索要密码。"}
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
