/*
 * Tests how the song list is read, how the first and the next song are chosen, and which commands
 * reach the player. The tests write midi_files.txt into a temporary program folder, load it, and
 * then read the shared list, index and current name. The player's side is judged by a journal of
 * commands, so most tests need no audible song; one plays a real MIDI file made here. The list
 * must be loaded before the other calls have anything to choose from.
 */
#include <gtest/gtest.h>

#include <QDataStream>
#include <QSet>
#include <cstdio>

#include "platform/clock.h"
#include "platform/message_box.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/journal_capacity.h"
#include "sound/music.h"
#include "support/program_folder.h"

namespace {

QByteArray ListOf(int lines) {
  QByteArray list;
  for (int i = 1; i <= lines; ++i) list += "song" + QByteArray::number(i) + "\r\n";
  return list;
}

// A Standard MIDI File with one piano note that lasts about ten seconds.
QByteArray LongNoteSong() {
  QByteArray track;
  track += QByteArray::fromHex("00c000");            // program 0
  track += QByteArray::fromHex("00903c64");          // note on, middle C
  // The delay cb 00 is a variable-length number: 0x4b x 128 + 0 = 9600 ticks. At 480 ticks a beat
  // and the default tempo of 120 beats a minute, that is 20 beats or 10 seconds.
  track += QByteArray::fromHex("cb00803c00");        // after 9600 ticks (20 beats): note off
  track += QByteArray::fromHex("00ff2f00");          // end of track
  QByteArray file = QByteArray::fromHex("4d546864000000060000000101e0");  // MThd, format 0, 480 ticks
  file += "MTrk";
  // QDataStream writes big-endian by default, as the format requires for the track length: 16
  // bytes become 00 00 00 10.
  QDataStream(&file, QIODevice::Append) << quint32(track.size());
  return file + track;
}

int Count(const QString& command) {
  int n = 0;
  // A command matches alone or when followed by a space and its argument: "open" counts "open
  // first".
  for (const QString& entry : Sound::MusicJournal()) n += entry == command || entry.startsWith(command + ' ');
  return n;
}

class Music : public testing::Test {
 protected:
  void SetUp() override {
    Options::MusicOption = Options::On;
  }
  TestProgramFolder folder;
};

}  // namespace

TEST_F(Music, ListLinesAreTakenWhole) {
  struct Case {
    QByteArray content;
    QStringList entries;
  };
  // Only the line ending is cut: the spaces after "two" stay, an empty line in the middle is an
  // entry, and a final line break adds none. Empty entries here mean that only the count of 99 is
  // checked.
  const Case cases[] = {
      {"one\r\ntwo  \nthree", {"one", "two  ", "three"}},
      {"a\nb\n", {"a", "b"}},
      {"a\n\nb\r\n", {"a", "", "b"}},
      {ListOf(99), {}},
  };
  for (const Case& c : cases) {
    folder.Write("midi_files.txt", c.content);
    Sound::LoadMidiList();
    const int expected = c.entries.isEmpty() ? 99 : static_cast<int>(c.entries.size());
    ASSERT_EQ(Sound::MidiCount, expected) << c.content.left(20).toStdString();
    // Songs are numbered from 1, so entry i of the expected list is song i + 1.
    for (int i = 0; i < c.entries.size(); ++i) EXPECT_EQ(Sound::MidiFiles[i + 1], c.entries[i]);
    EXPECT_GE(Sound::MidiIndex, 1);
    EXPECT_LE(Sound::MidiIndex, Sound::MidiCount);
    EXPECT_EQ(Globvars::CurrentMidiName, Sound::MidiFiles[Sound::MidiIndex]);
  }
  EXPECT_EQ(Sound::MidiFiles[99], "song99");
}

TEST_F(Music, AHundredLinesEndTheProgramEvenWithMusicOff) {
  Options::MusicOption = Options::Off;
  folder.Write("midi_files.txt", ListOf(100));
  // The exit happens in a child process, so the test run survives it. The brackets are escaped
  // because the text is a regular expression.
  EXPECT_EXIT(Sound::LoadMidiList(), testing::ExitedWithCode(1),
              "MESSAGE\\[Too many Midi Files, program is terminating\\]");
}

