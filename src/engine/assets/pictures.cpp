/*
 * Decodes PNG and JPEG bytes to premultiplied RGBA, whole or at half size, and encodes bitmaps
 * back to either format. The first bytes pick the decoder: a PNG signature leads to libpng,
 * anything else to libjpeg. Row by row decoders call `Start` once, then `Row` and `Written` for
 * each row in order, and the receiver either keeps the rows or halves them in pairs. A PNG
 * unsuited to that is decoded whole and then halved. Library errors arrive as long jumps, so the
 * row readers work on objects that their callers own and destroy.
 */
#include "engine/assets/pictures.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// These two need <cstdio> before them.
#include <jpeglib.h>
#include <png.h>

#include "engine/assets/files.h"

namespace kio {
namespace {

// Each decoder refuses a longer side before it allocates pixels, which limits a whole bitmap to
// 8192 * 8192 * 4 = 268435456 bytes.
constexpr unsigned kMaxSide = 8192;

Bitmap BlankBitmap(unsigned width, unsigned height) {
    return {static_cast<int>(width), static_cast<int>(height), 4, std::vector<std::uint8_t>(4ul * width * height)};
}

/// Replaces each colour channel of the translucent pixels from `begin` to `end` by `convert(channel, alpha)`.
template <class Convert>
void ConvertTranslucent(std::uint8_t* begin, std::uint8_t* end, Convert convert) {
    for (std::uint8_t* pixel = begin; pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        // Both conversions would leave an opaque pixel as it is.
        if (alpha == 255) continue;
        // A fully transparent pixel becomes all zero without calling `convert`, which may
        // therefore divide by alpha.
        for (int i = 0; i < 3; ++i) pixel[i] = alpha ? convert(pixel[i], alpha) : 0;
    }
}

template <class Convert>
void ConvertTranslucent(Bitmap& bitmap, Convert convert) {
    ConvertTranslucent(bitmap.pixels.data(), bitmap.pixels.data() + bitmap.pixels.size(), convert);
}

void Premultiply(std::uint8_t* begin, std::uint8_t* end) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728 / 255, about 100.9, and gives
    // 101 where plain division gives 100.
    ConvertTranslucent(begin, end, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
}

/// One row of a half from two of the whole, each pixel the rounded mean of four.
void HalveRows(const std::uint8_t* upper, const std::uint8_t* lower, int halfWidth, std::uint8_t* out) {
    // Each output pixel uses up two input pixels, or eight bytes, of both rows. The colours must
    // be premultiplied already, or transparent pixels would tint the mean.
    for (int x = 0; x < halfWidth; ++x, upper += 8, lower += 8, out += 4) {
        // Adding 2 rounds the mean: 1, 2, 2 and 2 sum to 7 and give 2, not 1.
        for (int c = 0; c < 4; ++c) out[c] = (upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4;
    }
}

/// Where a decoder writes the rows of a picture, one after another.
/// Decoders that report errors by a long jump are handed these made beforehand, since they may not destroy anything.
struct WholeRows {
    Bitmap bitmap;

    void Start(unsigned width, unsigned height) { bitmap = BlankBitmap(width, height); }
    std::uint8_t* Row(unsigned y) { return &bitmap.pixels[4ul * bitmap.width * y]; }
    // The decoder wrote straight into the bitmap, so nothing is left to do.
    void Written(unsigned) {}
};

/// Keeps only the latest two rows of the whole, and halves each pair once it is written.
struct HalvingRows {
    HalvedPicture picture;
    std::vector<std::uint8_t> pair;

    void Start(unsigned width, unsigned height) {
        // Odd sizes round down, so a picture of 5 by 5 has a half of 2 by 2.
        picture = {BlankBitmap(width / 2, height / 2), static_cast<int>(width), static_cast<int>(height)};
        pair.assign(8ul * width, 0);
    }
    // Even rows use the first half of the buffer and odd rows the second, each overwriting the row
    // two before it. The rows must therefore come in order.
    std::uint8_t* Row(unsigned y) { return &pair[(y % 2) * pair.size() / 2]; }
    void Written(unsigned y) {
        Bitmap& half = picture.half;
        // Only an odd row completes a pair: row 5 joins row 4 and fills row 2 of the half. The
        // last row of an odd height finds no partner and is left out.
        if (y % 2 == 0 || static_cast<int>(y / 2) >= half.height) return;
        HalveRows(pair.data(), pair.data() + pair.size() / 2, half.width,
                  half.pixels.data() + 4ul * half.width * (y / 2));
    }
};

std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    // This reads only the header, so the size can be checked before memory is set aside for the
    // pixels.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (image.width > kMaxSide || image.height > kMaxSide) {
        // `png_image_finish_read` releases the reader itself, but this way out never reaches it.
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = BlankBitmap(image.width, image.height);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    // The library delivers straight alpha for this format, while the rest of the engine's decoding
    // promises premultiplied.
    Premultiply(bitmap.pixels.data(), bitmap.pixels.data() + bitmap.pixels.size());
    return bitmap;
}

// The part of the input not yet read; the read callback moves it forward.
struct PngSource {
    const char* next;
    std::size_t left;
};

/// Whether the rows of a PNG come out just as they would whole: 8-bit channels at most, not interlaced, and no gamma
/// but the screen's own to correct.
bool ReadsByRow(png_structp png, png_infop info) {
    png_fixed_point gamma = 0;
    // A file without a gamma chunk passes, and an sRGB chunk settles the matter whatever gamma
    // stands beside it.
    const bool screenGamma = !png_get_valid(png, info, PNG_INFO_gAMA) || png_get_valid(png, info, PNG_INFO_sRGB) ||
                             (png_get_gAMA_fixed(png, info, &gamma) && gamma == 45455);
    return png_get_bit_depth(png, info) <= 8 && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && screenGamma;
}

// `kFailed` is final, while `kWholeOnly` means that the picture has to be decoded by the other
// route.
enum class RowRead { kDone, kFailed, kWholeOnly };

/// The PNG library reports an error by a long jump, so nothing here has a destructor.
RowRead ReadPngRows(png_structp png, png_infop info, PngSource& source, HalvingRows& rows) {
    // Errors in the calls below land here, so this has to come first. `rows` belongs to the
    // caller, and its buffers are released normally after a jump.
    if (setjmp(png_jmpbuf(png))) return RowRead::kFailed;
    png_set_read_fn(png, &source, [](png_structp png, png_bytep data, std::size_t size) {
        auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
        // `png_error` does not return, so the copy never runs past the input.
        if (size > source->left) png_error(png, "cut short");
        std::copy_n(source->next, size, data);
        source->next += size, source->left -= size;
    });
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (width > kMaxSide || height > kMaxSide) return RowRead::kFailed;
    if (!ReadsByRow(png, info)) return RowRead::kWholeOnly;
    // Together these bring every accepted kind to four bytes a pixel: palettes and low bit depths
    // are expanded, grey becomes RGB, and pictures without alpha get an opaque one.
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // A row buffer has room for exactly four bytes a pixel, so this must hold before any row is
    // read.
    if (png_get_rowbytes(png, info) != 4ul * width) return RowRead::kWholeOnly;

    rows.Start(width, height);
    for (png_uint_32 y = 0; y < height; ++y) {
        std::uint8_t* row = rows.Row(y);
        png_read_row(png, row, nullptr);
        // This comes before `Written`, which may average the row at once; the result then matches
        // halving a whole decoded picture.
        Premultiply(row, row + 4ul * width);
        rows.Written(y);
    }
    // Reading on to the end makes a file that is damaged or cut short after its last row fail as
    // well.
    png_read_end(png, nullptr);
    return RowRead::kDone;
}

std::optional<HalvedPicture> DecodeHalvedPng(std::string_view bytes) {
    // The error callback jumps back without printing, and warnings are dropped.
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
        [](png_structp, png_const_charp) {});
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    PngSource source{bytes.data(), bytes.size()};
    HalvingRows rows;
    const RowRead read = info ? ReadPngRows(png, info, source, rows) : RowRead::kFailed;
    // The reader is released on every outcome, before the result is looked at.
    png_destroy_read_struct(&png, &info, nullptr);
    if (read == RowRead::kDone) return std::move(rows.picture);
    if (read == RowRead::kFailed) return std::nullopt;
    // The row reader has used up its source, so this starts again from the first byte.
    auto whole = DecodePng(bytes);
    if (!whole) return std::nullopt;
    return HalvedPicture{Halve(*whole), whole->width, whole->height};
}

/// The JPEG library reports an error by a long jump, so nothing here has a destructor.
template <class Rows>
bool ReadJpegRows(jpeg_decompress_struct& reader, std::string_view bytes, Rows& rows) {
    std::jmp_buf failure;
    // The error callback finds its jump target through this pointer, which is valid only while
    // this function runs.
    reader.client_data = &failure;
    // The library's default handler ends the process, so it is replaced before any parsing starts.
    reader.err->error_exit = [](j_common_ptr info) { std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1); };
    reader.err->output_message = [](j_common_ptr) {};
    if (setjmp(failure)) return false;

    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader, TRUE);
    if (reader.image_width > kMaxSide || reader.image_height > kMaxSide) return false;
    // The library fills the fourth byte with 255, so the rows are opaque and need no
    // premultiplying.
    reader.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader);
    rows.Start(reader.output_width, reader.output_height);
    while (reader.output_scanline < reader.output_height) {
        // Reading a line advances `output_scanline`, so the row's number is taken first.
        const JDIMENSION y = reader.output_scanline;
        JSAMPROW row = rows.Row(y);
        jpeg_read_scanlines(&reader, &row, 1);
        rows.Written(y);
    }
    return reader.err->num_warnings == 0;  // A file cut short is only a warning to the library.
}

