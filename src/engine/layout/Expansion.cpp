/*
 * Rewrites a layout tree until it holds nothing but built-in elements: components are replaced by
 * their contents, repeats are unrolled, slots are filled, conditions are decided, braces are
 * evaluated and styles are turned into plain attributes. The children of an element are expanded
 * in the scope they were written in, before a component receives them, so they see their author's
 * parameters and not those of the component. What a component does not use itself is handed on to
 * its root element. Limits on depth and on the number of steps stop layouts that would never end.
 */
#include "engine/layout/Expansion.h"

#include <algorithm>
#include <iterator>

#include "engine/notation/Expression.h"
#include "engine/notation/Values.h"

namespace tarn::layout {
namespace {

using notation::Parameters;
using Attributes = std::vector<Attribute>;
using Elements = std::vector<Markup>;

// Counts nested elements of any kind, not just components, along one path from the root.
constexpr int kMaxDepth = 96;
constexpr int kMaxStyleDepth = 16;
// Needed beside the depth limit, because repeats multiply without nesting deeply: three of 100
// inside one another already ask for a million elements.
constexpr int kMaxSteps = 50'000;

/// What the elements written in one place can see.
struct Scope {
    // A reference, so the parameters have to live as long as the expansion that uses the scope.
    const Parameters& parameters;
    /// The children given to the component being expanded; null outside components.
    const Elements* slotted = nullptr;
    int depth = 0;
};

template <class T>
void append(std::vector<T>& to, std::vector<T> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// A missing attribute and an empty one look the same, so a child without `slot` belongs to the
// `Slot` without a name.
std::string_view valueOf(const Markup& element, std::string_view attribute) {
    const Attribute* found = element.find(attribute);
    return found ? std::string_view(found->value) : std::string_view();
}

template <class Predicate>
bool anyBelow(const Markup& element, const Predicate& matches) {
    return std::any_of(element.children.begin(), element.children.end(),
                       [&](const Markup& child) { return matches(child) || anyBelow(child, matches); });
}

// Compares the name as it is written, before any braces are filled in.
bool hasSlot(const Markup& component, std::string_view name) {
    return anyBelow(component, [name](const Markup& element) {
        return element.kind == "Slot" && valueOf(element, "name") == name;
    });
}

bool usesItsName(const Markup& component) {
    return anyBelow(component, [](const Markup& element) {
        return std::any_of(element.attributes.begin(), element.attributes.end(), [](const Attribute& attribute) {
            // The literal text is searched for, in the component's elements and not in its own
            // attributes.
            return attribute.value.find("{name}") != std::string::npos;
        });
    });
}

void allowOnly(const Markup& element, std::initializer_list<std::string_view> names) {
    for (const Attribute& attribute : element.attributes) {
        if (std::find(names.begin(), names.end(), attribute.name) != names.end()) continue;
        failAt(attribute.where, "<{}> has no attribute '{}'", element.kind, attribute.name);
    }
}

// Works on copies: the written markup and the library stay unchanged, and the step count is the
// only state between calls.
class Expander {
public:
    explicit Expander(const Library& library) : m_library(library) {}

    /// `handed` is what a component's user hands on to its root.
    Elements expand(const Markup& written, const Scope& outer, const Markup& handed = {}) {
        const Scope scope{outer.parameters, outer.slotted, outer.depth + 1};
        if (scope.depth > kMaxDepth)
            failAt(written.where, "<{}> is nested too deeply; does it use itself?", written.kind);
        countStep(written);
        // Decided before anything else is evaluated, so a component that uses itself under a
        // condition can come to an end.
        if (!isWanted(written, scope)) return {};

        Markup element = evaluateHead(written, scope);
        // Placed after the element's own attributes, so what the user wrote comes later in the
        // list than what the component's root says.
        append(element.attributes, handed.attributes);
        Elements result;
        if (written.kind == "Repeat") {
            result = repeat(element, written, scope);
        } else if (written.kind == "Slot") {
            result = fillSlot(element, written, scope);
        } else {
            // Uses this scope and not the component's; instantiate gets children that are already
            // finished.
            element.children = expandChildren(written, scope);
            append(element.children, handed.children);
            const Markup* component = m_library.component(written.kind);
            result = component ? instantiate(*component, element, scope) : finishBuiltIn(std::move(element));
        }
        // Leaving out `slot` in the head and adding it to the results lets it pass through
        // components and repeats, up to the enclosing component that sorts its children by it.
        if (const Attribute* slot = written.find("slot")) {
            for (Markup& made : result) made.attributes.push_back(evaluate(*slot, scope.parameters));
        }
        return result;
    }

private:
    void countStep(const Markup& at) {
        if (++m_steps > kMaxSteps) failAt(at.where, "the layout expands to too many elements");
    }

    // Content that fills a slot is copied without being expanded again. Counting the whole subtree
    // keeps a slot inside a repeat within the limit too.
    void countCopy(const Markup& element) {
        countStep(element);
        for (const Markup& child : element.children) countCopy(child);
    }

    static Attribute evaluate(const Attribute& attribute, const Parameters& parameters) {
        return {attribute.name,
                located(attribute.where, [&] { return notation::expandBraces(attribute.value, parameters); }),
                attribute.where};
    }

    static bool isWanted(const Markup& element, const Scope& scope) {
        const auto holds = [&](const Attribute& test) {
            return notation::isTrue(evaluate(test, scope.parameters).value);
        };
        const Attribute* condition = element.find("if");
        const Attribute* exception = element.find("unless");
        // With both present, both have to agree: `if` must be true and `unless` false. With
        // neither, the element is wanted.
        return (!condition || holds(*condition)) && (!exception || !holds(*exception));
    }

    /// The element without its children, its braces filled in and its empty attributes dropped.
    static Markup evaluateHead(const Markup& element, const Scope& scope) {
        Markup head{.kind = element.kind, .where = element.where};
        for (const Attribute& written : element.attributes) {
            if (written.name == "if" || written.name == "unless" || written.name == "slot") continue;
            Attribute attribute = evaluate(written, scope.parameters);
            // An optional value can thus be passed on as it is: if `tint` is empty, an attribute
            // written as {tint} vanishes and a default can apply.
            if (!attribute.value.empty()) head.attributes.push_back(std::move(attribute));
        }
        return head;
    }

    Elements expandChildren(const Markup& element, const Scope& scope) {
        Elements children;
        for (const Markup& child : element.children) append(children, expand(child, scope));
        return children;
    }

    Attributes withStyles(const Markup& head) const {
        Attributes attributes;
        // The order runs from general to particular: defaults for the kind, named styles, then the
        // element's own attributes. In bindParameters a later value replaces an earlier one.
        if (const Markup* defaults = m_library.style(head.kind)) addStyle(attributes, *defaults, 0);
        for (const Attribute& attribute : head.attributes) {
            if (attribute.name == "style") addStyles(attributes, attribute, 0);
        }
        std::copy_if(head.attributes.begin(), head.attributes.end(), std::back_inserter(attributes),
                     [](const Attribute& attribute) { return attribute.name != "style"; });
        return attributes;
    }

    void addStyles(Attributes& to, const Attribute& names, int depth) const {
        for (const std::string_view name : splitWords(names.value)) {
            const Markup* style = m_library.style(name);
            if (!style) failAt(names.where, "unknown style '{}'", name);
            // A style that leads back to itself gets one deeper with each round and ends here,
            // instead of recursing for ever.
            if (depth > kMaxStyleDepth) failAt(names.where, "style '{}' inherits from itself", name);
            addStyle(to, *style, depth + 1);
        }
    }

    void addStyle(Attributes& to, const Markup& style, int depth) const {
        // Bases go in first, so that the style's own attributes come after those it inherits.
        if (const Attribute* bases = style.find("style")) addStyles(to, *bases, depth);
        for (const Attribute& attribute : style.attributes) {
            if (attribute.name == "name" || attribute.name == "style" || attribute.value.empty()) continue;
            // Evaluated without parameters: a style cannot see those of the place where it is
            // used.
            to.push_back(evaluate(attribute, Parameters()));
        }
    }

    Elements repeat(const Markup& head, const Markup& written, const Scope& scope) {
        allowOnly(head, {"count", "each", "from", "as"});
        // Asks the written element, because the head has lost its empty attributes. An `each` that
        // comes out empty is allowed and repeats nothing.
        if (!written.find("count") && !written.find("each")) failAt(head.where, "<Repeat> needs 'count' or 'each'");
        const auto integer = [&](std::string_view name, int fallback) {
            const Attribute* attribute = head.find(name);
            return attribute ? located(head.where, [&] { return notation::toInteger(attribute->value); }) : fallback;
        };
        const auto items = head.find("each") ? msplit(valueOf(head, "each"), ",") : std::vector<std::string_view>();
        const int count = integer("count", static_cast<int>(items.size()));
        // Wider than int, so that adding the loop index to a large start does not overflow.
        const int64_t first = integer("from", 1);
        const std::string_view counter = head.find("as") ? valueOf(head, "as") : "i";

        Elements result;
        // A layer over the outer parameters, so the counter and `it` are seen in the body and do
        // not leak out of it.
        Parameters parameters(&scope.parameters);
        for (int i = 0; i < count; ++i) {
            // Counted even if the body is empty, otherwise a huge count would run unchecked.
            countStep(head);
            parameters.set(counter, std::to_string(first + i));
            // The items start over when the count is larger: a count of 5 over a, b, c gives a, b,
            // c, a, b.
            if (!items.empty()) parameters.set("it", std::string(trim(items[i % items.size()])));
            append(result, expandChildren(written, {parameters, scope.slotted, scope.depth}));
        }
        return result;
    }

    Elements fillSlot(const Markup& head, const Markup& written, const Scope& scope) {
        allowOnly(head, {"name"});
        // Null means outside a component. An empty list is a component used without children,
        // where the slot shows its own content.
        if (!scope.slotted) failAt(head.where, "<Slot> belongs in a <Component>");
        Elements result = slottedInto(*scope.slotted, valueOf(head, "name"));
        // The fallback content belongs to the component and is expanded with its parameters.
        return result.empty() ? expandChildren(written, scope) : result;
    }

    Elements slottedInto(const Elements& children, std::string_view slot) {
        Elements result;
        for (const Markup& child : children) {
            if (valueOf(child, "slot") != slot) continue;
            countCopy(child);
            // Copied because several slots, or a slot in a repeat, may take the same child. The
            // mark has done its work and would make finishBuiltIn fail if it stayed.
            std::erase_if(result.emplace_back(child).attributes,
                          [](const Attribute& attribute) { return attribute.name == "slot"; });
        }
        return result;
    }

    Elements finishBuiltIn(Markup element) const {
        for (const Markup& child : element.children) {
            // By now a child that a slot has taken has lost its mark, so one that still has it was
            // meant for a slot that does not exist.
            if (child.find("slot")) failAt(child.where, "there is no slot '{}' here", valueOf(child, "slot"));
        }
        element.attributes = withStyles(element);
        Elements result;
        // Moved in by push_back, since an initializer list would copy the whole subtree.
        result.push_back(std::move(element));
        return result;
    }

    Elements instantiate(const Markup& component, const Markup& use, const Scope& outer) {
        // Starts empty: a component sees its own parameters and nothing of the place where it is
        // used.
        Parameters parameters;
        Markup forRoot{.attributes = bindParameters(component, use, parameters)};
        // Children that match no slot go to the root. They keep their mark, so a root that is
        // itself a component can still sort them into its slots.
        std::copy_if(use.children.begin(), use.children.end(), std::back_inserter(forRoot.children),
                     [&](const Markup& child) { return !hasSlot(component, valueOf(child, "slot")); });

        // A timeline written beside the root belongs to it.
        const Scope scope{parameters, &use.children, outer.depth};
        for (const Markup& element : component.children) {
            if (element.kind == "Timeline") append(forRoot.children, expand(element, scope));
        }
        Elements result;
        for (const Markup& element : component.children) {
            if (element.kind == "Timeline") continue;
            const bool isWrapper = element.kind == "Repeat" || element.kind == "Slot";
            // A repeat or slot makes no element of its own and would lose the handed children
            // without notice, so this fails instead.
            if (result.empty() && isWrapper && !forRoot.children.empty()) {
                failAt(use.where, "<{}> has no root element to hold children", use.kind);
            }
            // The first element that yields something is the root. With two alternatives under
            // `if` and `unless`, the dropped one yields nothing and the other gets what was handed
            // on.
            append(result, result.empty() ? expand(element, scope, forRoot) : expand(element, scope));
        }
        const bool onlyTimelines = std::all_of(component.children.begin(), component.children.end(),
                                               [](const Markup& element) { return element.kind == "Timeline"; });
        // A component of nothing but timelines has no root. It comes to its timelines and the
        // children given to it, for the element around it to hold.
        return onlyTimelines ? forRoot.children : result;
    }

    /// Sets the component's parameters from its defaults and its user's attributes; returns the other attributes.
    Attributes bindParameters(const Markup& component, const Markup& head, Parameters& parameters) const {
        // Set even when the user gives no name, so that {name} can be filled in, as empty.
        parameters.set("name", std::string(valueOf(head, "name")));
        const bool keepsName = usesItsName(component);
        Attributes others;
        // A component that declares `style` gets it as a parameter like any other; otherwise the
        // styles are spelled out here, before the attributes are divided.
        for (const Attribute& given : component.find("style") ? head.attributes : withStyles(head)) {
            // The name goes to the root unless the component uses it, in which case the component
            // decides which element bears it.
            if (given.name == "name" ? keepsName : component.find(given.name) != nullptr) {
                parameters.set(given.name, given.value);
            } else {
                others.push_back(given);
            }
        }
        for (const Attribute& declared : component.attributes) {
            // Defaults are evaluated in the order declared, so one may refer to the values given
            // and to the defaults before it.
            if (!parameters.find(declared.name)) parameters.set(declared.name, evaluate(declared, parameters).value);
        }
        return others;
    }

    const Library& m_library;
    // Runs through the whole expansion and is never set back, so it limits the layout as a whole.
    int m_steps = 0;
};

}  // namespace

Markup expand(const Markup& root, const Library& library, const GivenValues& given) {
    Parameters parameters;
    Markup head = root;
    if (const Attribute* names = root.find("given")) {
        // Naming a value declares it as empty, so the caller may leave it out.
        for (const std::string_view name : splitWords(names->value)) parameters.set(name, "");
        std::erase_if(head.attributes, [](const Attribute& attribute) { return attribute.name == "given"; });
    }
    for (const auto& [name, value] : given) {
        // Catches values that the layout does not know, which would otherwise have no effect.
        if (!parameters.find(name)) failAt(root.where, "<{}> takes no value '{}': name it in 'given'", root.kind, name);
        parameters.set(name, value);
    }
    Elements expanded = Expander(library).expand(head, {parameters});
    // A root whose condition fails comes to none, and a component with several elements to more
    // than one; neither can be a layout.
    if (expanded.size() != 1) failAt(root.where, "<{}> must come to one element", root.kind);
    return std::move(expanded.front());
}

}  // namespace tarn::layout
