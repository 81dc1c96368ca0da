/*
 * Turns a PNG into premultiplied RGBA in three passes: the chunks are checked and their picture
 * data joined, the joined data is inflated into filtered rows, and each row is unfiltered and then
 * premultiplied into the bitmap. Unfiltering works in place, because a row is predicted from the
 * raw bytes of the one before it, whereas the premultiplied output goes to separate memory.
 * Whatever does not fit at one of these steps gives an empty result, not a partial picture. The
 * SSE2 paths and the plain ones must yield the same bytes.
 */
#include "engine/render/PngRows.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <libdeflate.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarn {
namespace {
constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr size_t kChunkFrame = 12;  // length, type and checksum
constexpr uint8_t kColourRgb = 2;
constexpr uint8_t kColourRgba = 6;

enum class Filter : uint8_t { None, Sub, Up, Average, Paeth };

// The casts come before the shifts, since a byte of 128 or more shifted by 24 would overflow an
// int. The bytes 0, 0, 1, 2 give 258.
uint32_t bigEndian(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

/// What the header says, and the picture data of every data chunk, joined.
struct Parsed {
    uint32_t width = 0;
    uint32_t height = 0;
    size_t channels = 0;
    std::string packed;
};

/// Nothing unless every chunk is whole and sound, and the picture one of the kinds read here.
std::optional<Parsed> parse(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return std::nullopt;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    Parsed parsed;
    bool ended = false;
    for (size_t at = kSignature.size(); !ended;) {
        // The subtraction cannot wrap, as `at` moves on only past a chunk that was found to fit.
        // The length is likewise compared with what is left instead of being added to `at`.
        if (bytes.size() - at < kChunkFrame) return std::nullopt;
        const uint32_t length = bigEndian(data + at);
        if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
        const uint8_t* type = data + at + 4;
        const uint8_t* body = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(body + length)) return std::nullopt;
        const std::string_view name(reinterpret_cast<const char*>(type), 4);
        // `channels` stays 0 until the header is read, so the first chunk has to be the header,
        // and a second one is refused further down.
        if (parsed.channels == 0) {
            // The header: width, height, bit depth, colour type, compression, filtering, interlacing.
            if (name != "IHDR" || length != 13) return std::nullopt;
            parsed.width = bigEndian(body);
            parsed.height = bigEndian(body + 4);
            const bool ours = body[8] == 8 && (body[9] == kColourRgb || body[9] == kColourRgba) && body[10] == 0 &&
                              body[11] == 0 && body[12] == 0;
            if (!ours || parsed.width == 0 || parsed.height == 0 || parsed.width > Bitmap::kLargestSide ||
                parsed.height > Bitmap::kLargestSide)
                return std::nullopt;
            parsed.channels = body[9] == kColourRgba ? 4 : 3;
        } else if (name == "IDAT") {
            parsed.packed.append(reinterpret_cast<const char*>(body), length);
        } else if (name == "IEND") {
            ended = true;
        } else if (name == "tRNS" || (name != "PLTE" && (type[0] & 0x20) == 0)) {
            return std::nullopt;  // a transparent colour, or a chunk that must be understood and is not here
        }
        // A chunk skipped unread, such as `gAMA`, has bit 0x20 set in its first letter, the lower
        // case that marks it as optional. A palette passes too, as it is only a suggestion for
        // these colour types.
        at += kChunkFrame + length;
    }
    if (parsed.packed.empty()) return std::nullopt;
    return parsed;
}

#if defined(__SSE2__)
/// One pixel's channels, each in 16 bits.
template <size_t channels>
__m128i loadPixel(const uint8_t* at) {
    // Copies 3 bytes for RGB, since reading 4 at the row's last pixel would run past it; the
    // zeroed fourth byte leaves that channel 0.
    uint32_t value = 0;
    std::memcpy(&value, at, channels);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(value)), _mm_setzero_si128());
}

template <size_t channels>
void storePixel(uint8_t* at, __m128i channels16) {
    const auto value = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels16, channels16)));
    std::memcpy(at, &value, channels);
}

