// JPEG decoding with libjpeg; its errors come back through a long jump instead of ending the process.
#include "platform/render/jpeg_decoding.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace px {
namespace {

struct ErrorManager {
    jpeg_error_mgr base; // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    char warning[JMSG_LENGTH_MAX]; // the first one, empty while there is none
};

void onError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (a truncated file, say) still give a picture; the first is handed back for the caller to log,
// which knows the file's name.
void onMessage(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (errors->warning[0] == '\0') errors->base.format_message(info, errors->warning);
}

// Kept apart from any object with a destructor, so the long jump leaves nothing undone.
bool decodeInto(jpeg_decompress_struct& info, ErrorManager& errors, const uint8_t* bytes, size_t size,
                DecodedImage& out, std::string& fault) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (!acceptImageSize(long(info.image_width), long(info.image_height), fault)) return false;
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out.width = int(info.output_width);
    out.height = int(info.output_height);
    out.pixels.resize(size_t(out.width) * size_t(out.height) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.pixels.data() + size_t(info.output_scanline) * size_t(out.width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

std::optional<DecodedImage> decodeJpeg(const uint8_t* bytes, size_t size, std::string& fault) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    DecodedImage out;
    const bool ok = decodeInto(info, errors, bytes, size, out, fault);
    if (!ok && fault.empty()) fault = errors.message;
    jpeg_destroy_decompress(&info);
    if (!ok) return std::nullopt;
    fault = errors.warning;
    return out;
}

} // namespace px
