// Sprites for board and HUD pictures that stay usable when a picture is missing from the content.
#pragma once

#include <string>

#include "platform/scene/sprite.h"

// A frame of the loaded sheets; an empty sprite (after the engine's log line) when there is no such frame.
px::Sprite* frameSprite(const std::string& frameName);
// A picture file under the content folder, with the same fallback.
px::Sprite* pictureSprite(const std::string& file);
// Turns smoothing off on the sprite's texture (shared by every sprite of that texture).
void drawWithoutSmoothing(px::Sprite* sprite);
