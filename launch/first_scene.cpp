// A stand-in first scene: the loading screen in mode 0 replaces it once it exists. It shows that the
// content is found: the loading background, the title from the menu sheet and the loading caption.
#include "launch/first_scene.h"

#include "host/my_class.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace launch {

px::Scene* createFirstScene() {
    px::Scene* scene = px::Scene::create();
    const px::Size size = px::director().getVisibleSize();
    if (px::Sprite* background = px::Sprite::create("menubackground.jpg")) {
        background->setPosition(size.width / 2, size.height / 2);
        MyClass::ScaleSpriteXY(background);
        scene->addChild(background);
    }
    if (px::frames().addSpriteFramesWithFile("menu.plist")) {
        if (px::Sprite* title = px::Sprite::createWithSpriteFrameName("title.png")) {
            title->setPosition(size.width / 2, size.height * 0.7f);
            scene->addChild(title, 1);
        }
    }
    if (px::Sprite* caption = px::Sprite::create("loading.png")) {
        caption->setPosition(size.width / 2 - 25, size.height / 2 + 30);
        scene->addChild(caption, 1);
    }
    return scene;
}

} // namespace launch
