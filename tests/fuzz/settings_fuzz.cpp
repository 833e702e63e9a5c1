// Fuzz target: the settings file text; whatever it accepts must write back to the same values.
#include <cstdlib>

#include "fuzz_input.h"
#include "platform/storage/settings_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    std::string fault;
    auto values = px::parseSettingsText(input.text(), fault);
    if (!values) return 0;
    auto again = px::parseSettingsText(px::formatSettingsText(*values), fault);
    if (!again || *again != *values) std::abort();
    return 0;
}
