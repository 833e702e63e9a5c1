// Particle descriptions and their pictures by file name, read and decoded once per engine.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/ref.h"
#include "platform/formats/particle_description.h"
#include "platform/render/texture.h"

namespace px {

class ParticleCache {
  public:
    struct Entry {
        std::shared_ptr<const ParticleDescription> description;
        RefPtr<Texture> texture;
    };

    // nullptr when the file is missing or malformed; that is logged once and remembered, like a success.
    const Entry* get(const std::string& plist);
    void clear() { entries_.clear(); }

  private:
    std::unordered_map<std::string, std::unique_ptr<Entry>> entries_;
};

} // namespace px
