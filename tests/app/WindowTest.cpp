// The client program itself, in a window on an X server of its own, played with that server's mouse and keyboard.
#include <gmock/gmock.h>

#include "app/Client.h"
#include "base/Strings.h"
#include "platform/Files.h"
#include "platform/TempDirectory.h"
#include "screens/routes/framework.h"
#include "screens/routes/home.h"
#include "screens/routes/login.h"
#include "tests/app/ChildProcess.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LocalServerProcess.h"

namespace tarn::test {
namespace {

/// Lower than the design size, so the window has to fit itself in; few pixels are also quick to draw.
constexpr const char* kDesktop = "640x480x24";
constexpr int kMostPresses = 500;
/// Of what an edit box holds before anything is typed, in characters.
constexpr int kLongestSuggestion = 8;

/// An X server on a free display.
class Desktop {
public:
    Desktop() {
        while (!parseInteger(m_display)) m_display = m_server.awaitLine();  // warnings may come first
    }
    ~Desktop() {
        m_server.terminate();  // lets it remove its socket
        guarded([this] { m_server.finish(); });
    }

    std::vector<std::string> command(std::vector<std::string> words) const {
        words.insert(words.begin(), {"env", "DISPLAY=:" + m_display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
        return words;
    }

    std::string xdotool(std::string_view line) const {
        std::vector<std::string> words{"xdotool"};
        for (const std::string_view word : splitWords(line)) words.emplace_back(word);
        return ChildProcess(command(words)).finish();
    }

private:
    // Without -r, a key that a busy machine releases late would repeat.
    ChildProcess m_server{{"Xvfb", "-displayfd", "1", "-screen", "0", kDesktop, "-nolisten", "tcp", "-noreset", "-r"}};
    std::string m_display;
};

/// The program's log says what it has opened and what each press has met. Where a widget lies is learnt from a twin: a
/// client without a window that is given the same input.
class RealWindow : public testing::Test {
protected:
    RealWindow() {
        const std::string quiet = readFile(server.settingsFile()).value();
        const auto settings =
            files.write("settings.json", R"({"NOT_SHOW_PRINTINFO": false, "DEVELOPER_KEYS": true,)" + quiet.substr(1));
        // The desktop's libraries keep memory to the end. The client's own leaks show in every other test.
        program.emplace(desktop.command({"LSAN_OPTIONS=detect_leaks=0", programDirectory() / "tarnvale", "--data",
                                         files / "client", "--config", settings.string()}));
        twin.start();

        awaitScreen(route::Logo);
        m_window = trim(desktop.xdotool("search --name ^Tarnvale$"));
        const std::string geometry = desktop.xdotool(fmt::format("windowfocus {0} getwindowgeometry {0}", m_window));
        const auto height = parseInteger(trim(geometry.substr(geometry.rfind('x') + 1)));
        m_scale = static_cast<float>(height.value()) / kDesignSize.height;
    }

    void awaitScreen(std::string_view className) {
        twin.until(className);
        while (program->awaitLine("opened ") != className) {
        }
    }

    void click(std::string_view path) {
        press(path);
        desktop.xdotool("mouseup 1");
        twin.tap(path);
    }

    void type(std::string_view path, std::string_view text) {
        press(path);
        desktop.xdotool("mouseup 1");
        program->awaitLine("keyboard to ");
        desktop.xdotool(fmt::format("key End key --repeat {} BackSpace type {}", kLongestSuggestion, text));
        twin.type(path, text);
    }

    void key(char letter) {
        desktop.xdotool(fmt::format("windowfocus {0} key --window {0} {1}", m_window, letter));
        twin.key(Key{letter});
    }

    TempDirectory files;
    Desktop desktop;
    Driver twin{{.developerKeys = true}};
    LocalServerProcess server{{.directory = files / "server", .lockstep = false}};
    std::optional<ChildProcess> program;

private:
    /// A press that comes too early meets the touch guard, the spinner or a backdrop. It is taken back outside the
    /// window, where letting go does nothing, and tried again.
    void press(std::string_view path) {
        twin.until(path);
        twin.wait(1, 0.25);  // for entrances to end
        const Handle<Node> target = twin.find(path);
        const Vec2 point = target->worldBounds().center();
        const std::string there = fmt::format("mousemove --window {} {:.0f} {:.0f} mousedown 1", m_window,
                                              point.x * m_scale, (kDesignSize.height - point.y) * m_scale);
        std::string met;
        for (int presses = 0; presses < kMostPresses; ++presses) {
            desktop.xdotool(there);
            met = program->awaitLine("touch on ");
            if (met == target->path()) return;
            desktop.xdotool("mousemove 0 0 mouseup 1");
        }
        fail("a press on {} meets {}", path, met);
    }

    std::string m_window;
    float m_scale = 1;
};

TEST_F(RealWindow, ANewPlayerGetsFromTheSplashToTheCity) {
    awaitScreen(route::UILoginMain);
    click("UILoginMain/Button_login_show");
    type("UILogin/TextField_1", "newcomer");
    type("UILogin/TextField_2", "open7Sesame");
    click("UILogin/Button_regist");
    click("UILoginMain/Button_enter_game");
    // The prologue, left with the desktop's developer key.
    awaitScreen(route::UITheFirst);
    key('q');
    awaitScreen(route::UIRole);
    type("UIRole/TextField_name", "Wren7");
    click("UIRole/Button_role");
    awaitScreen(route::UICity);

    program->interrupt();
    const std::string log = program->finish();
    EXPECT_THAT(log, testing::HasSubstr("The game has ended; what it keeps is in " + (files / "client").string()));
    EXPECT_THAT(log, testing::Not(testing::AnyOf(testing::HasSubstr(" error "), testing::HasSubstr("open7Sesame"))));
    EXPECT_THAT(server.takeProblems(), testing::IsEmpty());
    EXPECT_THAT(server.command("get name"), testing::HasSubstr("Wren7"));
}

}  // namespace
}  // namespace tarn::test
