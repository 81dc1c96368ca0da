/*
 * Raises errors that carry their calls, and delivers reports to a chain of handlers that runs from
 * the newest back through m_previous. What guarded() catches goes to reportCurrentException, then
 * reportError, then deliver, which picks the newest handler that is not busy.
 */
#include "base/Error.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

#include <execinfo.h>
#include <fmt/format.h>

#include "base/Log.h"

namespace tarn {
namespace {
// The newest handler, or null for the log. It has no lock, so handlers and reports belong on one
// thread.
ErrorHandler* currentHandler = nullptr;
}

Error::Error(const std::string& message) : std::runtime_error(message) {
    // Only addresses are kept, 24 at most; looking up their names waits until trace() is called.
    std::array<void*, 24> calls{};
    const int count = backtrace(calls.data(), static_cast<int>(calls.size()));
    m_calls.assign(calls.begin(), calls.begin() + count);
}

std::string Error::trace() const {
    // backtrace_symbols returns one block that holds both the pointers and the names, so a single
    // free releases it all.
    const std::unique_ptr<char*, decltype(&std::free)> names(
        backtrace_symbols(m_calls.data(), static_cast<int>(m_calls.size())), &std::free);
    if (!names) return {};
    return fmt::format("{}", fmt::join(names.get(), names.get() + m_calls.size(), "\n"));
}

void failWith(fmt::string_view format, fmt::format_args args) {
    throw Error(fmt::vformat(format, args));
}

ErrorHandler::ErrorHandler(std::function<void(const ErrorReport&)> handle)
    : m_handle(std::move(handle)), m_previous(std::exchange(currentHandler, this)) {}

ErrorHandler::~ErrorHandler() {
    // The handler need not be the newest: the walk finds whichever link points to it and joins its
    // neighbours.
    ErrorHandler** link = &currentHandler;
    while (*link != this) link = &(*link)->m_previous;
    *link = m_previous;
}

void ErrorHandler::passOn(const ErrorReport& report) const noexcept {
    deliver(m_previous, report);
}

void ErrorHandler::deliver(const ErrorHandler* handler, const ErrorReport& report) noexcept {
    // An error raised while a handler shows or sends another must not come back to it.
    while (handler && handler->m_busy) handler = handler->m_previous;
    if (!handler) {
        logError("{}\n{}", report.message, report.trace);
        return;
    }
    handler->m_busy = true;
    // If the handler throws, guarded reports that too while m_busy is still set, so the new report
    // goes to an earlier handler or the log.
    guarded(handler->m_handle, report);
    handler->m_busy = false;
}

void reportError(const ErrorReport& report) noexcept {
    ErrorHandler::deliver(currentHandler, report);
}

void reportError(std::string_view message) noexcept {
    const Error error{std::string(message)};
    reportError({error.what(), error.trace()});
}

void reportCurrentException() noexcept {
    try {
        // Throws the caught exception again to sort it by type; outside a catch block this would
        // end the process.
        throw;
    } catch (const Error& error) {
        reportError({error.what(), error.trace()});
    } catch (const std::exception& error) {
        // Such an exception carries no calls, so the trace shows the way to this report, not to
        // the throw.
        reportError(error.what());
    } catch (...) {
        reportError("unknown exception");
    }
}

}  // namespace tarn
