#include "tools/bake/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include "tools/bake/Mistake.h"

namespace tarn::bake {
namespace {

constexpr int kChannels = 4;

/// Replaces `count` bytes that lie `stride` apart by their running mean.
void boxBlur(uint8_t* first, int count, int stride, int reach, std::vector<int>& sums) {
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * stride];
    for (int i = 0; i < count; ++i) {
        const int from = std::max(i - reach, 0), to = std::min(i + reach + 1, count);
        first[i * stride] = (sums[to] - sums[from] + (to - from) / 2) / (to - from);
    }
}

/// Covered everywhere, but for the soft seams where two layers of a scene meet, which lose their last few steps of
/// alpha in the sum.
constexpr uint8_t kOpaqueEnough = 250;

bool isOpaque(std::span<const uint8_t> data) {
    for (size_t at = 3; at < data.size(); at += kChannels)
        if (data[at] < kOpaqueEnough) return false;
    return true;
}

/// Three channels, and each row told as the difference from the one above: a full-screen picture decodes in well under
/// half the time that four channels with the encoder's own choice of filters take, for the same pixels.
bool saveOpaquePng(std::span<const uint8_t> data, Size size, const std::filesystem::path& file) {
    const std::unique_ptr<FILE, decltype(&fclose)> out(fopen(file.c_str(), "wb"), fclose);
    png_structp writer = out ? png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr) : nullptr;
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    std::vector<uint8_t> row(size_t(size.width) * 3);
    bool written = false;
    // libpng reports a failure by jumping back here; nothing is made between the two.
    if (info && setjmp(png_jmpbuf(writer)) == 0) {
        png_init_io(writer, out.get());
        png_set_IHDR(writer, info, size.width, size.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_compression_level(writer, 9);
        png_write_info(writer, info);
        for (int y = 0; y < size.height; ++y) {
            const uint8_t* pixel = data.data() + size_t(y) * size.width * kChannels;
            for (size_t x = 0; x < size_t(size.width); ++x, pixel += kChannels) {
                const unsigned alpha = pixel[3];
                for (size_t channel = 0; channel < 3; ++channel)  // straight colour from premultiplied
                    row[x * 3 + channel] = uint8_t(std::min(255u, (pixel[2 - channel] * 255u + alpha / 2) / alpha));
            }
            png_write_row(writer, row.data());
        }
        png_write_end(writer, nullptr);
        written = true;
    }
    if (writer) png_destroy_write_struct(&writer, info ? &info : nullptr);
    return written;
}

/// A colour with straight alpha, each part from 0 to 1.
struct Straight {
    std::array<double, 3> rgb{};
    double alpha = 0;
};

Straight straightAt(std::span<const uint8_t> data, size_t pixel) {
    const uint8_t* at = data.data() + pixel * kChannels;
    Straight colour{.alpha = at[3] / 255.};
    if (at[3] == 0) return colour;
    for (size_t channel = 0; channel < 3; ++channel)
        colour.rgb[channel] = std::min(1., at[2 - channel] / double(at[3]));
    return colour;
}

double distance(const std::array<double, 3>& a, const std::array<double, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

/// A few colours that stand for all of them: the colours are split again and again at the middle of their widest
/// channel, and each part gives its mean. The same picture always gives the same palette.
std::vector<std::array<double, 3>> paletteOf(std::vector<std::array<double, 3>> colours, size_t most) {
    struct Part {
        size_t from, to;
    };
    std::vector<Part> parts;
    if (!colours.empty()) parts.push_back({0, colours.size()});
    const auto widest = [&](const Part& part) {
        std::array<double, 3> low{1, 1, 1}, high{0, 0, 0};
        for (size_t i = part.from; i < part.to; ++i) {
            for (size_t channel = 0; channel < 3; ++channel) {
                low[channel] = std::min(low[channel], colours[i][channel]);
                high[channel] = std::max(high[channel], colours[i][channel]);
            }
        }
        size_t channel = 0;
        for (size_t each = 1; each < 3; ++each)
            if (high[each] - low[each] > high[channel] - low[channel]) channel = each;
        return std::pair{channel, high[channel] - low[channel]};
    };
    while (parts.size() < most) {
        size_t split = parts.size();
        double widestRange = 1. / 64;  // parts narrower than this are one colour already
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].to - parts[i].from < 2) continue;
            const double range = widest(parts[i]).second;
            if (range > widestRange) split = i, widestRange = range;
        }
        if (split == parts.size()) break;
        const Part part = parts[split];
        const size_t channel = widest(part).first, middle = (part.from + part.to) / 2;
        std::nth_element(colours.begin() + long(part.from), colours.begin() + long(middle),
                         colours.begin() + long(part.to),
                         [channel](const auto& a, const auto& b) { return a[channel] < b[channel]; });
        parts[split] = {part.from, middle};
        parts.push_back({middle, part.to});
    }
    std::vector<std::array<double, 3>> palette;
    for (const Part& part : parts) {
        std::array<double, 3> mean{};
        for (size_t i = part.from; i < part.to; ++i)
            for (size_t channel = 0; channel < 3; ++channel) mean[channel] += colours[i][channel];
        for (double& channel : mean) channel /= double(part.to - part.from);
        palette.push_back(mean);
    }
    return palette;
}

