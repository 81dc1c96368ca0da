// The runtime services on a fresh writable directory, with a stepped clock and a recording sound device.
#pragma once

#include <optional>

#include "base/Clock.h"
#include "platform/NativeShell.h"
#include "platform/TempDirectory.h"
#include "platform/sound/RecordingSoundDevice.h"
#include "runtime/Runtime.h"

namespace tarn::test {

struct TestRuntime {
    explicit TestRuntime(Platform platform = Platform::Desktop) : shell(platform) {
        ensureSettingsFile(options.settingsFile);
        restart();
    }

    /// As a new process on the same files, with `options` as they are now.
    void restart() {
        runtime.reset();
        runtime.emplace(options);
    }

    TempDirectory writable;
    SteppedClock clock;
    NativeShell shell;
    RecordingSoundDevice sound;
    Runtime::Options options{.writableDirectory = writable.path()};
    std::optional<Runtime> runtime;
};

}  // namespace tarn::test
