// Delta shrinking, each candidate run in a forked child so that crashes and hangs only end the child.
#include "tools/monkey/shrink.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>

#include "tools/monkey/checked_run.h"

namespace monkey {
namespace {

constexpr unsigned kChildSeconds = 120;
// Child exit codes: 0 passed, 3 a finding (its kind on the pipe), anything else a crash.
constexpr int kFound = 3; // sanitizer reports exit with 1

} // namespace

std::string outcomeOf(const std::vector<std::string>& lines, const sim::SimOptions& options) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) return "crash";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        alarm(kChildSeconds);
        CheckedRun run(options);
        for (const std::string& line : lines) {
            if (const auto finding = run.run(line)) {
                const ssize_t written = write(pipeEnds[1], finding->kind.data(), finding->kind.size());
                _exit(written >= 0 ? kFound : 2);
            }
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string kind;
    std::array<char, 64> buffer{};
    for (ssize_t n; (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
        kind.append(buffer.data(), static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? "hang" : "crash";
    if (WEXITSTATUS(status) == 0) return "";
    if (WEXITSTATUS(status) == kFound) return kind;
    return "crash";
}

std::vector<std::string> shrink(std::vector<std::string> lines, const sim::SimOptions& options) {
    const std::string wanted = outcomeOf(lines, options);
    if (wanted.empty()) return lines;
    // A first comment line (the seed) stays.
    const size_t first = !lines.empty() && lines.front().starts_with("#") ? 1 : 0;
    for (size_t chunk = lines.size() / 2; chunk >= 1; chunk /= 2) {
        for (size_t start = first; start < lines.size();) {
            std::vector<std::string> candidate(lines.begin(), lines.begin() + static_cast<long>(start));
            const size_t end = std::min(lines.size(), start + chunk);
            candidate.insert(candidate.end(), lines.begin() + static_cast<long>(end), lines.end());
            if (outcomeOf(candidate, options) == wanted)
                lines = std::move(candidate);
            else
                start += chunk;
        }
    }
    return lines;
}

} // namespace monkey
