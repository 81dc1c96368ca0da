#include "tools/drive/Eyesores.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <ranges>
#include <set>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/ranges.h>

#include "data/tables/ItemTables.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DigitLabel.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Progress.h"
#include "engine/widgets/RichLabel.h"
#include "screens/DlgManager.h"
#include "screens/effects/GameEffect.h"
#include "screens/routes/home.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Inspection.h"
#include "widgets/icons/ItemIcon.h"

namespace tarn {
namespace {

// What one layer of ink adds in the renders that count ink: three layers still fit in a byte.
constexpr int kInk = 80;
// The ratio of relative luminances that accessibility guidelines ask of large text.
constexpr double kLeastContrast = 3;
// A text is faint when this share of its glyphs' solid pixels falls short of that contrast.
constexpr double kFaintShare = 0.4;
// A text is covered when this share of its ink, or a door's plate of its picture, is hidden by what lies over it. A
// pixel counts as hidden when less than a share of it shows: a mask that dims a sold-out card hides nothing.
constexpr double kHiddenShare = 0.12;
constexpr double kLeftShowing = 0.3;
// A text shown at under this share of its opacity, by its own or what holds it, is fading in or out: a float's word
// or a banner as it leaves is not read then, so it is not judged faint.
constexpr double kFadingOpacity = 0.6;
// Below these counts of pixels, at one pixel a point, a measure says nothing.
constexpr double kLeastSolidPixels = 30;
constexpr double kLeastOverlapPixels = 14;
// Points that a widget may stick out of its frame, or a cell out of its list, before it shows.
constexpr float kOutsideTolerance = 4;
constexpr float kCutTolerance = 3;
// A count on an icon's corner stands a little past its picture, on its frame.
constexpr float kOverrunTolerance = 8;
// How far from a corner, or from the middle of the top edge, a widget astride that edge may stand.
constexpr float kCornerReach = 40;
// A lower dialog's line still shows while this share of its ink shows through what lies above, the upper's veil
// included.
constexpr double kShowsThrough = 0.25;
// A passing notice drawn at under this share of its opacity has all but gone.
constexpr float kFadingNotice = 0.15f;
// The home frame, which stands over the screens that open beneath it: the top bar, the home bar and the floating chat
// button.
constexpr std::array<std::string_view, 3> kHomeFrame{"UIMainHomeTitle", "UIMainHome", "UIMainHomeChat"};
// The least size, in points, of a text that a player reads on the common phone.
constexpr float kLeastTextPoints = 11.5f;
// Points, each way, past which a round button's caption no longer stands beside it.
constexpr float kCaptionReach = 24;
// What the home frame may hide of a dialog's frame before it shows, in square points: a sliver of a shadow is none.
constexpr double kFrameCornerPoints = 120;
// What the chat button where it starts may hide of a button or a picture that takes a tap, in square points, however
// large the target: past this the player's thumb finds the chat button where it meant the target.
constexpr double kUnderTheChatPoints = 300;
// What lies over a text and is this many times its size is a mask or a mark over the whole item, such as the tick
// over a chosen hero or a list that drops down over a form, and shows a state on purpose; a badge is smaller.
constexpr int kOverlayToText = 8;
// A picture or panel of a screen in use that covers this share of the window is a backdrop.
constexpr double kBackdropShare = 0.95;

/// Pixels of the frame, from its top-left corner; the end is excluded.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    int area() const { return empty() ? 0 : (right - left) * (bottom - top); }
    Box intersection(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    Box united(const Box& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
};

/// Few boxes that hold all of `boxes`: those that share rows, or nearly, are one band as wide as they are together.
/// What a render fills beyond them costs the rasteriser for nothing, and so does each band, which draws the whole
/// frame's batches again.
std::vector<Box> bandsOver(std::vector<Box> boxes) {
    constexpr int kGap = 24;  // pixels between two bands that are cheaper drawn as one
    std::erase_if(boxes, [](const Box& box) { return box.empty(); });
    std::ranges::sort(boxes, {}, &Box::top);
    std::vector<Box> bands;
    for (const Box& box : boxes) {
        if (!bands.empty() && box.top <= bands.back().bottom + kGap) {
            bands.back() = bands.back().united(box);
        } else {
            bands.push_back(box);
        }
    }
    return bands;
}

struct Rgb {
    double r, g, b;

    double luminance() const {
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    }
};

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

/// A widget as the lines name it: its path, and for one without a name, what it is.
std::string widgetName(const Node& node) {
    if (!node.name().empty()) return node.path();
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string type = status == 0 ? demangled : typeid(node).name();
    std::free(demangled);
    if (const auto colons = type.rfind("::"); colons != std::string::npos) type.erase(0, colons + 2);
    const std::string outer = node.path();
    return outer.empty() ? "(" + type + ")" : outer + "/(" + type + ")";
}

const Node* parentOf(const Node& node) {
    const Handle<Node> parent = node.parent();
    return parent ? &*parent : nullptr;
}

/// A frame drawn as quads that know their nodes, and the renders of it that the rules compare.
class Frame {
public:
    /// `Mark` adds a layer of ink in every channel; `MarkRed`, `MarkGreen` and `MarkBlue` in that channel alone, so
    /// that one render counts the ink of three texts apart.
    enum class Paint { Keep, Hide, Erase, Mark, MarkRed, MarkGreen, MarkBlue };

    explicit Frame(Driver& driver)
        : m_driver(driver), m_list(driver.traceFrame()), m_viewport(Director::current().viewport()) {
        const Size size = m_viewport.frameSize();
        m_frame = {0, 0, static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height))};
        const auto quads = m_list.quads();
        m_original.assign(quads.begin(), quads.end());
        m_boxes.resize(quads.size());
        m_rawBoxes.resize(quads.size());
        m_writesMask.resize(quads.size());
        for (const DrawList::Batch& batch : m_list.batches()) {
            const Box clip = toBox(batch.clip);
            for (size_t i = batch.firstQuad; i < batch.firstQuad + batch.quadCount; ++i) {
                m_rawBoxes[i] = boxOf(quads[i]);
                m_boxes[i] = m_rawBoxes[i].intersection(clip).intersection(m_frame);
                m_writesMask[i] = batch.stencil.writing;
            }
        }
        m_owner.assign(quads.size(), nullptr);
        for (const DrawList::Origin& origin : m_list.origins()) {
            Box own, raw;
            for (size_t i = origin.first; i < origin.end; ++i) {
                m_owner[i] = &origin;
                own = own.united(m_boxes[i]);
                raw = raw.united(m_rawBoxes[i]);
            }
            m_ownBox[origin.node] = m_ownBox[origin.node].united(own);
            for (const Node* node = origin.node; node; node = parentOf(*node)) {
                m_treeBox[node] = m_treeBox[node].united(own);
                m_rawTreeBox[node] = m_rawTreeBox[node].united(raw);
                m_firstQuad.try_emplace(node, origin.first);
            }
        }
    }

    const DrawList& list() const { return m_list; }
    size_t quadCount() const { return m_original.size(); }
    /// Where a quad shows, inside its clip and the frame; `rawBox` ignores the clip.
    const Box& box(size_t quad) const { return m_boxes[quad]; }
    const DrawList::Origin* owner(size_t quad) const { return m_owner[quad]; }
    bool isInk(size_t quad) const {
        const DrawList::Origin* owner = m_owner[quad];
        return owner && quad >= owner->inkFirst && quad < owner->inkEnd;
    }
    /// A text's outline, shadow and glow, or its fill.
    bool isTextCoat(size_t quad) const {
        const DrawList::Origin* owner = m_owner[quad];
        return owner && quad >= owner->first && quad < owner->inkEnd;
    }
    const DrawList::Shading& shading(size_t quad) const { return m_original[quad][0].shading; }
    float pixelScale() const { return m_viewport.pixelScale(); }
    const Box& frame() const { return m_frame; }
    /// Where the node itself draws, and where it draws with all that it holds.
    Box ownBox(const Node& node) const { return find(m_ownBox, node); }
    Box treeBox(const Node& node) const { return find(m_treeBox, node); }
    Box rawTreeBox(const Node& node) const { return find(m_rawTreeBox, node); }
    /// The first quad that the node or anything in it drew.
    std::optional<size_t> firstQuad(const Node& node) const {
        const auto found = m_firstQuad.find(&node);
        return found == m_firstQuad.end() ? std::nullopt : std::optional(found->second);
    }

    Box toBox(const Rect& world) const {
        const Rect pixels = m_viewport.toPixels(world);
        const float height = static_cast<float>(m_frame.bottom);
        return {static_cast<int>(std::floor(pixels.x)), static_cast<int>(std::floor(height - pixels.top())),
                static_cast<int>(std::ceil(pixels.right())), static_cast<int>(std::ceil(height - pixels.y))};
    }

    /// The frame drawn with each quad painted as `paint` says; what it keeps looks as it did. Only the pixels inside
    /// `areas` are drawn, as the whole frame would show them there; the rest of the picture is black, so a rule reads
    /// only inside the areas that it names. Most of a check's time goes to the rasteriser, in proportion to what it
    /// fills.
    Bitmap render(const std::function<Paint(size_t)>& paint, const std::vector<Box>& areas) {
        const auto quads = m_list.editableQuads();
        // Until a quad is kept or marked, the frame stays as black as it was cleared, and erasing it costs the
        // rasteriser for nothing: the backdrops of a render that counts marks are not drawn at all.
        bool black = true;
        for (size_t i = 0; i < quads.size(); ++i) {
            Paint how = m_writesMask[i] ? Paint::Keep : paint(i);
            if (how == Paint::Erase && black) how = Paint::Hide;
            if (how >= Paint::Mark || (how == Paint::Keep && !m_writesMask[i])) black = false;
            if (how == Paint::Keep) continue;
            DrawList::Quad& quad = quads[i];
            if (how == Paint::Hide) {  // a quad of no area costs the rasteriser nothing
                for (DrawList::Vertex& vertex : quad) vertex.position = quad[0].position;
                continue;
            }
            const auto ink = [how](Paint channel) {
                return static_cast<uint8_t>(how == Paint::Mark || how == channel ? kInk : 0);
            };
            const Color color = how == Paint::Erase
                                    ? Color{0, 0, 0, quad[0].shading.color.a}
                                    : Color{ink(Paint::MarkRed), ink(Paint::MarkGreen), ink(Paint::MarkBlue), 0};
            for (DrawList::Vertex& vertex : quad) {
                vertex.shading.color = color;
                // A greyed quad's ink would spread over the three channels.
                if (how != Paint::Erase) vertex.shading.grey = 0;
            }
        }
        std::vector<Renderer::PixelBox> pixels;
        for (const Box& area : areas) {
            const Box inside = area.intersection(m_frame);
            if (!inside.empty())
                pixels.push_back(
                    {inside.left, m_frame.bottom - inside.bottom, inside.right, m_frame.bottom - inside.top});
        }
        Bitmap picture = m_driver.renderFrame(pixels);
        std::ranges::copy(m_original, quads.begin());
        return picture;
    }

private:
    static Box find(const std::unordered_map<const Node*, Box>& boxes, const Node& node) {
        const auto found = boxes.find(&node);
        return found == boxes.end() ? Box{} : found->second;
    }

