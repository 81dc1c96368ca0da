// Restores the files that every screen needs from a packed bundle, a batch a frame, and then opens the update screen.
#include "base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "login/startup/BulkRestore.h"
#include "login/startup/UpdateTexts.h"
#include "login/startup/VersionCheck.h"
#include "platform/FileSystem.h"
#include "platform/NativeShell.h"
#include "platform/Zip.h"
#include "runtime/Config.h"
#include "runtime/Resources.h"
#include "screens/Screen.h"
#include "screens/Sdk.h"
#include "screens/routes/login.h"

namespace tarn {
namespace {
constexpr size_t kBatchSize = 50;
/// What the expansion file and the selection count for in the bar, in entries.
constexpr size_t kUnitsBeforeRestoring = 200;

bool usesExpansionFile() {
    const std::string& publisher = Config::current().FAXINGNAME;
    return currentPlatform() == Platform::Android && (publisher == "quopal" || publisher == "dunrow");
}

void unpackExpansionFile(const std::string& path) {
    if (path.find("obb") == std::string::npos) return;
    logInfo("expansion file unpacked: {}", unCompress(path, FileSystem::current().writableDirectory()));
}

class UILoadResouse final : public Screen<route::UILoadResouse> {
    enum class Phase { Waiting, Restoring, Done };

    void onInit() override {
        createNode();
        widget<Label>("Text_status").setText(updateText(UpdateText::Preparing));
        widget("Panel_progress").setVisible(!g_is_ios_check());
        if (usesExpansionFile()) Sdk::current().sdk_getObbPath();
    }

    void update(float) override {
        if (m_phase == Phase::Restoring) return restoreBatch(kBatchSize);
        if (m_phase == Phase::Done) return;
        if (usesExpansionFile()) {
            if (!Sdk::current().g_obb_path) return;
            unpackExpansionFile(*Sdk::current().g_obb_path);
        }
        beginLoading();
    }

    void beginLoading() {
        m_phase = Phase::Restoring;
        std::ranges::copy_if(Resources::current().g_duizhaobiao().entries(), std::back_inserter(m_needReplaceRes),
                             [](const MappingEntry& entry) {
                                 return isRestoredAtStart(entry.now, g_is_ios_check()) &&
                                        !FileSystem::current().exists(entry.now);
                             });
        restoreBatch(g_is_ios_check() ? m_needReplaceRes.size() : 0);
    }

    void restoreBatch(size_t count) {
        for (const size_t end = std::min(m_restored + count, m_needReplaceRes.size()); m_restored < end; ++m_restored) {
            g_checkResNeedReplay(m_needReplaceRes[m_restored].now);
        }
        const size_t percent =
            100 * (kUnitsBeforeRestoring + m_restored) / (kUnitsBeforeRestoring + m_needReplaceRes.size());
        widget<ProgressBar>("LoadingBar_p").setPercent(static_cast<float>(percent));
        widget<Label>("Text_percent").setText(fmt::format("{}%", percent));
        if (m_restored == m_needReplaceRes.size()) zipLast();
    }

    void zipLast() {
        m_phase = Phase::Done;
        VersionCheck::current().applyLeftoverPackage();
        after(0, [] { g_openDlgWithName(route::UIUpdate); });
    }

    Phase m_phase = Phase::Waiting;
    std::vector<MappingEntry> m_needReplaceRes;
    size_t m_restored = 0;
};

const RegisterScreen<UILoadResouse> registration;
}  // namespace
}  // namespace tarn
