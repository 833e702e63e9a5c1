// DaoJu: the booster preview icon and its idle animation by kind.
#include "board/dao_ju.h"

#include <cstdio>

#include "board/booster_animations.h"

bool DaoJu::init(FruitDaoJu boosterKind, FruitType previewed) {
    kind = boosterKind;
    fruit = previewed;
    const std::string image = getImgName();
    if (image.empty() || !initWithSpriteFrameName(image)) Sprite::init();
    setAnchorPoint({0.5f, 0.5f});
    if (isLineBooster(kind)) {
        if (kind == DaoJuHeng) setScaleY(0.8f);
        if (kind == DaoJuShu) {
            setRotation(90);
            setScaleX(0.8f);
        }
        runAction(lineBoosterPulse());
    }
    if (kind == DaoJuZhouWei) runAction(areaBoosterTurn());
    if (kind == DaoJuTongSe) setVisible(false);
    return true;
}

std::string DaoJu::getImgName() const {
    char name[32] = "";
    if (isLineBooster(kind)) std::snprintf(name, sizeof name, "hengxiao%d.png", fruit);
    if (kind == DaoJuHengShu) return "djhengshu.png";
    if (kind == DaoJuZhouWei) std::snprintf(name, sizeof name, "djzhouwei%d.png", kind);
    if (kind == DaoJuTongSe) return "djtongse.png";
    return name;
}
