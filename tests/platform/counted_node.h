// A node that counts its destructions, to see exactly when the engine frees it.
#pragma once

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace px::testing {

template <class Base> class Counted : public Base {
  public:
    static Counted* create(int* destroyed) { return make<Counted>(destroyed); }
    bool init(int* destroyed) {
        destroyed_ = destroyed;
        return Base::init();
    }
    ~Counted() override { ++*destroyed_; }

  private:
    int* destroyed_ = nullptr;
};

using CountedNode = Counted<Node>;
using CountedScene = Counted<Scene>;

} // namespace px::testing
