// The booster awards that lengthy links leave on their pieces, sent off when such a piece clears.
#pragma once

class FruitMode;
class GameScene;

// Launches the flight of every award marker lying on the clearing piece.
void launchAwardFlights(GameScene& scene, FruitMode& piece);
