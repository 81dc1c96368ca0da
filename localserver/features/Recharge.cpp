// The diamond tiers that are sold for money, and their delivery once they are paid for.
#include "data/rules/Items.h"
#include "localserver/core/World.h"
#include "localserver/role/Rewards.h"
#include "proto/recharge.pb.h"

namespace tarn::server {
namespace {

/// In yuan. A tier's product id is its number, from 1.
constexpr int kTierPrices[] = {6, 30, 68, 128, 328, 648};
constexpr int kTiers = std::size(kTierPrices);
constexpr int kDiamondsPerYuan = 10;

int64_t diamondsOf(int64_t product) {
    return kTierPrices[product - 1] * kDiamondsPerYuan;
}

int64_t& timesBought(Role& role, int64_t product) {
    return role.store.number(fmt::format("recharge.bought.{}", product));
}

recharge::MSG_RECHARGE_GETRECHARGELIST_RESP listProducts(Role& role) {
    recharge::MSG_RECHARGE_GETRECHARGELIST_RESP reply;
    for (int product = 1; product <= kTiers; ++product) {
        recharge::RechargeData& tier = *reply.add_rechargelist();
        tier.set_product(product);
        tier.set_price(std::to_string(kTierPrices[product - 1]));
        tier.set_currency("cny");
        tier.set_diamond(diamondsOf(product));
        tier.set_rechargecount(static_cast<uint32_t>(timesBought(role, product)));
        tier.set_isdouble(tier.rechargecount() == 0);
        tier.set_icon(std::to_string(product));
        tier.set_title(fmt::format("{}钻石", tier.diamond()));
        tier.set_describe(fmt::format("首充加赠{}钻石", tier.diamond()));
        tier.set_rechargeproduct(fmt::format("diamond_{}", tier.diamond()));
        tier.set_commodityid(tier.rechargeproduct());
    }
    for (const Registry::Catalogue& add : Registry::all().catalogues) add(role, reply);
    return reply;
}

/// The first purchase of a tier gives twice its diamonds, but no more VIP experience.
bool deliver(Role& role, int64_t product) {
    if (product < 1 || product > kTiers) return false;
    const bool isFirst = timesBought(role, product)++ == 0;
    recharge::MSG_RECHARGE_BUY_RESP receipt;
    grant(role, {itemId::kDiamond, diamondsOf(product) * (isFirst ? 2 : 1)}, receipt.mutable_award());
    role.player.set_vipexp(role.player.vipexp() + diamondsOf(product));
    role.push(listProducts(role));
    role.push(std::move(receipt));
    return true;
}

const Feature kRecharge([](Registry& on) {
    on.request(listProducts);
    on.purchase(deliver);
});

}  // namespace
}  // namespace tarn::server
