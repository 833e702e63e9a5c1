// Named notifications; removal while posting only marks an observer, swept when the post ends.
#include "platform/app/notification_center.h"

#include <algorithm>

namespace px {

void NotificationCenter::addObserver(const Ref* observer, const std::string& name,
                                     std::function<void(Ref* object)> handler) {
    observers_.push_back({observer, name, std::move(handler), false});
}

void NotificationCenter::removeObserver(const Ref* observer, const std::string& name) {
    for (Observer& o : observers_)
        if (o.owner == observer && o.name == name) o.removed = true;
    compact();
}

void NotificationCenter::removeAllObservers(const Ref* observer) {
    for (Observer& o : observers_)
        if (o.owner == observer) o.removed = true;
    compact();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    ++posting_;
    const size_t count = observers_.size();
    for (size_t i = 0; i < count; ++i) {
        if (observers_[i].removed || observers_[i].name != name) continue;
        // A copy: the handler may add observers (moving the vector) or remove its own.
        auto handler = observers_[i].handler;
        handler(object);
    }
    --posting_;
    compact();
}

size_t NotificationCenter::observerCount() const {
    return size_t(
        std::count_if(observers_.begin(), observers_.end(), [](const Observer& o) { return !o.removed; }));
}

void NotificationCenter::clear() {
    auto observers = std::move(observers_);
    observers_.clear();
}

void NotificationCenter::compact() {
    if (posting_ == 0) std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

} // namespace px
