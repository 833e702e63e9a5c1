// Inflating the compressed data of tile maps and particle textures, with a bound on the output.
#include "platform/formats/decompress.h"

#include <zlib.h>
#include <zstd.h>

#include <array>
#include <climits>

namespace px {

// Recognises compressed data by its first two bytes and inflates it through a fixed chunk on the
// stack, appending each chunk to the result only after checking it against the output limit. Both
// decompressors leave their loop by way of the cleanup that frees the library's stream, and return
// either the whole output or an error with no bytes.
bool looksLikeGzip(std::span<const uint8_t> input) {
    return input.size() >= 2 && input[0] == 0x1f && input[1] == 0x8b;
}

// The low four bits name the deflate method, and both bytes read as one big-endian number must
// divide by 31: 0x78 0x9c is 30876, or 31 * 996.
bool looksLikeZlib(std::span<const uint8_t> input) {
    return input.size() >= 2 && (input[0] & 0x0f) == 8 && (input[0] << 8 | input[1]) % 31 == 0;
}

Decompressed inflateZlibOrGzip(std::span<const uint8_t> input, size_t maxOutput) {
    Decompressed out;
    // avail_in is an unsigned int, so a longer input would be cut short by the cast below.
    if (input.size() > UINT_MAX) return {{}, "compressed data too large"};
    z_stream stream{};
    // 15 + 32: the largest window, with the zlib or gzip header detected automatically.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return {{}, "cannot start inflating"};
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::array<uint8_t, 16384> chunk;
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = chunk.size() - stream.avail_out;
        // Checked before appending, so bytes never grows past maxOutput; output of exactly that
        // size passes.
        if (out.bytes.size() + produced > maxOutput) {
            out.error = "decompressed data larger than expected";
            break;
        }
        out.bytes.insert(out.bytes.end(), chunk.begin(), chunk.begin() + static_cast<long>(produced));
        // Every round offers an empty chunk, so a lack of progress with no input left means that
        // the stream ends too early.
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            out.error = "compressed data is truncated";
            break;
        }
    }
    // Keeps a more exact error set in the loop; other statuses that ended it without reaching the
    // stream's end land here.
    if (out.error.empty() && status != Z_STREAM_END) out.error = "corrupt compressed data";
    inflateEnd(&stream);
    if (!out.error.empty()) out.bytes.clear();
    return out;
}

Decompressed decompressZstd(std::span<const uint8_t> input, size_t maxOutput) {
    Decompressed out;
    ZSTD_DStream* stream = ZSTD_createDStream();
    if (!stream) return {{}, "cannot start zstd decompression"};
    ZSTD_inBuffer in{input.data(), input.size(), 0};
    std::array<uint8_t, 16384> chunk;
    // Any nonzero value starts the loop; zstd returns 0 once a frame is fully decoded and flushed.
    size_t status = 1;
    while (status != 0) {
        ZSTD_outBuffer buffer{chunk.data(), chunk.size(), 0};
        status = ZSTD_decompressStream(stream, &buffer, &in);
        if (ZSTD_isError(status)) {
            out.error = "corrupt zstd data";
            break;
        }
        if (out.bytes.size() + buffer.pos > maxOutput) {
            out.error = "decompressed data larger than expected";
            break;
        }
        out.bytes.insert(out.bytes.end(), chunk.begin(), chunk.begin() + static_cast<long>(buffer.pos));
        // A full chunk may leave output waiting inside the stream even when the input is used up,
        // so only a chunk with room to spare proves truncation.
        if (status != 0 && in.pos == in.size && buffer.pos < buffer.size) {
            out.error = "zstd data is truncated";
            break;
        }
    }
    ZSTD_freeDStream(stream);
    if (!out.error.empty()) out.bytes.clear();
    return out;
}

} // namespace px