    Box boxOf(const DrawList::Quad& quad) const {
        Rect world = Rect::between(quad[0].position, quad[0].position);
        for (const DrawList::Vertex& vertex : quad)
            world = world.united(Rect::between(vertex.position, vertex.position));
        return toBox(world);
    }

    Driver& m_driver;
    DrawList& m_list;
    const Viewport& m_viewport;
    Box m_frame;
    std::vector<DrawList::Quad> m_original;
    std::vector<Box> m_boxes;
    std::vector<Box> m_rawBoxes;
    std::vector<bool> m_writesMask;
    std::vector<const DrawList::Origin*> m_owner;
    std::unordered_map<const Node*, Box> m_ownBox;
    std::unordered_map<const Node*, Box> m_treeBox;
    std::unordered_map<const Node*, Box> m_rawTreeBox;
    std::unordered_map<const Node*, size_t> m_firstQuad;
};

/// A layer of pixels the size of the frame.
template <class T>
class Layer {
public:
    Layer(const Box& frame, T value)
        : m_width(frame.right), m_values(static_cast<size_t>(frame.right) * static_cast<size_t>(frame.bottom), value) {}
    T& at(int x, int y) {
        return m_values[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    }

private:
    int m_width;
    std::vector<T> m_values;
};

/// The share of its opacity that a node shows with, what holds it multiplied in.
double shownOpacity(const Node& node) {
    double shown = node.opacity() / 255.0;
    for (Handle<Node> up = node.parent(); up; up = up->parent()) shown *= up->opacity() / 255.0;
    return shown;
}

/// The layers of ink at a pixel of a render that counts them, in one channel.
double inkAt(const Bitmap& marks, int x, int y, int channel = 0) {
    return marks.pixels[(static_cast<size_t>(y) * static_cast<size_t>(marks.width) + static_cast<size_t>(x)) * 4 +
                        static_cast<size_t>(channel)] /
           static_cast<double>(kInk);
}

/// The same for a picture's quads, whose marks take the colours of their texels: the brightest channel.
double pictureAt(const Bitmap& marks, int x, int y) {
    return std::max({inkAt(marks, x, y, 0), inkAt(marks, x, y, 1), inkAt(marks, x, y, 2)});
}

Rgb colorAt(const Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel =
        &bitmap.pixels[(static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x)) * 4];
    return {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0};
}

/// A text as drawn: the quads of its glyphs, and what the renders show of it.
struct Text {
    const DrawList::Origin* origin;
    Box bounds;
    // Where its ink alone is counted: the render, and the channel in it, that no other text whose glyphs lie in the
    // same place shares.
    size_t pass = 0;
    int channel = 0;
    double ink = 0;         // as it would show with nothing over it
    double hiddenInk = 0;   // where what lies over it leaves little of it
    double solid = 0;       // pixels that its fill covers alone and wholly
    double faintSolid = 0;  // those that stand out too little
};

class Judge {
public:
    explicit Judge(Driver& driver) : m_frame(driver) {
        const std::vector<const UIBase*> live = screensInUse();
        m_inUse.insert(live.begin(), live.end());
        findHorizon();
        for (const DrawList::Origin& origin : m_frame.list().origins()) {
            if (origin.inkEnd <= origin.inkFirst || !isInUse(*origin.node) || origin.first < m_horizon) continue;
            Text text{.origin = &origin};
            for (size_t i = origin.inkFirst; i < origin.inkEnd; ++i) text.bounds = text.bounds.united(m_frame.box(i));
            if (!text.bounds.empty()) m_texts.push_back(text);
        }
    }

    std::vector<Eyesore> judge() {
        if (!m_texts.empty()) judgeTexts();
        judgePlates();
        judgeButtonsAndBadges();
        judgeFrames();
        judgeLists();
        judgeStacks();
        judgeDoors();
        judgeUnderTheFrame();
        judgeBackdrops();
        judgeTabs();
        judgeRoundButtons();
        judgeTextSizes();
        judgeDots();
        judgeRowValues();
        judgePictures();
        judgeMarkup();
        judgeOverlaidViews();
        judgeDialogsOverTheTopBar();
        judgeListsAtRest();
        judgeEffectWords();
        judgeNotices();
        return std::move(m_found);
    }

private:
    using Paint = Frame::Paint;

    /// A screen's own panel that takes every touch, such as a page of odds that opens over the wheel, is a screen of
    /// its own to the player: what is drawn before it waits for it, as the screens below one that takes every touch.
    /// So is what a page's backdrop covers, the whole window over.
    void findHorizon() {
        const Rect window = Director::current().scene().worldBounds();
        const int whole = m_frame.frame().area();
        for (const UIBase* screen : m_inUse) {
            const auto walk = [&](const auto& self, const Node& node) -> void {
                if (!node.isVisible()) return;
                const auto* widget = dynamic_cast<const Widget*>(&node);
                const Rect box = node.worldBounds();
                const bool takesAll = widget && &node != screen && widget->isTouchEnabled() &&
                                      widget->swallowsTouches() && box.contains({window.x, window.y}) &&
                                      box.contains({window.right(), window.top()});
                const bool backdrop = (dynamic_cast<const Image*>(&node) || dynamic_cast<const Panel*>(&node)) &&
                                      m_frame.ownBox(node).area() >= kBackdropShare * whole;
                if (takesAll || backdrop) {
                    if (const auto first = m_frame.firstQuad(node)) m_horizon = std::max(m_horizon, *first);
                }
                for (const Node* child : node.children()) self(self, *child);
            };
            walk(walk, *screen);
        }
    }

    /// Whether a node is drawn before what takes every touch in its screen.
    bool waits(const Node& node) const {
        const auto first = m_frame.firstQuad(node);
        return first && *first < m_horizon;
    }

    /// Whether a node is in a screen that the player can use now, or in none.
    bool isInUse(const Node& node) const {
        const UIBase* screen = screenOf(node);
        return !screen || m_inUse.contains(screen);
    }
    double pixels(double points) const { return points * m_frame.pixelScale() * m_frame.pixelScale(); }
    void note(std::string rule, const Node& widget, std::string detail) {
        m_found.push_back({std::move(rule), widgetName(widget), std::move(detail)});
    }

    /// The colour that a fill quad shows over what lies behind it.
    Rgb fillOver(size_t quad, const Rgb& behind) const {
        const DrawList::Shading& shading = m_frame.shading(quad);
        const double alpha = shading.color.a / 255.0;
        if (alpha <= 0) return behind;
        Rgb fill{shading.color.r / 255.0 / alpha, shading.color.g / 255.0 / alpha, shading.color.b / 255.0 / alpha};
        if (shading.grey) fill.r = fill.g = fill.b = 0.299 * fill.r + 0.587 * fill.g + 0.114 * fill.b;
        return {fill.r * alpha + behind.r * (1 - alpha), fill.g * alpha + behind.g * (1 - alpha),
                fill.b * alpha + behind.b * (1 - alpha)};
    }

    void judgeTexts() {
        // Behind the fill lie the text's own outline, shadow and glow; bare, only what the text is drawn on.
        // Each render is read at the texts' glyphs alone.
        std::vector<Box> glyphs;
        for (const Text& text : m_texts) glyphs.push_back(text.bounds);
        const std::vector<Box> areas = bandsOver(std::move(glyphs));
        const Bitmap behind =
            m_frame.render([&](size_t i) { return m_frame.isInk(i) ? Paint::Hide : Paint::Keep; }, areas);
        // With no outline, shadow or glow in the frame, the bare ground is what lies behind.
        const bool coated = std::ranges::any_of(m_frame.list().origins(), [](const DrawList::Origin& text) {
            return text.inkEnd > text.inkFirst && text.inkFirst > text.first;
        });
        std::optional<Bitmap> ground;
        if (coated)
            ground = m_frame.render([&](size_t i) { return m_frame.isTextCoat(i) ? Paint::Hide : Paint::Keep; }, areas);
        const Bitmap& bare = ground ? *ground : behind;
        // The ink of the texts judged; that of the others, which lie under what takes every touch, counts for none.
        std::vector<int> textOf(m_frame.quadCount(), -1);
        for (size_t t = 0; t < m_texts.size(); ++t) {
            for (size_t i = m_texts[t].origin->inkFirst; i < m_texts[t].origin->inkEnd; ++i)
                textOf[i] = static_cast<int>(t);
        }
        const Bitmap inkShown = m_frame.render(
            [&](size_t i) { return textOf[i] >= 0     ? Paint::Mark
                                   : m_frame.isInk(i) ? Paint::Hide
                                                      : Paint::Erase; },
            areas);
        // Each text's own ink, as it would show with nothing over it. A text drawn on a panel that hides another text
        // beneath lies where that one's ink is too: counted together, that ink would be taken for its own, hidden.
        const size_t passes = spreadOverChannels();
        std::vector<Bitmap> inkAlone;
        for (size_t pass = 0; pass < passes; ++pass) {
            std::vector<Box> own;
            for (const Text& text : m_texts) {
                if (text.pass == pass) own.push_back(text.bounds);
            }
            constexpr std::array kChannels{Paint::MarkRed, Paint::MarkGreen, Paint::MarkBlue};
            inkAlone.push_back(m_frame.render(
                [&](size_t i) {
                    if (textOf[i] < 0) return Paint::Hide;
                    const Text& text = m_texts[static_cast<size_t>(textOf[i])];
                    return text.pass == pass ? kChannels[static_cast<size_t>(text.channel)] : Paint::Hide;
                },
                bandsOver(std::move(own))));
        }
        // All the texts' ink at a pixel.
        const auto allInk = [&](int x, int y) {
            double sum = 0;
            for (const Bitmap& pass : inkAlone)
                sum += inkAt(pass, x, y, 0) + inkAt(pass, x, y, 1) + inkAt(pass, x, y, 2);
            return sum;
        };

        // Which texts' glyph boxes hold each pixel, and the last fill quad drawn there.
        const Box& frame = m_frame.frame();
        Layer<int> first(frame, -1), second(frame, -1), fill(frame, -1);
        for (size_t t = 0; t < m_texts.size(); ++t) {
            const DrawList::Origin& origin = *m_texts[t].origin;
            for (size_t i = origin.inkFirst; i < origin.inkEnd; ++i) {
                const Box& glyph = m_frame.box(i);
                for (int y = glyph.top; y < glyph.bottom; ++y) {
                    for (int x = glyph.left; x < glyph.right; ++x) {
                        fill.at(x, y) = static_cast<int>(i);
                        int& lowest = first.at(x, y);
                        if (lowest == -1) {
                            lowest = static_cast<int>(t);
                        } else if (lowest != static_cast<int>(t) && second.at(x, y) == -1) {
                            second.at(x, y) = static_cast<int>(t);
                        }
                    }
                }
            }
        }

        Layer<int> seen(frame, -1);
        for (size_t t = 0; t < m_texts.size(); ++t) {
            Text& text = m_texts[t];
            for (size_t i = text.origin->inkFirst; i < text.origin->inkEnd; ++i) {
                const Box& glyph = m_frame.box(i);
                for (int y = glyph.top; y < glyph.bottom; ++y) {
                    for (int x = glyph.left; x < glyph.right; ++x) {
                        if (std::exchange(seen.at(x, y), static_cast<int>(t)) == static_cast<int>(t)) continue;
                        const double alone = inkAt(inkAlone[text.pass], x, y, text.channel);
                        const double shown = inkAt(inkShown, x, y);
                        text.ink += std::min(alone, 1.0);
                        if (shown < kLeftShowing * std::min(alone, 1.0)) text.hiddenInk += std::min(alone, 1.0);
                        if (shown < 0.8 || alone > 1.25 || allInk(x, y) > 1.25) continue;
                        text.solid += 1;
                        const Rgb under = colorAt(behind, x, y);
                        const double front = fillOver(static_cast<size_t>(fill.at(x, y)), under).luminance();
                        const double back = under.luminance(), ground = colorAt(bare, x, y).luminance();
                        const double best =
                            std::max({contrast(front, back), contrast(front, ground), contrast(back, ground)});
                        if (best < kLeastContrast) text.faintSolid += 1;
                    }
                }
            }
            const Node& node = *text.origin->node;
            // An empty field's placeholder is pale on purpose, beside what is typed.
            const auto* field = dynamic_cast<const EditBox*>(&node);
            const bool placeholder = field && field->text().empty();
            const bool fading = shownOpacity(node) < kFadingOpacity;
            if (!placeholder && !fading && text.solid >= pixels(kLeastSolidPixels) &&
                text.faintSolid > kFaintShare * text.solid) {
                note("faint", node,
                     fmt::format("{:.0f}% of its glyphs stand out less than {}:1 from what is behind them",
                                 100 * text.faintSolid / text.solid, kLeastContrast));
            }
            if (text.ink >= pixels(kLeastSolidPixels) && text.hiddenInk >= kHiddenShare * text.ink) {
                if (const Node* cover = coverOf(text)) {
                    note("covered", node,
                         fmt::format("{:.0f}% of its glyphs lie under {}", 100 * text.hiddenInk / text.ink,
                                     widgetName(*cover)));
                }
            }
        }

        std::map<std::pair<int, int>, int> overlapping;
        for (int y = 0; y < frame.bottom; ++y) {
            for (int x = 0; x < frame.right; ++x) {
                if (second.at(x, y) != -1 && inkAt(inkShown, x, y) >= 1.5)
                    ++overlapping[{first.at(x, y), second.at(x, y)}];
            }
        }
        for (const auto& [pair, count] : overlapping) {
            if (count < pixels(kLeastOverlapPixels)) continue;
            const auto [lower, upper] = pair;
            note("overlap", *m_texts[static_cast<size_t>(lower)].origin->node,
                 fmt::format("{} of its pixels lie under {}", count,
                             widgetName(*m_texts[static_cast<size_t>(upper)].origin->node)));
        }
    }

