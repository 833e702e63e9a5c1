// Writes what the running scene shows to a PNG for a person to look at.
#pragma once

#include <string>

namespace px::testing {

// Into POMELIX_SHOTS_DIR when set, else the build's shots folder; expects a picture with real content.
void shootScreen(const std::string& fileName);

} // namespace px::testing
