// What the boosters laid out by the link preview do when the link is released.
#pragma once

class GameScene;

// The row and column beams of the preview's icons and of the swept line boosters, at the booster delay.
void fireLineBoosters(GameScene& scene, float delay);
// Clears the pieces the boosters sweep, 10 points each; locked ones only take a hit on their lock.
void clearSweptPieces(GameScene& scene, float delay);
