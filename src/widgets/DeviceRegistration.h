// Registers this installation with the operations service.
#pragma once

namespace tarn {

/// Asks for an installation id and stores it, unless there is one. After a failure, the next start asks again.
void g_getImeiID();

}  // namespace tarn
