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

constexpr unsigned kMaxSide = 8192;

Bitmap BlankBitmap(unsigned width, unsigned height) {
    return {static_cast<int>(width), static_cast<int>(height), 4, std::vector<std::uint8_t>(4ul * width * height)};
}

/// Replaces each colour channel of the translucent pixels by `convert(channel, alpha)`.
template <class Convert>
void ConvertTranslucent(Bitmap& bitmap, Convert convert) {
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = alpha ? convert(pixel[i], alpha) : 0;
    }
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = BlankBitmap(image.width, image.height);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    ConvertTranslucent(bitmap, [](int channel, int alpha) { return (channel * alpha + 127) / 255; });
    return bitmap;
}

/// The JPEG library reports an error by a long jump, so nothing here has a destructor.
bool ReadJpegRows(jpeg_decompress_struct& reader, std::string_view bytes, Bitmap& bitmap) {
    std::jmp_buf failure;
    reader.client_data = &failure;
    reader.err->error_exit = [](j_common_ptr info) { std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1); };
    reader.err->output_message = [](j_common_ptr) {};
    if (setjmp(failure)) return false;

    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&reader, TRUE);
    if (reader.image_width > kMaxSide || reader.image_height > kMaxSide) return false;
    reader.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reader);
    bitmap = BlankBitmap(reader.output_width, reader.output_height);
    while (reader.output_scanline < reader.output_height) {
        JSAMPROW row = &bitmap.pixels[4ul * reader.output_width * reader.output_scanline];
        jpeg_read_scanlines(&reader, &row, 1);
    }
    return reader.err->num_warnings == 0;  // A file cut short is only a warning to the library.
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct reader{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&reader);
    Bitmap bitmap;
    const bool complete = ReadJpegRows(reader, bytes, bitmap);
    jpeg_destroy_decompress(&reader);
    return complete ? std::optional(std::move(bitmap)) : std::nullopt;
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? DecodePng(bytes) : DecodeJpeg(bytes);
}

std::optional<Bitmap> ReadPicture(const std::string& file) {
    const auto bytes = ReadFileBytes(file);
    return bytes ? DecodePicture(*bytes) : std::nullopt;
}

std::string EncodePng(const Bitmap& bitmap) {
    Bitmap straight = bitmap;
    if (bitmap.channels == 4) {
        ConvertTranslucent(straight,
                           [](int channel, int alpha) { return std::min(255, (channel * 255 + alpha / 2) / alpha); });
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width),
                    .height = static_cast<png_uint_32>(bitmap.height),
                    .format = bitmap.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_GRAY,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    const bool written = png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.pixels.data(), 0, nullptr);
    bytes.resize(written ? size : 0);
    return bytes;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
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
    writer.in_color_space = bitmap.channels == 4 ? JCS_EXT_RGBA : JCS_GRAYSCALE;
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
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&writer);
    std::free(buffer);
    return bytes;
}

bool WritePicture(const std::string& file, const Bitmap& bitmap) {
    const std::string bytes = file.ends_with(".jpg") ? EncodeJpeg(bitmap) : EncodePng(bitmap);
    return !bytes.empty() && WriteFileBytes(file, bytes);
}

}  // namespace kio
