// A player who stands in the city.
#pragma once

#include <gmock/gmock.h>

#include "base/Format.h"
#include "data/Texts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "tests/cache/Model.h"
#include "tests/support/ClientStart.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {

using testing::Contains;
using testing::Not;

struct Home : testing::Test {
    explicit Home(const ClientStart& start = beginnerLoggedIn) : m_client(start.begin()) {
        driver.wait(0.5, 0.1);
        driver.sent();
    }

    /// Has the server change a field of the player record.
    void set(std::string_view field, int64_t value) {
        driver.server().command(fmt::format("set {} {}", field, value));
        driver.wait(0.2, 0.1);
    }

    /// Puts a finger down and moves it to each of the offsets in turn.
    void touch(Vec2 start, std::initializer_list<Vec2> offsets) {
        driver.wait(0.4, 0.1);
        m_finger = start;
        input().touchBegan(start);
        for (const Vec2 offset : offsets) input().touchMoved(m_finger = start + offset);
    }
    void lift() {
        input().touchEnded(m_finger);
        driver.wait(0.5, 0.1);
    }

    /// Each request sent since the last look, with its fields.
    std::vector<std::string> sent() { return driver.sentWithFields(); }
    bool toasted(int id) const { return std::ranges::count(driver.toasts(), g_getStrById(TextId{id})) > 0; }

    Vec2 middleOf(std::string_view path) const {
        const Handle<Node> node = driver.find(path);
        return node->toWorld(node->size().center());
    }
    static Input& input() { return Director::current().input(); }
    static std::string opensAt(int level) { return formatText(g_getStrById(TextId{7}), level); }

private:
    StartedClient m_client;

public:
    Driver& driver = *m_client;

private:
    Vec2 m_finger;
};

struct VeteranHome : Home {
    VeteranHome() : Home(veteranLoggedIn) {}
};

}  // namespace tarn::test
