// Parts of the two large hero screens that files of their own build and register under their place, so that a host
// names none of them: the four tabs of the hero detail screen and the sanctum page of the roster. A host asks for
// the part of a place when it first shows it; a place with no part registered shows nothing.
//     const RegisterHostedPart<EquipmentTab> registration{HostedPlace::EquipmentTab};   // in its own file
#pragma once

#include <functional>
#include <memory>
#include <source_location>

#include "heroes/HeroId.h"

namespace tarn {

class Inbound;
class Node;
class UIBase;

enum class HostedPlace { CultureTab, StarTab, EquipmentTab, TalentTab, SanctumPage };

class HostedPart {
public:
    virtual ~HostedPart() = default;
    /// The host shows the part, for that hero (the tabs) or that race (the sanctum page); again after a switch.
    virtual void show(HeroId /*hero*/) {}
    virtual void showRace(int /*race*/) {}
    /// The host shows another place.
    virtual void hide() {}
    /// Every message that reaches the host, whoever asked for it.
    virtual void onMessage(const Inbound& /*message*/) {}

    /// Set by the host: the part moves to another race itself (the sanctum page's arrows), and the host takes that
    /// as its own choice of race.
    std::function<void(int race)> choosesRace;
};

/// `host` is the screen, for its requests and redraws; `panel` is the part's node in the host's layout.
using MakeHostedPart = std::unique_ptr<HostedPart> (*)(UIBase& host, Node& panel);

void registerHostedPart(HostedPlace place, MakeHostedPart make, std::source_location where);
/// Nothing when no part is registered there.
std::unique_ptr<HostedPart> makeHostedPart(HostedPlace place, UIBase& host, Node& panel);

template <class Part>
struct RegisterHostedPart {
    explicit RegisterHostedPart(HostedPlace place, std::source_location where = std::source_location::current()) {
        registerHostedPart(
            place,
            [](UIBase& host, Node& panel) -> std::unique_ptr<HostedPart> {
                return std::make_unique<Part>(host, panel);
            },
            where);
    }
};

}  // namespace tarn
