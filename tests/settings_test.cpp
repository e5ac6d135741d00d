/*
 * Checks the global state that the program's parts share: its starting values, the bounds of its
 * arrays, the session counters and the colour numbers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/music.h"

// Holds only while nothing in the process has written to these globals.
TEST(SharedState, StartsAtZeroAndEmpty) {
  EXPECT_EQ(Globvars::TadaIndex, 0);
  EXPECT_EQ(Globvars::ClickedIndex, 0);
  EXPECT_EQ(Globvars::ClickBase + Globvars::ClickRocket + Globvars::ClickProjectile, 0);
  EXPECT_TRUE(Globvars::CurrentStudent.isEmpty());
  EXPECT_TRUE(Globvars::TargetPicture[10].isEmpty());
  EXPECT_EQ(Options::ActivityEnabled[50], 0);
  EXPECT_EQ(Sound::MidiCount, 0);
}

TEST(SharedState, ArraysRefuseIndexesOutsideTheirBounds) {
  EXPECT_NO_THROW(Globvars::ObjectDone[0] = 1);
  EXPECT_NO_THROW(Globvars::ObjectDone[10] = 1);
  EXPECT_THROW(Globvars::ObjectDone[11] = 1, std::out_of_range);
  // A negative index must throw as well, not reach memory before the array.
  EXPECT_THROW(Globvars::ObjectDone[-1] = 1, std::out_of_range);
  EXPECT_THROW((void)Globvars::TargetTopOffset[4], std::out_of_range);
  EXPECT_NO_THROW((void)Globvars::SinTable[360]);
  EXPECT_THROW((void)Globvars::SinTable[361], std::out_of_range);
  EXPECT_THROW((void)Options::ActivityEnabled[51], std::out_of_range);
  EXPECT_THROW((void)Sound::MidiFiles[101], std::out_of_range);
}

TEST(SharedState, SessionCountersStopAtTheirLargestValue) {
  Globvars::Presses = std::numeric_limits<int16_t>::max() - 1;
  // Goes from 32766 to 32767; the second call must stay there, where a plain 16-bit increment
  // would wrap to -32768.
  Globvars::CountOne(Globvars::Presses);
  EXPECT_EQ(Globvars::Presses, 32767);
  Globvars::CountOne(Globvars::Presses);
  EXPECT_EQ(Globvars::Presses, 32767);
}

TEST(SharedState, ColoursHoldRedInTheLowestByte) {
  // 255 + 255 * 256 = 65535; blue is shifted by 16 bits.
  EXPECT_EQ(Globvars::Rgb(255, 255, 0), 65535);
  EXPECT_EQ(Globvars::Rgb(0, 0, 255), 0xFF0000);
}
