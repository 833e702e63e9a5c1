// Work handed to the engine's thread: a locked list, swapped out whole by the frame that runs it.
#include "platform/app/engine_thread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace px {
namespace {

// Not owned by the engine, so that a host thread never reaches an engine that is being destroyed.
struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

Posted& posted() {
    static Posted instance;
    return instance;
}

std::vector<std::function<void()>> takePosted() {
    std::vector<std::function<void()>> taken;
    std::lock_guard lock(posted().mutex);
    taken.swap(posted().work);
    return taken;
}

} // namespace

void postToEngineThread(std::function<void()> work) {
    std::lock_guard lock(posted().mutex);
    posted().work.push_back(std::move(work));
}

void runPostedWork() {
    // Run outside the lock: the work may post more, and a host thread must never wait on game code.
    for (auto& work : takePosted())
        work();
}

void dropPostedWork() {
    takePosted();
}

} // namespace px