    /// Gives each text a render and a channel to count its ink alone in, apart from every text whose glyphs lie in the
    /// same place; returns how many renders that takes.
    size_t spreadOverChannels() {
        std::vector<std::vector<Box>> taken;  // the texts' boxes in each render's channel, three a render
        for (Text& text : m_texts) {
            size_t slot = 0;
            while (slot < taken.size() && std::ranges::any_of(taken[slot], [&](const Box& other) {
                       return !text.bounds.intersection(other).empty();
                   }))
                ++slot;
            if (slot == taken.size()) taken.emplace_back();
            taken[slot].push_back(text.bounds);
            text.pass = slot / 3;
            text.channel = static_cast<int>(slot % 3);
        }
        return (taken.size() + 2) / 3;
    }

    /// What hides most of the text, drawn after it: none when that is another text, which `overlap` tells of, or a
    /// toast or another notice that passes over whatever lies below it for a moment.
    const Node* coverOf(const Text& text) const {
        const bool textIsToast = isPassing(*text.origin->node);
        const bool textInFrame = isHomeFrame(*text.origin->node);
        // In the order in which they are drawn, so that the same frame always names the same cover.
        std::vector<std::pair<const Node*, int>> area;
        for (size_t i = text.origin->end; i < m_frame.quadCount(); ++i) {
            const DrawList::Origin* owner = m_frame.owner(i);
            if (!owner || owner->node == text.origin->node || owner->node->isAncestorOf(*text.origin->node)) continue;
            if (!textIsToast && isPassing(*owner->node)) continue;
            // The home frame over another screen's text is `beneath`'s to tell.
            if (!textInFrame && isHomeFrame(*owner->node)) continue;
            if (text.bounds.intersection(m_frame.box(i)).empty()) continue;
            auto entry = std::ranges::find(area, owner->node, &std::pair<const Node*, int>::first);
            if (entry == area.end()) entry = area.insert(area.end(), {owner->node, 0});
            for (size_t g = text.origin->inkFirst; g < text.origin->inkEnd; ++g)
                entry->second += m_frame.box(g).intersection(m_frame.box(i)).area();
        }
        const auto most = std::ranges::max_element(area, {}, [](const auto& entry) { return entry.second; });
        if (most == area.end() || most->second == 0) return nullptr;
        if (dynamic_cast<const TextWidget*>(most->first)) return nullptr;
        // What lies on a mask or on a list that drops down, such as its cells, covers no more than it does, and the
        // first drawn wins: the text is hidden on purpose.
        if (m_frame.ownBox(*most->first).area() >= kOverlayToText * text.bounds.area()) return nullptr;
        return most->first;
    }

    /// Whether a node is an effect's or lies in one: its glow and sparks may go over anything.
    static bool inEffect(const Node& node) {
        for (const Node* up = &node; up; up = parentOf(*up)) {
            if (dynamic_cast<const GameEffect*>(up)) return true;
        }
        return false;
    }
    static bool isPassing(const Node& node) {
        const UIBase* screen = screenOf(node);
        return screen && isPassingNotice(*screen);
    }

    /// The plate under a text: the picture or panel drawn last before it under the middle of its glyphs, in its own
    /// screen. A bar's fill is no plate, since it stands for a share; nor is a backdrop, which no text runs past.
    const Node* plateOf(const Text& text) const {
        const int x = (text.bounds.left + text.bounds.right) / 2, y = (text.bounds.top + text.bounds.bottom) / 2;
        const UIBase* screen = screenOf(*text.origin->node);
        const int whole = m_frame.frame().area();
        for (size_t i = text.origin->first; i-- > m_horizon;) {
            const Box& box = m_frame.box(i);
            if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) continue;
            const DrawList::Origin* owner = m_frame.owner(i);
            if (!owner || m_frame.shading(i).color.a == 0) continue;
            const Node& node = *owner->node;
            if (dynamic_cast<const TextWidget*>(&node) || dynamic_cast<const Progress*>(&node) || inEffect(node))
                continue;
            if (!dynamic_cast<const PictureWidget*>(&node) && !dynamic_cast<const Panel*>(&node)) continue;
            if (screenOf(node) != screen) return nullptr;
            if (m_frame.ownBox(node).area() >= kBackdropShare * whole) return nullptr;
            return &node;
        }
        return nullptr;
    }

    void judgePlates() {
        const int slack = static_cast<int>(std::ceil(kOverrunTolerance * m_frame.pixelScale()));
        for (const Text& text : m_texts) {
            const Node& node = *text.origin->node;
            if (isPassing(node) || waits(node) || text.ink < pixels(kLeastSolidPixels)) continue;
            const Node* plate = plateOf(text);
            if (!plate) continue;
            // Along its line only: a caption may sit astride the rim of the round button that it names.
            const Box own = m_frame.ownBox(*plate);
            const std::array beyond{own.left - text.bounds.left, text.bounds.right - own.right};
            const std::array<const char*, 2> names{"left", "right"};
            std::vector<std::string> sides;
            for (size_t side = 0; side < beyond.size(); ++side) {
                if (beyond[side] > slack)
                    sides.push_back(
                        fmt::format("{:.0f} pt past its {}", beyond[side] / m_frame.pixelScale(), names[side]));
            }
            if (!sides.empty())
                note("overrun", node,
                     fmt::format("its glyphs run {} of {}", fmt::join(sides, " and "), widgetName(*plate)));
        }
    }

