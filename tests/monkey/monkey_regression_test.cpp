// Every script the monkey shrank from a fault, replayed with its checks: each must now pass. A script
// names its seed on its first line ("# pomelix-monkey --seed N").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/monkey/checked_run.h"

namespace {

// Directory order is unspecified, so the paths are sorted to keep the order of the tests stable.
std::vector<std::filesystem::path> scenarios() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(MONKEY_SCENARIO_DIR))
        if (entry.path().extension() == ".sim") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class MonkeyFind : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(MonkeyFind, PassesTheMonkeysChecks) {
    std::ifstream in(GetParam());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // Must come before the header check, because front() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    const std::string header = "# pomelix-monkey --seed ";
    ASSERT_TRUE(lines.front().starts_with(header)) << "the first line names the seed";

    sim::SimOptions options;
    options.contentDir = POMELIX_CONTENT_DIR;
    // Reads the digits after the header; stoul throws if none follow, which fails the test.
    options.seed = static_cast<uint32_t>(std::stoul(lines.front().substr(header.size())));
    monkey::CheckedRun run(options);
    // One run carries the game state from line to line, so order matters. The header line is
    // passed in too, and i + 1 is the line number in the file.
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto finding = run.run(lines[i]);
        ASSERT_FALSE(finding) << "line " << i + 1 << ": " << finding->kind << ": " << finding->detail;
    }
}

// The file stem becomes the test name, so it must be unique and use only characters GoogleTest
// accepts in names.
INSTANTIATE_TEST_SUITE_P(Kept, MonkeyFind, ::testing::ValuesIn(scenarios()),
                         [](const auto& info) { return info.param.stem().string(); });

} // namespace
