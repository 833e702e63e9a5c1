// Award markers on the link: which pieces get one, their pictures and their pulse.
#include "rules/boosters/award_markers.h"

#include <algorithm>
#include <array>

#include "board/board_sprites.h"
#include "board/booster_kinds.h"
#include "board/game_scene.h"
#include "board/numbered_frames.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/interval_actions.h"
#include "rules/board_lists.h"

namespace {

// Link positions counted from 1.
constexpr std::array<size_t, 7> kLineAwardPlaces = {7, 14, 19, 23, 27, 31, 35};
// No place is in both tables, so a piece gets at most one marker. A link of 21 has line awards on
// 7, 14 and 19 and area awards on 10, 17 and 21.
constexpr std::array<size_t, 6> kAreaAwardPlaces = {10, 17, 21, 25, 29, 33};
constexpr float kPulseSeconds = 0.5f;
constexpr uint8_t kPulseLowOpacity = 80;

template <size_t N> bool holds(const std::array<size_t, N>& places, size_t place) {
    return std::find(places.begin(), places.end(), place) != places.end();
}

// The marker must stand at exactly the piece's position: launchAwardFlights finds a clearing
// piece's markers by comparing positions, then uses the tag to choose the booster.
void addMarker(GameScene& scene, px::Sprite* marker, const FruitMode& piece, int tag, int z) {
    marker->setPosition(piece.getPosition());
    scene.boardLayer->addChild(marker, z, tag);
    scene.yuanSuFruits.emplace_back(marker);
}

} // namespace

// Starts from an emptied list, so a link that shrinks loses the markers of its dropped places; one
// shorter than seven pieces has none.
void placeAwardMarkers(GameScene& scene) {
    removeFromBoard(scene.yuanSuFruits);
    for (size_t place = 1; place <= scene.selFruits.size(); ++place) {
        FruitMode& piece = *scene.selFruits[place - 1];
        if (holds(kLineAwardPlaces, place)) {
            addMarker(scene, frameSprite(numberedName("fruit%d_san1.png", piece.getType())), piece,
                      kLineAward, kLineAwardZ);
            piece.StopAll(); // still under its marker
        } else if (holds(kAreaAwardPlaces, place)) {
            px::Sprite* marker = frameSprite("jiatongse.png");
            addMarker(scene, marker, piece, kAreaAward, kAreaAwardZ);
            // One round lasts a second: half of it down to opacity 80, half back up to 255.
            marker->runAction(px::RepeatForever::create(
                px::Sequence::create({px::FadeTo::create(kPulseSeconds, kPulseLowOpacity),
                                      px::FadeTo::create(kPulseSeconds, 255)})));
        }
    }
}
