// The scene the start routine runs first.
#pragma once

namespace px {
class Scene;
}

namespace launch {

px::Scene* createFirstScene();

} // namespace launch
