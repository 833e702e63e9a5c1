// What the layout pass needs to know about a node that came from a node file.
#pragma once

#include "platform/core/geometry.h"
#include "platform/formats/node_file_description.h"

namespace px {

class NodeFileEntry {
  public:
    virtual ~NodeFileEntry() = default;

    NodeLayout layout;
    Vec2 designPosition; // as written for the design size
    Size designSize;     // the size its children's positions were written for
};

// A node of the given class that remembers its node-file entry.
template <class Base> class FromNodeFile final : public Base, public NodeFileEntry {
  public:
    using Base::init;
};

} // namespace px