    /// Pixels of what the quads that `own` picks draw, weighed by their brightest channel, that the quads that `over`
    /// picks hide within `area`, where they leave less than a share of it; and all that `own` draws there.
    std::pair<double, double> hiddenIn(const std::function<bool(size_t)>& own, const std::function<bool(size_t)>& over,
                                       const Box& area) {
        const Bitmap shown = m_frame.render(
            [&](size_t i) { return own(i)    ? Paint::Mark
                                   : over(i) ? Paint::Erase
                                             : Paint::Hide; }, {area});
        const Bitmap alone = m_frame.render([&](size_t i) { return own(i) ? Paint::Mark : Paint::Hide; }, {area});
        double all = 0, hidden = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const double drawn = std::min(pictureAt(alone, x, y), 1.0);
                all += drawn;
                if (pictureAt(shown, x, y) < kLeftShowing * drawn) hidden += drawn;
            }
        }
        return {hidden, all};
    }

    /// The share of it that they hide; 0 for one that draws too little to say.
    double hiddenShare(const std::function<bool(size_t)>& own, const std::function<bool(size_t)>& over,
                       const Box& area) {
        const auto [hidden, all] = hiddenIn(own, over, area);
        return all < pixels(kLeastSolidPixels) ? 0 : hidden / all;
    }

    /// A button's face, or a badge on a larger picture beside it, that what its own screen draws after it hides: a
    /// box laid over a button, a head raised over the marks set on it. What the button or the badge holds, texts,
    /// which `overlap` and `covered` judge, effects and passing notices do not count; neither does a mask or a mark
    /// many times its size, which shows a state on purpose, nor another screen, which the player opened over it.
    void judgeButtonsAndBadges() {
        struct Face {
            const Node* node;
            const Node* beside;  // for a badge, the picture that it stands on; what lies over it there counts
        };
        std::vector<Face> faces;
        for (const UIBase* screen : m_inUse) {
            const auto walk = [&](const auto& self, const Node& node) -> void {
                if (!node.isVisible() || inEffect(node) || isPassing(node)) return;
                if (dynamic_cast<const Button*>(&node) && !waits(node)) faces.push_back({&node, nullptr});
                if (dynamic_cast<const Image*>(&node) && parentOf(node) && !waits(node)) {
                    const Box own = m_frame.ownBox(node);
                    const Node* parent = parentOf(node);
                    for (const Node* sibling : parent->children()) {
                        if (sibling == &node || !sibling->isVisible()) continue;
                        const Box other = m_frame.ownBox(*sibling);
                        const auto first = m_frame.firstQuad(node), next = m_frame.firstQuad(*sibling);
                        // A badge is small beside the picture that it stands mostly on, and drawn before it only by
                        // mistake.
                        if (!first || !next || *next < *first || !dynamic_cast<const PictureWidget*>(sibling)) continue;
                        if (4 * own.area() > other.area() || 2 * own.intersection(other).area() < own.area()) continue;
                        faces.push_back({&node, sibling});
                        break;
                    }
                }
                for (const Node* child : node.children()) self(self, *child);
            };
            walk(walk, *screen);
        }
        for (const Face& face : faces) {
            const UIBase* screen = screenOf(*face.node);
            const Box area = m_frame.ownBox(*face.node);
            if (area.area() < pixels(kLeastSolidPixels)) continue;
            const auto isOwn = [&](size_t i) { return m_frame.owner(i) && m_frame.owner(i)->node == face.node; };
            const std::optional<size_t> first = m_frame.firstQuad(*face.node);
            // What lies over it, by box; most faces have nothing, and need no render.
            std::vector<std::pair<const Node*, int>> over;
            std::vector<bool> covers(m_frame.quadCount());
            for (size_t i = *first; i < m_frame.quadCount(); ++i) {
                const DrawList::Origin* owner = m_frame.owner(i);
                if (!owner || isOwn(i)) continue;
                const Node& node = *owner->node;
                if (face.node->isAncestorOf(node) || dynamic_cast<const TextWidget*>(&node) || inEffect(node) ||
                    screenOf(node) != screen)
                    continue;
                if (face.beside && &node != face.beside && !face.beside->isAncestorOf(node)) continue;
                // What lies wholly on it is its own, such as an icon on a plate; what holds it whole, a mark of its
                // state: only what lies across its edge was laid over it.
                const Box cover = m_frame.ownBox(node);
                if (cover.intersection(area).area() == cover.area() || cover.intersection(area).area() == area.area())
                    continue;
                const int shared = area.intersection(m_frame.box(i)).area();
                if (shared == 0) continue;
                covers[i] = true;
                auto entry = std::ranges::find(over, &node, &std::pair<const Node*, int>::first);
                if (entry == over.end()) entry = over.insert(over.end(), {&node, 0});
                entry->second += shared;
            }
            const auto most = std::ranges::max_element(over, {}, [](const auto& entry) { return entry.second; });
            if (most == over.end() || most->second < kHiddenShare * area.area()) continue;
            const double hidden = hiddenShare(
                isOwn, [&](size_t i) { return static_cast<bool>(covers[i]); }, area);
            if (hidden < kHiddenShare) continue;
            note("covered", *face.node,
                 fmt::format("{:.0f}% of its {} lies under {}", 100 * hidden, face.beside ? "picture" : "face",
                             widgetName(*most->first)));
        }
    }

    /// The dialogs' frames: each a `Panel_frame` of a shown screen.
    template <class Visit>
    static void forEachFrame(const UIBase& screen, const Visit& visit) {
        const auto walk = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible()) return;
            if (node.name() == "Panel_frame") return visit(node);
            for (const Node* child : node.children()) self(self, *child);
        };
        walk(walk, screen);
    }

    void judgeFrames() {
        for (const UIBase* screen : m_inUse) {
            forEachFrame(*screen, [&](const Node& frame) {
                if (waits(frame)) return;
                const Box outline = m_frame.toBox(frame.worldBounds());
                for (const Node* child : frame.children()) judgeInFrame(*child, frame, outline);
            });
        }
    }

    /// Reports the outermost widgets that draw outside the frame. An effect's glow and sparks may spill over it.
    void judgeInFrame(const Node& node, const Node& frame, const Box& outline) {
        if (!node.isVisible() || dynamic_cast<const GameEffect*>(&node)) return;
        const Box tree = m_frame.treeBox(node);
        const int slack = static_cast<int>(std::ceil(kOutsideTolerance * m_frame.pixelScale()));
        const auto beyond = [&](const Box& drawn) {
            return std::array{outline.left - drawn.left, drawn.right - outline.right, outline.top - drawn.top,
                              drawn.bottom - outline.bottom};
        };
        if (tree.empty() || std::ranges::max(beyond(tree)) <= slack) return;
        // A title's ribbon sits astride the top edge in the middle, and the close and help buttons on its corners, by
        // design; so does a "tap to close" line beneath the frame.
        const Box own = m_frame.toBox(node.worldBounds());
        const int middle = (own.left + own.right) / 2, reach = static_cast<int>(kCornerReach * m_frame.pixelScale());
        const bool astride = parentOf(node) == &frame && own.top < outline.top && own.bottom > outline.top &&
                             (std::abs(middle - (outline.left + outline.right) / 2) <= reach ||
                              std::abs(middle - outline.left) <= reach || std::abs(middle - outline.right) <= reach);
        if (astride || holdsCloseHint(node)) return;
        const Box self = m_frame.ownBox(node);
        if (self.empty() || std::ranges::max(beyond(self)) <= slack) {
            for (const Node* child : node.children()) judgeInFrame(*child, frame, outline);
            return;
        }
        const auto sides = beyond(self);
        const std::array<const char*, 4> names{"left", "right", "above", "below"};
        std::vector<std::string> out;
        for (size_t side = 0; side < 4; ++side) {
            if (sides[side] > slack)
                out.push_back(fmt::format("{:.0f} pt {}", sides[side] / m_frame.pixelScale(), names[side]));
        }
        note("outside", node, fmt::format("it draws {} {}", fmt::join(out, ", "), widgetName(frame)));
    }

    void judgeLists() {
        for (const UIBase* screen : m_inUse) {
            const auto walk = [&](const auto& self, Node& node) -> void {
                if (!node.isVisible()) return;
                if (auto* view = dynamic_cast<ScrollView*>(&node); view && !waits(*view)) judgeList(*view);
                for (Node* child : node.children()) self(self, *child);
            };
            walk(walk, const_cast<UIBase&>(*screen));
        }
    }

    void judgeList(ScrollView& view) {
        const Vec2 range = view.scrollRange();
        const bool across = view.direction() != ScrollDirection::Vertical && range.x > 0.5f;
        const bool down = view.direction() != ScrollDirection::Horizontal && range.y > 0.5f;
        const Box edge = m_frame.toBox(view.worldBounds());
        const int slack = static_cast<int>(std::ceil(kCutTolerance * m_frame.pixelScale()));
        const auto cutAt = [&](int low, int high, int edgeLow, int edgeHigh) {
            return (low < edgeLow - slack && high > edgeLow + slack) ||
                   (high > edgeHigh + slack && low < edgeHigh - slack);
        };
        // Both the cell's box and what it draws cross the edge: a cell wider than what it shows, or a glow that
        // spills from it, is no cut.
        const auto cutBy = [&](const Box& a, const Box& b, bool sideways) {
            return sideways
                       ? cutAt(a.left, a.right, edge.left, edge.right) && cutAt(b.left, b.right, edge.left, edge.right)
                       : cutAt(a.top, a.bottom, edge.top, edge.bottom) && cutAt(b.top, b.bottom, edge.top, edge.bottom);
        };
        // What a list holds may be a grid or a row that draws nothing itself, whose cards are the cells that show:
        // they are judged in its place. What a cell holds, such as a glow round a chosen icon or a list of its own,
        // is not.
        const auto judgeCell = [&](const auto& self, const Node& cell, bool held) -> void {
            if (!cell.isVisible()) return;
            const Box drawn = m_frame.rawTreeBox(cell);
            if (drawn.intersection(edge).empty()) return;
            const Box bounds = m_frame.toBox(cell.worldBounds());
            // A row that scrolls sideways by less than a third of a picture that it cuts looks as if it did not
            // scroll at all: five icons with room for four and a half. A strip wider than the view, which holds
            // the pictures, is looked into for them.
            const int wide = bounds.right - bounds.left;
            const bool sliver = across && wide <= edge.right - edge.left &&
                                range.x * m_frame.pixelScale() * 3 < static_cast<float>(wide);
            const bool cutAcross = (!across || sliver) && cutBy(drawn, bounds, true);
            const bool cutDown = !down && cutBy(drawn, bounds, false);
            if (!cutAcross && !cutDown) {
                const bool strip = across && wide > edge.right - edge.left;
                if ((held && !strip) || !m_frame.ownBox(cell).empty() || dynamic_cast<const ScrollView*>(&cell)) return;
                for (const Node* child : cell.children()) self(self, *child, true);
                return;
            }
            note("cut", cell,
                 fmt::format("{} cuts it {}, and does not scroll that way, or only by a sliver", widgetName(view),
                             cutAcross ? "at a side" : "at the top or bottom"));
        };
        for (const Node* cell : view.content().children()) judgeCell(judgeCell, *cell, false);
    }

    /// A line such as "tap anywhere to close".
    static bool isCloseHint(const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        return label && label->text().starts_with("点击") && label->text().find("关闭") != std::string::npos;
    }
    /// The line, or the band that holds it alone.
    static bool holdsCloseHint(const Node& node) {
        return isCloseHint(node) || (node.children().size() == 1 && isCloseHint(*node.children().front()));
    }

    /// The lines of a dialog that say what it is and how it closes: its title on the ribbon over its frame, and a hint
    /// such as "tap anywhere to close".
    static std::vector<const Node*> headingsOf(const UIBase& screen) {
        std::vector<const Node*> headings;
        forEachFrame(screen, [&](const Node& frame) {
            const Rect outline = frame.worldBounds();
            const auto walk = [&](const auto& self, const Node& node) -> void {
                if (!node.isVisible()) return;
                if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) {
                    const Rect box = node.worldBounds();
                    if (box.y < outline.top() && box.top() > outline.top() - 40 &&
                        std::abs(box.center().x - outline.center().x) < 40)
                        headings.push_back(&node);
                }
                for (const Node* child : node.children()) self(self, *child);
            };
            walk(walk, frame);
        });
        const auto walk = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible()) return;
            if (isCloseHint(node)) headings.push_back(&node);
            for (const Node* child : node.children()) self(self, *child);
        };
        walk(walk, screen);
        return headings;
    }

    void judgeStacks() {
        std::vector<std::pair<const UIBase*, std::vector<const Node*>>> dialogs;
        for (const UIBase* screen : g_manager().screens()) {
            if (!screen->isShown()) continue;
            auto headings = headingsOf(*screen);
            if (!headings.empty()) dialogs.emplace_back(screen, std::move(headings));
        }
        if (dialogs.size() < 2) return;
        std::set<const Node*> lines;
        for (const auto& [screen, headings] : dialogs) lines.insert(headings.begin(), headings.end());
        const auto isLineInk = [&](size_t i) { return m_frame.isInk(i) && lines.contains(m_frame.owner(i)->node); };
        // Both renders are read at the lines' glyphs alone.
        std::vector<Box> glyphs;
        for (size_t i = 0; i < m_frame.quadCount(); ++i) {
            if (isLineInk(i)) glyphs.push_back(m_frame.box(i));
        }
        const std::vector<Box> areas = bandsOver(std::move(glyphs));
        const Bitmap alone = m_frame.render([&](size_t i) { return isLineInk(i) ? Paint::Mark : Paint::Hide; }, areas);
        const auto showsThrough = [&](const Node& line) {
            // Only this line's letters count as seen: another dialog's line drawn in the same place hides it.
            const Bitmap shown = m_frame.render(
                [&](size_t i) {
                    return m_frame.isInk(i) && m_frame.owner(i)->node == &line ? Paint::Mark : Paint::Erase;
                },
                areas);
            double all = 0, seen = 0;
            for (size_t i = 0; i < m_frame.quadCount(); ++i) {
                if (!isLineInk(i) || m_frame.owner(i)->node != &line) continue;
                const Box& glyph = m_frame.box(i);
                for (int y = glyph.top; y < glyph.bottom; ++y) {
                    for (int x = glyph.left; x < glyph.right; ++x) {
                        all += std::min(inkAt(alone, x, y), 1.0);
                        seen += std::min(inkAt(shown, x, y), 1.0);
                    }
                }
            }
            return all > 0 && seen >= kShowsThrough * all;
        };
        std::vector<std::pair<const UIBase*, const Node*>> showing;
        for (const auto& [screen, headings] : dialogs) {
            const auto line = std::ranges::find_if(headings, [&](const Node* node) { return showsThrough(*node); });
            if (line != headings.end()) showing.emplace_back(screen, *line);
        }
        for (size_t i = 0; i + 1 < showing.size(); ++i) {
            note("stacked", *showing[i].second,
                 fmt::format("it shows beside {} above it", widgetName(*showing.back().second)));
        }
    }

    /// A building of the city or a tab of the home bar: a button with its plate and label.
    struct Door {
        const Node* button;
        std::vector<const Node*> faces;
    };

    static std::vector<Door> doorsOf(const UIBase& screen) {
        std::vector<Door> doors;
        const auto walk = [&](const auto& self, const Node& node) -> void {
            if (!node.isVisible()) return;
            const std::string& name = node.name();
            Node& button = const_cast<Node&>(node);
            if (name.starts_with("Button_btn_func")) {
                Door& door = doors.emplace_back(Door{&node, {&node}});
                if (const Handle<Node> label = button.find("Text_func_name")) door.faces.push_back(&*label);
                return;
            }
            if (name.starts_with("Button_")) {
                const std::string id = name.substr(std::string_view("Button_").size());
                if (const Handle<Node> plate = button.find("Image_" + id); plate && plate->isVisible()) {
                    Door& door = doors.emplace_back(Door{&node, {&*plate}});
                    if (const Handle<Node> label = button.find("Text_" + id)) door.faces.push_back(&*label);
                    return;
                }
            }
            for (const Node* child : node.children()) self(self, *child);
        };
        walk(walk, screen);
        return doors;
    }

    void judgeDoors() {
        std::vector<Door> doors;
        for (const UIBase* screen : m_inUse) {
            if (screen->className() == "UICity" || screen->className() == "UIMainHome")
                std::ranges::move(doorsOf(*screen), std::back_inserter(doors));
        }
        if (doors.size() < 2) return;
        std::vector<const Door*> doorOf(m_frame.quadCount());
        for (size_t i = 0; i < doorOf.size(); ++i) {
            const DrawList::Origin* owner = m_frame.owner(i);
            if (!owner) continue;
            for (const Door& door : doors) {
                if (owner->node == door.button || door.button->isAncestorOf(*owner->node)) doorOf[i] = &door;
            }
        }
        for (const Door& door : doors) {
            for (const Node* face : door.faces) {
                const auto isFace = [&](size_t i) { return m_frame.owner(i) && m_frame.owner(i)->node == face; };
                const Box area = m_frame.ownBox(*face);
                if (area.empty()) continue;
                // What lies over it, drawn after it by another door; most faces have nothing, and need no render.
                std::map<const Door*, int> over;
                for (size_t i = 0; i < doorOf.size(); ++i) {
                    if (doorOf[i] && doorOf[i] != &door) {
                        if (const int shared = area.intersection(m_frame.box(i)).area()) over[doorOf[i]] += shared;
                    }
                }
                if (over.empty()) continue;
                const Bitmap shown = m_frame.render(
                    [&](size_t i) {
                        if (isFace(i)) return Paint::Mark;
                        return doorOf[i] && doorOf[i] != &door ? Paint::Erase : Paint::Hide;
                    },
                    {area});
                const Bitmap alone =
                    m_frame.render([&](size_t i) { return isFace(i) ? Paint::Mark : Paint::Hide; }, {area});
                double all = 0, seen = 0;
                for (int y = area.top; y < area.bottom; ++y) {
                    for (int x = area.left; x < area.right; ++x) {
                        all += inkAt(alone, x, y);
                        seen += inkAt(shown, x, y);
                    }
                }
                if (all < pixels(kLeastSolidPixels) || seen >= (1 - kHiddenShare) * all) continue;
                const auto cover = std::ranges::max_element(over, {}, [](const auto& entry) { return entry.second; });
                note("crowded", *face,
                     fmt::format("{:.0f}% of it lies under {}", 100 * (1 - seen / all),
                                 widgetName(*cover->first->button)));
            }
        }
    }

    static bool isHomeFrame(const Node& node) {
        const UIBase* screen = screenOf(node);
        return screen && std::ranges::find(kHomeFrame, screen->className()) != kHomeFrame.end();
    }
    static bool isHomeFrame(const UIBase& screen) {
        return std::ranges::find(kHomeFrame, screen.className()) != kHomeFrame.end();
    }

    /// The screens in use that are neither the home frame nor a passing notice: those that a player opened.
    std::vector<const UIBase*> openedScreens() const {
        std::vector<const UIBase*> opened;
        for (const UIBase* screen : m_inUse) {
            if (!isHomeFrame(*screen) && !isPassingNotice(*screen)) opened.push_back(screen);
        }
        return opened;
    }

    template <class Visit>
    static void forEachShown(const Node& node, const Visit& visit) {
        if (!node.isVisible()) return;
        visit(node);
        for (const Node* child : node.children()) forEachShown(*child, visit);
    }

    static std::string textIn(const Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
        if (const auto* rich = dynamic_cast<const RichLabel*>(&node)) return rich->plainText();
        if (const auto* digits = dynamic_cast<const DigitLabel*>(&node)) return digits->text();
        return {};
    }

    /// Whether a text says something in words, rather than a count, a share or a sign.
    static bool hasWords(std::string_view text) {
        return std::ranges::any_of(text, [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte >= 0x80 || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        });
    }

    /// The top bar or the home bar over what a dialog or a page shows beneath them: the dialog's frame with its title
    /// ribbon and its close button, and any button or text of the screen. The floating chat button stands over every
    /// screen wherever the player has put it; where it starts, before any drag, it is judged over the buttons and
    /// texts, since every player sees it there first (a dialog's frame may run under its edge). A box check first,
    /// since most of what is judged has nothing of the frame over it.
    void judgeUnderTheFrame() {
        std::vector<size_t> frameQuads;
        std::vector<bool> ofFrame(m_frame.quadCount());
        std::vector<bool> ofChat(m_frame.quadCount());
        for (size_t i = 0; i < m_frame.quadCount(); ++i) {
            const DrawList::Origin* owner = m_frame.owner(i);
            if (!owner || m_frame.shading(i).color.a == 0 || m_frame.box(i).empty()) continue;
            if (!isHomeFrame(*owner->node) || !isInUse(*owner->node)) continue;
            const UIBase& screen = *screenOf(*owner->node);
            if (screen.className() == kHomeFrame[2]) {
                if (!chatStandsWhereItStarts(screen)) continue;
                ofChat[i] = true;
            }
            frameQuads.push_back(i);
            ofFrame[i] = true;
        }
        if (frameQuads.empty()) return;
        const auto judgeOne = [&](const Node& target, const Box& area, const std::function<bool(size_t)>& own,
                                  bool whole, bool tapped = false, bool chatOnly = false) {
            const std::optional<size_t> first = m_frame.firstQuad(target);
            if (!first || area.empty()) return;
            Box overlap;
            std::map<const Node*, int> over;
            bool chatOver = false;
            for (const size_t i : frameQuads) {
                if (i < *first || (whole && ofChat[i]) || (chatOnly && !ofChat[i])) continue;
                const Box shared = area.intersection(m_frame.box(i));
                if (shared.empty()) continue;
                overlap = overlap.united(shared);
                over[m_frame.owner(i)->node] += shared.area();
                chatOver = chatOver || ofChat[i];
            }
            if (over.empty()) return;
            const auto above = [&](size_t i) {
                return i > *first && ofFrame[i] && !(whole && ofChat[i]) && !(chatOnly && !ofChat[i]);
            };
            const auto [hidden, drawnThere] = hiddenIn(own, above, whole ? overlap : area);
            const Node* cover =
                std::ranges::max_element(over, {}, [](const auto& entry) { return entry.second; })->first;
            if (whole) {
                if (hidden < pixels(kFrameCornerPoints)) return;
                note("beneath", target,
                     fmt::format("{:.0f} square points of it lie under {}", hidden / pixels(1), widgetName(*cover)));
                return;
            }
            if (drawnThere < pixels(kLeastSolidPixels)) return;
            if (hidden >= kHiddenShare * drawnThere) {
                note("beneath", target,
                     fmt::format("{:.0f}% of it lies under {}", 100 * hidden / drawnThere, widgetName(*cover)));
                return;
            }
            // A large target loses a small share of itself to the chat button, and still a thumb's width of it.
            if (!tapped || !chatOver || inAListThatScrolls(target)) return;
            const double underTheChat = hiddenIn(
                                            own, [&](size_t i) { return i > *first && ofChat[i]; }, area)
                                            .first;
            if (underTheChat < pixels(kUnderTheChatPoints)) return;
            note("beneath", target,
                 fmt::format("{:.0f} square points of it lie under the chat button", underTheChat / pixels(1)));
        };
        for (const UIBase* screen : openedScreens()) {
            forEachFrame(*screen, [&](const Node& frame) {
                if (waits(frame)) return;
                judgeOne(
                    frame, m_frame.treeBox(frame),
                    [&](size_t i) {
                        const DrawList::Origin* owner = m_frame.owner(i);
                        return owner && !ofFrame[i] && (owner->node == &frame || frame.isAncestorOf(*owner->node));
                    },
                    true);
            });
            forEachShown(*screen, [&](const Node& node) {
                if (waits(node) || inEffect(node)) return;
                const auto ownQuad = [&](size_t i) { return m_frame.owner(i) && m_frame.owner(i)->node == &node; };
                if (dynamic_cast<const Button*>(&node)) {
                    judgeOne(node, m_frame.ownBox(node), ownQuad, false, true);
                } else if (takesATapWhereItStands(node, *screen)) {
                    judgeOne(node, m_frame.ownBox(node), ownQuad, false, true, true);
                }
            });
        }
        for (const Text& text : m_texts) {
            const Node& node = *text.origin->node;
            if (isHomeFrame(node) || isPassing(node) || !screenOf(node)) continue;
            judgeOne(
                node, text.bounds, [&](size_t i) { return i >= text.origin->inkFirst && i < text.origin->inkEnd; },
                false);
        }
    }

    /// Whether a picture that is no button takes a tap where it stands: it, or what holds it below its screen, takes
    /// touches without taking every touch over the window, and no list nor scroll view that scrolls holds it (a cell
    /// of such a list is the player's to scroll clear). The chat button where it starts is judged over such pictures
    /// too: a card, an avatar or a figure that a player taps.
    static bool takesATapWhereItStands(const Node& node, const UIBase& screen) {
        if (!dynamic_cast<const PictureWidget*>(&node) && !dynamic_cast<const Skeleton*>(&node)) return false;
        const Rect window = Director::current().scene().worldBounds();
        if (inAListThatScrolls(node)) return false;
        bool taps = false;
        for (const Node* up = &node; up && up != &screen; up = parentOf(*up)) {
            const auto* widget = dynamic_cast<const Widget*>(up);
            if (!taps && widget && widget->isTouchEnabled()) {
                const Rect box = up->worldBounds();
                const bool wholeWindow =
                    box.contains({window.x, window.y}) && box.contains({window.right(), window.top()});
                if (!wholeWindow) taps = true;
            }
        }
        return taps;
    }

    /// A list's cells scroll as soon as it holds more than it shows, so however few a sample gives it, they are the
    /// player's to move; a scroll view that is no list moves only what it holds beyond its size.
    static bool inAListThatScrolls(const Node& node) {
        for (const Node* up = parentOf(node); up; up = parentOf(*up)) {
            if (dynamic_cast<const ListView*>(up)) return true;
            if (const auto* view = dynamic_cast<const ScrollView*>(up); view && scrolls(*view)) return true;
        }
        return false;
    }

    /// Whether a list or a scroll view holds more than it shows, so that the player can scroll what it holds.
    static bool scrolls(const ScrollView& view) {
        const Vec2 range = const_cast<ScrollView&>(view).scrollRange();
        return std::max(range.x, range.y) > 1;
    }

    /// Whether the chat button stands where it starts, so that no drag of the player's has put it where it is.
    static bool chatStandsWhereItStarts(const UIBase& chat) {
        const Handle<Node> button = const_cast<UIBase&>(chat).find("Button_chat");
        return button && button->position() == route::kChatButtonStart;
    }

    /// A popup that takes every touch over the window and darkens nothing beneath it. A page's own background counts
    /// as its veil. The bars of the home frame stand over the popups of the view layer and stay lit and working.
    void judgeBackdrops() {
        const int whole = m_frame.frame().area();
        std::map<const UIBase*, size_t> veil;  // the last quad of each screen that darkens the window whole
        for (size_t i = 0; i < m_frame.quadCount(); ++i) {
            const DrawList::Origin* owner = m_frame.owner(i);
            if (!owner || m_frame.box(i).area() < kBackdropShare * whole) continue;
            if (m_frame.shading(i).color.a < 0.25 * 255) continue;
            if (const UIBase* screen = screenOf(*owner->node)) veil[screen] = i;
        }
        const Rect window = Director::current().scene().worldBounds();
        for (const UIBase* screen : openedScreens()) {
            const Node* catcher = nullptr;
            forEachShown(*screen, [&](const Node& node) {
                const auto* widget = dynamic_cast<const Widget*>(&node);
                const Rect box = node.worldBounds();
                if (!catcher && widget && &node != screen && widget->isTouchEnabled() && widget->swallowsTouches() &&
                    box.contains({window.x, window.y}) && box.contains({window.right(), window.top()}))
                    catcher = &node;
            });
            if (!catcher) continue;
            const auto darkens = veil.find(screen);
            // A screen that draws over most of the window with no veil is a scene of its own, not a popup.
            Box drawn;
            for (size_t i = m_frame.firstQuad(*screen).value_or(m_frame.quadCount()); i < m_frame.quadCount(); ++i) {
                const DrawList::Origin* owner = m_frame.owner(i);
                if (owner && m_frame.shading(i).color.a > 0 && screenOf(*owner->node) == screen)
                    drawn = drawn.united(m_frame.box(i));
            }
            if (darkens == veil.end() && drawn.area() < 0.8 * whole)
                note("bare", *catcher, "it takes every touch over the window and darkens nothing beneath it");
        }
    }

    /// A row of tabs that scrolls sideways, one of them chosen (the button drawn in its dim look, the others bright):
    /// the chosen one shows whole.
    void judgeTabs() {
        const int slack = static_cast<int>(std::ceil(kCutTolerance * m_frame.pixelScale()));
        for (const UIBase* screen : openedScreens()) {
            forEachShown(*screen, [&](const Node& node) {
                const auto* view = dynamic_cast<const ScrollView*>(&node);
                if (!view || view->direction() != ScrollDirection::Horizontal || waits(node)) return;
                std::vector<const Button*> tabs;
                const auto walk = [&](const auto& self, const Node& inner) -> void {
                    if (!inner.isVisible() || dynamic_cast<const ScrollView*>(&inner)) return;
                    if (const auto* button = dynamic_cast<const Button*>(&inner)) return tabs.push_back(button);
                    for (const Node* child : inner.children()) self(self, *child);
                };
                for (const Node* cell : view->content().children()) walk(walk, *cell);
                if (tabs.size() < 2) return;
                const auto chosen = std::ranges::count_if(tabs, [](const Button* tab) { return !tab->isBright(); });
                if (chosen != 1 || std::ranges::any_of(tabs, [&](const Button* tab) {
                        return std::abs(tab->worldBounds().height - tabs.front()->worldBounds().height) > 1;
                    }))
                    return;
                const Button& tab = **std::ranges::find_if(tabs, [](const Button* tab) { return !tab->isBright(); });
                const Box edge = m_frame.toBox(view->worldBounds()).intersection(m_frame.frame());
                const Box box = m_frame.toBox(tab.worldBounds());
                if (box.left >= edge.left - slack && box.right <= edge.right + slack) return;
                const Box shown = box.intersection(edge);
                note("tab", tab,
                     shown.empty() ? fmt::format("the chosen tab lies out of view of {}", widgetName(*view))
                                   : fmt::format("{} shows {:.0f}% of the chosen tab", widgetName(*view),
                                                 100.0 * (shown.right - shown.left) / (box.right - box.left)));
            });
        }
    }

    /// A round button whose icon alone says what it does, among round buttons of its size on the same screen that
    /// carry a caption, inside or just beneath them: the player cannot tell it from the icon. A count or a share
    /// beside it is no caption; the close, help and back buttons speak by their shape.
    void judgeRoundButtons() {
        const auto conventional = [](std::string_view name) {
            for (const std::string_view word :
                 {"close", "help", "back", "question", "rule", "tips", "details", "Close", "Help", "Back"}) {
                if (name.find(word) != std::string_view::npos) return true;
            }
            return false;
        };
        for (const UIBase* screen : openedScreens()) {
            std::vector<const Node*> texts;
            std::vector<const Button*> round;
            forEachShown(*screen, [&](const Node& node) {
                if (waits(node) || inEffect(node)) return;
                if (dynamic_cast<const TextWidget*>(&node) && hasWords(textIn(node))) texts.push_back(&node);
                const auto* button = dynamic_cast<const Button*>(&node);
                if (!button || conventional(node.name()) || m_frame.ownBox(node).empty()) return;
                const Rect box = node.worldBounds();
                if (box.width < 48 || std::abs(box.width - box.height) > 0.15f * std::max(box.width, box.height))
                    return;
                round.push_back(button);
            });
            if (round.size() < 2) continue;
            const auto captioned = [&](const Button& button) {
                const Rect box = button.worldBounds();
                return std::ranges::any_of(texts, [&](const Node* text) {
                    if (button.isAncestorOf(*text)) return true;
                    const Rect caption = text->worldBounds();
                    const float middle = caption.center().x;
                    return middle > box.x && middle < box.right() && caption.top() <= box.y + 0.4f * box.height &&
                           caption.top() >= box.y - kCaptionReach;
                });
            };
            std::vector<bool> named;
            for (const Button* button : round) named.push_back(captioned(*button));
            // Buttons of one family, numbered, are a row of filters: one names the whole, the others show the kinds'
            // own signs.
            const auto family = [](const Node& node) {
                std::string_view name = node.name();
                while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '_'))
                    name.remove_suffix(1);
                return name;
            };
            for (size_t i = 0; i < round.size(); ++i) {
                if (named[i]) continue;
                const float side = round[i]->worldBounds().width;
                const auto alike = [&](size_t j) {
                    return named[j] && std::abs(round[j]->worldBounds().width - side) <= 0.2f * side;
                };
                const bool filter = std::ranges::any_of(round, [&](const Button* other) {
                    return other != round[i] && !family(*other).empty() && family(*other) == family(*round[i]) &&
                           family(*other) != other->name();
                });
                if (filter) continue;
                size_t beside = 0;
                for (size_t j = 0; j < round.size(); ++j) beside += alike(j) ? 1 : 0;
                if (beside > 0)
                    note("unnamed", *round[i],
                         fmt::format(
                             "a round button with an icon alone, where {} of its size on the screen have a caption",
                             beside));
            }
        }
    }

    /// A text drawn smaller than a player reads: its font's size, as it is drawn, in points.
    void judgeTextSizes() {
        for (const Text& text : m_texts) {
            const Node& node = *text.origin->node;
            if (isPassing(node) || waits(node) || shownOpacity(node) < kFadingOpacity) continue;
            const Rect box = node.worldBounds();
            const float scale = node.size().height > 0 ? box.height / node.size().height : 1;
            float points = 0;
            if (const auto* label = dynamic_cast<const Label*>(&node)) {
                points = label->fontSize() * label->textScale() * scale;
            } else if (dynamic_cast<const DigitLabel*>(&node)) {
                points = box.height;
            } else {
                continue;
            }
            if (points < kLeastTextPoints)
                note("small", node, fmt::format("it is drawn at {:.1f} pt, under {} pt", points, kLeastTextPoints));
        }
    }

    static bool isRedDot(const Node& node) {
        const std::string& name = node.name();
        return name == "imagePush" || name.starts_with("Image_red") || name.find("reddot") != std::string::npos;
    }

    /// A red dot on a control that shows a lock: the dot asks for a tap that the lock refuses.
    void judgeDots() {
        const auto showsLock = [&](const Node& holder) {
            const Node* lock = nullptr;
            const auto walk = [&](const auto& self, const Node& node, int depth) -> void {
                if (lock || !node.isVisible() || depth > 2) return;
                if (node.name().starts_with("Image_lock") && !m_frame.ownBox(node).empty()) lock = &node;
                for (const Node* child : node.children()) self(self, *child, depth + 1);
            };
            walk(walk, holder, 0);
            return lock;
        };
        for (const UIBase* screen : openedScreens()) {
            forEachShown(*screen, [&](const Node& node) {
                if (!isRedDot(node) || waits(node) || m_frame.treeBox(node).empty()) return;
                // The control that it marks, and the named panel that holds that: its cell.
                const Node* holder = parentOf(node);
                while (holder && holder->name().empty()) holder = parentOf(*holder);
                for (int step = 0; holder && holder != screen && step < 2; ++step) {
                    if (const Node* lock = showsLock(*holder)) {
                        note("dot", node, fmt::format("a red dot beside {}", widgetName(*lock)));
                        return;
                    }
                    if (!dynamic_cast<const Button*>(holder)) return;
                    holder = parentOf(*holder);
                    while (holder && holder->name().empty()) holder = parentOf(*holder);
                }
            });
        }
    }

    /// A row that says the player has no place on a board and keeps the mark of a value (a star, the power's swords)
    /// beside a value that shows nothing. Its "0" for the value that he has none of is what the boards write.
    void judgeRowValues() {
        for (const UIBase* screen : openedScreens()) {
            forEachShown(*screen, [&](const Node& node) {
                if (waits(node) || textIn(node).find("未上榜") == std::string::npos) return;
                // The row is the named panel that holds it: the columns between are unnamed.
                const Node* row = parentOf(node);
                while (row && row->name().empty()) row = parentOf(*row);
                if (!row) return;
                forEachShown(*row, [&](const Node& mark) {
                    const Node* beside = parentOf(mark);
                    if (!dynamic_cast<const PictureWidget*>(&mark) || !beside || beside == row) return;
                    bool values = false;
                    for (const Node* other : beside->children()) {
                        if (other == &mark || !dynamic_cast<const TextWidget*>(other)) continue;
                        if (other->isVisible() && !textIn(*other).empty()) return;
                        values = true;
                    }
                    if (values)
                        note("zero", mark,
                             fmt::format("a value's mark beside no value, in a row that says {}", widgetName(node)));
                });
            });
        }
    }

    /// The named nodes between a node and one that holds it: the layout's unnamed rows and columns do not count.
    static int namedBetween(const Node& node, const Node& holder) {
        int named = 0;
        for (const Node* up = parentOf(node); up && up != &holder; up = parentOf(*up))
            named += up->name().empty() ? 0 : 1;
        return named;
    }

    /// Whether a picture shows a creature or an item: a hero's, a monster's or a boss's figure or head, an item's or a
    /// relic's icon.
    static bool showsAThing(const PictureWidget& picture) {
        const std::string& path = picture.pictureName();
        for (const std::string_view art : {"/HeroHead/", "/HeroDraw/", "/HeroSee/", "/HeroRewardHead/", "/Item/",
                                           "/ItemSmall/", "champion_sacred_", "/Magic/"}) {
            if (path.find(art) != std::string::npos) return true;
        }
        return false;
    }

    /// The name of the item whose icon, holding `picture` within `cell`, is an item's of its own (not a hero's, nor a
    /// piece of gear or a rune, whose icons stand for their kind and grade).
    static std::optional<std::string> itemNamed(const Node& picture, const Node& cell) {
        for (const Node* up = parentOf(picture); up; up = up == &cell ? nullptr : parentOf(*up)) {
            const auto* icon = dynamic_cast<const ItemIcon*>(up);
            if (!icon) continue;
            if (icon->kind() != ItemIcon::Kind::Item) return std::nullopt;
            const auto item = g_tab<TAB_Item>(icon->configid());
            return item ? std::optional<std::string>(std::string(item->s_Name)) : std::nullopt;
        }
        return std::nullopt;
    }

    /// Cards of one row, list or grid that are named apart and show the same creature or item: the picture says
    /// nothing of which is which. A card is a child of a container that holds its name (a text of words, named for a
    /// name or a chapter, in the card itself) and its picture (the largest of a thing or a standing figure, in the
    /// card or in an icon in it, not in a list of its own), as the places of a podium are. A player's head is his
    /// choice, and two players may wear the same.
    void judgePictures() {
        struct Card {
            const Node* node;
            std::string name;
            const Node* picture;
            std::string shows;
        };
        const auto cardOf = [&](const Node& cell) -> std::optional<Card> {
            const Node* name = nullptr;
            const Node* picture = nullptr;
            std::string shows;
            const GameEffect* standing = nullptr;
            float largest = 0;
            const auto walk = [&](const auto& self, const Node& node) -> void {
                if (!node.isVisible() || (&node != &cell && dynamic_cast<const ScrollView*>(&node))) return;
                const std::string& id = node.name();
                if (!name && dynamic_cast<const TextWidget*>(&node) &&
                    (id.find("name") != std::string::npos || id.find("chapter") != std::string::npos) &&
                    hasWords(textIn(node)) && namedBetween(node, cell) == 0)
                    name = &node;
                const auto* shown = dynamic_cast<const PictureWidget*>(&node);
                // A price's currency is the same for many goods, a kind's mark for many of its kind, and a reward
                // may be the same for many cards.
                bool aside = false;
                for (const Node* up = &node; up && up != &cell && !aside; up = parentOf(*up)) {
                    for (const std::string_view word : {"head", "cost", "price", "diamond", "money", "coin", "currency",
                                                        "type", "_get", "reward", "award"}) {
                        aside = aside || up->name().find(word) != std::string::npos;
                    }
                }
                const auto* figure = dynamic_cast<const GameEffect*>(&node);
                if (shown && showsAThing(*shown) && !aside && namedBetween(node, cell) <= 1 &&
                    !m_frame.ownBox(node).empty()) {
                    const Rect box = node.worldBounds();
                    if (box.width * box.height > largest) {
                        largest = box.width * box.height;
                        picture = &node;
                        shows = shown->pictureName();
                    }
                }
                // A figure stands in a holder of a model or a hero; an effect elsewhere is a sparkle.
                const Node* holder = parentOf(node);
                const bool stands = figure && holder &&
                                    (holder->name().find("model") != std::string::npos ||
                                     holder->name().find("hero") != std::string::npos);
                if (stands && !aside && !standing && namedBetween(node, cell) <= 1) standing = figure;
                // A figure's bones are the figure.
                if (!figure)
                    for (const Node* child : node.children()) self(self, *child);
            };
            walk(walk, cell);
            // A standing figure is the card's picture where it shows no thing, as on a podium.
            if (!picture && standing) {
                picture = standing;
                shows = fmt::format("figure {}", standing->effectId());
            }
            if (!picture) return std::nullopt;
            if (!name) {
                // An item's icon without a caption is named by a tap, which tells the item's own name.
                std::optional<std::string> item = itemNamed(*picture, cell);
                if (!item) return std::nullopt;
                return Card{&cell, std::move(*item), picture, std::move(shows)};
            }
            std::string shownName = textIn(*name);
            std::ranges::replace(shownName, '\n', ' ');
            return Card{&cell, std::move(shownName), picture, std::move(shows)};
        };
        for (const UIBase* screen : openedScreens()) {
            std::set<const Node*> told;
            forEachShown(*screen, [&](const Node& node) {
                const auto* view = dynamic_cast<const ScrollView*>(&node);
                const auto children = view ? view->content().children() : node.children();
                if (children.size() < 2 || waits(node)) return;
                std::vector<Card> cards;
                for (const Node* child : children) {
                    if (auto card = cardOf(*child)) cards.push_back(std::move(*card));
                }
                // Names that differ in their numbers alone name one thing at another step: a boss's later chapter.
                const auto withoutNumbers = [](std::string name) {
                    std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
                    return name;
                };
                std::map<std::string_view, size_t> byPicture;
                for (size_t c = 0; c < cards.size(); ++c) {
                    const Card& card = cards[c];
                    const auto [first, added] = byPicture.try_emplace(card.shows, c);
                    const Card& earlier = cards[first->second];
                    if (added || withoutNumbers(earlier.name) == withoutNumbers(card.name) ||
                        !told.insert(card.picture).second)
                        continue;
                    note("same", *card.picture,
                         fmt::format("\"{}\" shows the picture of \"{}\", {}", card.name, earlier.name,
                                     widgetName(*earlier.picture)));
                }
            });
        }
    }

    /// A text that shows a picture run as it is written. What a server sends on a normal day names the game's own
    /// pictures, which show as pictures: one shown as words is a forged sample, which belongs to the robustness tests
    /// (the chat's journey shows such on purpose, and judges it with `tidy`, which leaves this rule to the gallery).
    void judgeMarkup() {
        for (const UIBase* screen : m_inUse) {
            forEachShown(*screen, [&](const Node& node) {
                if (waits(node)) return;
                const std::string text = textIn(node);
                if (text.find("#I(") != std::string::npos)
                    note("markup", node, fmt::format("it shows a picture run as written: \"{}\"", text));
            });
        }
    }

    /// Whether what lies over a view, or a panel that holds it and not the view, is a quarter of the view's size or
    /// more: a panel laid over the list on purpose, as one that drops down or a picker that opens over it, with all
    /// that it holds.
    bool laidOnPurpose(const Node& cover, const Node& view, const Box& edge) const {
        for (const Node* up = &cover; up && !up->isAncestorOf(view); up = parentOf(*up)) {
            if (4 * m_frame.rawTreeBox(*up).area() >= edge.area()) return true;
        }
        return false;
    }

    /// What a screen lays over a list or a scroll view from outside it, such as its counters or a mark of more
    /// below, over a cell where the view rests: the cell seems to pass under the screen's own furniture. A cell as
    /// large as the view is its ground, a map that what floats over it may hide; a box a quarter of the view's size
    /// or more is a panel laid over the list on purpose, as one that drops down.
    void judgeOverlaidViews() {
        for (const UIBase* screen : openedScreens()) {
            forEachShown(*screen, [&](const Node& node) {
                const auto* view = dynamic_cast<const ScrollView*>(&node);
                if (!view || waits(node) || inEffect(node)) return;
                const std::optional<size_t> first = m_frame.firstQuad(node);
                const Box edge = m_frame.toBox(view->worldBounds()).intersection(m_frame.frame());
                if (!first || edge.empty()) return;
                std::vector<bool> covers(m_frame.quadCount());
                Box covered;
                for (size_t i = *first; i < m_frame.quadCount(); ++i) {
                    const DrawList::Origin* owner = m_frame.owner(i);
                    if (!owner || m_frame.shading(i).color.a == 0) continue;
                    const Node& cover = *owner->node;
                    if (&cover == &node || node.isAncestorOf(cover) || cover.isAncestorOf(node) ||
                        screenOf(cover) != screen || dynamic_cast<const TextWidget*>(&cover) || inEffect(cover) ||
                        waits(cover))
                        continue;
                    const Box shared = m_frame.box(i).intersection(edge);
                    if (shared.empty() || laidOnPurpose(cover, node, edge)) continue;
                    covers[i] = true;
                    covered = covered.united(shared);
                }
                if (covered.empty()) return;
                const auto isCover = [&](size_t i) { return static_cast<bool>(covers[i]); };
                // The cells are what the view holds, or, in what holds them as large as the view and draws nothing
                // itself, such as a list's grid, its cards.
                std::vector<const Node*> cells;
                const auto gather = [&](const auto& self, const Node& held, int depth) -> void {
                    if (!held.isVisible()) return;
                    if (m_frame.ownBox(held).empty() && m_frame.rawTreeBox(held).area() >= edge.area() &&
                        !dynamic_cast<const ScrollView*>(&held) && depth < 2) {
                        for (const Node* child : held.children()) self(self, *child, depth + 1);
                    } else {
                        cells.push_back(&held);
                    }
                };
                for (const Node* held : view->content().children()) gather(gather, *held, 0);
                for (const Node* cell : cells) {
                    if (m_frame.rawTreeBox(*cell).area() >= edge.area()) continue;
                    const Box area = m_frame.treeBox(*cell).intersection(covered);
                    if (area.empty()) continue;
                    const auto ofCell = [&](size_t i) {
                        const DrawList::Origin* owner = m_frame.owner(i);
                        return owner && !covers[i] && (owner->node == cell || cell->isAncestorOf(*owner->node));
                    };
                    const auto [hidden, drawn] = hiddenIn(ofCell, isCover, area);
                    if (hidden < pixels(kFrameCornerPoints)) continue;
                    // Named by what lies most over it.
                    std::map<const Node*, int> over;
                    for (size_t i = *first; i < m_frame.quadCount(); ++i) {
                        if (covers[i]) over[m_frame.owner(i)->node] += m_frame.box(i).intersection(area).area();
                    }
                    const Node* most =
                        std::ranges::max_element(over, {}, [](const auto& entry) { return entry.second; })->first;
                    note("overlaid", *cell,
                         fmt::format("{:.0f} square points of it lie under {}, laid over {}", hidden / pixels(1),
                                     widgetName(*most), widgetName(node)));
                }
            });
        }
    }

    /// A dialog stands beneath the top bar: its frame, the ribbon of its title or a button on its corner drawn over
    /// what the bar shows (the player's head, name, power and level, the purses), lit or dimmed under the veil, hides
    /// them. Only the bar's ground, such as its rim, may lie under a dialog's edge. The home bar beneath a dialog's
    /// foot waits under its veil, as the screens do; the purses of the top bar are what a dialog's prices are read
    /// against. A bar drawn over the dialog is `beneath`'s to tell.
    void judgeDialogsOverTheTopBar() {
        std::vector<bool> ofBar(m_frame.quadCount());
        Box bar;
        for (size_t i = 0; i < m_frame.quadCount(); ++i) {
            const DrawList::Origin* owner = m_frame.owner(i);
            const UIBase* screen = owner ? screenOf(*owner->node) : nullptr;
            if (screen && screen->className() == kHomeFrame.front()) bar = bar.united(m_frame.box(i));
        }
        if (bar.empty()) return;
        for (size_t i = 0; i < m_frame.quadCount(); ++i) {
            const DrawList::Origin* owner = m_frame.owner(i);
            const UIBase* screen = owner ? screenOf(*owner->node) : nullptr;
            if (!screen || screen->className() != kHomeFrame.front() || m_frame.shading(i).color.a == 0 ||
                m_frame.box(i).empty() || 2 * m_frame.ownBox(*owner->node).area() >= bar.area())
                continue;
            ofBar[i] = true;
        }
        const Box& bars = bar;
        for (const UIBase* screen : openedScreens()) {
            forEachFrame(*screen, [&](const Node& frame) {
                const std::optional<size_t> first = m_frame.firstQuad(frame);
                if (!first || waits(frame)) return;
                const Box area = m_frame.treeBox(frame).intersection(bars);
                if (area.empty()) return;
                const auto ofDialog = [&](size_t i) {
                    const DrawList::Origin* owner = m_frame.owner(i);
                    return i >= *first && owner && (owner->node == &frame || frame.isAncestorOf(*owner->node));
                };
                std::map<const Node*, int> under;
                for (size_t i = 0; i < *first; ++i) {
                    if (ofBar[i]) under[m_frame.owner(i)->node] += m_frame.box(i).intersection(area).area();
                }
                std::erase_if(under, [](const auto& entry) { return entry.second == 0; });
                if (under.empty()) return;
                const auto [hidden, drawn] = hiddenIn([&](size_t i) { return i < *first && ofBar[i]; }, ofDialog, area);
                if (hidden < pixels(kFrameCornerPoints)) return;
                const Node* shown =
                    std::ranges::max_element(under, {}, [](const auto& entry) { return entry.second; })->first;
                note("astride", frame,
                     fmt::format("it lies over {:.0f} square points of what the top bar shows, such as {}",
                                 hidden / pixels(1), widgetName(*shown)));
            });
        }
    }

    /// A list that rests scrolled from its start with its top row cut by its edge through one of the row's buttons:
    /// a list at rest shows the rows whole where it can, and a button half hidden is half out of a tap's reach. And a
    /// list at rest so short for its rows that its foot cuts the second through its words: the last row may be cut,
    /// which says that more lies below, but a list that shows one row whole and half a line of the next is one that
    /// its screen gave too little room.
    void judgeListsAtRest() {
        const int slack = static_cast<int>(std::ceil(kCutTolerance * m_frame.pixelScale()));
        const auto crosses = [&](const Box& box, int edge) {
            return box.top < edge - slack && box.bottom > edge + slack;
        };
        for (const UIBase* screen : openedScreens()) {
            forEachShown(*screen, [&](const Node& node) {
                const auto* list = dynamic_cast<const ListView*>(&node);
                if (!list || list->direction() != ScrollDirection::Vertical || list->isScrolling() || waits(node))
                    return;
                const Box edges = m_frame.toBox(list->worldBounds());
                const int top = edges.top;
                // A holder as tall as the view that draws nothing itself, such as a grid of cards, is looked into.
                const auto judgeFoot = [&](const auto& self, const Node& cell) -> void {
                    if (!cell.isVisible()) return;
                    const Box bounds = m_frame.toBox(cell.worldBounds());
                    if (bounds.bottom - bounds.top >= edges.bottom - edges.top && m_frame.ownBox(cell).empty()) {
                        for (const Node* child : cell.children()) self(self, *child);
                        return;
                    }
                    const bool second = 2 * (bounds.top - edges.top) < 3 * (bounds.bottom - bounds.top);
                    if (second && crosses(bounds, edges.bottom)) judgeFootOfList(node, cell, edges.bottom);
                };
                for (const Node* cell : list->content().children()) {
                    judgeFoot(judgeFoot, *cell);
                    if (!cell->isVisible() || !crosses(m_frame.toBox(cell->worldBounds()), top)) continue;
                    const Node* cut = nullptr;
                    forEachShown(*cell, [&](const Node& inner) {
                        if (!cut && dynamic_cast<const Button*>(&inner) && !m_frame.rawTreeBox(inner).empty() &&
                            crosses(m_frame.toBox(inner.worldBounds()), top))
                            cut = &inner;
                    });
                    if (cut)
                        note("rest", *cut,
                             fmt::format("{} rests scrolled from its start with it cut at the top", widgetName(node)));
                }
            });
        }
    }

    /// The first text of the second row that the list's foot cuts through its glyphs.
    void judgeFootOfList(const Node& list, const Node& cell, int foot) {
        const int slack = static_cast<int>(std::ceil(kCutTolerance * m_frame.pixelScale()));
        const Node* cut = nullptr;
        forEachShown(cell, [&](const Node& inner) {
            if (cut || textIn(inner).empty() || m_frame.treeBox(inner).empty()) return;
            const Box glyphs = m_frame.rawTreeBox(inner);
            if (glyphs.top < foot - slack && glyphs.bottom > foot + slack) cut = &inner;
        });
        if (cut)
            note("rest", *cut, fmt::format("the foot of {} cuts its second row through it, at rest", widgetName(list)));
    }

    /// An effect's words, a title drawn as a picture (its bone `words` or `title`), that a picture of its own screen
    /// drawn after the effect hides, as an emblem set over the lettering of a level up.
    void judgeEffectWords() {
        for (const UIBase* screen : openedScreens()) {
            forEachShown(*screen, [&](const Node& node) {
                const auto* effect = dynamic_cast<const GameEffect*>(&node);
                const std::optional<size_t> first = m_frame.firstQuad(node);
                if (!effect || !first || waits(node)) return;
                for (const std::string_view bone : {"words", "title"}) {
                    const std::optional<Rect> bounds = const_cast<GameEffect*>(effect)->pictureBounds(bone);
                    if (!bounds) continue;
                    const Box words =
                        m_frame.toBox(node.worldTransform().bounds(*bounds)).intersection(m_frame.frame());
                    if (words.area() < pixels(kLeastSolidPixels)) continue;
                    // Its quad: the effect's own that lies most nearly where the bone's picture does.
                    std::optional<size_t> quad;
                    int best = 0;
                    for (size_t i = *first;
                         i < m_frame.quadCount() && m_frame.owner(i) && m_frame.owner(i)->node == &node; ++i) {
                        const Box& box = m_frame.box(i);
                        const int fit = 2 * box.intersection(words).area() - box.area();
                        if (fit > best) best = fit, quad = i;
                    }
                    if (!quad) continue;
                    std::map<const Node*, int> over;
                    std::vector<bool> covers(m_frame.quadCount());
                    for (size_t i = *quad + 1; i < m_frame.quadCount(); ++i) {
                        const DrawList::Origin* owner = m_frame.owner(i);
                        if (!owner || owner->node == &node || node.isAncestorOf(*owner->node) ||
                            screenOf(*owner->node) != screen || dynamic_cast<const TextWidget*>(owner->node) ||
                            inEffect(*owner->node))
                            continue;
                        const int shared = m_frame.box(i).intersection(words).area();
                        if (shared == 0) continue;
                        covers[i] = true;
                        over[owner->node] += shared;
                    }
                    if (over.empty()) continue;
                    const double hidden = hiddenShare([&](size_t i) { return i == *quad; },
                                                      [&](size_t i) { return static_cast<bool>(covers[i]); }, words);
                    if (hidden < kHiddenShare) continue;
                    const Node* cover =
                        std::ranges::max_element(over, {}, [](const auto& entry) { return entry.second; })->first;
                    note("covered", node,
                         fmt::format("{:.0f}% of its {} lie under {}", 100 * hidden, bone, widgetName(*cover)));
                }
            });
        }
    }

    /// A toast, the rise of power or the marquee, caught while it passes: the screen has not settled. The notice is
    /// told of by the widget that draws most boldly in it.
    void judgeNotices() {
        for (const UIBase* screen : g_manager().screens()) {
            if (!screen->isShown() || !isPassingNotice(*screen)) continue;
            const Node* boldest = nullptr;
            float opacity = kFadingNotice * 255;
            for (size_t i = m_frame.firstQuad(*screen).value_or(m_frame.quadCount()); i < m_frame.quadCount(); ++i) {
                const DrawList::Origin* owner = m_frame.owner(i);
                if (!owner || screenOf(*owner->node) != screen || m_frame.box(i).empty()) continue;
                if (m_frame.shading(i).color.a > opacity) {
                    opacity = m_frame.shading(i).color.a;
                    boldest = owner->node;
                }
            }
            if (boldest)
                note("notice", *boldest,
                     fmt::format("it passes over the screen at {:.0f}% of its opacity", 100 * opacity / 255));
        }
    }

    Frame m_frame;
    std::set<const UIBase*> m_inUse;
    size_t m_horizon = 0;
    std::vector<Text> m_texts;
    std::vector<Eyesore> m_found;
};

}  // namespace

std::string Eyesore::describe() const {
    return fmt::format("{} {}: {}", rule, widget, detail);
}

void PrintTo(const Eyesore& eyesore, std::ostream* out) {
    *out << eyesore.describe();
}

std::vector<Eyesore> findEyesores(Driver& driver) {
    return Judge(driver).judge();
}

}  // namespace tarn
