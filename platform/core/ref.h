// Intrusive reference counting for engine objects, the autorelease pool and the owning handle RefPtr.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace px {

// Base of every engine object that the scene graph or the caches share. A new object starts with one
// reference; create() functions hand that reference to the autorelease pool, so the caller holds a
// non-owning pointer until it adds the object to a parent or keeps it in a RefPtr.
class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refCount_; }
    void release();
    // Releases at the end of the current frame instead of now.
    Ref* autorelease();
    uint32_t referenceCount() const { return refCount_; }

  private:
    uint32_t refCount_ = 1;
};

// Owning handle: retains on copy, releases on destruction.
template <class T> class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    void reset() {
        if (auto* p = std::exchange(p_, nullptr)) p->release();
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }

  private:
    T* p_ = nullptr;
};

// Two-phase construction: allocate, run init(args...), hand to the autorelease pool; a failed init
// destroys the object and yields nullptr.
template <class T, class... Args> T* make(Args&&... args) {
    auto object = std::make_unique<T>();
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
    T* raw = object.release();
    raw->autorelease();
    return raw;
}

// Holds autoreleased objects until drain(); the director drains it after every frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& current();
    void add(Ref* object);
    void drain();
    size_t size() const;
};

} // namespace px
