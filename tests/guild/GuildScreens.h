// The guild's screens over the caches, connected to a peer that answers only what a test delivers.
#pragma once

#include <algorithm>

#include "data/Texts.h"
#include "engine/widgets/Widget.h"
#include "tests/arena/Heard.h"
#include "tests/cache/Model.h"

namespace tarn::test {

/// The screens over the caches, connected to a peer that answers only what a test delivers.
struct Screens : testing::Test {
    static constexpr int kMe = Model::kMe;

    // Entering the game may send requests of its own; the closing sent() drops them, so a test's
    // first sent() reports just what the test caused.
    Screens() {
        connectTo(peer);
        enter("lv: 40 fightpower: 50000 diamond: 500 name: '白桦'");
        driver.step();
        sent();
    }

    /// The requests sent since the last call, without their id's prefix and suffix: "FACTION_REQUEST factionid=101".
    std::string sent() {
        // Cuts the suffix off the first word, not the line: in "FACTION_REQUEST_REQ factionid=101"
        // that word ends at 19, so the four characters from 15 go. A request without fields has no
        // space, and min falls back to the line's length.
        std::vector<std::string> lines;
        for (const SentRequest& request : driver.unreadRequests()) {
            std::string line = request.describe();
            if (line.starts_with("MSGID_")) line.erase(0, 6);
            const size_t end = line.find(' ');
            const size_t suffix = std::min(end, line.size()) - 4;
            if (line.compare(suffix, 4, "_REQ") == 0) line.erase(suffix, 4);
            lines.push_back(std::move(line));
        }
        // Takes what was just listed, so the next call starts after it.
        driver.takeRequests(driver.unreadRequests().size());
        return fmt::format("{}", fmt::join(lines, ", "));
    }
    // Leaves the step to the caller, unlike update.
    void enter(std::string_view fields) {
        receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(
            fmt::format("player {{ id: {} servertime: {} {} }}", kMe, driver.clock.nowSeconds(), fields));
    }
    void update(std::string_view fields) {
        receive<player::MSG_PLAYER_UPDATE_RESP>(
            fmt::format("player {{ id: {} servertime: {} {} }}", kMe, driver.clock.nowSeconds(), fields));
        driver.step();
    }
    // Goes through the connected peer, whereas push hands the message straight to receive.
    template <ServerMessage Reply>
    void reply(const std::string& text = "") {
        peer.deliver(parsed<Reply>(text));
        driver.step();
    }
    template <ServerMessage Reply>
    void push(const std::string& text = "") {
        receive<Reply>(text);
        driver.step();
    }
    /// Toasts queue behind those on screen.
    void expectToast(int textId) {
        driver.waitFor(
            fmt::format("text {}", textId), [&] { return toasted(textId); }, 5);
    }
    bool toasted(int textId) const {
        const std::string_view text = g_getStrById(TextId{textId});
        // Compares the text up to its first '%', since a toast shows the placeholder already
        // filled in. Without a '%' the whole text must occur.
        return std::ranges::any_of(driver.toasts(), [&](const std::string& toast) {
            return toast.find(text.substr(0, text.find('%'))) != std::string::npos;
        });
    }
    // Judges by whether the widget takes touches, not by its colour.
    bool grey(std::string_view path) { return !driver.find(path).as<Widget>()->isTouchEnabled(); }

    void openCreate() {
        g_openDlgWithName(route::UIGuildCreate, {}, Layer::_view);
        driver.step();
    }

    Driver driver{{.withServer = false}};
    TestTables tables;
    ScriptedPeer peer;
    // One guild with free places, one that is full at 14 of 14, and one asking level 60 of a
    // player who enters at 40.
    static inline const std::string kList =
        "faction { id: 101 name: '镜湖守望者' lv: 5 verify: 1 curr_member: 6 max_member: 15 chairmanname: '甲' } "
        "faction { id: 102 name: '北境霜狼' lv: 4 curr_member: 14 max_member: 14 chairmanname: '乙' } "
        "faction { id: 103 name: '拾光小筑' lv: 2 needlv: 60 curr_member: 3 max_member: 12 chairmanname: '丙' }";
};

}  // namespace tarn::test
