// The settings keys: their formats, the defaults of their readers and the rules the screens share.
#include <gtest/gtest.h>

#include <climits>

#include "launch/progress/settings_keys.h"
#include "platform/storage/settings_store.h"
#include "support/headless_game.h"

namespace {

// Fixture for the saved:: functions, which take no store argument and work on the running engine's
// settings. Tests call them and then look at the same data through store(), both the raw integers
// and the log of writes. That shows the difference between what a reader reports and what is
// really stored, which matters wherever values are clamped or defaulted.
class SettingsKeys : public testing::Test {
  protected:
    px::testing::HeadlessGame game;
    px::SettingsStore& store() { return game.engine().settings(); }
    // Wins the levels in ascending order, as a player would; each win also opens the level after
    // it, so the range ends with last + 1 open.
    void winLevels(int first, int last, int stars = 3) {
        for (int level = first; level <= last; ++level)
            saved::saveWin(level, stars);
    }
};

// The literal strings are the point: a changed format would no longer find progress already saved.
// Level 12 is padded to 012 in the star keys but stays 12 in the failure counter.
TEST(SettingsKeyFormats, PerLevelKeysHaveThreeDigitsButTheFailureCounterHasNone) {
    EXPECT_EQ(saved::bestStarsKey(12), "PomelixXing012Old");
    EXPECT_EQ(saved::overCountKey(12), "PomelixOverCount12");
    EXPECT_EQ(saved::bestStarsKey(7), "PomelixXing007Old");
    EXPECT_EQ(saved::overCountKey(7), "PomelixOverCount7");
    EXPECT_EQ(saved::lastStarsKey(176), "PomelixXing176Current");
    EXPECT_EQ(saved::lastScoreKey(5), "PomelixScore005");
    EXPECT_EQ(saved::bestScoreKey(100), "PomelixBestScore100");
}

TEST_F(SettingsKeys, FreshInstallOpensOnlyLevelOneWithEverythingSwitchedOn) {
    EXPECT_EQ(saved::levelStars(1), 0);
    for (int level = 2; level <= 176; ++level)
        EXPECT_FALSE(saved::isLevelOpen(level)) << level;
    EXPECT_EQ(saved::levelSelectStartPage(), 0);
    EXPECT_EQ(saved::currentLevel(), 1);
    EXPECT_EQ(saved::videoOfferFailures(), 1);
    EXPECT_FLOAT_EQ(saved::backgroundMusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(saved::soundEffectsVolume(), 1.0f);
    EXPECT_FALSE(saved::smallScreen());
    // Defaults are supplied by the readers and not stored, so an absent key remains
    // distinguishable from one holding the default.
    EXPECT_TRUE(store().writes().empty()) << "reading writes nothing";
}

// The page follows from the first locked level: the one before it is the last reached. Level 16
// still lies on page 0 and level 17 is on page 1.
TEST_F(SettingsKeys, LevelSelectStartsOnThePageOfTheLastLevelReached) {
    winLevels(1, 15); // level 16 open, 17 locked: page of level 16
    EXPECT_EQ(saved::levelSelectStartPage(), 0);
    saved::saveWin(16, 1); // level 17 open with 0 stars, 18 the first locked one
    EXPECT_EQ(saved::levelStars(17), 0);
    EXPECT_FALSE(saved::isLevelOpen(18));
    EXPECT_EQ(saved::levelSelectStartPage(), 1);
    // Winning up to 174 opens 175, so the search finds no locked level and falls back to page 0.
    winLevels(17, 174); // every key of 2..175 present: back to the first page
    EXPECT_TRUE(saved::isLevelOpen(175));
    EXPECT_EQ(saved::levelSelectStartPage(), 0);
}

// The first win opens level 4 with 0 stars and the second raises it to 2. Replaying level 3 with a
// poorer result must then leave both the 3 and the 2 alone.
TEST_F(SettingsKeys, AWinNeverLowersTheBestStarsNorClosesOrResetsTheNextLevel) {
    saved::saveWin(3, 3);
    saved::saveWin(4, 2);
    saved::saveWin(3, 1);
    EXPECT_EQ(saved::levelStars(3), 3);
    EXPECT_EQ(saved::levelStars(4), 2);
    saved::saveWin(3, 0); // a zero-star win still opens the next level but stores no best
    // -9 can never be a star count, so a missing key could not pass for a stored value.
    EXPECT_EQ(store().getInteger(saved::bestStarsKey(3), -9), 3);
}

// Clamping to 0..3 happens on reading; the raw number stays in the store until a win replaces it.
TEST_F(SettingsKeys, StarsWrittenByTheHostOutsideTheirRangeReadClamped) {
    store().setInteger(saved::bestStarsKey(1), -5);
    store().setInteger(saved::bestStarsKey(2), 7);
    store().setInteger(saved::bestStarsKey(3), -2);
    store().setInteger(saved::lastStarsKey(2), 9);
    EXPECT_EQ(saved::levelStars(1), 0) << "level 1 is always open";
    EXPECT_EQ(saved::levelStars(2), 3);
    EXPECT_FALSE(saved::isLevelOpen(3)) << "a negative value counts as absent";
    EXPECT_EQ(saved::lastStars(2), 3);
    EXPECT_EQ(saved::levelSelectStartPage(), 0) << "level 3 is the first locked one";

    saved::saveWin(2, 3); // 3 is not above the clamped 7: the stored value stays
    EXPECT_EQ(store().getInteger(saved::bestStarsKey(2), 0), 7);
    EXPECT_EQ(store().getInteger(saved::bestStarsKey(3), 0), 0) << "the locked next level opens";
    // The stored -5 reads as 0, so a single star is an improvement and overwrites it.
    saved::saveWin(1, 1);
    EXPECT_EQ(store().getInteger(saved::bestStarsKey(1), 0), 1) << "a negative best counts as 0 stars";
}

// saveAttempt records only the last result. The best score changes in updateBestScore, which
// compares it with that last score, so the attempt has to be saved first.
TEST_F(SettingsKeys, AttemptsAndBestScores) {
    saved::saveAttempt(9, 2, 4500);
    EXPECT_EQ(saved::lastStars(9), 2);
    EXPECT_EQ(saved::lastScore(9), 4500);
    EXPECT_EQ(saved::updateBestScore(9), 4500);
    saved::saveAttempt(9, 1, 3000);
    // Counted after the second attempt is saved. The third attempt adds two writes, its stars and
    // its score, so a total of writes + 2 leaves none for the two updateBestScore calls.
    const size_t writes = store().writes().size();
    EXPECT_EQ(saved::updateBestScore(9), 4500);
    saved::saveAttempt(9, 1, 4500);
    EXPECT_EQ(saved::updateBestScore(9), 4500);
    EXPECT_EQ(store().writes().size(), writes + 2) << "an equal or lower score does not touch the best";
    EXPECT_EQ(store().getInteger("PomelixBestScore009", 0), 4500);
}

// Help starts at the tenth failure: nine give 0 extra moves, ten give 20.
TEST_F(SettingsKeys, FailureCountersAndTheirHelp) {
    for (int i = 0; i < 9; ++i)
        saved::countFailedAttempt(12);
    EXPECT_EQ(store().getInteger("PomelixOverCount12", 0), 9);
    EXPECT_EQ(saved::extraMovesForFailures(12), 0);
    saved::countFailedAttempt(12);
    EXPECT_EQ(saved::extraMovesForFailures(12), 20);
    // 30 is well past the threshold, so the 0 comes from the level's exemption and not from too
    // few failures.
    store().setInteger(saved::overCountKey(1), 30);
    EXPECT_EQ(saved::extraMovesForFailures(1), 0) << "level 1 gets no help";

    EXPECT_EQ(saved::videoOfferFailures(), 1) << "absent reads 1 for the offer rule";
    // Because absent already reads as 1, the first counted failure leaves the reported number
    // unchanged; only the second moves it to 2.
    saved::countVideoOfferFailure();
    EXPECT_EQ(store().getInteger(saved::kOverCountVideo, -1), 1) << "counted up from 0";
    saved::countVideoOfferFailure();
    EXPECT_EQ(saved::videoOfferFailures(), 2);
}

// Adding 1 to INT_MAX would overflow a signed int, so counting limits the value to 1,000,000 and
// stores that limit as well.
TEST_F(SettingsKeys, CountersAtTheTopOfTheirRangeStopThereInsteadOfWrapping) {
    store().setInteger(saved::overCountKey(7), INT_MAX);
    store().setInteger(saved::kOverCountVideo, INT_MAX);
    saved::countFailedAttempt(7);
    saved::countVideoOfferFailure();
    EXPECT_EQ(saved::failedAttempts(7), 1'000'000);
    EXPECT_EQ(store().getInteger(saved::overCountKey(7), 0), 1'000'000);
    EXPECT_EQ(saved::videoOfferFailures(), 1'000'000);
    store().setInteger(saved::kOverCountVideo, INT_MIN);
    saved::countVideoOfferFailure();
    EXPECT_EQ(store().getInteger(saved::kOverCountVideo, 0), 1) << "a negative count starts again from 0";
    // Negative scores read as 0 too, so a last score of INT_MIN against a best of -40 gives 0.
    store().setInteger(saved::lastScoreKey(7), INT_MIN);
    store().setInteger(saved::bestScoreKey(7), -40);
    EXPECT_EQ(saved::lastScore(7), 0);
    EXPECT_EQ(saved::updateBestScore(7), 0);
}

// Background music is kept under PomelixSound and effects under PomelixMusic. Straightening the
// names would swap the choices in existing settings.
TEST_F(SettingsKeys, SwitchKeysAreCrossedAndOnlyOneMeansOn) {
    saved::setBackgroundMusicOn(false);
    EXPECT_EQ(store().getInteger("PomelixSound", -1), 0);
    EXPECT_FLOAT_EQ(saved::backgroundMusicVolume(), 0);
    saved::setBackgroundMusicOn(true);
    EXPECT_FLOAT_EQ(saved::backgroundMusicVolume(), 0.6f) << "music comes back at 0.6, not 1.0";
    saved::setSoundEffectsOn(false);
    EXPECT_EQ(store().getInteger("PomelixMusic", -1), 0);
    EXPECT_FLOAT_EQ(saved::soundEffectsVolume(), 0);
    saved::setSoundEffectsOn(true);
    EXPECT_FLOAT_EQ(saved::soundEffectsVolume(), 1.0f);
    // Only exactly 1 counts as on; 2 reads as off, although it is not zero.
    store().setInteger(saved::kSound, 2);
    EXPECT_FALSE(saved::backgroundMusicOn());
}

// The stamps hold year, month, day and hour as digits, and the whole number is compared. Hour 00
// on New Year's Day therefore counts as later than hour 23 the evening before.
TEST_F(SettingsKeys, MoreGamesBadgeComesBackInALaterClockHour) {
    EXPECT_TRUE(saved::moreGamesBadgeDue(2024123123));
    saved::recordMoreGamesPress(2024123123);
    EXPECT_FALSE(saved::moreGamesBadgeDue(2024123123));
    EXPECT_TRUE(saved::moreGamesBadgeDue(2025010100));
}

// Taking the flag reads and clears it in one call, so a second call answers false. A value of 2 is
// neither accepted nor reset, which the unchanged write count proves.
TEST_F(SettingsKeys, BackToMenuFlagIsTakenOnceAndOtherValuesAreLeftAlone) {
    store().setInteger(saved::kBackMainScreen, 1);
    EXPECT_TRUE(saved::takeBackToMenuFlag());
    EXPECT_EQ(store().getInteger(saved::kBackMainScreen, -1), 0);
    EXPECT_FALSE(saved::takeBackToMenuFlag());
    store().setInteger(saved::kBackMainScreen, 2);
    const size_t writes = store().writes().size();
    EXPECT_FALSE(saved::takeBackToMenuFlag());
    EXPECT_EQ(store().writes().size(), writes);
}

// The same two numbers in the other order are not a small screen, so width and height must not be
// swapped. The second call stores an explicit 0, without which the flag from the first would
// survive.
TEST_F(SettingsKeys, ScreenScaleIsRewrittenAtEveryStart) {
    saved::recordScreenScale(240, 320);
    EXPECT_TRUE(saved::smallScreen());
    saved::recordScreenScale(320, 240);
    EXPECT_FALSE(saved::smallScreen());
    EXPECT_EQ(store().writes().back(), (px::SettingsWrite{"PomelixScreenScale", 0}));
}

} // namespace
