/*
 * Runs HttpClient and Downloader against real servers on loopback. Serving listens on its own
 * thread, while the client's work advances as the test polls; fetch() and download() start an
 * operation and settle it into a plain result. DownloaderTest adds a site folder served over HTTP,
 * into which publish() puts a package, and records what the downloader's callbacks say.
 */
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>

#include "platform/Files.h"
#include "platform/Md5.h"
#include "platform/TempDirectory.h"
#include "platform/Zip.h"
#include "platform/io/Downloader.h"
#include "platform/io/HttpClient.h"
#include "tests/platform/Polling.h"
#include "tests/support/Errors.h"

namespace tarn {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;

/// Runs a server on loopback for as long as it lives.
class Serving {
public:
    // Binding in the initializer fixes the port before the thread starts. The wait at the end of
    // the body ensures that the address is served once given out, and that stop() meets a running
    // server.
    explicit Serving(httplib::Server& server) : port(server.bind_to_any_port("127.0.0.1")), m_server(server) {
        server.set_keep_alive_max_count(1);
        m_thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // stop() makes the listening call return; m_thread joins afterwards, when the members are
    // destroyed.
    ~Serving() { m_server.stop(); }

    const int port;

private:
    httplib::Server& m_server;
    std::jthread m_thread;
};

struct HttpTest : testing::Test, test::Polling {
    // Starts the server on the first call, so tests add their routes before asking for an address.
    std::string url(std::string_view path) {
        if (!serving) serving.emplace(server);
        return fmt::format("http://127.0.0.1:{}{}", serving->port, path);
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        // Goes through current() rather than http, so a client created later in a test is the one
        // used.
        HttpClient::current()
            .get(std::move(request), [&](const HttpResponse& response) { result = response; })
            .detach();
        // The callback must not run inside get(), even for a request that is refused outright.
        EXPECT_FALSE(result);
        settle();
        return result.value();
    }

