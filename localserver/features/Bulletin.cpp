// The marquee's announcements: every player in the game hears of a top hero summoned and of a gift bought, and a
// control command says any line.
#include "base/Strings.h"
#include "data/tables/HeroTables.h"
#include "localserver/core/World.h"
#include "proto/chat.pb.h"

namespace tarn::server {
namespace {
/// Heroes that start with this many stars are worth announcing.
constexpr int kAnnouncedStars = 5;
constexpr std::string_view kWords = "#C(#FFE9B0)";
constexpr std::string_view kName = "#C(#7FD8FF)";
constexpr std::string_view kPrize = "#C(#FF9F43)";

/// A player's name as it stands in markup: a word joiner after each "#" keeps it from starting a marker, so the
/// name shows as it was written, whatever it holds.
std::string nameOf(const Role& role) {
    return std::string(kName) + replaceAll(role.player.name(), "#", "#\u2060");
}

void announce(std::string content) {
    chat::MSG_CHAT_RACE_LAMP_RESP lamp;
    lamp.set_content(std::move(content));
    World& world = World::current();
    for (const Session* session : std::vector(world.sessions)) {
        if (session->inScene) world.role(session->roleId).push(lamp);
    }
}

/// The newest hero that has been announced or passed over; heroes are numbered in the order they came.
int64_t& lastHeroSeen(Role& role) {
    return role.store.number("bulletin.lastHero");
}

uint64_t newestHero(const Role& role) {
    return role.heroes.all().empty() ? 0 : role.heroes.all().rbegin()->first;
}

void announceTopHeroes(Role& role) {
    int64_t& seen = lastHeroSeen(role);
    for (const uint64_t id : role.heroes.touchedIds()) {
        if (std::cmp_less_equal(id, seen)) continue;
        const auto hero = g_tab<TAB_Hero>(static_cast<int>(role.heroes.at(id).configid()));
        if (!hero || hero->InitialStar < kAnnouncedStars) continue;
        announce(fmt::format("{}恭喜{}{}获得了五星英雄{}{}{}，实力大增！", kWords, nameOf(role), kWords, kPrize,
                             hero->s_Name, kWords));
    }
    seen = std::max<int64_t>(seen, static_cast<int64_t>(newestHero(role)));
}

void announcePurchase(Role& role) {
    int64_t& paid = role.store.number("bulletin.vipexp");
    if (role.player.vipexp() > paid) {
        announce(
            fmt::format("{}土豪{}{}刚刚购买了{}超值礼包{}，羡煞旁人！", kWords, nameOf(role), kWords, kPrize, kWords));
    }
    paid = role.player.vipexp();
}

const Feature kBulletin([](Registry& on) {
    // What a new role starts with is no news.
    on.newRole([](Role& role) {
        lastHeroSeen(role) = static_cast<int64_t>(newestHero(role));
        role.store.number("bulletin.vipexp") = role.player.vipexp();
    });
    on.roleChanged(announceTopHeroes);
    on.roleChanged(announcePurchase);
    // "bulletin #C(#FFFFFF)今晚八点开启公会战" says a line of markup, as written, to every player in the game.
    on.command("bulletin CONTENT", [](const Arguments& arguments) {
        announce(arguments.rest(0));
        return "";
    });
});

}  // namespace
}  // namespace tarn::server