/// The weights of the four pixels around a point that lies `t` past the second: the cubic B-spline's for the areas,
/// which passes near the pixels rather than through them, so that an outline drawn in a bitmap's rows and columns
/// comes out as the curve it stands for and not as their steps; and a wider tent for the colours, which never turns
/// negative.
std::array<double, 4> smoothWeights(double t) {
    const double t2 = t * t, t3 = t2 * t, u = 1 - t;
    return {u * u * u / 6, (3 * t3 - 6 * t2 + 4) / 6, (-3 * t3 + 3 * t2 + 3 * t + 1) / 6, t3 / 6};
}

std::array<double, 4> tentWeights(double t) {
    return {std::max(0., 1 - (1 + t) / 2), 1 - t / 2, 1 - (1 - t) / 2, std::max(0., 1 - (2 - t) / 2)};
}

}  // namespace

Canvas::Canvas(Size size)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy) {}

Canvas::Canvas(const std::filesystem::path& png)
    : m_surface(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy) {
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS) throw Mistake("cannot read {}", png.string());
    // An opaque picture comes back without alpha; the effects read it, so it is given one.
    if (cairo_image_surface_get_format(surface()) != CAIRO_FORMAT_ARGB32) {
        Canvas full(size());
        full.draw(*this, 0, 0, CAIRO_OPERATOR_SOURCE);
        m_surface = std::move(full.m_surface);
    }
}

Size Canvas::size() const {
    return {cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface())};
}

std::span<uint8_t> Canvas::bytes() const {
    cairo_surface_flush(surface());
    return {cairo_image_surface_get_data(surface()), size_t(size().width) * size().height * kChannels};
}

