// Fuzz target: node files.
#include "fuzz_input.h"
#include "platform/formats/node_file_description.h"

// Parses the input as a node file and drops the result; only crashes count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    px::parseNodeFile(input.text(), "fuzz.csb");
    return 0;
}