    TempDirectory folder;
    httplib::Server server;
    // Declared after server, so it stops listening before the server is destroyed.
    std::optional<Serving> serving;
    HttpClient http;
};

TEST_F(HttpTest, GivesStatusAndBodyThroughRedirects) {
    server.Get("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("text"); });
    server.Get("/go", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
    const std::string text = "a b&c=英+%";
    // The text is encoded twice because two handlers decode it in turn: & becomes %26 for /echo
    // and %2526 for /go, which redirects to the form /echo needs.
    const HttpResponse response = fetch({url("/go?to=" + percentEncode("/echo?text=" + percentEncode(text)))});
    EXPECT_TRUE(response.ok());
    EXPECT_EQ(response.body, text);
    // A 404 is still an answer and keeps its status.
    EXPECT_EQ(fetch({url("/absent")}).status, 404);

    const std::string localFile = "file://" + folder.write("secret", "x").string();
    // A file address is refused both directly and as a redirect target. The third request gets
    // five bytes where four are allowed, and no part of that body may be handed over.
    for (const HttpRequest& bad : {HttpRequest{localFile}, HttpRequest{url("/go?to=" + percentEncode(localFile))},
                                   HttpRequest{.url = url("/echo?text=12345"), .maxBytes = 4}, HttpRequest{""}}) {
        const HttpResponse refused = fetch(bad);
        EXPECT_FALSE(refused.ok()) << bad.url;
        EXPECT_EQ(refused.body, "");
        EXPECT_NE(refused.error, "");
    }
}

TEST_F(HttpTest, ASilentServerTimesOutOnTheClockAndAnAbandonedRequestCallsNothing) {
    std::atomic<int> asked = 0;
    std::promise<void> release;
    // A promise gives its future once, but two requests wait on it, hence the shared future. The
    // counter is atomic because handlers run on server threads.
    server.Get("/", [&asked, released = release.get_future().share()](const Request&, Response&) {
        ++asked;
        released.wait();
    });
    std::optional<HttpResponse> result;
    const Subscription waiting = http.get({.url = url("/"), .connectTimeout = 1, .silenceTimeout = 5},
                                          [&](const HttpResponse& response) { result = response; });
    Subscription abandoned =
        http.get({.url = url("/"), .silenceTimeout = 5}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Once both requests are in the handler they are connected, so the connect timeout of 1 no
    // longer matters when the clock moves by 4.
    pollUntil([&] { return asked == 2; });
    abandoned.cancel();
    clock.advance(4);
    io.poll();
    EXPECT_TRUE(io.busy());
    // Brings the silence to 4 + 1 = 5, which reaches the limit.
    clock.advance(1);
    io.poll();
    // Frees the blocked handlers first; otherwise stopping the server would wait for them.
    release.set_value();
    serving.reset();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok());
    EXPECT_FALSE(io.busy());
}

TEST_F(HttpTest, HttpsNeedsATrustedCertificateOfThatHost) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, so the certificate vouches for itself and no ordinary
    // authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour ahead, which tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Ed25519 hashes the data itself, so the digest argument has to be null.
    X509_sign(certificate.get(), key.get(), nullptr);
    FILE* pem = std::fopen((folder / "trusted.pem").c_str(), "w");
    PEM_write_X509(pem, certificate.get());
    // Closing flushes the certificate to disk before a client loads it.
    std::fclose(pem);

    httplib::SSLServer secure(certificate.get(), key.get());
    secure.Get("/", [](const Request&, Response& out) { out.body = "hello"; });
    secure.Get("/down", [to = url("/")](const Request&, Response& out) { out.set_redirect(to); });
    const Serving running(secure);
    const std::string address = fmt::format("https://localhost:{}/", running.port);

    EXPECT_THAT(fetch({address}).error, testing::HasSubstr("certificate"));
    // From here on fetch() uses this client, which accepts the certificate written above.
    const HttpClient trusting(folder / "trusted.pem");
    EXPECT_EQ(fetch({address}).body, "hello");
    // The redirect leads from HTTPS to plain HTTP. Had it been followed, the plain server, which
    // has no routes here, would have answered 404.
    EXPECT_EQ(fetch({address + "down"}).status, 0);
    // The certificate is accepted for localhost but does not name 127.0.0.1.
    EXPECT_THAT(fetch({fmt::format("https://127.0.0.1:{}/", running.port)}).error, testing::HasSubstr("certificate"));
}

struct DownloaderTest : HttpTest {
    DownloaderTest() { server.set_mount_point("/", site.path().string()); }

    UpdatePackage publish(const std::string& version, const std::string& archive) {
        site.write(version + ".zip", archive);
        // The version text ends in a newline, unlike the src/version entries in the archives.
        site.write(version + ".txt", version + "\n");
        return {url("/" + version + ".zip"), url("/" + version + ".txt"), md5Hex(archive)};
    }

    std::optional<DownloadError> download(const UpdatePackage& package) {
        // Clears the previous outcome, so an empty result means that this run reported no error.
        error.reset();
        EXPECT_TRUE(downloader->start(package));
        // A second start is refused while the first is under way.
        EXPECT_FALSE(downloader->start(package));
        settle();
        return error;
    }

    TempDirectory site;
    test::CapturedLog log;
    std::vector<int> progress;
    int successes = 0;
    std::optional<DownloadError> error;
    // Optional so that a test can destroy it midway. Declared last, it goes before the fields that
    // its callbacks write to.
    std::optional<Downloader> downloader{
        Downloader::Options{.destination = folder.path(),
                            .onProgress = [this](int percent) { progress.push_back(percent); },
                            .onSuccess = [this] { ++successes; },
                            .onError = [this](DownloadError why) { error = why; }}};
};

TEST_F(DownloaderTest, AppliesAPackageOnce) {
    const std::string big(3 << 20, 'x');
    UpdatePackage package =
        publish("1.0.1", makeZip({{"src/version", "1.0.1"}, {"res/a/big", big}, {"res/empty", ""}}));
    // The digest must match whatever the case of its letters.
    std::ranges::transform(package.md5, package.md5.begin(), ::toupper);
    EXPECT_EQ(download(package), std::nullopt);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(progress.back(), 100);
    // Compared inside EXPECT_TRUE so that a failure does not print 3 MiB of text.
    EXPECT_TRUE(readFile(folder / "res/a/big") == big);
    EXPECT_EQ(readFile(folder / "res/empty"), "");
    EXPECT_FALSE(fs::exists(folder / Downloader::kPackageFile));

    EXPECT_EQ(download(package), DownloadError::NoNewVersion);
}

TEST_F(DownloaderTest, ABadPackageLeavesNothingBehind) {
    const UpdatePackage good = publish("1", makeZip({{"a", "1"}}));
    EXPECT_EQ(download({good.url, url("/absent"), good.md5}), DownloadError::Network);
    EXPECT_EQ(download({url("/absent"), good.versionUrl, good.md5}), DownloadError::Network);
    EXPECT_EQ(download({good.url, good.versionUrl, md5Hex("other")}), DownloadError::DigestMismatch);
    // publish() computes the digest from these very bytes, so the check passes and unpacking is
    // what fails.
    EXPECT_EQ(download(publish("2", "not an archive")), DownloadError::Unpack);
    // The entry "a" is harmless, yet it must not remain once another entry of the archive points
    // outside the folder.
    EXPECT_EQ(download(publish("3", makeZip({{"a", "1"}, {"b/../../out", "1"}}))), DownloadError::Unpack);
    EXPECT_EQ(download(publish("4", makeZip({{"/tmp/out", "1"}}))), DownloadError::Unpack);
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(successes, 0);
    EXPECT_THAT(log.text, testing::HasSubstr(std::string(Downloader::kPackageFile)));

    // Without its destination folder even the good package cannot be stored.
    fs::remove(folder.path());
    EXPECT_EQ(download(good), DownloadError::Storage);
}

TEST_F(DownloaderTest, ADamagedEntryKeepsTheOldVersion) {
    std::string archive = makeZip({{"src/version", "2"}, {"src/z", "q8#Zk"}});
    // Flipping the lowest bit turns q into p, so the entry no longer matches its checksum.
    archive.at(archive.find("q8#Zk")) ^= 1;  // too short to be compressed
    EXPECT_EQ(download(publish("2", archive)), DownloadError::Unpack);
    // src/version is intact and comes first in the archive, yet it must not appear: it would claim
    // an update that is incomplete.
    EXPECT_FALSE(fs::exists(folder / "src/version"));
    EXPECT_FALSE(unCompress(site / "2.zip", folder.path()));
}

TEST_F(DownloaderTest, AnInterruptedUnpackingIsFinishedLater) {
    downloader->start(publish("1", makeZip({{"big", std::string(2 << 20, 'x')}, {"src/version", "1"}})));
    // Stops between the large entry and src/version, so the folder holds new content without the
    // new version.
    pollUntil([&] { return fs::exists(folder / "big"); });
    downloader.reset();
    EXPECT_FALSE(io.busy());
    EXPECT_FALSE(fs::exists(folder / "src/version"));

    // Kept in memory because the next call deletes the package file.
    const std::string leftover = readFile(folder / Downloader::kPackageFile).value();
    // A leftover whose digest is not in the list is discarded without being unpacked.
    EXPECT_FALSE(Downloader::unpackLeftover(folder.path(), {md5Hex("another package")}));
    EXPECT_FALSE(fs::exists(folder / "src/version"));
    EXPECT_FALSE(fs::exists(folder / Downloader::kPackageFile));

    replaceFile(folder / Downloader::kPackageFile, leftover);
    // With the matching digest the unpacking is completed, and the package is removed afterwards.
    EXPECT_TRUE(Downloader::unpackLeftover(folder.path(), {md5Hex(leftover)}));
    EXPECT_EQ(readFile(folder / "src/version"), "1");
    EXPECT_FALSE(fs::exists(folder / Downloader::kPackageFile));
}

}  // namespace
}  // namespace tarn
