/*
 * Turns an expanded layout tree into elements, timelines and a list of pictures. The tree is
 * walked once, depth first: an element's attributes are read, it gets its number, its children
 * follow, and on the way back it may be made to fill its parent for their sake. Timelines are set
 * aside during the walk, because a track may name an element that is written later, and are
 * resolved once the numbering is complete. Tracks refer to elements by that number, so whatever
 * plays them has to count in the same order.
 */
#include "engine/layout/Blueprint.h"

#include <algorithm>

#include "engine/layout/elements/BoxAttributes.h"
#include "engine/layout/elements/ElementReader.h"
#include "engine/notation/Values.h"

namespace tarn::layout {
namespace {

using namespace notation;
using Property = TimelineData::Property;

/// A row, column or grid whose child wants a share of its room must take that room from its own parent first.
void fillForChildren(Element& element) {
    BoxStyle& box = element.box;
    const auto wantsRoom = [&](Axis axis, bool isMainAxis) {
        return std::any_of(element.children.begin(), element.children.end(), [&](const Element& child) {
            // A child placed by `at` or `pos` takes no turn in the line, so it makes no claim.
            // `grow` acts along the main axis alone and says nothing about the other one.
            return child.box.inLine() && (child.box.size[axis].followsParent() || (isMainAxis && child.box.grow > 0));
        });
    };
    // Free boxes are left as they are: their size comes from what their children reach.
    if (box.flow == Flow::Free) return;
    // Outside grids `cell` stays auto unless it was set, so for rows and columns this comes down
    // to what the children want.
    const bool cellsFollow =
        box.cell[kX].followsParent() || (box.cell[kX].isAuto() && wantsRoom(kX, box.flow == Flow::Row));
    // Only an auto side is changed; a size that was written stays. As children are finished before
    // their parent, the wish climbs from a deep child through all the auto rows and columns around
    // it.
    if (box.size[kX].isAuto() && cellsFollow) box.size[kX] = Length::fill();
    if (box.size[kY].isAuto() && box.flow == Flow::Column && wantsRoom(kY, true)) box.size[kY] = Length::fill();
}

// `shares` stays empty when no key uses a share, which is the usual case of plain points.
struct OffsetKeys {
    Keyframes points;
    Keyframes shares;
};

/// Each key a pair as the `offset` attribute takes it, of points or of shares of the visible size. The points and the
/// shares go into keys of their own, which the layout adds up for the size that it is shown at.
OffsetKeys toOffsetKeys(std::string_view text) {
    bool shared = false;
    const auto part = [&](bool shares) {
        return [&shared, shares](std::string_view value) {
            const PerAxis<Length> offset = toOffset(value);
            const auto of = [&](Axis axis) {
                const Length& length = offset[axis];
                // Set while the points are parsed and read only afterwards, so the pass for the
                // points has to come first.
                if (length.basis != Length::Basis::None) shared = true;
                return shares ? length.share : length.points;
            };
            return Vec2{of(kX), of(kY)};
        };
    };
    // Both passes read the same text, so the keys of one match those of the other. A key of half
    // the visible width plus 10 points leaves 10 here and 0.5 in the shares.
    OffsetKeys keys{.points = Keyframes::ofPairsWith(text, part(false))};
    if (shared) keys.shares = Keyframes::ofPairsWith(text, part(true));
    return keys;
}

// Serves one run: the entries, timelines and pictures pile up in its members. It holds pointers
// and views into the markup, which must stay unchanged until the run is over.
class Compiler {
public:
    explicit Compiler(const Library& library) : m_library(library) {}

