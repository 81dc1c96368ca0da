// The caches alone, fed with replies written in protobuf's text format.
#pragma once

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

#include "cache/Caches.h"
#include "cache/PlayerRecord.h"
#include "net/FanOut.h"
#include "proto/player.pb.h"
#include "screens/Screen.h"
#include "tests/support/TestTables.h"
#include "tools/drive/Driver.h"

namespace tarn::test {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

template <class Message>
Message parsed(const std::string& text) {
    Message message;
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(text, &message)) fail("not a {}: {}", message.GetTypeName(), text);
    return message;
}

template <ServerMessage Reply>
void receive(const std::string& text = "") {
    g_sendOnMessage(Inbound::of(parsed<Reply>(text)));
}

/// One field of each record.
template <class Records, class Field>
auto each(const Records& records, Field field) {
    std::vector<std::decay_t<std::invoke_result_t<Field, decltype(*records.begin())>>> values;
    for (const auto& record : records) values.push_back(std::invoke(field, record));
    return values;
}

/// Takes the place of a route's screen, and notes the arguments of each opening.
template <const auto& kRoute>
class StandIn final : public Screen<kRoute> {
public:
    using Args = typename Screen<kRoute>::Args;

    static std::vector<Args>& install() {
        static const RegisterScreen<StandIn> registration;
        openings().clear();
        return openings();
    }

private:
    static std::vector<Args>& openings() {
        static std::vector<Args> all;
        return all;
    }
    void onInit() override { openings().push_back(this->args()); }
    void onReopen(const Args& args) override { openings().push_back(args); }
};

/// Its own fan-out keeps the replies from the features' other receivers.
struct Model : testing::Test {
    static constexpr int kMe = 7;

    int64_t now() const { return driver.clock.nowSeconds(); }

    /// `fields` are those of the player record, beside the id and the time.
    void enter(std::string_view fields = "") { receive<player::MSG_PLAYER_ENTER_SECEN_RESP>(playerWith(fields)); }
    void update(std::string_view fields = "") { receive<player::MSG_PLAYER_UPDATE_RESP>(playerWith(fields)); }
    std::string playerWith(std::string_view fields) const {
        return fmt::format("player {{ id: {} servertime: {} {} }}", playerId, now() + serverAhead, fields);
    }

    Driver driver{{.withServer = false}};
    TestTables tables;
    FanOut fanOut;
    Caches caches;
    int playerId = kMe;
    int serverAhead = 0;
};

}  // namespace tarn::test
