// Writes a host call as "method(args)", the form in which test hosts record calls and the desktop host logs
// them.
#pragma once

#include "platform/host/static_methods.h"

#include <string>
#include <string_view>

// Floats in their shortest exact form (0.5, 0.0625, 0.1), ints in decimal, bools as true or false.
std::string formatHostCall(std::string_view method, const std::vector<px::HostArg>& args);
