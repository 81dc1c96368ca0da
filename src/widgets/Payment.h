// The client's side of a real-money purchase. It grants nothing: the game server reports what was bought.
#pragma once

#include "screens/Sdk.h"

namespace tarn {

/// What every purchase button calls. A phone goes through the SDK, the desktop through the operations service.
void g_payFunc(PurchaseOrder order);

/// As a phone's shell reports it; other numbers may come too.
enum class PayResult : int { Succeeded = 1, Failed = 2, Cancelled = 3, Silent = 4, Pending = 5 };

/// Tells the player and the operations service how the last purchase ended.
void g_showPayResponse(PayResult result);

}  // namespace tarn
