// The static-method lookup service through which the game reaches its host application.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace px {

// One argument of a host call, converted in descriptor order: I = int, F = float, Z = bool.
using HostArg = std::variant<int, float, bool>;

// Looks up a static method by class path ("com/x/Y"), name and JNI descriptor ("(FFFI)V") and calls it.
// Every call looks the method up afresh; nothing is cached between calls.
class StaticMethods {
  public:
    virtual ~StaticMethods() = default;

    // nullopt when the class or method cannot be found, the arguments do not fit the descriptor or the
    // method threw (the caller then does nothing and reads 0); otherwise the int result, 0 for a void method.
    virtual std::optional<int> call(const std::string& classPath, const std::string& method,
                                    const std::string& descriptor, const std::vector<HostArg>& args) = 0;
};

} // namespace px
