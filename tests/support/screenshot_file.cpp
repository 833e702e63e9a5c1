// Test screenshots go to one folder outside the source tree.
#include "support/screenshot_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/sdl/sdl_screenshot.h"

namespace px::testing {

// Renders the running scene's draw list to a PNG in the shots folder, creating the folder first,
// and fails the calling test if the write fails or the file has 10000 bytes or fewer.
void shootScreen(const std::string& fileName) {
    const char* folder = std::getenv("POMELIX_SHOTS_DIR");
    const std::filesystem::path dir = folder ? folder : POMELIX_SHOTS_DEFAULT_DIR;
    std::filesystem::create_directories(dir);
    const std::filesystem::path png = dir / fileName;
    Director& director = px::director();
    // ASSERT returns from here on failure, so file_size below is not asked about a file that was
    // never written.
    ASSERT_TRUE(writeScreenshotPng(director.buildDrawList(), director, png.string())) << png;
    EXPECT_GT(std::filesystem::file_size(png), 10000u) << png;
}

} // namespace px::testing
