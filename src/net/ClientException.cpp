#include "net/ClientException.h"

#include "base/Clock.h"
#include "net/GameHttp.h"
#include "net/HttpRequests.h"
#include "platform/NativeShell.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"

namespace tarn {
namespace {

constexpr const char* kUnknown = "00000";

/// The service keeps a report as one line of blank-separated fields.
std::string withoutBlanks(std::string_view text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
            case ' ':
            case '\t': result += "\\t"; break;
            case '\n': result += "\\n"; break;
            case '\r': result += "\\r"; break;
            default: result += character;
        }
    }
    return result;
}

}  // namespace

void reportClientException(const ErrorReport& error, const ReportingPlayer& player) {
    if (currentPlatform() == Platform::Desktop || g_is_ios_check() || player.roleName.empty()) return;

    const Config& config = Config::current();
    const std::string url = withQuery(config.error_report_address + "/master/GM/api/clienterror",
                                      {
                                          {"roleid", player.roleId},
                                          {"rolename", withoutBlanks(player.roleName)},
                                          {"channel", withoutBlanks(player.channel.value_or(kUnknown))},
                                          {"time", player.serverTime.value_or(Clock::current().nowSeconds())},
                                          {"errinfo", withoutBlanks(error.message + '\n' + error.trace)},
                                          {"serverid", player.serverId ? std::to_string(*player.serverId) : kUnknown},
                                          {"baoname", withoutBlanks(config.PACKAGE_NAME)},
                                          {"domain", withoutBlanks(config.CONNECT_IP_ADDRESS)},
                                      });
    g_requestHttpServer(url, {}, ReplyText::Plain).detach();
}

}  // namespace tarn