TEST_F(Music, AnEmptyOrMissingListPlaysNothingStale) {
  // A real entry is loaded first, so that a name left over from it would be noticed.
  folder.Write("midi_files.txt", "old\n");
  Sound::LoadMidiList();
  folder.Write("midi_files.txt", "");
  Sound::LoadMidiList();
  EXPECT_EQ(Sound::MidiCount, 0);
  EXPECT_EQ(Sound::MidiIndex, 1);
  EXPECT_TRUE(Globvars::CurrentMidiName.isEmpty());

  QFile::remove(folder.Path("midi_files.txt"));
  CapturedStderr errors;
  Sound::LoadMidiList();
  EXPECT_TRUE(errors.Text().contains("midi_files.txt"));
  EXPECT_EQ(Sound::MidiCount, 0);
  // With no songs there is no next one, and the check must neither play nor bring back a name.
  Sound::CheckMusicEnded();
  EXPECT_EQ(Count("play"), 0);
  EXPECT_TRUE(Globvars::CurrentMidiName.isEmpty());
}

TEST_F(Music, TheFirstSongIsChosenAtRandomFromTheClock) {
  folder.Write("midi_files.txt", ListOf(3));
  QSet<int> chosen;
  for (int second = 0; second < 40; ++second) {
    // The lambda copies the second, so each load sees its own fixed time. Over 40 different times
    // each of the three songs must come up.
    platform::SetClockSource([second] { return 30000.0f + second; });
    Sound::LoadMidiList();
    ASSERT_GE(Sound::MidiIndex, 1);
    ASSERT_LE(Sound::MidiIndex, 3);
    chosen.insert(Sound::MidiIndex);
  }
  EXPECT_EQ(chosen.size(), 3);
}

TEST_F(Music, AnEndedSongIsFollowedByTheNextEntryWrapping) {
  folder.Write("midi_files.txt", "first\nsecond\nthird\n");
  Sound::LoadMidiList();
  // Loading picks a random song, so the index is set to the last one to force the step from 3 to
  // 1.
  Sound::MidiIndex = 3;
  Sound::CheckMusicEnded();  // no song is open, so it counts as ended
  EXPECT_EQ(Sound::MidiIndex, 1);
  EXPECT_EQ(Globvars::CurrentMidiName, "first");
  EXPECT_EQ(Sound::MusicJournal().back(), "open first");
}

TEST_F(Music, APausedOrPlayingSongIsNotReplaced) {
  folder.Write("long.mid", LongNoteSong());
  folder.Write("midi_files.txt", "long\n");
  Sound::LoadMidiList();
  Sound::OpenAndPlayMidi();
  ASSERT_EQ(Count("play"), 1) << "the song did not start: is the General MIDI soundfont installed?";
  Sound::PauseMusic();
  Sound::CheckMusicEnded();
  Sound::ResumeMusic();
  Sound::CheckMusicEnded();
  EXPECT_EQ(Count("open"), 1);
  // Closing makes the song count as ended. The list has one entry, so the next song is the same
  // one, opened a second time.
  Sound::CloseAllMidi();
  Sound::CheckMusicEnded();
  EXPECT_EQ(Count("open"), 2);
}

TEST_F(Music, WithMusicOffNothingIsSentToThePlayer) {
  Options::MusicOption = Options::Off;
  folder.Write("midi_files.txt", "a\nb\n");
  Sound::LoadMidiList();
  // The list is read even with music off; only the commands are held back.
  EXPECT_EQ(Sound::MidiCount, 2);
  Sound::OpenAndPlayMidi();
  Sound::PauseMusic();
  Sound::ResumeMusic();
  Sound::NextMidi();
  Sound::CheckMusicEnded();
  Sound::CloseAllMidi();
  EXPECT_TRUE(Sound::MusicJournal().empty());
}

TEST_F(Music, TheJournalKeepsTheMostRecentCommandsOnly) {
  Sound::ResumeMusic();
  // One resume and capacity - 1 pauses fill the journal exactly. The close that follows must push
  // out the oldest entry, the resume.
  for (std::size_t i = 1; i < Sound::JournalCapacity; ++i) Sound::PauseMusic();
  ASSERT_EQ(Sound::MusicJournal().size(), Sound::JournalCapacity);
  EXPECT_EQ(Sound::MusicJournal().front(), "resume");
  Sound::CloseAllMidi();
  EXPECT_EQ(Sound::MusicJournal().size(), Sound::JournalCapacity);
  EXPECT_EQ(Count("resume"), 0);
  EXPECT_EQ(Sound::MusicJournal().back(), "close");
}
