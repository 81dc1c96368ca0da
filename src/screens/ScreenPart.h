// A part of a screen that a file of its own builds (a tab, a page, a panel of a large screen): it sends its requests
// as its screen does, and its callbacks reach it through `whileOpen(*this)`, which is empty from the moment its screen
// closes. A part lives as long as its screen.
//     class SanctumPage final : public HostedPart, public ScreenPart { … };
//     sendOnce(request, [self = whileOpen(*this)](const hallow::MSG_HALLOW_OPEN_RESP& reply) { if (self) … });
#pragma once

#include <concepts>
#include <utility>

#include "base/Error.h"
#include "screens/UIBase.h"

namespace tarn {

class ScreenPart {
public:
    explicit ScreenPart(UIBase& host) : m_host(host) {}
    ScreenPart(const ScreenPart&) = delete;
    ScreenPart& operator=(const ScreenPart&) = delete;
    virtual ~ScreenPart() = default;

    /// The screen that holds the part.
    UIBase& host() const { return m_host; }

protected:
    /// `UIBase::send` and `UIBase::sendOnce`, for the part's own requests.
    template <class Request, class OnReply>
    static void send(const Request& request, OnReply onReply, NetWorkManager::OnLost onLost = {}) {
        UIBase::send(request, std::move(onReply), std::move(onLost));
    }
    template <class Request, class OnReply>
    static void sendOnce(const Request& request, OnReply onReply, NetWorkManager::OnLost onLost = {}) {
        UIBase::sendOnce(request, std::move(onReply), std::move(onLost));
    }

private:
    UIBase& m_host;
};

/// A part, for as long as its screen is open.
template <class Part>
class PartHandle {
public:
    PartHandle(Handle<UIBase> host, Part& part) : m_host(std::move(host)), m_part(&part) {}

    explicit operator bool() const { return static_cast<bool>(m_host); }
    Part* operator->() const {
        if (!m_host) fail("a part of a closed screen");
        return m_part;
    }
    Part& operator*() const { return *operator->(); }

private:
    Handle<UIBase> m_host;
    Part* m_part;
};

template <std::derived_from<ScreenPart> Part>
PartHandle<Part> whileOpen(Part& part) {
    return {whileOpen(part.host()), part};
}

}  // namespace tarn
