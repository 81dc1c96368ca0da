/*
 * Runs GET requests side by side on one libcurl multi handle, without waiting. get() makes a
 * Transfer and puts it in a list shared with the IoLoop's source; its poll lets libcurl move
 * bytes, notes results, applies time-outs and then reports. The `done` functions run after
 * libcurl's own calls have returned, so they may start further requests. A transfer stays listed
 * while its `active` flag is set; reporting clears the flag, and inactive entries are erased at
 * the start and end of a poll.
 */
#include "platform/io/HttpClient.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <curl/curl.h>

#include "base/Clock.h"
#include "platform/io/IoLoop.h"

namespace tarn {
namespace {

constexpr long kMaxRedirects = 5;

/// The user's own list, and always this machine.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && listed == std::string_view("*")) return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

}  // namespace

class HttpClient::Transfer final : public Subscription::Link {
public:
    Transfer(CURLM* multi, HttpRequest request, std::function<void(const HttpResponse&)> done,
             const std::filesystem::path& trustedCertificates)
        : m_multi(multi),
          m_request(std::move(request)),
          m_done(std::move(done)),
          m_deadline(Clock::current().steady() + m_request.connectTimeout) {
        if (!m_easy) fail("cannot start an HTTP request");
        set(CURLOPT_URL, m_request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, m_request.url.starts_with("http:") ? "http,https" : "https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // abandoning a request does not wait for its name look-up
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_PREREQFUNCTION, &onConnected);
        set(CURLOPT_PREREQDATA, this);
        set(CURLOPT_WRITEFUNCTION, &onBytes);
        set(CURLOPT_WRITEDATA, this);
        if (!trustedCertificates.empty()) set(CURLOPT_CAINFO, trustedCertificates.c_str());
        // A refusal becomes a finished response, so the caller hears of it from a later poll like
        // other failures and not from inside get().
        if (curl_multi_add_handle(m_multi, m_easy.get()) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }
    // Runs before m_easy is destroyed, as libcurl wants a handle taken out of the multi handle
    // before its clean-up.
    ~Transfer() { curl_multi_remove_handle(m_multi, m_easy.get()); }

    // An error replaces the whole response, so a partial body is dropped and the status is 0. A
    // reply such as 404 is CURLE_OK for libcurl: it keeps its status and body, and ok() tells it
    // apart.
    void finish(CURLcode result) {
        m_finished = true;
        if (result != CURLE_OK) {
            m_response = {.error =
                              m_received > m_request.maxBytes ? "The reply is too large" : curl_easy_strerror(result)};
            return;
        }
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
    }

    // The first deadline counts from the creation of the request. With the default times, a
    // request made at 100 must connect by 110; contact noticed at 104 moves the deadline to 124.
    // News from the peer is looked at before the clock, so a long frame does not time out a
    // transfer whose bytes were waiting.
    void checkDeadline(double now) {
        if (std::exchange(m_heardFromPeer, false)) m_deadline = now + m_request.silenceTimeout;
        if (!m_finished && now >= m_deadline) finish(CURLE_OPERATION_TIMEDOUT);
    }

    void reportIfFinished() {
        // The flag is cleared before the call, so `done` runs at most once, and not at all after a
        // cancellation.
        if (m_finished && std::exchange(active, false) && m_done) guarded(m_done, m_response);
    }

private:
    // libcurl reads the value as a variadic argument, so numbers must be passed as long. It copies
    // strings, so temporary ones will do.
    template <class Value>
    void set(CURLoption option, Value value) {
        if (curl_easy_setopt(m_easy.get(), option, value) != CURLE_OK) fail("libcurl refuses option {}", int{option});
    }

    // libcurl calls this once the connection and its handshake are complete, which switches
    // checkDeadline() from the connection's time-out to the silence time-out.
    static int onConnected(void* self, char*, char*, int, int) {
        static_cast<Transfer*>(self)->m_heardFromPeer = true;
        return CURL_PREREQFUNC_OK;
    }

    static size_t onBytes(char* bytes, size_t, size_t count, void* self) {
        bool taken = false;
        // `taken` stays false when the sink throws, which fails the request instead of sending an
        // exception through libcurl's C code.
        guarded([&] { taken = static_cast<Transfer*>(self)->take({bytes, count}); });
        return taken ? count : CURL_WRITEFUNC_ERROR;
    }

    bool take(std::string_view bytes) {
        m_heardFromPeer = true;
        m_received += bytes.size();
        // Tested before storing: with a limit of 10, pieces of 6 and 6 leave 6 bytes in the body
        // and refuse the second piece whole. finish() compares the same count to name the cause.
        if (!active || m_received > m_request.maxBytes) return false;
        if (!m_request.sink) {
            m_response.body += bytes;
            return true;
        }
        // libcurl gives -1 for an unknown length, which becomes 0 below. The sink also gets the
        // body of an error reply, so its owner must check the status at the end.
        curl_off_t total = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        return m_request.sink(bytes, std::max<curl_off_t>(total, 0));
    }

    CURLM* m_multi;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{curl_easy_init(), curl_easy_cleanup};
    HttpRequest m_request;
    std::function<void(const HttpResponse&)> m_done;
    HttpResponse m_response;
    double m_deadline;
    uint64_t m_received = 0;
    bool m_heardFromPeer = false;
    bool m_finished = false;
};

class HttpClient::Transfers final : public IoSource {
public:
    void poll() override {
        // Erasing a cancelled transfer before libcurl runs keeps further bytes from its sink.
        dropInactive();
        if (list.empty()) return;
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (message->msg == CURLMSG_DONE) transfer->finish(message->data.result);
        }
        const double now = Clock::current().steady();
        // Goes by index and by the count at the start, because a callback may call get(), which
        // can reallocate the list. New requests wait for the next poll.
        for (size_t i = 0, started = list.size(); i < started; ++i) {
            list[i]->checkDeadline(now);
            list[i]->reportIfFinished();
        }
        dropInactive();
    }

    bool busy() const override {
        return std::ranges::any_of(list, [](const auto& transfer) { return transfer->active; });
    }

    // Declared before the list, so it is destroyed after the transfers in it, whose destructors
    // use it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::vector<std::shared_ptr<Transfer>> list;

private:
    void dropInactive() {
        std::erase_if(list, [](const auto& transfer) { return !transfer->active; });
    }
};

HttpClient::HttpClient(std::filesystem::path trustedCertificates)
    : m_trustedCertificates(std::move(trustedCertificates)) {
    // Initialised once per process; a later client sees the same result.
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (kStarted != CURLE_OK) fail("cannot start libcurl: {}", curl_easy_strerror(kStarted));
    m_transfers = std::make_shared<Transfers>();
    IoLoop::current().watch(m_transfers);
}

HttpClient::~HttpClient() = default;

Subscription HttpClient::get(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    return Subscription(m_transfers->list.emplace_back(std::make_shared<Transfer>(
        m_transfers->multi.get(), std::move(request), std::move(done), m_trustedCertificates)));
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    // Works byte by byte: "a b" becomes "a%20b", and a two-byte UTF-8 letter becomes two escapes.
    // "%" is escaped as well, so encoding a text twice changes it.
    for (const unsigned char c : text) {
        const bool unreserved = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        encoded += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace tarn
