#include <set>

#include "cache/Cache.h"
#include "proto/Payload.h"
#include "tests/cache/Model.h"
#include "tests/support/Errors.h"

namespace tarn::test {
namespace {

/// Every id that a cache asks a message about, handed an empty message of each id that the server sends, first as a
/// success and then as a refusal: a message that reaches its branch asks for its own id, and one that falls through
/// the branches asks for theirs.
std::set<MessageId> idsAskedBy(AnyCache& cache) {
    std::set<MessageId> asked;
    const ListenedIds listening{[&](MessageId id) { asked.insert(id); }};
    const ExpectedErrors whatEmptyRepliesRaise;
    for (const NamedMessageId& each : allMessageIds()) {
        const ProtoMessage* prototype = prototypeOf(each.id, Sender::Server);
        if (!prototype) continue;
        for (const int32_t code : {0, 1}) {
            const std::shared_ptr<const ProtoMessage> body(prototype->New());
            guarded([&] { cache.receive(Inbound(each.id, body, code)); });
        }
    }
    return asked;
}

std::string listed(const std::set<MessageId>& ids) {
    std::string text;
    for (const MessageId id : ids) text += fmt::format("msg::{}, ", messageIdName(id));
    return text;
}

TEST_F(Model, EveryCacheIsHandedEachMessageThatItAsksFor) {
    enter();
    ASSERT_GT(registeredCaches().size(), 20u);
    for (const CacheClass& cacheClass : registeredCaches()) {
        SCOPED_TRACE(cacheClass.name);
        EXPECT_TRUE(cacheClass.reads) << "it says nothing of what it reads, so every message goes to it";
        const std::unique_ptr<AnyCache> cache = cacheClass.make();
        std::set<MessageId> unlisted = idsAskedBy(*cache);
        if (cacheClass.reads) {
            for (const MessageId id : *cacheClass.reads) unlisted.erase(id);
        }
        EXPECT_TRUE(unlisted.empty()) << "it asks for messages that never reach it: " << listed(unlisted);
    }
}

}  // namespace
}  // namespace tarn::test
