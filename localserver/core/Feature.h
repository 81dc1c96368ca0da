// How a file in features/ adds itself to the server. docs/localserver.md has an example.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Error.h"
#include "data/rules/Totals.h"
#include "localserver/core/Refusal.h"
#include "localserver/core/Session.h"
#include "localserver/role/Role.h"
#include "proto/recharge.pb.h"

namespace tarn::server {

struct HttpCall {
    std::string path;
    std::map<std::string, std::string> query;

    /// Empty for a missing key.
    std::string value(const std::string& key) const { return query.contains(key) ? query.at(key) : std::string(); }
};

struct HttpReply {
    static constexpr int kOk = 200;

    std::string body;
    int status = kOk;
};

/// The words after a control command's name. A missing or malformed one fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    size_t size() const { return m_words.size(); }
    std::string word(size_t index) const;
    int64_t number(size_t index) const;
    /// "on" or "off".
    bool isOn(size_t index) const;
    /// The line from that word on; empty when there is none.
    std::string rest(size_t index) const;

private:
    std::string_view m_line;
    std::vector<std::string_view> m_words;
};

class Registry {
public:
    static Registry& all();

    /// A handler is a plain function from the request to its reply. Its first parameter is a `Role&` or, before there
    /// is a role, a `Session&`. It leaves the request out when that is empty, and returns nothing when no reply exists.
    template <class Reply, class Caller, ClientMessage Request>
    void request(Reply (*handle)(Caller&, const Request&)) {
        add(Request::kMessageId, [handle](Session& session, std::string_view payload) {
            Request request;
            require(request.ParsePartialFromArray(payload.data(), static_cast<int>(payload.size())));
            if constexpr (std::is_void_v<Reply>) {
                handle(callerOf<Caller>(session), request);
                return std::string();
            } else {
                static_assert(Reply::kMessageId == replyIdOf(Request::kMessageId), "this is another request's reply");
                return encodeReply(handle(callerOf<Caller>(session), request));
            }
        });
    }
    template <ServerMessage Reply, class Caller>
    void request(Reply (*handle)(Caller&)) {
        add(requestIdOf(Reply::kMessageId),
            [handle](Session& session, std::string_view) { return encodeReply(handle(callerOf<Caller>(session))); });
    }
    /// Answers with an empty success.
    void acknowledge(msg::MSGID request);
    /// The requests that `addHandlers` registers give way to any other feature's handlers for them.
    void fallbacks(const std::function<void()>& addHandlers);
    /// Answers with an empty success as long as no feature, nor any fallback, handles the request.
    void acknowledgeUnlessHandled(MessageId request);

    using Command = std::function<std::string(const Arguments&)>;
    /// `usage` begins with the command's name: "grant ITEM COUNT". What it returns is the answer.
    void command(std::string_view usage, Command run);
    /// Serves the GETs whose path holds `pathPart`.
    void http(std::string pathPart, std::function<HttpReply(const HttpCall&)> route);

