// Reference counting and the autorelease pool.
#include "platform/core/ref.h"

#include <cassert>
#include <vector>

namespace px {
namespace {

// Main-thread only, like all scene objects.
std::vector<Ref*>& pending() {
    static std::vector<Ref*> objects;
    return objects;
}

} // namespace

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    pending().push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may free objects whose destructors autorelease more; loop until quiet.
    while (!pending().empty()) {
        auto batch = std::move(pending());
        pending().clear();
        for (Ref* object : batch)
            object->release();
    }
}

size_t AutoreleasePool::size() const {
    return pending().size();
}

} // namespace px
