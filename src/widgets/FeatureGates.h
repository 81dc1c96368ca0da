// Whether the player has come far enough for a feature.
#pragma once

namespace tarn {

/// `functionId` is a row of TAB_OpenFunction. With `needTips`, a closed feature toasts what it takes. An unknown one is
/// closed, as is every feature before a role has entered the scene; neither toasts.
bool g_checkFuncOpen(int functionId, bool needTips = true);

}  // namespace tarn
