// Checked-in scenarios against their expected dumps, like golden logs: a failure leaves the actual dumps
// beside the build and names the fields that differ.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "script_run.h"

namespace {

// Each table row names a script and the seed it runs with, and becomes one test. The test runs the
// script, compares the dump lines as raw text with the stored ones, and parses JSON only after a
// mismatch, to say which fields moved.
struct Scenario {
    const char* name;
    uint32_t seed;
};

const Scenario kScenarios[] = {
    {"level1_at_rest", 1},
    {"three_link", 3},
    {"timed_countdown", 16},
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// getline drops the line ends, so a final newline adds no empty entry; a file that can't be opened
// gives an empty list.
std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The top-level fields whose values differ between two dump lines.
std::string differingFields(const std::string& expected, const std::string& actual) {
    // With exceptions off, bad JSON gives a discarded value, which fails the is_object test below.
    const nlohmann::json want = nlohmann::json::parse(expected, nullptr, false);
    const nlohmann::json got = nlohmann::json::parse(actual, nullptr, false);
    if (!want.is_object() || !got.is_object()) return "(not JSON objects)";
    std::string fields;
    // The contains test must come first, as [] on a const object needs an existing key. Expected
    // {level: 2, score: 45} against actual {score: 50, x: 1} gives " level score +x".
    for (const auto& [key, value] : want.items())
        if (!got.contains(key) || got[key] != value) fields += " " + key;
    for (const auto& [key, value] : got.items())
        if (!want.contains(key)) fields += " +" + key;
    return fields;
}

class GoldenScenario : public testing::TestWithParam<Scenario> {};

TEST_P(GoldenScenario, DumpsMatchTheExpectedLines) {
    const std::filesystem::path dir = SIM_SCENARIO_DIR;
    const std::string name = GetParam().name;
    const ScriptRun run = runScript(readFile(dir / (name + ".sim")), GetParam().seed);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errors.empty()) << run.errors.front();

    const std::vector<std::string> expected = readLines(dir / (name + ".expected"));
    if (run.dumps == expected) return;
    const std::filesystem::path actual = std::filesystem::path(SIM_ACTUAL_DIR) / (name + ".actual");
    std::ofstream out(actual);
    for (const std::string& line : run.dumps)
        out << line << "\n";
    // Not fatal, so the field report below still runs.
    ADD_FAILURE() << name << ": the dumps differ from " << (dir / (name + ".expected")).string()
                  << "\nactual dumps: " << actual.string() << " (copy it over the expected file once the "
                  << "change is meant)";
    // Fatal, because the loop indexes both lists by the expected count.
    ASSERT_EQ(run.dumps.size(), expected.size()) << "number of dump lines";
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(run.dumps[i], expected[i])
            << "dump " << i + 1 << " differs in:" << differingFields(expected[i], run.dumps[i]);
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenScenario, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique.
                             return std::string(info.param.name);
                         });

} // namespace