    Blueprint run(const Markup& root) {
        Blueprint blueprint{.root = compile(root, {BoxStyle{}}, std::nullopt)};
        blueprint.pictures = std::move(m_pictures);
        // Has to come before the merging below, which joins timelines of one name and could no
        // longer tell them apart.
        dropReplacedTimelines();
        for (const WrittenTimeline& written : m_timelines) addTimeline(blueprint.timelines, written);
        return blueprint;
    }

private:
    /// An element's place in the order written; its descendants follow it, up to `end`.
    struct Entry {
        std::string_view name;
        std::optional<size_t> parent;
        // One past the last descendant. With the root at 0, its child at 1 and a grandchild at 2,
        // the child's end is 3. It is 0 until the children are compiled.
        size_t end = 0;
    };
    struct WrittenTimeline {
        const Markup* markup;
        // The element that the timeline is written in, as an index into the entries; the search
        // for targets starts there.
        size_t owner;
        bool replaces;
    };

    Element compile(const Markup& markup, Surroundings surroundings, std::optional<size_t> parent) {
        if (parent && markup.kind == "Layout") failAt(markup.where, "<Layout> is only the root");
        ElementReader reader(markup, m_library, surroundings);
        readElement(reader);
        notePictures(markup);
        Element element = std::move(reader.result);
        startAtScrollOrigin(element.box, surroundings.parent);

        // Kept as an index, since compiling the children adds entries and may move the whole
        // vector.
        const size_t index = m_entries.size();
        const Attribute* name = markup.find("name");
        m_entries.push_back({name ? std::string_view(name->value) : "", parent});
        for (const Markup& child : markup.children) {
            if (child.kind == "Timeline") {
                const bool replaces = AttributeReader(child, m_library).get("replace", toFlag).value_or(false);
                m_timelines.push_back({&child, index, replaces});
            } else {
                // The child sees this box as it was read, before fillForChildren may change its
                // size.
                element.children.push_back(compile(child, {element.box, markup.kind == "ListView"}, index));
            }
        }
        m_entries[index].end = m_entries.size();
        // Needs the finished children, whose own sizes may have just become fills.
        fillForChildren(element);
        return element;
    }

    void notePictures(const Markup& markup) {
        for (const Attribute& attribute : markup.attributes) {
            const bool picture = attribute.name == "image" || attribute.name == "pressed";
            // Only a value with a slash in it counts as a file. The linear search keeps the first
            // mention and the order.
            if (picture && attribute.value.find('/') != std::string::npos &&
                std::ranges::find(m_pictures, attribute.value) == m_pictures.end())
                m_pictures.push_back(attribute.value);
        }
    }

    /// What is not placed in a scroll view starts where the scrolling does, not in the middle.
    static void startAtScrollOrigin(BoxStyle& box, const BoxStyle& parent) {
        if (parent.flow != Flow::Free || !box.inLine() || parent.scrolls == PerAxis<bool>{}) return;
        // The y axis points up, so 1 is the top. In a view that scrolls vertically this gives
        // {0.5, 1}: centred across, starting at the top.
        box.at = {parent.scrolls[kX] ? 0 : 0.5f, parent.scrolls[kY] ? 1 : 0.5f};
    }

    void dropReplacedTimelines() {
        // A copy, because erase_if moves the elements of the vector while the test still has to
        // look at all of them.
        const std::vector<WrittenTimeline> all = m_timelines;
        std::erase_if(m_timelines, [&](const WrittenTimeline& timeline) {
            // The order does not matter: one replacing timeline removes the plain ones of its name
            // before and after it. Several replacing ones all stay and are merged.
            return !timeline.replaces && std::any_of(all.begin(), all.end(), [&](const WrittenTimeline& other) {
                return other.replaces && other.markup->require("name") == timeline.markup->require("name");
            });
        });
    }

