// Forks the workers, each with its own headless engine, and reads their JSON lines through pipes.
#include "tools/autoplay/sweep.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/core/log.h"
#include "tools/autoplay/game_log.h"

namespace autoplay {
namespace {

struct Game {
    int level;
    uint32_t seed;
};

// A game's position in this list is its identity: workers report it in their "playing" lines and
// runSweep files the results under it. Parent and workers share the same list through the fork.
std::vector<Game> gamesOf(const AutoplayOptions& options) {
    std::vector<Game> games;
    for (int level : options.levels)
        for (uint32_t seed : options.seeds)
            games.push_back({level, seed});
    return games;
}

// A pipe may take only part of the text in one write, so the rest is offered again from where it
// stopped.
void writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// Level 12 with seed 7 gives "level12-seed7-", then the strategy and ".sim". Playing the same
// three again overwrites the file.
std::string replayName(const GameSpec& spec) {
    return "level" + std::to_string(spec.level) + "-seed" + std::to_string(spec.seed) + "-" +
           strategyName(spec.strategy) + ".sim";
}

// A worker's whole life: its games, one "playing" line before each and the record after it.
[[noreturn]] void work(const AutoplayOptions& options, const std::vector<Game>& games, int worker, int fd) {
    sim::SimOptions simOptions;
    simOptions.contentDir = options.contentDir;
    std::ostringstream dumps;
    sim::SimSession session(simOptions, dumps);
    // Workers deal the games out by stride: with 4 jobs, worker 1 plays games 1, 5, 9 and so on.
    // If options.jobs exceeds the number of games, the stride passes the end and each worker plays
    // just one.
    for (size_t k = static_cast<size_t>(worker); k < games.size(); k += static_cast<size_t>(options.jobs)) {
        // Sent before the game starts, so that the parent can tell which game was under way if
        // this process dies.
        writeAll(fd, nlohmann::ordered_json{{"playing", k}}.dump() + "\n");
        GameSpec spec{games[k].level, games[k].seed, options.strategy, options.think, {}, {}};
        if (auto entry = options.levelEntries.find(spec.level); entry != options.levelEntries.end())
            spec.levelEntry = entry->second;
        if (auto entry = options.layoutEntries.find(spec.level); entry != options.layoutEntries.end())
            spec.layoutEntry = entry->second;
        const GameRecord record = playGame(session, spec);
        std::string replay;
        if (record.outcome == Outcome::Stalled) {
            std::filesystem::create_directories(options.replays);
            replay = (options.replays / replayName(spec)).string();
            // The temporary stream closes at the end of this statement, so the file is written
            // before the record naming it is sent.
            std::ofstream(replay) << record.script;
        }
        writeAll(fd, recordLine(record, replay).dump() + "\n");
        // Empties the dump text between games so that it does not pile up over the worker's life.
        dumps.str({});
        px::takeLogLines();
    }
    ::close(fd);
    // Leaves without running static destructors or exit handlers inherited from the parent. Status
    // 0 is what runSweep takes as a normal end.
    std::_Exit(0);
}

// pending holds the start of a line whose end has not arrived; playing is the index of the game
// under way, or -1 between games; fd is -1 once the pipe is closed.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
    long playing = -1;
};

} // namespace

SweepResult runSweep(const AutoplayOptions& options, std::ostream& progress) {
    const std::vector<Game> games = gamesOf(options);
    // No more workers than games; with no games there are no workers and the loops below do
    // nothing.
    const int jobs = std::min<int>(options.jobs, static_cast<int>(games.size()));
    std::vector<Worker> workers(static_cast<size_t>(jobs));
    for (int w = 0; w < jobs; ++w) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe for a worker");
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            // The fork copied the parent's read ends of the earlier workers' pipes; closing them
            // leaves the parent as their only reader.
            for (int other = 0; other < w; ++other)
                ::close(workers[static_cast<size_t>(other)].fd);
            work(options, games, w, ends[1]);
        }
        ::close(ends[1]);
        // The parent has closed its write end by now, before the next fork can copy it, so the
        // worker's exit brings end of file on this pipe.
        workers[static_cast<size_t>(w)] = {pid, ends[0], {}, -1};
    }

    SweepResult result;
    // Keyed by game index, so results come out in level and seed order whichever worker finishes
    // first.
    std::map<size_t, nlohmann::ordered_json> byGame;
    size_t done = 0;
    int open = jobs;
    while (open > 0) {
        std::vector<pollfd> polls;
        for (const Worker& worker : workers)
            if (worker.fd >= 0) polls.push_back({worker.fd, POLLIN, 0});
        ::poll(polls.data(), polls.size(), -1);
        for (Worker& worker : workers) {
            if (worker.fd < 0) continue;
            // Asks each pipe again without waiting, which saves matching polls back to workers and
            // keeps read from blocking on a quiet pipe. A closed pipe also reports ready, so its
            // end of file is seen.
            pollfd probe{worker.fd, POLLIN, 0};
            if (::poll(&probe, 1, 0) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::read(worker.fd, buffer, sizeof buffer);
            if (n <= 0) {
                ::close(worker.fd);
                worker.fd = -1;
                --open;
                continue;
            }
            worker.pending.append(buffer, static_cast<size_t>(n));
            // One read may bring several lines or only part of one; whatever follows the last
            // newline waits in pending for the next read.
            for (size_t end; (end = worker.pending.find('\n')) != std::string::npos;) {
                auto line = nlohmann::ordered_json::parse(worker.pending.substr(0, end));
                worker.pending.erase(0, end + 1);
                if (line.contains("playing")) {
                    worker.playing = line["playing"].get<long>();
                    continue;
                }
                // A record belongs to the game last announced by the same worker, so the order of
                // the two lines matters.
                byGame[static_cast<size_t>(worker.playing)] = std::move(line);
                worker.playing = -1;
                // Whole percents before and after this game are compared below: of 200 games every
                // second one prints, of 50 every one does.
                ++done;
                // A line at each whole percent, so that a log of the run stays short.
                if (!options.quiet && done * 100 / games.size() != (done - 1) * 100 / games.size())
                    progress << "\r" << done << "/" << games.size() << " games" << std::flush;
            }
        }
    }
    for (Worker& worker : workers) {
        int status = 0;
        ::waitpid(worker.pid, &status, 0);
        // A good end needs both no game left open and exit status 0. A worker that dies between
        // games sets workerFailed but adds no crashed line.
        if (worker.playing < 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
        result.workerFailed = true;
        if (worker.playing < 0) continue;
        const Game& game = games[static_cast<size_t>(worker.playing)];
        byGame[static_cast<size_t>(worker.playing)] = {{"level", game.level},
                                                       {"seed", game.seed},
                                                       {"strategy", strategyName(options.strategy)},
                                                       {"result", "crashed"}};
    }
    if (!options.quiet) progress << "\n";
    for (auto& [index, line] : byGame)
        result.lines.push_back(std::move(line));
    // RUSAGE_CHILDREN counts only children already waited for, so this must come after the waitpid
    // loop.
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return result;
}

} // namespace autoplay
