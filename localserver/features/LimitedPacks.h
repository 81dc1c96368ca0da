// The limited-time packs that a role's own doings open for it, by the rows of TAB_GiftPop: a feature that sees such a
// doing calls `offerPacks`, and the client is told of the packs opened, withdrawn and bought.
#pragma once

#include "localserver/role/Role.h"

namespace tarn::server {

/// The kinds of doing, as the `Type` of a row names them, that this server offers packs for.
enum class PackEvent {
    ShopPurchase = 6,  ///< goods bought in the item shop or the shop centre
};

/// Opens each pack that the event's rows offer at the role's level and VIP level, unless one of that recharge type is
/// on offer already; a row offers once a day when it resets daily, and once at all otherwise.
void offerPacks(Role& role, PackEvent event);

}  // namespace tarn::server
