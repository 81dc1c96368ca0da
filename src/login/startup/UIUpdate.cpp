// Applies the update packages that the version check named, one after the other, and then enters the game.
#include "base/Format.h"
#include "base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "login/startup/GameEntry.h"
#include "login/startup/UpdateTexts.h"
#include "login/startup/VersionCheck.h"
#include "platform/FileSystem.h"
#include "platform/NativeShell.h"
#include "runtime/Resources.h"
#include "runtime/Versions.h"
#include "screens/DlgManager.h"
#include "screens/Screen.h"
#include "screens/Sdk.h"
#include "screens/routes/framework.h"
#include "screens/routes/login.h"
#include "screens/routes/widgets.h"
#include "widgets/DeviceRegistration.h"

namespace tarn {
namespace {
constexpr float kStartDelay = 0.8f;
constexpr float kDotSeconds = 0.2f;
enum Timer { kStartTimer = 1, kDotsTimer };

class UIUpdate final : public Screen<route::UIUpdate> {
    void onInit() override {
        createNode();
        widget<Label>("Text_loading").setText("");
        widget<Label>("Text_dec").setText("");
        widget("Image_1").setVisible(false);
        if (currentPlatform() == Platform::Android) Sdk::current().sdk_getChannelId();
    }

    void update(float) override {
        if (m_checked || (currentPlatform() == Platform::Android && !Sdk::current().g_sdkChannelId)) return;
        m_checked = true;
        checkDownLoad();
    }

    static const VersionData& reply() { return VersionCheck::current().g_versionData.value(); }

    void checkDownLoad() {
        if (!VersionCheck::current().g_versionData) return enterGame();
        g_getImeiID();
        if (g_is_ios_check()) return enterGame();
        if (!reply().accepted) return offerRetry(UpdateText::CheckRefused, [] { g_manager().sureReset(); });
        if (reply().up_program) return demandNewBuild();
        if (!reply().up_gn) return enterGame();
        const std::string size = getFilleSize(static_cast<double>(reply().totalSize()));
        prompt(formatText(updateText(UpdateText::DownloadPrompt), size), resume(), resume());
    }

    /// Neither answer leads into the game, so the reason stays on the screen.
    void demandNewBuild() {
        const std::string text = updateText(UpdateText::NewBuildPrompt);
        widget<Label>("Text_dec").setText(text);
        prompt(text, [address = reply().url_program] { Sdk::current().sdk_openUrl(address); }, {});
    }

    static void prompt(std::string text, std::function<void()> onOk, std::function<void()> onCancel) {
        g_openDlgWithName(route::UISureAgain,
                          {.text = std::move(text), .onOk = std::move(onOk), .onCancel = std::move(onCancel)},
                          Layer::_border);
    }

    static void offerRetry(UpdateText reason, std::function<void()> retry) {
        g_openDlgWithName(route::UIRetry, {updateText(reason), std::move(retry)}, Layer::_tips);
    }

    std::function<void()> resume() {
        return [self = Handle<UIUpdate>(*this)] { self->hotUpdate(); };
    }

    /// Starts the package that applies to the current version, or enters the game when there is none.
    void hotUpdate() {
        const VersionData::Package* package = reply().packageFrom(g_getVersionId());
        if (!package) {
            setUpdatePercent(100);
            return enterGame();
        }
        m_packageSize = static_cast<double>(package->size);
        after(
            kStartDelay, [this, download = package->download] { m_downloader.start(download); }, kStartTimer);
    }

    void onSuccess() {
        forgetReplacedFiles();
        hotUpdate();
    }

    void onError(DownloadError error) {
        logWarning("update: download error {}", static_cast<int>(error));
        switch (error) {
            case DownloadError::Network: return hotUpdate();
            case DownloadError::NoNewVersion:
                return offerRetry(UpdateText::CheckRefused, [] { g_manager().sureReset(); });
            case DownloadError::DigestMismatch: return offerRetry(UpdateText::PackageDamaged, resume());
            case DownloadError::Storage:
            case DownloadError::Unpack: return offerRetry(UpdateText::CannotStore, resume());
        }
    }

    void setUpdatePercent(int percent) {
        auto& bar = widget<ProgressBar>("LoadingBar_p");
        const float share = static_cast<float>(percent) / 100;
        widget("Image_1").setVisible(true);
        bar.setPercent(static_cast<float>(percent));
        widget<Node>("Panel_effect").setPositionX(bar.boundingBox().x + bar.width() * share);
        widget<Label>("Text_loading").setText(fmt::format("{}%", percent));
        if (m_packageSize > 0) {
            widget<Label>("Text_dec")
                .setText(fmt::format("{} {}/{}", updateText(UpdateText::ProgressPrefix),
                                     getFilleSize(m_packageSize * share), getFilleSize(m_packageSize)));
        }
        if (percent == 100 && !hasAction(kDotsTimer)) {
            every(
                kDotSeconds,
                [this, dots = size_t{0}]() mutable {
                    widget<Label>("Text_dec").setText("loading" + std::string(dots++ % 3 + 1, '.'));
                },
                kDotsTimer);
        }
    }

    void enterGame() {
        widget<Label>("Text_loading").setText("Loading completed");
        connectToGame();
        g_delay(0, [] {
            g_closeDlgWithName(route::Logo);
            g_closeDlgWithName(route::UIUpdate);
            g_closeDlgWithName(route::UILoadResouse);
        });
    }

    bool m_checked = false;
    double m_packageSize = 0;
    Downloader m_downloader{{.destination = FileSystem::current().writableDirectory(),
                             .onProgress = [this](int percent) { setUpdatePercent(percent); },
                             .onSuccess = [this] { onSuccess(); },
                             .onError = [this](DownloadError error) { onError(error); }}};
};

const RegisterScreen<UIUpdate> registration;
}  // namespace
}  // namespace tarn
