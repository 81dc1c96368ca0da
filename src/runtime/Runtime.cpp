/*
 * Starts the services through the order of the members, then takes the steps that need several of
 * them at once; afterwards poll drives the network loop and the shell.
 */
#include "runtime/Runtime.h"

#include "base/Log.h"
#include "platform/NativeShell.h"

namespace tarn {

Runtime::Runtime(const Options& options)
    : m_infoLogWasEnabled(infoLogEnabled()),
      m_files(options.writableDirectory, options.shippedRoots),
      m_log(m_files.writableDirectory() / kLogFile),
      m_config(Settings::load(options.settingsFile)),
      m_store(m_files.writableDirectory() / "store.db") {
    if (!m_config.NOT_SHOW_PRINTINFO) setInfoLogEnabled(true);
    if (options.developerKeys) m_config.DEVELOPER_KEYS = true;
    // Comes before the files below are restored, since a wipe would delete them again.
    m_versions.removeOutdatedUpdates();
    for (const char* path : {"res/font/fangzheng.ttf", "res/font/kuhei.ttf", "src/version"}) g_checkResNeedReplay(path);
}

Runtime::~Runtime() {
    // The info log switch is global, so its earlier state is put back.
    setInfoLogEnabled(m_infoLogWasEnabled);
}

void Runtime::poll() {
    m_io.poll();
    NativeShell::current().poll();
}

}  // namespace tarn
