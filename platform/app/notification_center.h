// Named notifications carrying a posting object; observers are grouped by the object that registered them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace px {

class Ref;

class NotificationCenter {
  public:
    void addObserver(const Ref* observer, const std::string& name, std::function<void(Ref* object)> handler);
    void removeObserver(const Ref* observer, const std::string& name);
    void removeAllObservers(const Ref* observer);
    // Observers added while posting hear the next post; removed ones are skipped at once.
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount() const;
    // Drops every observer (the engine is shutting down).
    void clear();

  private:
    struct Observer {
        const Ref* owner;
        std::string name;
        std::function<void(Ref*)> handler;
        bool removed;
    };
    void compact();

    std::vector<Observer> observers_;
    int posting_ = 0;
};

} // namespace px
