// Reading a particle description and its picture on first use; later systems share both.
#include "platform/particles/particle_cache.h"

#include "platform/app/engine.h"
#include "platform/particles/particle_texture.h"
#include "platform/resources/content_files.h"

namespace px {

const ParticleCache::Entry* ParticleCache::get(const std::string& plist) {
    if (auto found = entries_.find(plist); found != entries_.end()) return found->second.get();
    std::unique_ptr<Entry> entry;
    if (const auto text = engine().content().readText(plist))
        if (auto description = parseParticleDescription(*text, plist)) {
            RefPtr<Texture> texture(particleTexture(*description, plist));
            // The picture's bytes are not needed once it is decoded.
            description->textureImageData = {};
            entry = std::make_unique<Entry>(
                Entry{std::make_shared<const ParticleDescription>(std::move(*description)), texture});
        }
    return entries_.emplace(plist, std::move(entry)).first->second.get();
}

} // namespace px
