// The award flight: a marked piece that clears sends a particle to a random piece, which takes a new
// booster when it arrives.
#include "rules/award_flight.h"

#include <vector>

#include "board/booster_kinds.h"
#include "board/game_scene.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/engine.h"
#include "platform/audio/sound_player.h"
#include "platform/core/log.h"
#include "platform/particles/particle_system.h"

namespace {

constexpr float kFlightSeconds = 0.36f;

// One of the kinds that marker pays out, with equal chance.
FruitDaoJu awardKind(GameScene& scene, int markerTag) {
    const std::vector<FruitDaoJu> kinds =
        boosterKindsWhere([markerTag](const BoosterKind& row) { return row.award == markerTag; });
    const int draw = scene.rng.next();
    return kinds.empty() ? DaoJuNone : kinds[static_cast<size_t>(draw) % kinds.size()];
}

void fly(GameScene& scene, const FruitMode& from, int markerTag) {
    FruitMode* target = scene.GetDaoJuVec();
    if (!target) {
        px::log("award booster dropped: no piece can take it");
        return;
    }
    const FruitDaoJu kind = awardKind(scene, markerTag);
    // Recorded at once so that later draws pass the piece over.
    target->SetDaoJu(kind);
    ++scene.busyCount;
    px::ParticleSystem* particle = px::ParticleSystem::create("flylizi.plist");
    px::Node* carrier = particle ? static_cast<px::Node*>(particle) : px::Node::create();
    carrier->setPosition(from.getPosition());
    scene.boardLayer->addChild(carrier, kParticleZ);
    const px::RefPtr<FruitMode> keep(target);
    carrier->runAction(px::Sequence::create({
        px::MoveTo::create(kFlightSeconds, target->getPosition()),
        px::CallFuncN::create([&scene, keep, kind](px::Node* node) {
            keep->SetDaoJu(kind, scene.levelOver);
            px::sound().playEffect("sound/createdj.mp3");
            // Takes the particle off and runs the end-of-clear step when nothing else is running.
            scene.RunClearDongHuaOver(node, true);
        }),
    }));
    px::sound().playEffect("sound/flylizi.ogg");
}

} // namespace

void launchAwardFlights(GameScene& scene, FruitMode& piece) {
    auto& markers = scene.yuanSuFruits;
    for (auto it = markers.begin(); it != markers.end();) {
        if ((*it)->getPosition() != piece.getPosition()) {
            ++it;
            continue;
        }
        fly(scene, piece, (*it)->getTag());
        (*it)->removeFromParent();
        it = markers.erase(it);
    }
}
