// The page sizes the game's canvas (platform/web/page/pomelix-viewport.js); SDL's own resize handling,
// which would set the canvas back to its last known size, is switched off.
#pragma once

namespace px::web {

// After the game's window exists: from then on only the page's calls resize it.
void followPageResizes();

} // namespace px::web
