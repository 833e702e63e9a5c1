// Particle systems from real descriptions: seeded determinism, emission, blending, textures, auto-removal.
#include "platform/particles/particle_system.h"

#include "platform/core/log.h"
#include "platform/resources/picture_set.h"
#include "platform/resources/texture_cache.h"
#include "widget_test.h"

namespace {

using px::ParticleSystem;

// Drives particle systems built from plist descriptions through the headless engine and judges
// them by their quads, particle counts, textures and log lines. Files go into the scratch content
// folder before create reads them; ParticleTest copies sample ones, while the WidgetTest cases
// write their own. A system emits only once it is in the running scene and frames are stepped.
// Taking the log lines also empties the log, so each check sees just what was logged since the
// last one.
class ParticleTest : public WidgetTest {
  protected:
    // copy_file without options throws when the target exists, so a test copies each name once.
    void copyTestdata(const std::string& name) const {
        std::filesystem::copy_file(testdataPath("particles/" + name), content_ / name);
    }

    // The quads of a fresh fire system with the given seed after `frames` frames.
    std::vector<px::DrawQuad> fireAfter(uint32_t seed, int frames) {
        auto* scene = runScene();
        auto* fire = ParticleSystem::create("fire.plist");
        // Seeded before the first step, so that everything emitted during the steps follows from
        // this seed.
        fire->setRandomSeed(seed);
        scene->addChild(fire);
        step(frames);
        // A copy, since drawList hands out a reference to a list that the next run draws anew.
        auto quads = drawList().quads();
        fire->removeFromParent();
        return quads;
    }
};

// Compares corner positions exactly, without a tolerance, and leaves colour and uv out. The size
// check comes first because the loop indexes b by a's length.
bool samePlaces(const std::vector<px::DrawQuad>& a, const std::vector<px::DrawQuad>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (int v = 0; v < 4; ++v)
            if (!(a[i].vertices[v].position == b[i].vertices[v].position)) return false;
    return true;
}

TEST_F(ParticleTest, OneSeedGivesTheSameParticlesEveryRun) {
    SKIP_WITHOUT_TESTDATA();
    copyTestdata("fire.plist");
    copyTestdata("fire.png");
    // Thirty frames are half a second, short of the 0.7237 s life, so the count is still climbing:
    // 500 / 0.7237 = 690.9 a second, times 0.5 gives 345.
    const auto first = fireAfter(7, 30);
    const auto again = fireAfter(7, 30);
    const auto other = fireAfter(8, 30);
    // 500 particles over a 0.7237 s life: about 691 a second, so about 345 in half a second.
    EXPECT_NEAR(double(first.size()), 345, 3);
    EXPECT_TRUE(samePlaces(first, again));
    // Without a second seed, a system that ignored its seed altogether would pass the check above.
    EXPECT_FALSE(samePlaces(first, other));
    EXPECT_EQ(first[0].blend, px::BlendMode::Additive);
    EXPECT_EQ(first[0].texture->size(), (px::Size{64, 64})); // fire.png beside the description
    EXPECT_TRUE(px::takeLogLines().empty());
}

TEST_F(ParticleTest, EmitsAtItsSourcePositionAndLeavesAFreeTrailWhenMoved) {
    SKIP_WITHOUT_TESTDATA();
    copyTestdata("fire.plist");
    copyTestdata("fire.png");
    auto* scene = runScene();
    auto* fire = ParticleSystem::create("fire.plist");
    // The description's source position becomes the node's own position, which is why moving the
    // node later moves the emitter.
    EXPECT_EQ(fire->getPosition(), (px::Vec2{160, 240}));
    EXPECT_EQ(fire->getPositionType(), ParticleSystem::PositionType::Free);
    scene->addChild(fire);
    step(1);
    // 690.9 / 60 is 11.5, and only whole particles are born, hence 11.
    ASSERT_EQ(fire->getParticleCount(), 11u); // 691 a second for one frame
    fire->setPosition(400, 600);
    step(1);
    const auto& quads = drawList().quads();
    // Quads are expected in order of birth: the front one dates from the first frame at x 160, the
    // back one from the second at x 400. The limits 250 and 300 lie between the two and leave room
    // for spread around the source.
    const QuadBox oldest = positionBox(quads.front()), newest = positionBox(quads.back());
    EXPECT_LT((oldest.left + oldest.right) / 2, 250); // born at the old place and left there
    EXPECT_GT((newest.left + newest.right) / 2, 300);
}

TEST_F(ParticleTest, TimedRadialSystemStopsAndRemovesItself) {
    SKIP_WITHOUT_TESTDATA();
    copyTestdata("hyperflash.plist");
    copyTestdata("hyperflash.png");
    auto* scene = runScene();
    auto* flash = ParticleSystem::create("hyperflash.plist");
    // Set before the system runs, so that it is in force when the last particle dies.
    flash->setAutoRemoveOnFinish(true);
    scene->addChild(flash);
    // Six frames are 0.1 s, inside the 0.2 s of emission, so the system must still be active.
    step(6);
    EXPECT_TRUE(flash->isActive());
    EXPECT_GT(flash->getParticleCount(), 0u);
    // With the six frames before, 66 frames make 1.1 s, well past 0.2 + 0.49 = 0.69 s. The check
    // then asks the scene rather than the system, which has taken itself out by that time.
    step(60); // 0.2 s of emission, then lives of at most 0.49 s
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, EmbeddedTiffOrMissingPicturesDrawRoundDotsAfterOneLogLine) {
    SKIP_WITHOUT_TESTDATA();
    copyTestdata("duman-2.plist"); // gzipped TIFF inside
    copyTestdata("ex.plist");      // raw TIFF inside, its named file absent
    for (const std::string name : {"duman-2.plist", "ex.plist"}) {
        SCOPED_TRACE(name);
        auto* system = ParticleSystem::create(name);
        ASSERT_NE(system, nullptr);
        // Taken inside the loop, so that the line of one description is not counted against the
        // next.
        const auto lines = px::takeLogLines();
        ASSERT_EQ(lines.size(), 1u);
        // The line has to name the description, since that is the file someone must open to mend
        // the picture.
        EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
        // 16 x 16 is the size of the built-in dot, so this tells that neither an embedded nor a
        // named picture was used.
        EXPECT_EQ(system->getTexture()->size(), (px::Size{16, 16}));
    }
    EXPECT_EQ(ParticleSystem::create("duman-2.plist")->getPosition(), (px::Vec2{0, 0})); // no source position
}

TEST_F(WidgetTest, EmbeddedPngIsDecodedWhenTheNamedFileIsAbsent) {
    // A 4 x 4 red PNG, base64 without packing.
    writeContent("embedded.plist", R"(<plist><dict>
      <key>maxParticles</key><integer>5</integer>
      <key>particleLifespan</key><real>1</real>
      <key>textureFileName</key><string>absent.png</string>
      <key>textureImageData</key>
      <string>iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAYAAACp8Z5+AAAAEklEQVR4nGP4z8DwHxkzkC4AADxAH+HggXe0AAAAAElFTkSuQmCC</string>
    </dict></plist>)");
    auto* system = ParticleSystem::create("embedded.plist");
    ASSERT_NE(system, nullptr);
    // Falling back to the embedded picture is no fault, so the absent file goes unmentioned.
    EXPECT_TRUE(px::takeLogLines().empty());
    ASSERT_EQ(system->getTexture()->size(), (px::Size{4, 4}));
    EXPECT_EQ(system->getTexture()->pixels()[0], 255);
    // The green byte tells red from the white dot; the red byte is 255 in both.
    EXPECT_EQ(system->getTexture()->pixels()[1], 0);
    // The description names no blend functions, so this is the default.
    EXPECT_EQ(system->getBlendMode(), px::BlendMode::Alpha);

    // Read and decoded once: later systems share the first reading, whatever the file says now.
    writeContent("embedded.plist", "not a plist");
    // A second reading of the file would now fail and give null, so a system here proves that the
    // first reading was kept.
    auto* again = ParticleSystem::create("embedded.plist");
    ASSERT_NE(again, nullptr);
    // Compares pointers: the texture itself is shared, not merely equal in content.
    EXPECT_EQ(again->getTexture(), system->getTexture());
    EXPECT_TRUE(px::takeLogLines().empty());
}

TEST_F(WidgetTest, NamedPictureIsFoundInTheContentSetsFolderWhenTheBaseSetLacksIt) {
    // A 4 x 4 red PNG, in the large set's folder only, as on a page that downloads that set alone.
    const unsigned char png[] = {137, 80,  78,  71, 13, 10, 26,  10, 0,  0,  0,  13,  73,  72,  68,
                                 82,  0,   0,   0,  4,  0,  0,   0,  4,  8,  6,  0,   0,   0,   169,
                                 241, 158, 126, 0,  0,  0,  18,  73, 68, 65, 84, 120, 156, 99,  248,
                                 207, 192, 240, 31, 25, 51, 144, 46, 0,  0,  60, 64,  31,  225, 224,
                                 129, 119, 180, 0,  0,  0,  0,   73, 69, 78, 68, 174, 66,  96,  130};
    // Built from a begin and end pair because the bytes contain zeros; as a C string it would end
    // after the eight signature bytes.
    writeContent("2x/spark.png", std::string(std::begin(png), std::end(png)));
    writeContent("2x/scales", "default 2\n");
    writeContent("spark.plist", R"(<plist><dict>
      <key>maxParticles</key><integer>5</integer>
      <key>particleLifespan</key><real>1</real>
      <key>textureFileName</key><string>spark.png</string>
    </dict></plist>)");
    // The set must be in use before create, which looks the picture up.
    px::textures().usePictureSet(*px::PictureSet::read(engine_.content(), "2x"));
    auto* system = ParticleSystem::create("spark.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(px::takeLogLines().empty());
    EXPECT_EQ(system->getTexture()->pixels()[1], 0) << "the red picture, not the white round dot";
}

TEST_F(WidgetTest, MissingOrMalformedParticleFilesLogOneLineOnceAndGiveNothing) {
    // Well-formed as a plist but with the keys of a sprite sheet, so the fault lies in what it
    // describes and not in its syntax.
    writeContent("sheet.plist", "<plist><dict><key>frames</key><dict/></dict></plist>");
    for (const std::string name : {"absent.plist", "sheet.plist"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ParticleSystem::create(name), nullptr);
        const auto lines = px::takeLogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
        // Asked for again, the name still gives null, but the failure is remembered and adds no
        // line.
        EXPECT_EQ(ParticleSystem::create(name), nullptr);
        EXPECT_TRUE(px::takeLogLines().empty()) << "a fault is told once, not at every flight";
    }
}

} // namespace