/// `Rows` is `WholeRows` or `HalvingRows`.
template <class Rows>
std::optional<Rows> DecodeJpeg(std::string_view bytes) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct reader{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&reader);
    Rows rows;
    // A library error comes back as false, not as a jump past this function, so the reader below
    // is destroyed either way.
    const bool complete = ReadJpegRows(reader, bytes, rows);
    jpeg_destroy_decompress(&reader);
    return complete ? std::optional(std::move(rows)) : std::nullopt;
}

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    if (IsPng(bytes)) return DecodePng(bytes);
    auto rows = DecodeJpeg<WholeRows>(bytes);
    return rows ? std::optional(std::move(rows->bitmap)) : std::nullopt;
}

std::optional<HalvedPicture> DecodeHalvedPicture(std::string_view bytes) {
    if (IsPng(bytes)) return DecodeHalvedPng(bytes);
    auto rows = DecodeJpeg<HalvingRows>(bytes);
    return rows ? std::optional(std::move(rows->picture)) : std::nullopt;
}

Bitmap Halve(const Bitmap& whole) {
    Bitmap half = BlankBitmap(whole.width / 2, whole.height / 2);
    const std::size_t stride = 4ul * whole.width;
    for (int y = 0; y < half.height; ++y) {
        // Row y of the half comes from rows 2y and 2y + 1 of the whole.
        const std::uint8_t* upper = &whole.pixels[2 * stride * y];
        HalveRows(upper, upper + stride, half.width, half.pixels.data() + 4ul * half.width * y);
    }
    return half;
}

