/*
 * Checks that sound playback and shell callbacks behave on machines with or without the device
 * behind them. The sound tests choose an SDL driver through the environment before opening a
 * device, then read the log for complaints. The shell test posts from another thread and polls to
 * receive.
 */
#include <cstdio>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/FileSystem.h"
#include "platform/NativeShell.h"
#include "platform/TempDirectory.h"
#include "platform/sound/SoundDevice.h"
#include "tests/support/Errors.h"

namespace tarn {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

TEST(SoundDevice, PlaysWhatItCanAndRunsSilentlyWithoutADriver) {
    const TempDirectory folder;
    const FileSystem files(folder.path(), {});
    // 8-bit mono at 8 kHz, 256 samples.
    folder.write("beep", "RIFF\x24\1\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\1\0\0"s +
                             std::string(256, 'a'));
    folder.write("damaged", "no sound at all, only text");
    test::CapturedLog log;

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto device = openSoundDevice();
    device->playMusic("beep", true);
    device->playEffect("beep", true);
    // An empty log is the proof that both plays were accepted; the two faulty files below must be
    // logged by name.
    EXPECT_EQ(log.text, "");
    device->playEffect("absent", false);
    device->playMusic("damaged", true);
    EXPECT_THAT(log.text, testing::AllOf(HasSubstr("absent"), HasSubstr("damaged")));
    // Closes this device before the next one opens with a different driver.
    device.reset();

    ::setenv("SDL_AUDIODRIVER", "none such", 1);
    openSoundDevice()->playMusic("beep", true);
    EXPECT_THAT(log.text, HasSubstr("without sound"));
    ::unsetenv("SDL_AUDIODRIVER");
}

/// What the process writes to its standard error while it lives.
class CapturedStandardError {
public:
    // Both members are set before the body runs, so the original descriptor is kept before dup2
    // points standard error at the temporary file. Working on the descriptor also catches output
    // that C libraries write directly.
    CapturedStandardError() : m_saved(::dup(STDERR_FILENO)) { ::dup2(::fileno(m_file), STDERR_FILENO); }
    ~CapturedStandardError() {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        std::fclose(m_file);
    }
    std::string text() const {
        // Seeking to the end gives the size, 5 after five bytes. Standard error shares this file
        // offset, so it must stay at the end for later writes; pread reads from 0 without moving
        // it.
        std::string read(static_cast<size_t>(::lseek(::fileno(m_file), 0, SEEK_END)), '\0');
        return ::pread(::fileno(m_file), read.data(), read.size(), 0) < 0 ? "" : read;
    }

private:
    std::FILE* m_file = std::tmpfile();
    int m_saved;
};

TEST(SoundDevice, WithoutACardSaysSoInOneLine) {
    test::CapturedLog log;
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    {
        const CapturedStandardError standardError;
        openSoundDevice().reset();
        EXPECT_EQ(standardError.text(), "");
    }
    ::unsetenv("SDL_AUDIODRIVER");
    // At most one line, so a machine where the device opens without a message passes too.
    EXPECT_LE(std::ranges::count(log.text, '\n'), 1) << log.text;
}

TEST(NativeShell, AnswersFromAnyThreadArriveInALaterPoll) {
    NativeShell shell(Platform::Android);
    std::vector<std::string> heard;
    const Subscription listening = shell.callbacks.connect([&](const ShellCallback& callback) {
        heard.push_back(callback.name);
        // Posting while being called must wait for the next poll. Delivered at once, this handler
        // would feed itself without end.
        shell.post({"again"});
    });
    std::jthread([&] { shell.post({"first"}); }).join();
    EXPECT_TRUE(heard.empty());
    shell.poll();
    shell.poll();
    EXPECT_THAT(heard, testing::ElementsAre("first", "again"));
}

}  // namespace
}  // namespace tarn
