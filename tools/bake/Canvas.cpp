#include "tools/bake/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
