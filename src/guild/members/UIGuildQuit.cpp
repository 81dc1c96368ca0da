// Asks before the player quits the guild or, as its chairman, dissolves it, with what leaving costs.
#include "base/Format.h"
#include "cache/GuildCache.h"
#include "data/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "screens/Screen.h"
#include "screens/routes/guild.h"

namespace tarn {
namespace {
// Shows one confirming form for two cases, quitting and dissolving, and runs the caller's action
// only when the player agrees. The kind in the arguments decides the question, the warning and the
// title, all set in drawForm. Reopening swaps the arguments and draws the same form again.
constexpr TextId kConfirm{73};
constexpr TextId kCancel{74};
constexpr TextId kSureQuit{455};
constexpr TextId kSureDissolve{456};
constexpr TextId kFirstQuit{457};
constexpr TextId kQuitAgain{458};
constexpr TextId kDissolveWarning{459};
constexpr int kQuitTitle = 31;
constexpr int kDissolveTitle = 32;

class UIGuildQuit final : public Screen<route::UIGuildQuit> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Panel_touch", [this] { close(); });
        addTouchEventListenerWithType("Button_Close", [this] { close(); });
        addTouchEventListenerWithType("Button_Sure", [this] {
            // The action is copied before close(), because the arguments belong to the screen that
            // is closing. It is tested because calling an empty std::function throws.
            const std::function<void()> action = args().action;
            close();
            if (action) action();
        });
        widget<Label>("Text_sure").setText(g_getStrById(kConfirm));
        widget<Label>("Text_close").setText(g_getStrById(kCancel));
        drawForm();
    }

    void onReopen(const Args& newer) override {
        // The arguments must be replaced before drawForm(), which reads them. The confirm button
        // needs no new wiring, as its handler reads the action at the tap.
        setArgs(newer);
        drawForm();
    }

    void drawForm() {
        const MyGuild* guild = GuildCache::myGuild();
        const bool quit = args().kind == route::GuildQuitArgs::Kind::Quit;
        widget<Label>("Text_tips_quit")
            .setText(formatText(g_getStrById(quit ? kSureQuit : kSureDissolve), guild ? guild->base.name() : ""));
        // The exit count matters only for quitting: 0 earlier exits give kFirstQuit, and 1 or more
        // give kQuitAgain. Dissolving has its own warning whatever the count.
        const TextId warning = !quit ? kDissolveWarning : GuildCache::exitCount() == 0 ? kFirstQuit : kQuitAgain;
        widget<Label>("Text_tips_warning").setText(g_getStrById(warning));
        widget<Image>("Image_title")
            .setPicture(fmt::format("res/icon/UITitle/title_{}.png", quit ? kQuitTitle : kDissolveTitle));
    }
};

const RegisterScreen<UIGuildQuit> registration;
}  // namespace
}  // namespace tarn
