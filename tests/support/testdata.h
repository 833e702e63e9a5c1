// The third-party sample files kept beside the repository, and the one way a test that reads them skips.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::filesystem::path testdataPath(const std::string& relative) {
    return std::filesystem::path(POMELIX_TESTDATA_DIR) / relative;
}

inline bool testdataPresent() {
    return std::filesystem::is_directory(POMELIX_TESTDATA_DIR);
}

// The reason printed by a skipped test; `make test` counts these lines.
inline constexpr const char* kTestdataAbsent =
    "sample files absent: no folder " POMELIX_TESTDATA_DIR " (configure with -DPOMELIX_TESTDATA_DIR=DIR)";

// Skips the test when the sample files are absent, or fails it in builds made with
// -DPOMELIX_REQUIRE_TESTDATA=ON (CI), where a missing folder must not pass unnoticed.
#define SKIP_WITHOUT_TESTDATA()                                                                              \
    do {                                                                                                     \
        if (!testdataPresent()) {                                                                            \
            if (POMELIX_REQUIRE_TESTDATA) GTEST_FAIL() << kTestdataAbsent;                                   \
            GTEST_SKIP() << kTestdataAbsent;                                                                 \
        }                                                                                                    \
    } while (false)