    using RoleHook = std::function<void(Role&)>;
    /// A role has been made and has its first heroes and items. Look at Role::isVeteran().
    void newRole(RoleHook hook) { newRoleHooks.push_back(std::move(hook)); }
    /// A role's day begins: at its creation, at midnight, or at its first request after one.
    void newDay(RoleHook hook) { newDayHooks.push_back(std::move(hook)); }
    /// What a player who has played the morning of his day has done with the feature, for a veteran made under
    /// `--midday`: the day's freebies taken, its fights fought, its boxes opened, through the feature's own handlers,
    /// so that what is left is what play leaves. Runs after the role's first day has begun; the claims of rewards
    /// that count what the others did (`MorningStep::Claims`) after all the rest.
    enum class MorningStep { Plays, Claims };
    void morning(RoleHook hook, MorningStep step = MorningStep::Plays) {
        (step == MorningStep::Plays ? morningHooks : morningClaims).push_back(std::move(hook));
    }
    /// A role has changed, in a request that is about to succeed: the place to advance missions and to push them.
    void roleChanged(RoleHook hook) { changeHooks.push_back(std::move(hook)); }
    /// The server's clock may have moved on: the place for what happens at set hours. It runs often and outside any
    /// transaction, so it opens one only when it has something to do.
    void clockMoved(std::function<void()> hook) { clockHooks.push_back(std::move(hook)); }
    /// Adds what the feature gives to a hero's attributes. Call refreshHeroes() when that changes.
    void heroBonus(std::function<void(Role&, const hero::Hero&, AttributeTotals&)> add) {
        heroBonuses.push_back(std::move(add));
    }
    /// Delivers a product that has been paid for, and says whether it is one that this feature sells (false leaves it
    /// to the next feature). Several features sell: the recharge list, and the gifts of activities.
    using Delivery = std::function<bool(Role&, int64_t productId)>;
    void purchase(Delivery deliver) { deliveries.push_back(std::move(deliver)); }
    /// A product has been delivered: the place to tell the client of what counts the money spent.
    void paid(RoleHook hook) { paidHooks.push_back(std::move(hook)); }
    /// Adds the products that a feature sells to the list that the client buys from; its delivery delivers them.
    using Catalogue = std::function<void(Role&, recharge::MSG_RECHARGE_GETRECHARGELIST_RESP&)>;
    void products(Catalogue add) { catalogues.push_back(std::move(add)); }
    /// A role's score on a ranking board that the feature keeps, or none for a board that is not its own. A score of
    /// 0 leaves the role off the board.
    using BoardScore = std::function<std::optional<int64_t>(Role&, uint32_t board)>;
    void rankingBoard(BoardScore score) { boardScores.push_back(std::move(score)); }
    /// The second figure that a board of the feature's shows beside the score, as the best battle beside a total.
    void rankingSecondFigure(BoardScore figure) { boardSecondFigures.push_back(std::move(figure)); }

    // What the core reads.
    /// Which handler of a request wins: a feature's own over a fallback, and a fallback over a mere acknowledgement.
    enum class Standing { Acknowledgement, Fallback, Own };
    struct Handler {
        /// The reply's packet.
        std::function<std::string(Session&, std::string_view payload)> answer;
        Standing standing = Standing::Own;
    };
    struct NamedCommand {
        std::string usage;
        Command run;
    };
    std::map<MessageId, Handler> handlers;
    std::map<std::string, NamedCommand, std::less<>> commands;
    std::map<std::string, std::function<HttpReply(const HttpCall&)>> routes;
    std::vector<RoleHook> newRoleHooks;
    std::vector<RoleHook> newDayHooks;
    std::vector<RoleHook> morningHooks;
    std::vector<RoleHook> morningClaims;
    std::vector<RoleHook> changeHooks;
    std::vector<std::function<void()>> clockHooks;
    std::vector<std::function<void(Role&, const hero::Hero&, AttributeTotals&)>> heroBonuses;
    std::vector<Delivery> deliveries;
    std::vector<RoleHook> paidHooks;
    std::vector<Catalogue> catalogues;
    std::vector<BoardScore> boardScores;
    std::vector<BoardScore> boardSecondFigures;

private:
    static constexpr MessageId requestIdOf(MessageId reply) { return reply - (kFirstReplyId - kFirstRequestId); }

    template <class Caller>
    static Caller& callerOf(Session& session) {
        if constexpr (std::is_same_v<Caller, Session>) {
            return session;
        } else {
            return session.role();
        }
    }
    template <ServerMessage Reply>
    static std::string encodeReply(Reply reply) {
        setReturnCode(reply, returnCodeOf(reply));  // some replies require the field, even when it is 0
        return encodePacket(reply);
    }

    void add(MessageId request, std::function<std::string(Session&, std::string_view)> answer);
    void add(MessageId request, Handler handler);

    Standing m_adding = Standing::Own;
};

/// A constant of this type registers a feature at start-up.
struct Feature {
    explicit Feature(void (*describe)(Registry& on)) { describe(Registry::all()); }
};

}  // namespace tarn::server
