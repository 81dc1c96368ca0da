#include "net/GameHttp.h"

#include "base/Log.h"
#include "platform/io/HttpClient.h"

namespace tarn {

Subscription GameHttp::create(const std::string& url, Callback callback) {
    return HttpClient::current().get({.url = url}, [callback = std::move(callback)](const HttpResponse& response) {
        if (!response.ok()) logInfo("an HTTP request failed with status {} {}", response.status, response.error);
        if (callback) callback(response.ok(), response.body);
    });
}

std::string withQuery(std::string address, std::initializer_list<QueryValue> query) {
    char separator = address.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : query) {
        address += fmt::format("{}{}={}", std::exchange(separator, '&'), key, percentEncode(value.text()));
    }
    return address;
}

}  // namespace tarn