    void addTimeline(std::vector<TimelineData>& timelines, const WrittenTimeline& written) const {
        const std::string& name = written.markup->require("name");
        auto timeline = std::find_if(timelines.begin(), timelines.end(),
                                     [&](const TimelineData& other) { return other.name == name; });
        // The iterator stays good for the rest of the method, as nothing else is inserted into the
        // list.
        if (timeline == timelines.end()) timeline = timelines.insert(timeline, {name});

        AttributeReader attributes(*written.markup, m_library);
        attributes.take({"name", "replace"});
        attributes.read("autoplay", timeline->autoplays, toFlag);
        // The longest wins among all the parts of one name, and tracks may lengthen it further: a
        // duration of 1 with keys up to 1.5 ends as 1.5.
        timeline->cues.duration = std::max(timeline->cues.duration, attributes.get("duration", toNumber).value_or(0));
        attributes.finish();

        for (const Markup& child : written.markup->children) {
            AttributeReader reader(child, m_library);
            if (child.kind == "Track") {
                addTracks(*timeline, reader, written.owner);
            } else if (child.kind == "Event") {
                reader.take({"name"});
                timeline->cues.add(std::max(0.f, reader.get("time", toNumber).value_or(0)), child.require("name"));
            } else {
                failAt(child.where, "a <Timeline> holds <Track> and <Event>, not <{}>", child.kind);
            }
            reader.finish();
        }
    }

    void addTracks(TimelineData& timeline, AttributeReader& reader, size_t owner) const {
        const auto toTargets = [&](std::string_view names) { return findTargets(names, owner); };
        // Without a target the track moves the element that its timeline is written in.
        const std::vector<size_t> targets = reader.get("target", toTargets).value_or(std::vector{owner});
        const auto add = [&](std::string_view attribute, Property property, auto&& parse) {
            const std::optional<Keyframes> keys = reader.get(attribute, parse);
            if (!keys || keys->empty()) return;
            timeline.cues.duration = std::max(timeline.cues.duration, keys->duration());
            // One track for each pair of attribute and target: scale and opacity on two targets
            // make four.
            for (const size_t target : targets) timeline.tracks.push_back({target, property, *keys});
        };
        // Apart from the others because it yields two sets of keys, which must end up in the same
        // track.
        if (const auto offsets = reader.get("offset", toOffsetKeys); offsets && !offsets->points.empty()) {
            timeline.cues.duration = std::max(timeline.cues.duration, offsets->points.duration());
            for (const size_t target : targets)
                timeline.tracks.push_back({target, Property::Offset, offsets->points, offsets->shares});
        }
        add("scale", Property::Scale, Keyframes::ofPairs);
        add("rotation", Property::Rotation, Keyframes::ofNumbers);
        add("opacity", Property::Opacity, Keyframes::ofNumbers);
        add("visible", Property::Visible, Keyframes::ofFlags);
        add("color", Property::Color,
            [&](std::string_view keys) { return Keyframes::ofColors(keys, reader.toColor()); });
    }

    /// A name means the elements of that name that are nearest to `owner`: in it, or else in its parent, and so on.
    std::vector<size_t> findTargets(std::string_view names, size_t owner) const {
        std::vector<size_t> targets;
        for (const std::string_view name : toWords(names)) {
            const size_t before = targets.size();
            // Climbs one parent at a time until this name has matched something. The root has no
            // parent, so the scope is empty after it and the search fails.
            for (std::optional<size_t> scope = owner; targets.size() == before; scope = m_entries[*scope].parent) {
                if (!scope) fail("no element is named '{}'", name);
                // The scope itself is included, and its descendants are the entries right behind
                // it, so a plain range covers the subtree. All matches in that range are taken,
                // not just the first.
                for (size_t i = *scope; i < m_entries[*scope].end; ++i) {
                    if (m_entries[i].name == name) targets.push_back(i);
                }
            }
        }
        return targets;
    }

    const Library& m_library;
    std::vector<Entry> m_entries;
    std::vector<WrittenTimeline> m_timelines;
    std::vector<std::string> m_pictures;
};

}  // namespace

// A new compiler for each call, so that numbering starts at 0 and nothing is carried over from
// another layout.
Blueprint Blueprint::compile(const Markup& root, const Library& library) {
    return Compiler(library).run(root);
}

}  // namespace tarn::layout
