// Host calls as JavaScript calls: the arguments go over as numbers (booleans as 0 and 1), at most four.
#include "platform/web/page_call.h"

#include <array>
#include <variant>

#include <emscripten.h>

#include "platform/core/log.h"

namespace px::web {
namespace {

// Passes a native call to a method of the page's host object and brings back an integer. The
// arguments are widened to doubles in a fixed array, since the JavaScript function has a fixed
// parameter list, and the count travels along to tell how many are real.
constexpr size_t kMaxArgs = 4;

// clang-format off
EM_JS(int, pomelix_call_page_host, (const char* name, int count, double a, double b, double c, double d), {
    const host = typeof window === 'undefined' ? undefined : window.pomelixHost;
    const method = UTF8ToString(name);
    if (!host || typeof host[method] !== 'function') return 0;
    try {
        // Cut to the count, so the method sees the true number of arguments and not the padding
        // zeros.
        const answer = host[method].apply(host, [a, b, c, d].slice(0, count));
        // The bitwise or drops the fraction and wraps to 32 bits: 3.7 becomes 3. NaN and
        // infinities give 0.
        return typeof answer === 'number' && isFinite(answer) ? answer | 0 : 0;
    } catch (error) {
        console.warn('pomelixHost.' + method + ' threw: ' + error);
        return 0;
    }
});
// clang-format on

} // namespace

int callPageHost(const std::string& name, const std::vector<HostArg>& args) {
    if (args.size() > kMaxArgs) {
        log("host: %s has more arguments than the page bridge carries", name.c_str());
        return 0;
    }
    std::array<double, kMaxArgs> numbers{};
    for (size_t i = 0; i < args.size(); ++i)
        numbers[i] = std::visit([](auto value) { return double(value); }, args[i]);
    return pomelix_call_page_host(name.c_str(), int(args.size()), numbers[0], numbers[1], numbers[2],
                                  numbers[3]);
}

} // namespace px::web
