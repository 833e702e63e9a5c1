// Fuzz target: plist XML and the sprite-sheet descriptions read from it.
#include "fuzz_input.h"
#include "platform/formats/plist.h"
#include "platform/formats/sheet_description.h"

// Runs two independent parses over the same bytes. A plist that is a single string also goes to
// the rect and point readers, and a parsed sheet has every frame's footprint computed; the results
// are dropped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    if (auto value = px::parsePlist(input.text(), "fuzz.plist"); value && value->string()) {
        px::parsePlistRect(*value->string());
        px::parsePlistPoint(*value->string());
    }
    if (auto sheet = px::parseSheetDescription(input.text(), "fuzz.plist"))
        for (const auto& frame : sheet->frames)
            frame.textureFootprint();
    return 0;
}
