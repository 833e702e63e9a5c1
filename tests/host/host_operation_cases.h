// Every bridge operation with the call its host must receive, shared by the in-process and the JVM tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct HostOperationCase {
    std::string name;
    std::function<void()> call;
    // As recorded on a visible area of 480 x 800.
    std::string received;
};

const std::vector<HostOperationCase>& hostOperationCases();

// Every operation once, for checking that a missing host answers 0 and nothing breaks; the int
// results are summed so that a single non-zero answer shows.
int callEveryOperation();
