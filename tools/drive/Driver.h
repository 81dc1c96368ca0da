// The real client with no display and a stepped clock, played with real touches. The tests and the tools share it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "platform/NativeShell.h"
#include "platform/sound/RecordingSoundDevice.h"
#include "runtime/Runtime.h"
#include "simulator/SampleStory.h"
#include "tools/drive/FrameReport.h"

namespace tarn {

enum class Key : int;
class DrawList;
class LocalServerProcess;
class SimulatedShell;
class TempDirectory;

/// A request as a script sees it: its name and its fields, flattened to paths and values as `sent` prints them.
struct SentRequest {
    std::string name;
    /// "hero_id=12 num=5"; a repeated field's values are joined by commas ("ids=3,4"), a message's fields follow its
    /// name and a dot ("award.kind=2"), those of a repeated message its place from 1 ("items[2].id=7"), and a text
    /// is quoted ("name=\"湖畔\"").
    std::vector<std::pair<std::string, std::string>> fields;

    std::string describe() const;
};

/// A path names a widget: "UIBag/ListView_items/Cell_3/Image_icon". Each step is searched for below the one before,
/// and what is shown wins over what is hidden; a number after a list is its cell of that place, from 1
/// ("UIBag/ListView_items/3/Image_icon"). "UIWin/Button_sure|UILose/Button_sure" names the first of them that
/// is shown, so that a script can go on whichever way a battle ends. Whatever cannot be done fails with a line that
/// says why.
class Driver {
public:
    struct Options {
        /// Without a server, nothing is connected, and messages are fed with `g_sendOnMessage`.
        bool withServer = true;
        /// "veteran", "loner", "newcomer" (the tutorial ahead), or empty for a beginner (the tutorial done).
        std::string profile;
        Platform platform = Platform::Desktop;
        Size frame{720, 1280};
        /// More options for the local server.
        std::vector<std::string> serverArguments;
        /// The desktop's developer keys, which a shipped build has off.
        bool developerKeys = false;
        /// Warms the pictures of the screens that the open ones lead to, as the game does; on the spot, as every
        /// picture is decoded here. Also on when the environment has TARN_WARM_AHEAD=1.
        bool warmAhead = false;
        /// Off, a step makes no quads, and a frame is drawn only where something looks at it (`drawList`,
        /// `renderFrame`, `picture`, `traceFrame`), as it stands then: the scene goes on exactly as it does drawn
        /// (`Director::drawUnseen`), and a run that takes few pictures spends far less. Each frame's CPU time in
        /// `frames` then leaves the quads out.
        bool drawsEveryFrame = true;
    };

    /// The client stands ready on a fresh writable directory, with no screen open.
    explicit Driver(Options options);
    ~Driver();

    /// Opens the splash screen, as the program does.
    void start();
    /// Ends the client and makes a new one on the same files, as a player's next session; not yet started.
    void relaunch();

    /// From the splash screen to the login screen, ready to enter; on the desktop it registers the account if need be.
    void signIn(std::string_view account = sample::kAccount);
    /// The whole way from a client that is not yet started into the city, making a role if there is none, until the
    /// details of the running activities are in.
    void login();
    /// A new player's prologue, if it is playing, left as the desktop's developer key leaves it: straight for the
    /// role's creation.
    void skipPrologue();

    // Time. The server has answered everything by the end of each frame.
    void step(double seconds = kFrameInterval);
    /// Longer frames get through a long wait sooner.
    void wait(double seconds, double frameSeconds = kFrameInterval);
    /// Steps until the condition holds; `what` names it in the failure.
    void waitFor(std::string_view what, const std::function<bool()>& condition, double timeout = 30,
                 double frameSeconds = kFrameInterval);
    /// Waits until a screen is open, or a widget is shown.
    void until(std::string_view path, double timeout = 30);
    void untilGone(std::string_view path, double timeout = 30);
    /// Steps once, and then until no notice passes over the screens (a toast, the rise of power, the marquee), so that
    /// what a sample changed before it opens a screen shows no longer over that screen.
    void settle(double timeout = 30);

