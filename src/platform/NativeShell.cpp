/*
 * Carries answers between threads: poll takes the queue under the lock but emits outside it, so a
 * handler may post again without deadlock.
 */
#include "platform/NativeShell.h"

namespace tarn {

void NativeShell::post(ShellCallback callback) {
    const std::lock_guard lock(m_mutex);
    m_posted.push_back(std::move(callback));
}

void NativeShell::poll() {
    std::vector<ShellCallback> posted;
    {
        const std::lock_guard lock(m_mutex);
        posted.swap(m_posted);
    }
    for (const ShellCallback& callback : posted) callbacks.emit(callback);
}

}  // namespace tarn
