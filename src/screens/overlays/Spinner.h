// The spinner that covers the screen while the client waits for the network or the publisher's SDK.
#pragma once

namespace tarn {

/// There is never more than one, and calls are not counted. It has no time-out: whoever shows it removes it.
void g_createLoadingImg();
void g_removeLoadingImg();
bool isSpinnerShown();

}  // namespace tarn
