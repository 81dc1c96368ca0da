/*
 * Checks that the widget names written in the sources exist in the layouts those sources work on.
 * The first test runs misnamedWidgets over the checkout's own src, with a lookup that loads the
 * real layouts on demand and remembers them. The second runs it over a small planted tree with
 * hand-written layouts and pins the exact complaints, file and line included. It shows that the
 * check can fail, which an empty result from the first test cannot.
 */
#include <gmock/gmock.h>

#include "engine/layout/Layout.h"
#include "engine/render/Textures.h"
#include "runtime/Resources.h"
#include "screens/LayoutLoading.h"
#include "tests/screens/WidgetNames.h"
#include "tests/support/Checkout.h"
#include "tools/drive/Driver.h"

namespace tarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Unnamed nodes add nothing themselves, but their children are still visited. A name used twice in
// one layout counts once.
void collectNames(const Node& node, std::set<std::string>& names) {
    if (!node.name().empty()) names.insert(node.name());
    for (const Node* child : node.children()) collectNames(*child, names);
}

TEST(WidgetNames, EveryNameThatTheCodeLooksUpIsInTheLayoutOfItsClass) {
    Driver driver({.withServer = false});
    const std::filesystem::path layouts = checkout() / "bundle/res/ccs";
    // Each layout is loaded once, for the prefixes and for the check both.
    std::map<std::string, std::set<std::string>> loaded;
    const auto namesOf = [&](const std::string& path) {
        // The deduced return type is a set by value, so callers hold a copy that later growth of
        // the map cannot touch.
        if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
        // The entry is made before the file is looked for, so a path without a layout is
        // remembered as an empty set.
        std::set<std::string>& names = loaded[path];
        if (!std::filesystem::exists(layouts.parent_path() / path)) return names;
        // The pictures of a screen's own sheet, as the screen loads it.
        const std::string sheet = fmt::format("res/plist/{}.sheet", std::filesystem::path(path).stem().string());
        // For ccs/UIChest.xml the stem gives res/plist/UIChest.sheet. The answer is kept so that
        // load and unload stay paired.
        const bool hasSheet = g_isFileExist(sheet);
        if (hasSheet) Textures::current().loadSheet(sheet);
        collectNames(loadLayout(path), names);
        if (hasSheet) Textures::current().unloadSheet(sheet);
        return names;
    };
    std::set<std::string> prefixes;
    for (const auto& file : std::filesystem::directory_iterator(layouts)) {
        if (file.path().extension() != ".xml") continue;
        for (const std::string& name : namesOf("ccs/" + file.path().filename().string())) {
            // Cuts at the first underscore: Button_open gives Button. A name without one adds no
            // prefix.
            if (const auto cut = name.find('_'); cut != std::string::npos) prefixes.insert(name.substr(0, cut));
        }
    }
    // Without this, a folder holding no usable layouts would leave few or no prefixes, and the
    // check below could pass having compared nothing.
    ASSERT_TRUE(prefixes.contains("Button") && prefixes.contains("Text")) << "no layouts in " << layouts;
    EXPECT_THAT(misnamedWidgets(readSources(checkout() / "src"), namesOf, prefixes), IsEmpty());
}

/// A screen with a part of its own and a helper that works on its layout, and a panel that loads another layout.
const SourceTree kPlanted{
    {"idle/UIChest.cpp", R"(#include "idle/ChestPart.h"
#include "idle/ChestRows.h"
enum class Phase { Closed, Open };
class UIChest final : public Screen<route::UIChest> {
    void onInit() override {
        createNode();
        addTouchEventListenerWithType("Button_open", [] {});
        widget<Label>("Text_tilte").setText("x");
        widget("Panel_root");
    }
};)"},
    {"idle/UIChestEnd.cpp", R"(template <const auto& Which, bool Won>
class ChestEnd final : public Screen<Which> {
    void onInit() override {
        this->createNode();
        this->widget("Text_won");
        this->widget("Text_gone");
    }
};
using UIChestWon = ChestEnd<route::UIChestWon, true>;
using UIChestLost = ChestEnd<route::UIChestLost, false>;)"},
    {"idle/ChestRows.h", "void fillRows(Node& layout);"},
    {"idle/ChestRows.cpp", R"(void fillRows(Node& layout) {
    layout.get<ListView>("ListView_rows");
    layout.get("Image_gem");
})"},
    {"idle/ChestPart.h", "class ChestPart {};"},
    {"idle/ChestPart.cpp", R"(ChestPart::ChestPart() : m_layout(loadLayout("ccs/ChestPart.xml")) {
    m_layout.get<Label>("Text_count");
    m_layout.get<Label>("Text_title");
    constexpr LabelPart kMade{"Text_made", {10, 10}};
    m_layout.get("Text_made");
})"},
    {"idle/Orphan.cpp", R"(// widget("Text_in_a_comment")
Label& title(Node& root) { return root.get<Label>("Text_title"); }
const RedDotQuery chest{.root = "UIChest", .widgetName = "Button_opne"};)"},
};

TEST(WidgetNames, AMisspeltOrMisplacedNameFailsWithItsFileAndLine) {
    // The return type is spelled out because the braced lists could not be deduced. An empty set
    // stands for a layout that does not exist, as for ccs/ChestEnd.xml.
    const LayoutNames namesOf = [](const std::string& path) -> std::set<std::string> {
        if (path == "ccs/UIChest.xml") return {"Button_open", "Text_title", "ListView_rows"};
        if (path == "ccs/ChestPart.xml") return {"Text_count"};
        if (path == "ccs/UIChestWon.xml") return {"Text_won"};
        if (path == "ccs/UIChestLost.xml") return {"Text_lost"};
        return {};
    };
    // ChestRows.cpp loads no layout itself; it gets the one of the screen that includes its
    // header.
    EXPECT_THAT(layoutsOf(kPlanted, "idle/ChestRows.cpp"), ElementsAre("ccs/UIChest.xml"));
    // The header names no layout either, but its .cpp loads one, and that wins over the layout of
    // the including screen.
    EXPECT_THAT(layoutsOf(kPlanted, "idle/ChestPart.h"), ElementsAre("ccs/ChestPart.xml"));
    // What is missing here matters as much: no complaint about Panel_root, the name in a comment,
    // or Text_made, which the code builds itself. Text_won passes because one of its class's
    // candidate layouts has it.
    EXPECT_THAT(misnamedWidgets(kPlanted, namesOf, {"Button", "Text", "Image", "ListView", "Panel"}),
                UnorderedElementsAre("idle/UIChest.cpp:8: Text_tilte is in none of ccs/UIChest.xml",
                                     "idle/ChestRows.cpp:3: Image_gem is in none of ccs/UIChest.xml",
                                     "idle/ChestPart.cpp:3: Text_title is in none of ccs/ChestPart.xml",
                                     "idle/Orphan.cpp:3: Button_opne is in none of ccs/UIChest.xml",
                                     "idle/UIChestEnd.cpp:6: Text_gone is in none of ccs/ChestEnd.xml, "
                                     "ccs/UIChestLost.xml, ccs/UIChestWon.xml"));
}

}  // namespace
}  // namespace tarn::test
