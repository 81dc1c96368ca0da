// The one header that a screen needs: its base class, its registration, and opening and closing by route.
//     class UIRule final : public Screen<route::UIRule> { void onInit() override; };
//     const RegisterScreen<UIRule> registration;    // in UIRule.cpp
#pragma once

#include <type_traits>

#include "screens/Navigation.h"
#include "screens/ScreenClass.h"
#include "screens/UIBase.h"

namespace tarn {

/// Ties a class to its route. `Base` lets several screens share a base class derived from UIBase.
template <const auto& kRoute, class Base = UIBase>
class Screen : public Base {
public:
    using Args = typename std::remove_cvref_t<decltype(kRoute)>::Args;
    using Routed = Screen;
    static std::string_view routeName() { return kRoute; }
    static const RouteName& route() { return kRoute; }

    /// Builds a `T` and runs its `onInit`. It is on no layer yet.
    template <class T>
    static T& make(Args args) {
        T& screen = create<T>();
        static_cast<Screen&>(screen).m_args = std::move(args);
        screen.init(kRoute);
        return screen;
    }

    /// The route was opened while this screen was open. The screen keeps its first arguments unless it overrides this.
    virtual void onReopen(const Args& /*args*/) {}

    const Args& args() const { return m_args; }

protected:
    void setArgs(Args args) { m_args = std::move(args); }

private:
    Args m_args{};
};

/// Enters a screen in the class registry when the program starts.
template <class T>
struct RegisterScreen {
    explicit RegisterScreen(std::source_location where = std::source_location::current()) {
        using Args = typename T::Args;
        static constexpr auto unpack = [](const void* args) { return args ? *static_cast<const Args*>(args) : Args{}; };
        ScreenClass::add(
            {T::routeName(), [](const void* args) -> UIBase& { return T::template make<T>(unpack(args)); },
             [](UIBase& screen, const void* args) { static_cast<typename T::Routed&>(screen).onReopen(unpack(args)); },
             [](const UIBase& screen) -> std::shared_ptr<const void> {
                 return std::make_shared<Args>(static_cast<const typename T::Routed&>(screen).args());
             }},
            where);
    }
};

/// The open screen of a class, for code that knows the class.
template <class T>
Handle<T> findScreen() {
    return findScreen(T::route()).template as<T>();
}

}  // namespace tarn
