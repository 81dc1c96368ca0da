// New mail pushed one a message, many in one frame: 1,000 or 3,000 pushes into a mailbox of as many, with the mailbox
// closed and open.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/CpuTime.h"
#include "cache/MailCache.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "net/FanOut.h"
#include "net/Inbound.h"
#include "proto/mail.pb.h"
#include "proto/player.pb.h"
#include "screens/Navigation.h"
#include "screens/routes/home.h"
#include "tools/drive/Driver.h"

namespace tarn {
namespace {
constexpr int64_t kMe = 7;

mail::Mail mailOf(int64_t now, int i) {
    mail::Mail mail;
    mail.set_id(static_cast<uint64_t>(10000 + i));
    mail.set_from("系统");
    mail.set_title(fmt::format("第{}封信", i));
    // Some a second apart, some in the same second, read and unread: the order's every rule is met.
    mail.set_create_time(static_cast<uint32_t>(now - 86400 + i / 3));
    mail.set_readed(i % 5 == 0);
    return mail;
}

/// The CPU time of the frame into which `pushes` new mails come, each a message of its own, over a mailbox that
/// holds as many already.
void pushes(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const bool open = state.range(1) != 0;
    auto driver = std::make_unique<Driver>(Driver::Options{.withServer = false});
    const int64_t now = driver->clock.nowSeconds();
    player::MSG_PLAYER_ENTER_SECEN_RESP entered;
    entered.mutable_player()->set_id(kMe);
    entered.mutable_player()->set_servertime(now);
    entered.mutable_player()->set_lv(60);
    g_sendOnMessage(Inbound::of(entered));
    DrawList list;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mail::MSG_MAIL_LOAD_RESP box;
        for (int i = 0; i < count; ++i) *box.add_mail() = mailOf(now, 2 * i);
        g_sendOnMessage(Inbound::of(box));
        if (open) g_openDlgWithName(route::UIMail, {}, Layer::_view);
        driver->step();
        std::vector<Inbound> arriving;
        for (int i = 0; i < count; ++i) {
            mail::MSG_MAIL_NEW_RESP push;
            *push.add_mail() = mailOf(now, 2 * i + 1);
            arriving.push_back(Inbound::of(push));
        }
        state.ResumeTiming();
        slowest = std::max(slowest, cpuMsOf([&] {
                               for (const Inbound& message : arriving) g_sendOnMessage(message);
                               Director::current().tick(static_cast<float>(kFrameInterval));
                               Director::current().draw(list);
                           }));
        state.PauseTiming();
        if (MailCache::allInfo().size() != static_cast<size_t>(2 * count)) {
            state.SkipWithError("the pushed mails did not all come in");
        }
        if (open) g_closeDlgWithName(route::UIMail);
        driver->step();
        state.ResumeTiming();
    }
    state.counters["slowestMs"] = slowest;
}

BENCHMARK(pushes)
    ->Name("Mail/Pushes")
    ->ArgNames({"", "open"})
    ->Args({1000, 0})
    ->Args({3000, 0})
    ->Args({1000, 1})
    ->Args({3000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
}  // namespace
}  // namespace tarn
