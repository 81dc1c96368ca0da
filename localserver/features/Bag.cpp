// The bag: selling, opening boxes, composing fragments, resolving, and taking equipment and runes off heroes.
#include "data/rules/Items.h"
#include "data/tables/ItemTables.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/hero.pb.h"
#include "proto/item.pb.h"

namespace tarn::server {
namespace {

const TAB_Item& rowOf(int configid) {
    const auto row = g_tab<TAB_Item>(configid);
    require(static_cast<bool>(row), msg::ERR_NO_ITEM);
    return *row;
}

/// A record of the bag that the player may act on: held, not worn, and of a row the tables know.
const item::Item& stackOf(Role& role, uint64_t id) {
    const item::Item& record = role.items.at(id);
    require(record.heroid() == 0);
    rowOf(static_cast<int>(record.configid()));
    return record;
}

/// Whole stacks, for their price.
item::MSG_ITEM_SELL_RESP sell(Role& role, const item::MSG_ITEM_SELL_REQ& request) {
    require(request.item_id_size() > 0);
    int64_t gold = 0;
    for (const uint64_t id : request.item_id()) {
        const item::Item& record = stackOf(role, id);
        const TAB_Item& row = rowOf(static_cast<int>(record.configid()));
        require(row.SellPrice > 0);
        gold += row.SellPrice * static_cast<int64_t>(record.count());
        role.items.remove(id);
    }
    grant(role, {itemId::kGold, gold});
    item::MSG_ITEM_SELL_RESP reply;
    reply.set_gold(gold);
    return reply;
}

item::MSG_ITEM_SINGLE_SELL_RESP sellSome(Role& role, const item::MSG_ITEM_SINGLE_SELL_REQ& request) {
    const item::Item& record = stackOf(role, request.itemid());
    const TAB_Item& row = rowOf(static_cast<int>(record.configid()));
    require(row.SellPrice > 0);
    const int64_t gold = row.SellPrice * request.num();
    consume(role, request.itemid(), request.num());
    grant(role, {itemId::kGold, gold});
    item::MSG_ITEM_SINGLE_SELL_RESP reply;
    reply.set_gold(gold);
    return reply;
}

/// A box gives its drop; a choose-one box the option of `index` among those open to the player's level.
item::MSG_ITEM_USE_RESP use(Role& role, const item::MSG_ITEM_USE_REQ& request) {
    const item::Item& record = stackOf(role, request.item_id());
    const TAB_Item& row = rowOf(static_cast<int>(record.configid()));
    const uint32_t num = std::max<uint32_t>(request.num(), 1);
    item::MSG_ITEM_USE_RESP reply;
    if (row.ItemType == itemType::kBox) {
        require(row.DropID != 0);
        consume(role, request.item_id(), num);
        grantDrop(role, row.DropID, reply.mutable_award(), static_cast<int>(num));
    } else if (row.ItemType == itemType::kChoiceBox) {
        const std::vector<ItemCount> options = giftContents(row, static_cast<int>(role.player.lv()));
        require(request.index() >= 1 && request.index() <= options.size());
        consume(role, request.item_id(), num);
        ItemCount chosen = options[request.index() - 1];
        chosen.count *= num;
        grant(role, chosen, reply.mutable_award());
    } else {
        refuse(msg::ERR_INVAILD_REQUEST);
    }
    return reply;
}

/// Fragments by their kind, `num` times over, whichever records hold them.
item::MSG_ITEM_COMPOSE_RESP compose(Role& role, const item::MSG_ITEM_COMPOSE_REQ& request) {
    const TAB_Item& row = rowOf(static_cast<int>(request.item_id()));
    require(row.u_ComposeID.has_value() && row.u_ComposeID->pieces > 0 && request.num() > 0);
    charge(role, {row.id, row.u_ComposeID->pieces * static_cast<int64_t>(request.num())});
    item::MSG_ITEM_COMPOSE_RESP reply;
    grant(role, {row.u_ComposeID->target, request.num()}, reply.mutable_award());
    return reply;
}

item::MSG_ITEM_RESOLVE_RESP resolve(Role& role, const item::MSG_ITEM_RESOLVE_REQ& request) {
    const item::Item& record = stackOf(role, request.itemid());
    const TAB_Item& row = rowOf(static_cast<int>(record.configid()));
    require(!row.u_Decompose.empty());
    consume(role, request.itemid(), request.count());
    item::MSG_ITEM_RESOLVE_RESP reply;
    for (const ItemCount& product : row.u_Decompose)
        grant(role, {product.id, product.count * static_cast<int64_t>(request.count())}, reply.mutable_award());
    return reply;
}

/// What a veteran has gathered beyond one of everything: fragments for two composes of each kind, so that there is a
/// number of composes to choose, and pieces of each divine gear, more of the common ones than of the rare, as the
/// temple drops them.
void equipVeteran(Role& role) {
    if (!role.isVeteran()) return;
    constexpr int64_t kComposes = 2;
    for (const TAB_Item& item : g_tabSrc<TAB_Item>()) {
        if (isFragment(item) && item.u_ComposeID && item.u_ComposeID->pieces > 0) {
            grant(role,
                  {item.id, std::max<int64_t>(kComposes * item.u_ComposeID->pieces - amountOf(role, item.id), 0)});
        } else if (item.ButtonType == ItemTab::Divine && amountOf(role, item.id) == 0) {
            grant(role, {item.id, std::max<int64_t>(4 - item.Quality, 1)});
        }
    }
}

const Feature kBag([](Registry& on) {
    on.request(sell);
    on.request(sellSome);
    on.request(use);
    on.request(compose);
    on.request(resolve);
    on.newRole(equipVeteran);
});

}  // namespace
}  // namespace tarn::server
