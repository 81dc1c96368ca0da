/*
 * Opens the screen, wires its buttons, then shows one of three panels at a time. Each page object
 * gets this screen and its own panel, so a change of tab only touches the background, the tab
 * buttons and which panel is visible, and no page loses its state. Messages reach the screen
 * first, and it passes them to the page they concern.
 */
#include "items/conversion/UIBackOff.h"

#include <fmt/format.h>

#include "engine/widgets/Image.h"
#include "items/conversion/ConversionPage.h"
#include "items/conversion/ReturnPage.h"
#include "items/conversion/SpaceTimePage.h"
#include "proto/hero.pb.h"
#include "screens/Wiring.h"
#include "screens/routes/widgets.h"
#include "widgets/Doors.h"
#include "widgets/Rewards.h"

namespace tarn {
namespace {
constexpr RuleId kReturnRules{29};
constexpr RuleId kConversionRules{30};
constexpr RuleId kSpaceTimeRules{31};
constexpr int kTabs = 3;
constexpr int kReturnPage = 1;
// Captions have consecutive ids in tab order, so tab 1 takes 5541 and tab 3 takes 5543.
constexpr TextId kFirstTabCaption{5541};
}  // namespace

// Constructor and destructor are defined here because the header only declares the page classes,
// and destroying a unique_ptr needs the complete type.
UIBackOff::UIBackOff() = default;
UIBackOff::~UIBackOff() = default;

void UIBackOff::onInit() {
    createNode();
    addTouchEventListenerWithType("Button_back", [this] { close(); });
    const auto rule = [](RuleId id) { return [id] { g_openDlgWithName(route::UIRule, {.rule = id}); }; };
    addTouchEventListenerWithType("Button_details", rule(kReturnRules));
    addTouchEventListenerWithType("Button_details_1", rule(kConversionRules));
    addTouchEventListenerWithType("Button_details_2", rule(kSpaceTimeRules));
    for (int tab = 1; tab <= kTabs; ++tab) {
        addTouchEventListenerWithType(fmt::format("Button_tab_{}", tab), [this, tab] { showTab(tab); },
                                      {.text = TextId{static_cast<int>(kFirstTabCaption) + tab - 1}});
    }
    // The pages look up their panels in the node tree, so they can only be made after
    // createNode().
    m_return = std::make_unique<ReturnPage>(*this, widget("Panel_return"));
    m_conversion = std::make_unique<ConversionPage>(*this, widget("Panel_change"));
    m_spaceTime = std::make_unique<SpaceTimePage>(*this, widget("Panel_space"));
    showTab(kReturnPage);
}

void UIBackOff::showTab(int tab) {
    // Tabs count from 1 and m_tab starts at 0, so the call at the end of onInit() gets past this
    // test and draws the first tab.
    if (tab == m_tab) return;
    m_tab = tab;
    widget<Image>("Image_bg").setPicture(fmt::format("res/images/UIBackOff/backoff_bg_{}.png", tab));
    // Must stay in tab order, since tab n shows entry n - 1.
    const char* panels[] = {"Panel_return", "Panel_change", "Panel_space"};
    for (int shown = 1; shown <= kTabs; ++shown) {
        drawTab(widget(fmt::format("Button_tab_{}", shown)), shown == tab);
        widget(panels[shown - 1]).setVisible(shown == tab);
    }
}

// The preview dialog sends the return and closes on its reply; what was returned leaves the tab that chose it.
void UIBackOff::onMessage(const Inbound& message) {
    if (const auto* reply = message.success<hero::MSG_HERO_BEREBORN_RESP>()) {
        g_award(reply->award());
        if (m_tab == kReturnPage) {
            m_return->clear();
        } else {
            m_spaceTime->clear();
        }
    }
    // Either reply can change which heroes a lineup holds, so the marks are redrawn whichever tab
    // is in view.
    if (message.is(msg::MSGID_LINEUP_SAVE_RESP, msg::MSGID_RESONATE_DEATTACH_RESP)) m_conversion->redrawMarks();
}

namespace {
const RegisterScreen<UIBackOff> registration;
/// The building of the city, from the level that its row names.
const RegisterDoor door{route::UIBackOff, {}};
}  // namespace

}  // namespace tarn