__m128i absolute(__m128i value) {
    return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

__m128i choose(__m128i mask, __m128i whereSet, __m128i elsewhere) {
    return _mm_or_si128(_mm_and_si128(mask, whereSet), _mm_andnot_si128(mask, elsewhere));
}

/// The slowest filter and the commonest, a pixel at a time: the left neighbour a, the one above b and above left c.
template <size_t channels>
void unfilterPaeth(uint8_t* line, const uint8_t* prior, size_t length) {
    const __m128i low = _mm_set1_epi16(0xff);
    __m128i a = _mm_setzero_si128(), c = _mm_setzero_si128();
    for (size_t i = 0; i < length; i += channels) {
        const __m128i b = loadPixel<channels>(prior + i);
        // With p = a + b - c, the distances |p - a|, |p - b| and |p - c| reduce to |b - c|, |a -
        // c| and |a + b - 2c|. For a = 100, b = 120, c = 110 they are 10, 10 and 0, so c predicts
        // the byte.
        const __m128i fromC = _mm_sub_epi16(b, c), toA = _mm_sub_epi16(a, c);
        const __m128i pa = absolute(fromC), pb = absolute(toA), pc = absolute(_mm_add_epi16(fromC, toA));
        // Strict comparisons let a win a tie over b and c, and b over c, the order that PNG
        // prescribes.
        const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
        const __m128i predicted = choose(notA, choose(_mm_cmpgt_epi16(pb, pc), c, b), a);
        // The sum has to wrap at 256: 200 + 100 must become 44, and without the mask the
        // saturating pack would store 255.
        a = _mm_and_si128(_mm_add_epi16(loadPixel<channels>(line + i), predicted), low);
        storePixel<channels>(line + i, a);
        c = b;
    }
}
#else
uint8_t paethOf(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

template <size_t channels>
void unfilterPaeth(uint8_t* line, const uint8_t* prior, size_t length) {
    // The first pixel has nothing on its left, so a and c are 0 and the prediction comes out as b.
    for (size_t i = 0; i < channels; ++i) line[i] = static_cast<uint8_t>(line[i] + prior[i]);
    for (size_t i = channels; i < length; ++i)
        line[i] = static_cast<uint8_t>(line[i] + paethOf(line[i - channels], prior[i], prior[i - channels]));
}
#endif

/// Undoes a row's filter in place; false for a filter that does not exist.
template <size_t channels>
bool unfilter(uint8_t filter, uint8_t* line, const uint8_t* prior, size_t length) {
    switch (static_cast<Filter>(filter)) {
        case Filter::None: return true;
        case Filter::Sub:
            for (size_t i = channels; i < length; ++i) line[i] = static_cast<uint8_t>(line[i] + line[i - channels]);
            return true;
        case Filter::Up:
            for (size_t i = 0; i < length; ++i) line[i] = static_cast<uint8_t>(line[i] + prior[i]);
            return true;
        case Filter::Average:
            for (size_t i = 0; i < channels; ++i) line[i] = static_cast<uint8_t>(line[i] + (prior[i] >> 1));
            // The sum is an int and keeps its ninth bit: 200 and 100 average to 150.
            for (size_t i = channels; i < length; ++i)
                line[i] = static_cast<uint8_t>(line[i] + ((line[i - channels] + prior[i]) >> 1));
            return true;
        case Filter::Paeth: unfilterPaeth<channels>(line, prior, length); return true;
    }
    // Reached by a filter byte above 4, which the cast lets through unchanged.
    return false;
}

/// `value` / 255, rounded down, for a product of two bytes: as the general decoder's premultiplying does.
constexpr uint32_t divideBy255(uint32_t value) {
    // Exact at the steps: 254 gives (254 + 1 + 0) >> 8 = 0, 255 gives 1, and 255 * 255 = 65025
    // gives 65280 >> 8 = 255.
    return (value + 1 + (value >> 8)) >> 8;
}

template <size_t channels>
void toPremultiplied(const uint8_t* line, uint8_t* out, size_t width) {
    size_t x = 0;
    if constexpr (channels == 3) {
        for (; x < width; ++x, line += 3, out += 4) out[0] = line[0], out[1] = line[1], out[2] = line[2], out[3] = 0xff;
        return;
    }
#if defined(__SSE2__)
    // Four pixels at a time, each channel in 16 bits: the colours times the alpha, divided as below.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const auto premultiplyTwo = [&](__m128i pixels16) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels16, 0xff), 0xff);
        const __m128i product = _mm_mullo_epi16(pixels16, alpha);
        // No lane overflows 16 bits, the largest sum being 65280, and the logical shift keeps the
        // top bit from acting as a sign.
        const __m128i divided =
            _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, one), _mm_srli_epi16(product, 8)), 8);
        // Alpha is put back as it was, because the multiplication squared it too.
        return choose(alphaLanes, pixels16, divided);
    };
    for (; x + 4 <= width; x += 4, line += 16, out += 16) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line));
        const __m128i low = premultiplyTwo(_mm_unpacklo_epi8(pixels, zero));
        const __m128i high = premultiplyTwo(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(low, high));
    }
