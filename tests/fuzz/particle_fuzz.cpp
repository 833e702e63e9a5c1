// Fuzz target: particle-system descriptions, embedded (gzipped) textures included.
#include "fuzz_input.h"
#include "platform/formats/particle_description.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    px::parseParticleDescription(input.text(), "fuzz.plist");
    return 0;
}