std::optional<Bitmap> ReadPicture(const std::string& file) {
    const auto bytes = ReadFileBytes(file);
    return bytes ? DecodePicture(*bytes) : std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
    Bitmap straight = bitmap;
    // PNG stores straight alpha, so the colours are divided by alpha again: 101 at alpha 128
    // returns to 201. The minimum catches a channel larger than its alpha. A bitmap without four
    // channels is written as grey, unchanged.
    if (bitmap.channels == 4) {
        ConvertTranslucent(straight,
                           [](int channel, int alpha) { return std::min(255, (channel * 255 + alpha / 2) / alpha); });
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = bitmap.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the buffer; the write replaces `size` with the length used, and a
    // failure leaves an empty string.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.pixels.data(), 0, nullptr);
    bytes.resize(written ? size : 0);
    return bytes;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    // An empty bitmap has no row to point at; `WritePicture` takes the empty result as a failure.
    if (bitmap.pixels.empty()) return {};
    jpeg_error_mgr errors;
    jpeg_compress_struct writer{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&writer);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&writer, &buffer, &size);
    writer.image_width = bitmap.width;
    writer.image_height = bitmap.height;
    writer.input_components = bitmap.channels;
    // The fourth byte is ignored. As the colours are premultiplied, translucent pixels come out as
    // if laid over black.
    writer.in_color_space = bitmap.channels == 4 ? JCS_EXT_RGBA : JCS_GRAYSCALE;
    // The defaults depend on the colour space set above and overwrite quality and sampling, so
    // those two follow.
    jpeg_set_defaults(&writer);
    jpeg_set_quality(&writer, quality, TRUE);
    // Flat colours meet at sharp edges in drawn art, which subsampled chroma would smear.
    writer.comp_info[0].h_samp_factor = writer.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&writer, TRUE);
    for (std::size_t y = 0; y < writer.image_height; ++y) {
        auto row = const_cast<JSAMPROW>(&bitmap.pixels[y * bitmap.width * bitmap.channels]);
        jpeg_write_scanlines(&writer, &row, 1);
    }
    jpeg_finish_compress(&writer);
    // The buffer and its size are final only after finishing. The library allocated it with malloc
    // and leaves it to the caller to free.
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&writer);
    std::free(buffer);
    return bytes;
}

bool WritePicture(const std::string& file, const Bitmap& bitmap) {
    // The comparison is exact, so ".jpeg" and ".JPG" give a PNG.
    const std::string bytes = file.ends_with(".jpg") ? EncodeJpeg(bitmap) : EncodePng(bitmap);
    return !bytes.empty() && WriteFileBytes(file, bytes);
}

}  // namespace kio
