// How process-wide facilities (clock, files, director, ...) are found and how tests replace them.
#pragma once

#include <typeinfo>
#include <utility>

#include "base/Error.h"

namespace tarn {

/// Derive `T` from `Service<T>`: an object of `T` is then `T::current()` from its construction to its destruction,
/// shadowing any made before it. The application owns the real ones; a test makes its own on the stack.
template <class T>
class Service {
public:
    static T& current() {
        if (!s_current) fail("no service of type {} is running", typeid(T).name());
        return static_cast<T&>(*s_current);
    }
    static bool available() { return s_current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() : m_shadowed(std::exchange(s_current, this)) {}
    ~Service() {
        Service** link = &s_current;
        while (*link != this) link = &(*link)->m_shadowed;
        *link = m_shadowed;
    }

private:
    static inline Service* s_current = nullptr;
    Service* m_shadowed;
};

}  // namespace tarn
