/*
 * Plays small generated sound files through the effect functions and checks the journal, the
 * timing and the treatment of files that are missing or unplayable. PlayWav returns while the
 * sound is still running and ends the program if the file is missing; PlayWavWait returns when the
 * sound is over and passes over a missing file. StopWav is itself the playing of com_stop.wav, so
 * that file has to exist wherever a sound is stopped.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

#include "platform/message_box.h"
#include "sound/effects.h"
#include "sound/journal_capacity.h"
#include "support/program_folder.h"
#include "support/media_files.h"

namespace {

// Channel -1 asks SDL_mixer for the number of playing channels over all of them.
bool EffectPlaying() { return Mix_Playing(-1) > 0; }

class Effects : public testing::Test {
 protected:
  // The timed tests rest on these lengths in milliseconds; changing one means changing the waits
  // and limits below.
  void SetUp() override {
    WriteWav(folder.Path("short.wav"), 100);
    WriteWav(folder.Path("long.wav"), 400);
    WriteWav(folder.Path("com_stop.wav"), 30, true);
    WriteWav(folder.Path("zemi_silence_half_sec.wav"), 500, true);
  }
  TestProgramFolder folder;
};

// Measures how long the call holds up its caller, which for a sound played in the background is
// not the sound's length.
qint64 MillisecondsOf(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return timer.elapsed();
}

}  // namespace

// The journal keeps the name as the caller gave it, even where the file was found with .wav added,
// and a missing file still gets a record.
TEST_F(Effects, JournalRecordsWhatWasStarted) {
  Sound::PlayWav("short.wav", "LOOP");
  Sound::PlayWavWait("zemi_silence_half_sec", "DONT_LOOP");
  Sound::PlayWavWait("absent.wav", "DONT_LOOP");
  Sound::StopWav();
  const auto& journal = Sound::EffectJournal();
  ASSERT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[0].name, "short.wav");
  EXPECT_EQ(journal[0].mode, "LOOP");
  EXPECT_FALSE(journal[0].blocking);
  EXPECT_EQ(journal[1].name, "zemi_silence_half_sec");
  EXPECT_TRUE(journal[1].blocking && journal[1].found);
  EXPECT_FALSE(journal[2].found);
  EXPECT_EQ(journal[3].name, "com_stop.wav");
  EXPECT_EQ(journal[3].mode, "DONT_LOOP");
}

TEST_F(Effects, TheJournalKeepsTheMostRecentRecordsOnly) {
  const std::size_t played = Sound::JournalCapacity + 10;
  // Absent names add a record without taking any playing time. Ten more than the capacity pushes
  // out numbers 0 to 9, so the oldest one left is 10.
  for (std::size_t i = 0; i < played; ++i) Sound::PlayWavWait(QString("absent %1").arg(i), "DONT_LOOP");
  const auto& journal = Sound::EffectJournal();
  ASSERT_EQ(journal.size(), Sound::JournalCapacity);
  EXPECT_EQ(journal.front().name, "absent 10");
  EXPECT_EQ(journal.back().name, QString("absent %1").arg(played - 1));
}

TEST_F(Effects, OnlyTheExactWordLoopRepeats) {
  Sound::PlayWav("short.wav", "loop");
  // Four times the length of the sound: a single playing is long over, a repeated one is still
  // running.
  QThread::msleep(400);
  EXPECT_FALSE(EffectPlaying());
  Sound::PlayWav("short.wav", "LOOP");
  QThread::msleep(400);
  EXPECT_TRUE(EffectPlaying());
}

TEST_F(Effects, AnyNewEffectCutsALoopingOne) {
  Sound::PlayWav("long.wav", "LOOP");
  Sound::StopWav();
  // Long enough for the 30 ms stop sound to finish, so anything still playing would be the loop.
  QThread::msleep(150);
  EXPECT_FALSE(EffectPlaying());

  Sound::PlayWav("long.wav", "LOOP");
  Sound::PlayWavWait("short.wav", "LOOP");  // plays once and returns
  EXPECT_FALSE(EffectPlaying());
}

TEST_F(Effects, BlockingPlayWaitsForTheEndOfTheSound) {
  // The lower limits lie 50 ms under the sound's length to allow for timing differences.
  EXPECT_GE(MillisecondsOf([] { Sound::PlayWavWait("zemi_silence_half_sec", "DONT_LOOP"); }), 450);
  EXPECT_GE(MillisecondsOf([] { Sound::PlayWavWait("long.wav", "DONT_LOOP"); }), 350);
  EXPECT_LT(MillisecondsOf([] { Sound::PlayWavWait("absent", "DONT_LOOP"); }), 50);
  EXPECT_LT(MillisecondsOf([] { Sound::PlayWav("long.wav", "DONT_LOOP"); }), 100);
}

// A file that exists but cannot be decoded does not end the program, unlike a missing one, and
// leaves nothing to wait for.
TEST_F(Effects, AFileThatCannotBePlayedIsSilent) {
  folder.Write("broken.wav", "not a sound");
  Sound::PlayWav("broken.wav", "DONT_LOOP");
  EXPECT_LT(MillisecondsOf([] { Sound::PlayWavWait("broken.wav", "DONT_LOOP"); }), 50);
  EXPECT_FALSE(EffectPlaying());
}

using EffectsDeathTest = Effects;

TEST_F(EffectsDeathTest, AMissingFileEndsTheProgramWithItsFullPath) {
  // The full path: the program folder (a new one in the dying process), then the name.
  const std::string expected = "MESSAGE\\[Could't find file /.*/absent.wav\nThe program is going to terminate\\]";
  // The call runs in a child process, whose exit code and error output are matched, so the test
  // program itself survives.
  EXPECT_EXIT(Sound::PlayWav("absent.wav", "DONT_LOOP"), testing::ExitedWithCode(1), expected);
}

// The line break straight after "short" in the pattern proves that no extension was added to the
// name.
TEST_F(EffectsDeathTest, TheExistenceTestUsesTheUnchangedName) {
  // "short" is not a file, though "short.wav" is.
  EXPECT_EXIT(Sound::PlayWav("short", "DONT_LOOP"), testing::ExitedWithCode(1), "Could't find file .*/short\n");
}

TEST_F(EffectsDeathTest, AMissingStopSoundEndsTheProgram) {
  QFile::remove(folder.Path("com_stop.wav"));
  EXPECT_EXIT(Sound::StopWav(), testing::ExitedWithCode(1), "Could't find file .*/com_stop.wav");
}

TEST(EffectsWithoutDevice, PlaySilentlyButStillTestForMissingFiles) {
  // An unknown driver name makes opening the audio device fail, and it must be set before the
  // first sound is played.
  qputenv("SDL_AUDIODRIVER", "no_such_driver");
  TestProgramFolder folder;
  WriteWav(folder.Path("short.wav"), 300);
  {
    // The capture is confined to this block, so it is over before the exit check below reads error
    // output of its own.
    CapturedStderr errors;
    Sound::PlayWav("short.wav", "DONT_LOOP");
    EXPECT_TRUE(errors.Text().startsWith("No sound"));
  }
  // Without a device the 300 ms sound is not waited for.
  EXPECT_LT(MillisecondsOf([] { Sound::PlayWavWait("short.wav", "DONT_LOOP"); }), 50);
  EXPECT_EXIT(Sound::PlayWav("absent.wav", "DONT_LOOP"), testing::ExitedWithCode(1), "Could't find file");
}