#endif
    // The up to three pixels left over by the loop above, or the whole row without SSE2.
    for (; x < width; ++x, line += 4, out += 4) {
        const uint32_t alpha = line[3];
        for (size_t channel = 0; channel < 3; ++channel)
            out[channel] = static_cast<uint8_t>(divideBy255(line[channel] * alpha));
        out[3] = static_cast<uint8_t>(alpha);
    }
}

template <size_t channels>
bool unfilterAll(uint8_t* rows, size_t width, size_t height, Bitmap& bitmap) {
    const size_t lineLength = width * channels, stride = lineLength + 1;
    // A first row is predicted from zeros, so the filters need no case for it.
    const std::vector<uint8_t> above(lineLength);  // the first row's
    const uint8_t* prior = above.data();
    for (size_t y = 0; y < height; ++y) {
        uint8_t* row = rows + y * stride;
        if (!unfilter<channels>(row[0], row + 1, prior, lineLength)) return false;
        toPremultiplied<channels>(row + 1, bitmap.pixels.data() + y * width * 4, width);
        prior = row + 1;
    }
    return true;
}
}  // namespace

bool pngChunksLieWithin(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) return false;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // Checksums are not looked at; only the lengths matter here. Data that stops before `IEND`
    // yields false.
    for (size_t at = kSignature.size(); bytes.size() - at >= kChunkFrame;) {
        const uint32_t length = bigEndian(data + at);
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (std::string_view(bytes).substr(at + 4, 4) == "IEND") return true;
        at += kChunkFrame + length;
    }
    return false;
}

std::optional<Bitmap> decodePremultipliedPng(std::string_view bytes) {
    const std::optional<Parsed> parsed = parse(bytes);
    if (!parsed) return std::nullopt;
    const size_t width = parsed->width, height = parsed->height, channels = parsed->channels;
    const size_t lineLength = width * channels, stride = lineLength + 1;

    // Each row is its filter's number and its filtered bytes.
    const std::unique_ptr<uint8_t[]> rows(new uint8_t[stride * height]);
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) return std::nullopt;
    size_t read = 0, made = 0;
    // Asking for `made` turns data that is too short into a success with a smaller count, hence
    // the comparison; without it the tail of `rows` would be read unset. Data that is too long
    // does not fit and fails.
    if (libdeflate_zlib_decompress_ex(inflater.get(), parsed->packed.data(), parsed->packed.size(), rows.get(),
                                      stride * height, &read, &made) != LIBDEFLATE_SUCCESS ||
        made != stride * height)
        return std::nullopt;

    Bitmap bitmap{static_cast<int>(width), static_cast<int>(height), std::vector<uint8_t>(width * height * 4)};
    if (!(channels == 4 ? unfilterAll<4> : unfilterAll<3>)(rows.get(), width, height, bitmap)) return std::nullopt;
    return bitmap;
}

}  // namespace tarn