Canvas Canvas::silhouette(Rgba color, double spread) const {
    Canvas shape(size());
    const Pen pen = shape.pen();
    cairo_set_source_rgb(pen.get(), color.r, color.g, color.b);
    cairo_mask_surface(pen.get(), surface(), 0, 0);
    for (double radius = spread; radius > 0; radius -= 2) {
        const int stamps = 8 + int(radius * 3);
        for (int i = 0; i < stamps; ++i) {
            const double angle = 2 * M_PI * i / stamps;
            cairo_mask_surface(pen.get(), surface(), radius * std::cos(angle), radius * std::sin(angle));
        }
    }
    cairo_set_operator(pen.get(), CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_rgba(pen.get(), 0, 0, 0, color.a);
    cairo_paint(pen.get());
    return shape;
}

void Canvas::draw(const Canvas& other, double x, double y, cairo_operator_t how) {
    const Pen brush = pen();
    cairo_set_operator(brush.get(), how);
    cairo_set_source_surface(brush.get(), other.surface(), x, y);
    cairo_paint(brush.get());
}

void Canvas::blur(double radius) {
    const auto [width, height] = size();
    const int reach = std::max(1, int(std::lround(radius / 2)));
    uint8_t* data = bytes().data();
    std::vector<int> sums;
    for (int pass = 0; pass < 3; ++pass) {  // three boxes come close to a bell curve
        for (int row = 0; row < height; ++row) {
            for (int channel = 0; channel < kChannels; ++channel) {
                boxBlur(data + row * width * kChannels + channel, width, kChannels, reach, sums);
            }
        }
        for (int column = 0; column < width * kChannels; ++column) {
            boxBlur(data + column, height, width * kChannels, reach, sums);
        }
    }
    cairo_surface_mark_dirty(surface());
}

void Canvas::recolor(double hue, double saturation) {
    const double along = saturation * std::cos(hue * M_PI / 180), across = saturation * std::sin(hue * M_PI / 180);
    const std::span<uint8_t> data = bytes();
    for (size_t at = 0; at < data.size(); at += kChannels) {
        const double b = data[at], g = data[at + 1], r = data[at + 2], alpha = data[at + 3];
        // In YIQ the hue is the angle of (i, q) and the saturation its length.
        const double y = 0.299 * r + 0.587 * g + 0.114 * b;
        const double oldI = 0.596 * r - 0.274 * g - 0.322 * b, oldQ = 0.211 * r - 0.523 * g + 0.312 * b;
        const double i = oldI * along + oldQ * across, q = oldQ * along - oldI * across;
        data[at] = uint8_t(std::clamp(y - 1.106 * i + 1.703 * q, 0., alpha));
        data[at + 1] = uint8_t(std::clamp(y - 0.272 * i - 0.647 * q, 0., alpha));
        data[at + 2] = uint8_t(std::clamp(y + 0.956 * i + 0.621 * q, 0., alpha));
    }
    cairo_surface_mark_dirty(surface());
}

Canvas Canvas::enlarged(double factor) const {
    // Each pixel is split into colour areas: the palette's colours that it is made of (an edge pixel is a mix of two),
    // as much as it is covered, and the empty area for the rest. Every area is enlarged as a smooth field, and each
    // new pixel takes the area whose field is highest there, blended with the runner-up over about one and a half new
    // pixels where they meet. Two shades closer than `kShadesApart` blend by their fields, as a gradient does.
    constexpr size_t kPaletteSize = 24;
    constexpr double kShadesApart = 0.16;
    constexpr double kSameColour = 0.05;
    constexpr double kCovered = 0.98;
    const auto [width, height] = size();
    const std::span<const uint8_t> data = bytes();
    std::vector<Straight> pixels(size_t(width) * height);
    for (size_t at = 0; at < pixels.size(); ++at) pixels[at] = straightAt(data, at);

    // The palette comes from the inner pixels of each area, so that the mixes along its edges are no colours of their
    // own.
    std::vector<std::array<double, 3>> inner, covered;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Straight& pixel = pixels[size_t(y) * width + x];
            if (pixel.alpha < kCovered) continue;
            covered.push_back(pixel.rgb);
            bool even = true;
            for (int dy = -1; dy <= 1 && even; ++dy) {
                for (int dx = -1; dx <= 1 && even; ++dx) {
                    const int nx = std::clamp(x + dx, 0, width - 1), ny = std::clamp(y + dy, 0, height - 1);
                    const Straight& near = pixels[size_t(ny) * width + nx];
                    even = near.alpha >= kCovered && distance(near.rgb, pixel.rgb) < kSameColour;
                }
            }
            if (even) inner.push_back(pixel.rgb);
        }
    }
    const std::vector<std::array<double, 3>> palette =
        paletteOf(inner.empty() ? std::move(covered) : std::move(inner), kPaletteSize);
    const int empty = int(palette.size());

    struct Share {
        int area;
        double weight;
    };
    std::vector<std::array<Share, 2>> shares(pixels.size(), {Share{empty, 0}, Share{empty, 0}});
    for (size_t at = 0; at < pixels.size(); ++at) {
        const Straight& pixel = pixels[at];
        if (pixel.alpha == 0 || palette.empty()) continue;
        int nearest = 0;
        double nearestBy = 1e9;
        for (size_t colour = 0; colour < palette.size(); ++colour) {
            if (const double d = distance(pixel.rgb, palette[colour]); d < nearestBy)
                nearestBy = d, nearest = int(colour);
        }
        shares[at] = {Share{nearest, pixel.alpha}, Share{empty, 0}};
        if (nearestBy < kSameColour) continue;
        // A mix of two colours of the palette, if one explains the pixel clearly better.
        double bestBy = nearestBy * 0.7, bestMix = 1;
        int bestFirst = -1, bestSecond = -1;
        for (size_t p = 0; p < palette.size(); ++p) {
            for (size_t q = p + 1; q < palette.size(); ++q) {
                std::array<double, 3> along{}, offset{};
                double length = 0, dot = 0;
                for (size_t c = 0; c < 3; ++c) {
                    along[c] = palette[p][c] - palette[q][c];
                    offset[c] = pixel.rgb[c] - palette[q][c];
                    length += along[c] * along[c];
                    dot += along[c] * offset[c];
                }
                if (length == 0) continue;
                const double mix = std::clamp(dot / length, 0., 1.);
                std::array<double, 3> mixed{};
                for (size_t c = 0; c < 3; ++c) mixed[c] = palette[q][c] + mix * along[c];
                if (const double by = distance(pixel.rgb, mixed); by < bestBy)
                    bestBy = by, bestMix = mix, bestFirst = int(p), bestSecond = int(q);
            }
        }
        if (bestFirst >= 0)
            shares[at] = {Share{bestFirst, pixel.alpha * bestMix}, Share{bestSecond, pixel.alpha * (1 - bestMix)}};
    }

    const Size large{int(std::ceil(width * factor)), int(std::ceil(height * factor))};
    Canvas result(large);
    const std::span<uint8_t> out = result.bytes();
    struct Field {
        double level = 0, colourWeight = 0;
        std::array<double, 3> colour{};
    };
    std::map<int, Field> fields;
    for (int y = 0; y < large.height; ++y) {
        const double sourceY = (y + 0.5) / factor - 0.5;
        const int top = int(std::floor(sourceY));
        const std::array<double, 4> curveY = smoothWeights(sourceY - top), tentY = tentWeights(sourceY - top);
        for (int x = 0; x < large.width; ++x) {
            const double sourceX = (x + 0.5) / factor - 0.5;
            const int left = int(std::floor(sourceX));
            const std::array<double, 4> curveX = smoothWeights(sourceX - left), tentX = tentWeights(sourceX - left);
            fields.clear();
            for (int j = 0; j < 4; ++j) {
                for (int i = 0; i < 4; ++i) {
                    const int px = left - 1 + i, py = top - 1 + j;
                    const double curve = curveX[i] * curveY[j], tent = tentX[i] * tentY[j];
                    if (px < 0 || py < 0 || px >= width || py >= height) {
                        fields[empty].level += curve;
                        continue;
                    }
                    const size_t at = size_t(py) * width + px;
                    const Straight& pixel = pixels[at];
                    fields[empty].level += curve * (1 - pixel.alpha);
                    const bool pure = shares[at][1].weight == 0;
                    for (const Share& share : shares[at]) {
                        if (share.area == empty || share.weight == 0) continue;
                        Field& field = fields[share.area];
                        field.level += curve * share.weight;
                        // An edge pixel lends its areas their own colours, not its mix of them.
                        const std::array<double, 3>& colour = pure ? pixel.rgb : palette[size_t(share.area)];
                        field.colourWeight += tent * share.weight;
                        for (size_t channel = 0; channel < 3; ++channel)
                            field.colour[channel] += tent * share.weight * colour[channel];
                    }
                }
            }
            // Whether the new pixel is covered follows the picture's whole coverage, a smooth field, so that an
            // outline stays one curve even where the colours along it change from pixel to pixel. Which colour
            // covers it is the highest of the colour areas, blended with the runner-up where they meet.
            const double coverage = 1 - fields[empty].level;
            auto first = fields.end(), second = fields.end();
            for (auto it = fields.begin(); it != fields.end(); ++it) {
                if (it->first == empty) continue;
                if (first == fields.end() || it->second.level > first->second.level) {
                    second = first, first = it;
                } else if (second == fields.end() || it->second.level > second->second.level) {
                    second = it;
                }
            }
            const auto colourOf = [&](const std::pair<const int, Field>& field) {
                std::array<double, 3> colour = palette[size_t(field.first)];
                if (field.second.colourWeight > 0) {
                    for (size_t channel = 0; channel < 3; ++channel)
                        colour[channel] = field.second.colour[channel] / field.second.colourWeight;
                }
                return colour;
            };
            const auto sharp = [factor](double a, double b) { return std::clamp(0.5 + (a - b) * factor / 3, 0., 1.); };
            Straight shown;
            if (first != fields.end()) {
                shown.rgb = colourOf(*first);
                if (second != fields.end()) {
                    const std::array<double, 3> other = colourOf(*second);
                    const double a = std::max(0., first->second.level), b = std::max(0., second->second.level);
                    const double share = distance(shown.rgb, other) < kShadesApart ? (a + b > 0 ? a / (a + b) : 1)
                                                                                   : std::max(0.5, sharp(a, b));
                    for (size_t channel = 0; channel < 3; ++channel)
                        shown.rgb[channel] = shown.rgb[channel] * share + other[channel] * (1 - share);
                }
                shown.alpha = sharp(coverage, 1 - coverage);
                for (double& channel : shown.rgb) channel *= shown.alpha;
            }
            uint8_t* pixel = out.data() + (size_t(y) * large.width + x) * kChannels;
            for (size_t channel = 0; channel < 3; ++channel)  // premultiplied, blue first
                pixel[2 - channel] = uint8_t(std::lround(std::clamp(shown.rgb[channel], 0., shown.alpha) * 255));
            pixel[3] = uint8_t(std::lround(std::clamp(shown.alpha, 0., 1.) * 255));
        }
    }
    cairo_surface_mark_dirty(result.surface());
    return result;
}

void Canvas::save(const std::filesystem::path& file) const {
    bool saved = false;
    if (file.extension() == ".jpg") {
        const std::span<uint8_t> data = bytes();
        std::vector<uint8_t> rgb;
        for (size_t at = 0; at < data.size(); at += kChannels)
            rgb.insert(rgb.end(), {data[at + 2], data[at + 1], data[at]});
        const auto [width, height] = size();
        GdkPixbuf* pixels = gdk_pixbuf_new_from_data(rgb.data(), GDK_COLORSPACE_RGB, false, 8, width, height, width * 3,
                                                     nullptr, nullptr);
        saved = gdk_pixbuf_save(pixels, file.c_str(), "jpeg", nullptr, "quality", "92", nullptr);
        g_object_unref(pixels);
    } else if (isOpaque(bytes())) {
        saved = saveOpaquePng(bytes(), size(), file);
    } else {
        saved = cairo_surface_write_to_png(surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
    }
    if (!saved) throw Mistake("cannot write {}", file.string());
}

}  // namespace tarn::bake
