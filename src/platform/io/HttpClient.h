// HTTP and HTTPS GET requests, driven by the IoLoop.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Signal.h"

namespace tarn {

struct HttpRequest {
    std::string url;
    /// Seconds for the look-up, the connection and its handshake.
    double connectTimeout = 10;
    /// Seconds without a byte from then on.
    double silenceTimeout = 20;
    uint64_t maxBytes = 16 << 20;
    /// Takes the body piece by piece in place of the response; false ends the request as failed. `total` is 0 when the
    /// server does not say. It must not start a request.
    std::function<bool(std::string_view bytes, uint64_t total)> sink;
};

struct HttpResponse {
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// Why no whole reply came. It never holds the address, whose query may carry a token.
    std::string error;

    bool ok() const { return status >= 200 && status <= 206; }
};

/// Checks certificates and follows redirects, but never from HTTPS down to HTTP or to another kind of address.
class HttpClient final : public Service<HttpClient> {
public:
    /// `trustedCertificates` names a PEM file to trust beside the system's authorities.
    explicit HttpClient(std::filesystem::path trustedCertificates = {});
    ~HttpClient();

    /// `done` is called once, from a later poll, unless the subscription has ended: that abandons the request.
    Subscription get(HttpRequest request, std::function<void(const HttpResponse&)> done);

private:
    class Transfer;
    class Transfers;
    std::filesystem::path m_trustedCertificates;
    std::shared_ptr<Transfers> m_transfers;
};

/// A text as one value of a URL's query.
std::string percentEncode(std::string_view text);

}  // namespace tarn
