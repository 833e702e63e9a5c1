// The one mapping from a piece, block or goal type to its picture.
#include "board/board_geometry.h"

#include <cstdio>

#include "board/obstacle_kinds.h"

std::string typePictureName(FruitType type) {
    char name[32] = "";
    if (type == FruitTypeFirstFruit || type == FruitTypePlaceholder) return "fruit1.png";
    if (type >= 2 && type <= FruitTypeLastFruit) std::snprintf(name, sizeof name, "fruit%d.png", type);
    if (type >= FruitTypeFirstDot && type <= FruitTypeLastDot)
        std::snprintf(name, sizeof name, "dot%d.png", type);
    if (type == FruitTypeMao) return "djmao.png";
    if (const ObstacleKind* obstacle = obstacleKind(type)) return obstacle->goalPicture;
    return name;
}
