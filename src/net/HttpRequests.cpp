#include "net/HttpRequests.h"

#include "base/Log.h"
#include "net/GameHttp.h"
#include "net/ReviewTunnel.h"
#include "platform/Cipher.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"

namespace tarn {

std::optional<std::string> readReplyText(const std::string& body, ReplyText reply) {
    return reply == ReplyText::Enciphered ? DecryptStr(body, Config::current().AESKEY) : body;
}

Subscription g_requstReponse(const std::string& url, TextReplyHandler onReply, ReplyText reply) {
    if (g_is_ios_check()) return ReviewTunnel::current().get(url, std::move(onReply), reply);

    return GameHttp::create(url, [onReply = std::move(onReply), reply](bool ok, const std::string& body) {
        const auto text = ok ? readReplyText(body, reply) : std::nullopt;
        // Not the text itself: the reply to an order holds its signature.
        if (text) logInfo("received an HTTP reply of {} bytes", text->size());
        if (onReply) onReply(text);
    });
}

}  // namespace tarn
