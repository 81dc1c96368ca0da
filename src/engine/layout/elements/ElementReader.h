// Turns the attributes of one element into the recipe for its node. Each kind of element has a function that does so.
#pragma once

#include <functional>

#include "engine/layout/AttributeReader.h"
#include "engine/layout/Blueprint.h"
#include "engine/scene/Node.h"

namespace tarn::layout {

/// What an element needs to know of the one that it is written in.
struct Surroundings {
    const BoxStyle& parent;
    /// The parent is a list view, which places its children itself.
    bool inList = false;
};

struct ElementReader : AttributeReader {
    ElementReader(const Markup& markup, const Library& library, Surroundings surroundings)
        : AttributeReader(markup, library), surroundings(surroundings) {}

    /// Says which class the node has, and reads the attributes that all nodes take.
    template <class T>
    void makes(Extent defaultAnchor = {0.5f, 0.5f}) {
        result.make = []() -> Node& { return create<T>(); };
        readNode(defaultAnchor);
    }
    void readNode(Extent defaultAnchor);

    /// Has `setting` called on each new node, which is a `T`.
    template <class T, class Setting>
    void always(Setting setting) {
        result.settings.push_back([setting = std::move(setting)](Node& node) { setting(static_cast<T&>(node)); });
    }

    /// If the attribute is written, has `setter` called with its value on each new node.
    template <class T, class Value, class Convert>
    void bind(std::string_view name, Convert&& toValue, void (T::*setter)(Value)) {
        if (auto value = get(name, toValue)) always<T>([setter, value = *value](T& node) { (node.*setter)(value); });
    }

    Surroundings surroundings;
    Element result;
    bool anchorIsWritten = false;
};

/// Fills in `reader.result` by the element's kind, all but the children. Fails on an unknown kind or attribute.
void readElement(ElementReader& reader);
bool isBuiltInElement(std::string_view kind);

// The kinds, grouped by file. Each reads what its base class takes, too.
void readWidget(ElementReader& reader);

void readPanelLook(ElementReader& reader);
void readPanel(ElementReader& reader, Flow flow);
void readScrollView(ElementReader& reader);
void readListView(ElementReader& reader);
void readPageView(ElementReader& reader);

void readImage(ElementReader& reader);
void readSprite(ElementReader& reader);
void readButton(ElementReader& reader);
void readCheckBox(ElementReader& reader);
void readProgressBar(ElementReader& reader);
void readRadialProgress(ElementReader& reader);

void readLabel(ElementReader& reader);
void readRichLabel(ElementReader& reader);
void readDigitLabel(ElementReader& reader);
void readEditBox(ElementReader& reader);

}  // namespace tarn::layout
