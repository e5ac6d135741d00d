/*
 * Checks what WriteSessionStats() leaves in a student's .sta file and its .tmp copy, byte for
 * byte, and the texts its lines are made of. The fixture fixes the date, the clock, the options
 * and the press counts, all global state that the write takes its block from. A write puts the new
 * block in front of the former lines and sets both counts to 0, even when it fails, so a test that
 * writes again has to set the counts first. The SessionStatsFormat tests call the text functions
 * directly, without a folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "platform/clock.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/session_stats.h"
#include "support/planted_entries.h"
#include "support/program_folder.h"

namespace {

// Seconds since midnight: At(14, 5, 30.5f) is 50400 + 300 + 30.5 = 50730.5, which a float still
// holds exactly.
constexpr float At(int h, int m, float s) { return static_cast<float>(h * 3600 + m * 60) + s; }

class SessionStats : public testing::Test {
 protected:
  // The date line and the session length come from two separate sources, so both are fixed. The
  // session lasts 330.5 seconds, which the block shows as 5 minutes, 30 seconds.
  void SetUp() override {
    platform::SetDateTimeSource([] { return QDateTime(QDate(2013, 3, 25), QTime(14, 5)); });
    platform::SetClockSource([this] { return now; });
    Globvars::CurrentStudent = "Sam";
    Options::AccessMethod = Options::StepScanning;
    Options::FieldChoice = 3;
    Globvars::Presses = 12;
    Globvars::IncorrectPresses = 2;
    Globvars::SessionStart = At(14, 0, 0);
    now = At(14, 5, 30.5f);
  }
  float now = 0;
  TestProgramFolder folder;
};

// The exact bytes for the values of SetUp(), including the CRLF line ends and the space after
// "Seconds".
const QByteArray FirstBlock =
    "=================================================\r\n"
    "3/25/13 02:05 PM\r\n"
    "Access Method: Step Scanning\r\n"
    "Field of Choices: 3\r\n"
    "Number of Presses = 12\r\n"
    "Number of Incorrect Presses = 2\r\n"
    "Session Length = 0 Hours, 5 Minutes, 30 Seconds \r\n";

}  // namespace

TEST_F(SessionStats, FirstVisitWritesOneBlockAndLeavesNoCopy) {
  WriteSessionStats();
  EXPECT_EQ(folder.Read("Sam.sta"), FirstBlock);
  EXPECT_FALSE(folder.Exists("Sam.tmp"));
  EXPECT_EQ(Globvars::Presses, 0);
  EXPECT_EQ(Globvars::IncorrectPresses, 0);
}

TEST_F(SessionStats, NewestBlockComesFirstAndTheCopyHoldsTheFormerFile) {
  WriteSessionStats();
  Options::AccessMethod = Options::CauseAndEffect;
  Globvars::Presses = 1234;
  WriteSessionStats();
  // There is no line for incorrect presses: the method is now cause and effect, and the first
  // write has set that count to 0.
  const QByteArray second =
      "=================================================\r\n"
      "3/25/13 02:05 PM\r\n"
      "Access Method: Simple Cause & Effect\r\n"
      "Field of Choices: 3\r\n"
      "Number of Presses = 1,234\r\n"
      "Session Length = 0 Hours, 5 Minutes, 30 Seconds \r\n";
  EXPECT_EQ(folder.Read("Sam.sta"), second + FirstBlock);
  EXPECT_EQ(folder.Read("Sam.tmp"), FirstBlock);
}

// LF, CR and CRLF each end one line and all come out as CRLF. In "a\n\rb" the LF ends "a" and the
// CR ends an empty line, since LF CR is not a pair. A last line without an end gets one, but no
// empty line is added after a final end.
TEST_F(SessionStats, FormerLinesOfAnyLineEndAreKept) {
  const struct {
    QByteArray file, kept;
  } cases[] = {
      {"one\ntwo\rthree\r\n\r\nlast without end", "one\r\ntwo\r\nthree\r\n\r\nlast without end\r\n"},
      {"a\n\rb\r\r\nc\r", "a\r\n\r\nb\r\n\r\nc\r\n"},
      {"\r\n", "\r\n"},
      {"\n\n", "\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    Globvars::Presses = 12;
    Globvars::IncorrectPresses = 2;
    folder.Write("Sam.sta", c.file);
    WriteSessionStats();
    EXPECT_EQ(folder.Read("Sam.sta"), FirstBlock + c.kept);
    // The copy holds the former lines with their ends already converted, not the raw bytes.
    EXPECT_EQ(folder.Read("Sam.tmp"), c.kept);
  }
}

TEST_F(SessionStats, TheStudentDefaultKeepsNoStatistics) {
  Globvars::CurrentStudent = "default";
  folder.Write("default.tmp", "left alone");
  WriteSessionStats();
  EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files), QStringList{"default.tmp"});
  EXPECT_EQ(folder.Read("default.tmp"), "left alone");
  EXPECT_EQ(Globvars::Presses + Globvars::IncorrectPresses, 0);
}

TEST_F(SessionStats, AnUnreadableFormerFileIsNeverOverwritten) {
  // The file is there, but reading it fails (this works for root too).
  ASSERT_TRUE(QFile::link("/proc/self/mem", folder.Path("Sam.sta")));
  folder.Write("Sam.tmp", "old copy");
  CapturedStderr errors;
  WriteSessionStats();
  EXPECT_TRUE(errors.Text().contains("Sam.sta"));
  // A replaced entry would no longer be a link, so the target shows that the file was left in
  // place.
  EXPECT_EQ(QFileInfo(folder.Path("Sam.sta")).symLinkTarget(), "/proc/self/mem");
  EXPECT_EQ(folder.Read("Sam.tmp"), "old copy");
  EXPECT_EQ(Globvars::Presses, 0);
}

TEST_F(SessionStats, AFailedWriteKeepsTheHistory) {
  folder.Write("Sam.sta", FirstBlock);
  CapturedStderr errors;
  {
    // Writes fail only within this block, so the checks after it run under normal conditions.
    FailingWrites diskFull;
    WriteSessionStats();
  }
  EXPECT_EQ(folder.Read("Sam.sta"), FirstBlock);
  EXPECT_TRUE(errors.Text().contains("Sam.sta"));
  EXPECT_TRUE(errors.Text().contains(qt_error_string(EFBIG))) << errors.Text().toStdString();
}

// A statistics file or its copy that is not an ordinary file is neither read nor written, nor
// anything through it; when the statistics cannot be read, no file is touched at all.
TEST_F(SessionStats, OnlyOrdinaryFilesAreReadOrReplaced) {
  for (const char* planted : {"Sam.sta", "Sam.tmp"}) {
    for (const PlantedEntry& entry : NotOrdinaryEntries()) {
      SCOPED_TRACE(std::string(planted) + " is " + entry.what);
      TestProgramFolder own;
      const OutsideFile outside;
      const bool statsPlanted = QString(planted) == "Sam.sta";
      // The other file of the pair starts as an ordinary one with known content, to show whether
      // the write went ahead.
      own.Write(statsPlanted ? "Sam.tmp" : "Sam.sta", statsPlanted ? "old copy" : FirstBlock);
      entry.plant(own, planted, outside.Path());
      const QString kind = EntryKind(own.Path(planted));
      CapturedStderr errors;
      WriteSessionStats();
      EXPECT_TRUE(errors.Text().contains(own.Path(planted))) << errors.Text().toStdString();
      EXPECT_EQ(EntryKind(own.Path(planted)), kind);
      EXPECT_TRUE(outside.Untouched());
      if (statsPlanted) {
        EXPECT_EQ(own.Read("Sam.tmp"), "old copy");
      } else {
        // The date, clock and counts are those of SetUp(), so the new block equals the old one.
        EXPECT_EQ(own.Read("Sam.sta"), FirstBlock + FirstBlock);  // the history goes on without its copy
      }
      // QDir::System also lists special files and broken links. Two entries mean that no working
      // file was left behind.
      EXPECT_EQ(QDir(own.Path("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 2);
      Globvars::Presses = 12;
      Globvars::IncorrectPresses = 2;
    }
  }
}

TEST_F(SessionStats, AStatisticsFileTooLargeToReadIsLeftAlone) {
  folder.Write("Sam.tmp", "old copy");
  {
    QFile huge(folder.Path("Sam.sta"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(1) << 30));  // 1 GiB, all of it a hole
  }
  CapturedStderr errors;
  WriteSessionStats();
  EXPECT_TRUE(errors.Text().contains("Sam.sta"));
  EXPECT_EQ(QFileInfo(folder.Path("Sam.sta")).size(), qint64(1) << 30);
  EXPECT_EQ(folder.Read("Sam.tmp"), "old copy");
}

// Only the timed scan text includes ScanTime; a number outside 1 to 4 gives an empty text.
TEST(SessionStatsFormat, AccessMethodTexts) {
  struct Case {
    int16_t method;
    const char* text;
  };
  Options::ScanTime = 3;
  const Case cases[] = {{1, "Step Scanning"},
                        {2, "Mouse / Touch Window"},
                        {3, "Timed Scan: Scan set to 3 seconds"},
                        {4, "Simple Cause & Effect"},
                        {0, ""},
                        {9, ""}};
  for (const Case& c : cases) {
    Options::AccessMethod = c.method;
    EXPECT_EQ(AccessMethodText(), c.text);
  }
}

TEST(SessionStatsFormat, DateTimeNumbersAndSessionLength) {
  EXPECT_EQ(StatsDateTime(QDateTime(QDate(2013, 3, 25), QTime(14, 5))), "3/25/13 02:05 PM");
  EXPECT_EQ(StatsDateTime(QDateTime(QDate(2009, 12, 1), QTime(0, 7))), "12/1/09 12:07 AM");
  EXPECT_EQ(StatsDateTime(QDateTime(QDate(2026, 7, 4), QTime(12, 0))), "7/4/26 12:00 PM");

  EXPECT_EQ(GroupedThousands(0), "0");
  EXPECT_EQ(GroupedThousands(999), "999");
  EXPECT_EQ(GroupedThousands(32767), "32,767");
  EXPECT_EQ(GroupedThousands(1234567), "1,234,567");

  struct Case {
    float start, end;
    const char* line;
  };
  // Fractions are dropped, not rounded: 3725.6 gives 5 seconds. An end before the start means
  // midnight has passed, so a day is added: 630 - 85800 + 86400 = 1230 seconds, or 20 minutes 30.
  // Equal times give zero, not a whole day.
  const Case cases[] = {
      {0, 3725.6f, "Session Length = 1 Hours, 2 Minutes, 5 Seconds "},
      {At(23, 50, 0), At(0, 10, 30), "Session Length = 0 Hours, 20 Minutes, 30 Seconds "},
      {At(22, 30, 0), At(0, 10, 30), "Session Length = 1 Hours, 40 Minutes, 30 Seconds "},
      {At(10, 0, 0), At(10, 0, 0), "Session Length = 0 Hours, 0 Minutes, 0 Seconds "},
  };
  for (const Case& c : cases) EXPECT_EQ(SessionLengthLine(c.start, c.end), c.line);
}
