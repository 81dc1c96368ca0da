// The comment boards of hero kinds: one a kind, shared by every player, seeded with posts of the fixed cast. A player
// votes once on each comment and posts again only after a pause.
#include <nlohmann/json.hpp>

#include "base/Utf8.h"
#include "data/tables/HeroTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/role/Cast.h"
#include "proto/comment.pb.h"

namespace tarn::server {
namespace {
using Board = comment::MSG_COMMENT_LIST_RESP;

// Counted in the unit of World::now() and per player, across the boards of all kinds together.
constexpr uint32_t kPostPause = 30;
// Measured after decoding, so a Chinese character counts as one although it takes three bytes.
constexpr size_t kLongestPost = 200;
constexpr const char* kCastSays[] = {
    "前期靠它推图很稳，记得先把速度堆起来。", "技能特效好看，就是升星材料有点难凑。",
    "竞技场里碰到它真头疼，建议配个控制。",   "和同族英雄一起上阵，圣殿加成很明显。",
    "五星以后质变，强烈推荐培养！",
};

// The reference leads into the world's store, so what a caller adds to it stays on the shared
// board.
Board& boardOf(uint32_t kind) {
    Board& board = World::current().store.record<Board>(fmt::format("comments.{}", kind));
    if (board.comment_size() > 0) return board;
    // A board that nobody has read yet gets the cast's first words about the kind.
    const std::vector<uint32_t> cast = castIds();
    for (size_t i = 0; i < std::size(kCastSays) && i < cast.size(); ++i) {
        const player::Player& author = World::current().role(cast[i]).player;
        comment::Comment& post = *board.add_comment();
        // One counter numbers the comments of all boards, since a vote names a comment by its id
        // without the hero kind.
        post.set_id(static_cast<uint32_t>(++World::current().store.number("comments.lastId")));
        post.set_playerid(static_cast<uint32_t>(author.id()));
        post.set_playerlv(static_cast<uint32_t>(author.lv()));
        post.set_playername(author.name());
        post.set_context(kCastSays[i]);
        // The counts follow from the kind and the position alone: for kind 10 the third post (i =
        // 2) gets 6 + 3 = 9 praises and 2 treads, and is dated 10800 before now.
        post.set_praise(static_cast<uint32_t>(3 * i + kind % 7));
        post.set_tread(static_cast<uint32_t>(i % 3));
        post.set_create_time(World::now() - static_cast<uint32_t>(3600 * (i + 1)));
    }
    return board;
}

// Keyed by comment, then by player. Looking up a comment without votes creates a null entry, in
// which contains() finds nobody and which the first vote turns into an object.
nlohmann::json& votesOn(uint32_t commentId) {
    return World::current().store.json("comments.votes")[std::to_string(commentId)];
}

/// As this player sees it: whether it has voted.
comment::Comment seenBy(const Role& role, comment::Comment post) {
    const nlohmann::json& votes = votesOn(post.id());
    post.set_state(votes.contains(std::to_string(role.player.id())) ? 1 : 0);
    return post;
}

template <class Reply>
Reply boardAsSeen(const Role& role, uint32_t kind) {
    Reply reply;
    for (const comment::Comment& post : boardOf(kind).comment()) *reply.add_comment() = seenBy(role, post);
    return reply;
}

Board listComments(Role& role, const comment::MSG_COMMENT_LIST_REQ& request) {
    // Checked before the board is touched, as boardOf would seed one for any number.
    require(bool(g_tab<TAB_Hero>(request.configid())));
    return boardAsSeen<Board>(role, request.configid());
}

comment::MSG_COMMENT_CREATE_RESP postComment(Role& role, const comment::MSG_COMMENT_CREATE_REQ& request) {
    require(bool(g_tab<TAB_Hero>(request.configid())) && !request.content().empty());
    require(decodeUtf8(request.content()).size() <= kLongestPost, msg::ERR_COMMENT_WORD_MAX);
    int64_t& lastPost = role.store.number("comments.lastPost");
    // Refusals up to here leave lastPost alone. After a post at 1000, one at 1029 is refused and
    // one at 1030 passes.
    require(World::now() >= lastPost + kPostPause, msg::ERR_CREATE_COMMENT_CD);
    lastPost = World::now();
    comment::Comment& post = *boardOf(request.configid()).add_comment();
    post.set_id(static_cast<uint32_t>(++World::current().store.number("comments.lastId")));
    post.set_playerid(static_cast<uint32_t>(role.player.id()));
    post.set_playerlv(static_cast<uint32_t>(role.player.lv()));
    post.set_playername(role.player.name());
    post.set_context(request.content());
    post.set_create_time(World::now());
    return boardAsSeen<comment::MSG_COMMENT_CREATE_RESP>(role, request.configid());
}

// Searches the boards of every kind in the table without seeding them. The pointer is to the
// stored comment, so the vote's changes last; null when no board has the id.
comment::Comment* findComment(uint32_t id) {
    for (const TAB_Hero& kind : g_tabSrc<TAB_Hero>()) {
        Board& board = World::current().store.record<Board>(fmt::format("comments.{}", kind.id));
        for (comment::Comment& post : *board.mutable_comment()) {
            if (post.id() == id) return &post;
        }
    }
    return nullptr;
}

comment::MSG_COMMENT_DO_RESP vote(Role& role, const comment::MSG_COMMENT_DO_REQ& request) {
    comment::Comment* post = findComment(request.commentid());
    require(post != nullptr);
    nlohmann::json& votes = votesOn(post->id());
    const std::string voter = std::to_string(role.player.id());
    // A vote is final. The error follows the vote now asked for, not the one cast earlier.
    require(!votes.contains(voter), request.praise() == 1 ? msg::ERR_COMMENT_PRAISE : msg::ERR_COMMENT_TREAD);
    // The key alone marks the player as having voted, and it must be set before seenBy builds the
    // reply. Any value but 1 counts as a tread.
    votes[voter] = request.praise();
    if (request.praise() == 1) {
        post->set_praise(post->praise() + 1);
    } else {
        post->set_tread(post->tread() + 1);
    }
    comment::MSG_COMMENT_DO_RESP reply;
    *reply.mutable_comment() = seenBy(role, *post);
    return reply;
}

const Feature kHeroComments([](Registry& on) {
    on.request(listComments);
    on.request(postComment);
    on.request(vote);
});

}  // namespace
}  // namespace tarn::server