    // Input. Each first waits for the touch guard to lift and for the widget to come to rest.
    void tap(std::string_view path);
    void tap(Node& target);
    void tapAt(Vec2 point);
    void hold(std::string_view path, double seconds);
    /// Keeps a finger on a point. Given `untilCovered`, lifts it early once what it rests on is gone or covered by
    /// something else that takes touches there, as a player does when a dialog opens under the finger.
    void holdAt(Vec2 point, double seconds, bool untilCovered = false);
    void drag(std::string_view path, Vec2 offset);
    void dragBetween(Vec2 from, Vec2 to);
    /// Replaces the text of an edit box by typing.
    void type(std::string_view path, std::string_view text);

    /// Releases a key.
    void key(Key key);

    // Looking.
    Handle<Node> find(std::string_view path) const;
    bool isShown(std::string_view path) const;
    /// What a shown widget reads, or else the texts shown inside it, joined by blanks.
    std::string text(std::string_view path) const;
    /// The classes of the open screens, from the bottom up.
    std::vector<std::string> screens() const;
    /// The texts of the toasts on screen.
    std::vector<std::string> toasts() const;
    /// The names of the requests sent since the last call.
    std::vector<std::string> sent();
    /// The requests sent since the last call, which the next call will not see again.
    const std::vector<SentRequest>& unreadRequests() const;
    /// Takes the first `count` of them.
    void takeRequests(size_t count);
    /// The requests sent since the last call, each with its fields, taken so that the next call does not see them.
    std::vector<std::string> sentWithFields();
    /// The last frame, as quads.
    const DrawList& drawList();
    Bitmap picture();
    /// Draws the frame as quads that know the node that drew them (`DrawList::origins`), for checks that judge what a
    /// frame shows; `renderFrame` then shows them, changed or not.
    DrawList& traceFrame();
    Bitmap renderFrame();
    /// Shows them only inside `areas`, as `renderFrame` shows them there; elsewhere the picture is black.
    Bitmap renderFrame(std::span<const Renderer::PixelBox> areas);
    void shot(const std::filesystem::path& name);

    /// Runs `work` on a copy of this client and of its server, as they stand, in processes of their own, and waits
    /// for it to end: nothing that it does, on screen, in the server or in the files, reaches this client, which goes
    /// on as it was. Made for many cases that all begin where a costly start ends, such as a login. What `work` hands
    /// to `report` comes back here; so does what it throws, and what goes wrong as the copy's client ends or is checked
    /// for leaks, and how it ended if it crashed. So nothing comes back from a copy that ran cleanly. It reports every
    /// error in place of the handlers of this process, and ends when that is done, with none of this process's
    /// teardown. Call it between frames.
    std::vector<std::string> inCopy(
        const std::function<void(Driver&, const std::function<void(std::string)>& report)>& work);
    /// False once a copy has ended a connection that it shared with this client, as one does that reconnects: this
    /// client cannot go on, and a new one takes its place.
    bool isWhole() const { return m_whole; }
    /// In a process that `inCopy` made.
    bool isCopy() const { return m_isCopy; }

    LocalServerProcess& server();
    /// Kills the server and starts another on the same files, with other ports.
    void restartServer();
    SimulatedShell& shell();

    SteppedClock clock;
    RecordingSoundDevice sound;
    /// Each frame's CPU time, by the screen in front.
    FrameReport frames;
    /// Where `shot` puts a file with a relative name; the working directory by default.
    std::filesystem::path screenshotFolder;
    /// Read at each `relaunch`.
    Runtime::Options runtimeOptions;

private:
    struct Session;

    Vec2 aimAt(Node& target);
    /// Draws the last frame where its step has not.
    DrawList& drawnFrame();
    void waitForTouchGuard();

    Options m_options;
    std::unique_ptr<TempDirectory> m_directory;
    std::unique_ptr<LocalServerProcess> m_server;
    std::unique_ptr<Session> m_session;
    bool m_whole = true;
    bool m_isCopy = false;
};

}  // namespace tarn
