// The picture a particle description asks for: its file, else its embedded PNG, else a small round dot.
#pragma once

#include <string>

#include "platform/formats/particle_description.h"
#include "platform/render/texture.h"

namespace px {

// `plist` names the description under the content folder; its texture file is looked for beside it. An
// embedded TIFF, an undecodable picture or no picture at all is logged once and gets the round dot.
Texture* particleTexture(const ParticleDescription& description, const std::string& plist);

} // namespace px
