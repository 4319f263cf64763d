#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <utility>

#include "platform/codecs/codecs.h"

namespace kio {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using Stream = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Runs `step` (inflate or deflate) over all of `input`, to the end of the stream.
std::string Pump(const Stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input,
                 std::size_t maxBytes) {
    if (!std::in_range<uInt>(input.size())) throw CodecError("too much data for gzip");
    stream->next_in = reinterpret_cast<const Bytef*>(input.data());
    stream->avail_in = static_cast<uInt>(input.size());

    std::string output;
    char chunk[16 << 10];
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream->next_out = reinterpret_cast<Bytef*>(chunk);
        stream->avail_out = sizeof chunk;
        status = step(stream.get(), flush);
        if (status != Z_OK && status != Z_STREAM_END) throw CodecError("damaged gzip data");
        output.append(chunk, sizeof chunk - stream->avail_out);
        if (output.size() > maxBytes) throw CodecError("gzip data grows too large");
    }
    return output;
}

}  // namespace

std::string GzipCompress(std::string_view bytes) {
    z_stream state{};
    if (deflateInit2(&state, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY)) {
        throw CodecError("gzip could not start");
    }
    return Pump(Stream(&state, deflateEnd), deflate, Z_FINISH, bytes, std::string::npos);
}

std::string GzipDecompress(std::string_view bytes, std::size_t maxBytes) {
    z_stream state{};
    if (inflateInit2(&state, kGzipWindowBits)) throw CodecError("gzip could not start");
    return Pump(Stream(&state, inflateEnd), inflate, Z_NO_FLUSH, bytes, maxBytes);
}

}  // namespace kio
