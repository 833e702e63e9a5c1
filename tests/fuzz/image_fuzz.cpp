// Fuzz target: PNG and JPEG decoding, whose headers can claim any size.
#include "fuzz_input.h"
#include "platform/render/image_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    std::string fault;
    px::decodeImage(data, size, fault);
    return 0;
}
