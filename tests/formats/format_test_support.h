// Helpers of the reader tests: the shared testdata folder and the one log line a fault writes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/testdata.h"

// The single line logged since the last call (a failure when there were none or several).
inline std::string onlyLogLine() {
    const auto lines = px::takeLogLines();
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string() : lines.front();
}

struct FaultCase {
    std::string text;
    std::string fault;
};

// Each text must be refused (an empty result) with one log line "<name>: ..." that contains its fault.
template <class Parse>
void expectRefused(const std::vector<FaultCase>& cases, const std::string& name, Parse parse) {
    for (const auto& c : cases) {
        px::takeLogLines();
        EXPECT_FALSE(parse(c.text, name)) << c.text;
        const auto line = onlyLogLine();
        EXPECT_EQ(line.rfind(name + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(c.fault), std::string::npos) << line;
    }
}
