// The guild's red envelopes: three packs sold for money, each of which gives the buyer its goods and places an envelope
// in the buyer's guild; the members grab its shares while they last, and the senders are ranked. The random part is
// split as it is grabbed, so that the shares always add up to the envelope's total.
#include <algorithm>

#include "data/rules/Items.h"
#include "data/tables/GuildTables.h"
#include "localserver/core/Feature.h"
#include "localserver/core/World.h"
#include "localserver/features/Guilds.h"
#include "localserver/features/RechargeProducts.h"
#include "localserver/role/Cast.h"
#include "localserver/role/Rewards.h"
#include "proto/faction.pb.h"
#include "proto/recharge.pb.h"

namespace tarn::server {
namespace {
/// A pack's product id is this plus its envelope row's id.
constexpr int64_t kFirstProduct = 5200;
constexpr uint32_t kPacksADay = 3;
constexpr int64_t kHour = 3600;

struct EnvelopePack {
    int row;  ///< of TAB_GuildRedEnvelope
    int64_t price;
    const char* title;
    const char* describe;
    std::vector<ItemCount> goods;
};

const std::vector<EnvelopePack>& envelopePacks() {
    static const std::vector<EnvelopePack> all{
        {1, 30, "心意红包", "一点心意，大家同乐！", {{itemId::kDiamond, 300}, {8011, 200}}},
        {2, 98, "吉祥红包", "吉祥如意，公会兴旺！", {{itemId::kDiamond, 980}, {8011, 500}, {1003, 2}}},
        {3, 648, "鸿运红包", "鸿运当头，一起发财！", {{itemId::kDiamond, 6480}, {8011, 2000}, {1003, 10}}},
    };
    return all;
}

int64_t& packsBoughtToday(Role& role, int row) {
    return role.store.number(fmt::format("guild.envelopePacks.{}", row));
}

faction::MSG_FACTION_REDENVELOPE_LIST_RESP& envelopesOf(uint32_t guildId) {
    return World::current().store.record<faction::MSG_FACTION_REDENVELOPE_LIST_RESP>(
        fmt::format("guild/{}/envelopes", guildId));
}

faction::RedEnvelopeMember grabberOf(const Role& role, uint32_t authority, uint32_t at) {
    faction::RedEnvelopeMember grab;
    grab.set_id(static_cast<uint32_t>(role.player.id()));
    grab.set_name(role.player.name());
    grab.set_authority(authority);
    grab.set_headid(role.player.configid());
    grab.set_headframe(role.player.head_frame());
    grab.set_create_time(at);
    return grab;
}

/// What the next share of the random part holds: the last takes what is left; any other at least the row's least and
/// at most twice the fair share of what is left, leaving the least for each share after it.
int64_t nextShare(const faction::RedEnvelope& envelope, const TAB_GuildRedEnvelope& row) {
    int64_t left = row.ItemCount;
    for (const faction::RedEnvelopeMember& grab : envelope.member()) left -= grab.num();
    const int64_t sharesLeft = row.Issued - envelope.member_size();
    if (sharesLeft <= 1) return std::max<int64_t>(left, 0);
    const int64_t least = std::min<int64_t>(row.Min, left / sharesLeft);
    const int64_t most = std::max(least, std::min(left - least * (sharesLeft - 1), left * 2 / sharesLeft));
    return World::current().random.between(static_cast<int>(least), static_cast<int>(most));
}

faction::RedEnvelope& placeEnvelope(uint32_t guildId, const Role& sender, uint32_t authority, int row, uint32_t at) {
    faction::RedEnvelope& envelope = *envelopesOf(guildId).add_envelope();
    envelope.set_id(static_cast<uint64_t>(++World::current().store.number("guild/lastEnvelope")));
    envelope.set_configid(static_cast<uint32_t>(row));
    envelope.set_playerid(static_cast<uint32_t>(sender.player.id()));
    envelope.set_playername(sender.player.name());
    envelope.set_headid(sender.player.configid());
    envelope.set_headframe(sender.player.head_frame());
    envelope.set_authority(authority);
    envelope.set_create_time(at);
    return envelope;
}

void addGrab(faction::RedEnvelope& envelope, faction::RedEnvelopeMember grab) {
    const auto row = g_tab<TAB_GuildRedEnvelope>(envelope.configid());
    grab.set_num(nextShare(envelope, *row));
    *envelope.add_member() = std::move(grab);
}

/// A guild of the cast has had envelopes before the player came: one that some have grabbed, and in a larger guild
/// one that is all taken.
void seedEnvelopes(uint32_t guildId) {
    int64_t& seeded = World::current().store.number(fmt::format("guild/{}/envelopesSeeded", guildId));
    if (seeded != 0) return;
    seeded = 1;
    const auto& members = membersOf(guildId).member();
    if (members.size() < 2) return;
    const uint32_t now = World::now();
    const auto roleOf = [](const faction::Member& member) -> Role& {
        return World::current().role(static_cast<uint32_t>(member.playerid()));
    };
    if (members.size() >= 5) {
        faction::RedEnvelope& taken =
            placeEnvelope(guildId, roleOf(members[1]), members[1].authority(), 1, now - 5 * kHour);
        for (int seat = 0; seat < 5; ++seat) {
            addGrab(taken, grabberOf(roleOf(members[seat]), members[seat].authority(), now - 5 * kHour + 60 * seat));
        }
    }
    faction::RedEnvelope& open = placeEnvelope(guildId, roleOf(members[0]), members[0].authority(), 2, now - 2 * kHour);
    for (int seat = 1; seat < std::min(members.size(), 4); ++seat) {
        addGrab(open, grabberOf(roleOf(members[seat]), members[seat].authority(), now - 2 * kHour + 90 * seat));
    }
}

/// The envelopes of the guild that can still be grabbed or looked at; none without a guild, since every login asks.
faction::MSG_FACTION_REDENVELOPE_LIST_RESP listEnvelopes(Role& role) {
    faction::MSG_FACTION_REDENVELOPE_LIST_RESP reply;
    const faction::Faction* guild = findGuild(role.player.factionid());
    if (!guild) return reply;
    seedEnvelopes(guild->id());
    for (const faction::RedEnvelope& envelope : envelopesOf(guild->id()).envelope()) {
        const auto row = g_tab<TAB_GuildRedEnvelope>(envelope.configid());
        if (row && int64_t{envelope.create_time()} + row->CountDown > World::now()) *reply.add_envelope() = envelope;
    }
    return reply;
}

faction::MSG_FACTION_REDENVELOPE_ROB_RESP grab(Role& role, const faction::MSG_FACTION_REDENVELOPE_ROB_REQ& request) {
    const faction::Faction& guild = ownGuild(role);
    auto& envelopes = *envelopesOf(guild.id()).mutable_envelope();
    const auto found = std::ranges::find(envelopes, request.redenvelopeid(), &faction::RedEnvelope::id);
    require(found != envelopes.end(), msg::ERR_REDENVELOPE_OVERD);
    faction::RedEnvelope& envelope = *found;
    const auto row = g_tab<TAB_GuildRedEnvelope>(envelope.configid());
    require(static_cast<bool>(row), msg::ERR_INVAILD_REQUEST);
    require(int64_t{envelope.create_time()} + row->CountDown > World::now(), msg::ERR_REDENVELOPE_OVERD);
    require(envelope.member_size() < row->Issued, msg::ERR_REDENVELOPE_ROBED_OVERD);
    const bool grabbed = std::ranges::any_of(envelope.member(), [&](const faction::RedEnvelopeMember& grab) {
        return int64_t{grab.id()} == role.player.id();
    });
    require(!grabbed, msg::ERR_INVAILD_REQUEST);

    uint32_t authority = static_cast<uint32_t>(role.player.authority());
    addGrab(envelope, grabberOf(role, authority, World::now()));
    faction::MSG_FACTION_REDENVELOPE_ROB_RESP reply;
    grant(role, {row->ItemId, envelope.member().rbegin()->num()}, reply.mutable_award());
    grant(role, {row->ItemFixedId, row->ItemFixedCount / std::max(row->Issued, 1)}, reply.mutable_award());
    faction::MSG_FACTION_REDENVELOPE_RESP push;
    *push.mutable_envelope() = envelope;
    role.push(std::move(push));
    return reply;
}

/// Every sender of the guild's envelopes, by what they have given.
faction::MSG_FACTION_REDENVELOPE_RANK_RESP rankSenders(Role& role) {
    const faction::Faction& guild = ownGuild(role);
    seedEnvelopes(guild.id());
    faction::MSG_FACTION_REDENVELOPE_RANK_RESP reply;
    for (const faction::RedEnvelope& envelope : envelopesOf(guild.id()).envelope()) {
        const auto row = g_tab<TAB_GuildRedEnvelope>(envelope.configid());
        if (!row) continue;
        auto& notes = *reply.mutable_note();
        auto note = std::ranges::find(notes, envelope.playerid(), &faction::RedEnvelopeNote::playerid);
        if (note == notes.end()) {
            faction::RedEnvelopeNote& added = *reply.add_note();
            added.set_playerid(envelope.playerid());
            added.set_playername(envelope.playername());
            added.set_headid(envelope.headid());
            added.set_headframe(envelope.headframe());
            note = notes.end() - 1;
        }
        note->set_count(note->count() + 1);
        note->set_total(note->total() + row->ItemCount);
    }
    std::ranges::stable_sort(*reply.mutable_note(), std::greater{}, &faction::RedEnvelopeNote::total);
    return reply;
}

void listPacks(Role& role, recharge::MSG_RECHARGE_GETRECHARGELIST_RESP& list) {
    for (const EnvelopePack& pack : envelopePacks()) {
        const auto row = g_tab<TAB_GuildRedEnvelope>(pack.row);
        if (!row) continue;
        recharge::GiftPackageData& entry = *list.add_giftlist();
        entry.set_giftid(static_cast<uint32_t>(kFirstProduct + pack.row));
        entry.set_product(static_cast<uint32_t>(kFirstProduct + pack.row));
        entry.set_costtype(recharge::GC_Rmb);
        entry.set_costnum(std::to_string(pack.price));
        entry.set_currency("cny");
        entry.set_buycount(static_cast<uint32_t>(packsBoughtToday(role, pack.row)));
        entry.set_buymax(kPacksADay);
        entry.set_icon(std::to_string(pack.row));
        entry.set_title(pack.title);
        entry.set_describe(pack.describe);
        entry.set_rechargetype(static_cast<uint32_t>(row->TypeId));
        entry.set_rechargeproduct(fmt::format("envelope_{}", pack.row));
        entry.set_commodityid(entry.rechargeproduct());
        for (const ItemCount& good : pack.goods) {
            recharge::GiftReward& reward = *entry.add_award();
            reward.set_objid(static_cast<uint32_t>(good.id));
            reward.set_num(good.count);
        }
    }
}

/// The buyer gets the pack's goods and the guild a new envelope, which its members are told of.
bool deliver(Role& role, int64_t product) {
    const auto& all = envelopePacks();
    const auto pack = std::ranges::find(all, product - kFirstProduct, [](const EnvelopePack& p) { return p.row; });
    if (pack == all.end()) return false;
    int64_t& bought = packsBoughtToday(role, pack->row);
    const faction::Faction* guild = findGuild(role.player.factionid());
    if (!guild || bought >= kPacksADay) return true;  // paid for nothing that can be given; the store refunds
    ++bought;
    ++timesBought(role, product);
    noteRecharge(role, pack->price);
    recharge::MSG_RECHARGE_BUY_RESP receipt;
    grant(role, pack->goods, receipt.mutable_award());
    faction::MSG_FACTION_REDENVELOPE_RESP placed;
    *placed.mutable_envelope() =
        placeEnvelope(guild->id(), role, static_cast<uint32_t>(role.player.authority()), pack->row, World::now());
    countGuildTask(role, GuildTask::Envelope);
    role.push(std::move(placed));
    role.push(std::move(receipt));
    return true;
}

const Feature kGuildEnvelopes([](Registry& on) {
    on.request(listEnvelopes);
    on.request(grab);
    on.request(rankSenders);
    on.products(listPacks);
    on.purchase(deliver);
    on.newDay([](Role& role) {
        for (const EnvelopePack& pack : envelopePacks()) packsBoughtToday(role, pack.row) = 0;
    });
    // A member of the cast sends the player's guild an envelope of a row, 1 to 3: by default the first member but the
    // player, now. Given the member's place on the roster (the player left out), how many hours ago, and how many of
    // the others have grabbed a share since, in the roster's order: at most all but the player and the sender.
    on.command("guild-envelope ROW [MEMBER [HOURS_AGO [GRABS]]]", [](const Arguments& arguments) {
        Role& role = World::current().currentRole();
        const faction::Faction* guild = findGuild(role.player.factionid());
        const int row = static_cast<int>(arguments.number(0));
        if (!guild || !g_tab<TAB_GuildRedEnvelope>(row))
            fail("the role is in no guild, or there is no envelope row {}", row);
        std::vector<const faction::Member*> others;
        for (const faction::Member& member : membersOf(guild->id()).member()) {
            if (member.playerid() != role.player.id()) others.push_back(&member);
        }
        if (others.empty()) fail("nobody else is in the role's guild");
        const auto place = static_cast<size_t>(arguments.size() > 1 ? arguments.number(1) : 1);
        if (place < 1 || place > others.size()) fail("the guild has no member {} but the player", place);
        const faction::Member& sender = *others[place - 1];
        const uint32_t at =
            World::now() - static_cast<uint32_t>(arguments.size() > 2 ? arguments.number(2) : 0) * kHour;
        faction::RedEnvelope& envelope =
            placeEnvelope(guild->id(), World::current().role(sender.playerid()), sender.authority(), row, at);
        const int64_t grabs =
            std::min<int64_t>(arguments.size() > 3 ? arguments.number(3) : 0, g_tab<TAB_GuildRedEnvelope>(row)->Issued);
        for (const faction::Member* grabber : others) {
            if (envelope.member_size() >= grabs) break;
            if (grabber == &sender) continue;
            addGrab(envelope, grabberOf(World::current().role(grabber->playerid()), grabber->authority(),
                                        at + 70 * static_cast<uint32_t>(envelope.member_size() + 1)));
        }
        faction::MSG_FACTION_REDENVELOPE_RESP placed;
        *placed.mutable_envelope() = envelope;
        role.push(std::move(placed));
        return std::string();
    });
});

}  // namespace
}  // namespace tarn::server
