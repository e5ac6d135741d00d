/*
 * Checks how the 26 option values travel between the static `Options` fields and a student's .lgn
 * text file. `SetAll` puts an array of values into the fields, `SaveOptions` or `LoadOptions` runs
 * inside a `TestProgramFolder`, and then `GetAll` or the file's bytes are compared with the array
 * or with the text `FileOf` builds from it. The fields are shared by the whole process and outlive
 * a test, so tests give them known values before they rely on them. The later tests cover refused
 * names, damaged content, failed writes and entries that are not ordinary files, where both the
 * settings and the folder have to stay as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <array>
#include <cerrno>

#include "platform/files.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "support/planted_entries.h"
#include "support/program_folder.h"

namespace {

using Values = std::array<int, 26>;

// The array order is the order of the lines in the file. All fields but `AnimationSpeed` are cut
// to 16 bits here, so a value outside -32768 to 32767 would not come back equal from `GetAll`.
void SetAll(const Values& v) {
  Options::AccessMethod = static_cast<int16_t>(v[0]);
  Options::ScanTime = static_cast<int16_t>(v[1]);
  Options::AnimationSpeed = v[2];
  Options::FieldChoice = static_cast<int16_t>(v[3]);
  Options::MusicOption = static_cast<int16_t>(v[4]);
  Options::SoundFxOption = static_cast<int16_t>(v[5]);
  Options::PromptOption = static_cast<int16_t>(v[6]);
  Options::PromptInterval = static_cast<int16_t>(v[7]);
  Options::StartActivity = static_cast<int16_t>(v[8]);
  Options::AnnounceOption = static_cast<int16_t>(v[9]);
  // Activities count from 1: activity 1 takes v[10] and activity 16 takes v[25]; element 0 is left
  // alone.
  for (int i = 1; i <= 16; ++i) Options::ActivityEnabled[i] = static_cast<int16_t>(v[9 + i]);
}

// The inverse of `SetAll`. The braces fill the first ten slots and zero the other sixteen, which
// the loop then fills.
Values GetAll() {
  Values v{Options::AccessMethod, Options::ScanTime,      Options::AnimationSpeed, Options::FieldChoice,
           Options::MusicOption,  Options::SoundFxOption, Options::PromptOption,   Options::PromptInterval,
           Options::StartActivity, Options::AnnounceOption};
  for (int i = 1; i <= 16; ++i) v[9 + i] = Options::ActivityEnabled[i];
  return v;
}

// `Uniform(2, 77, 1)` gives 2 2 77 2 2 2 2 2 2 2 and then sixteen ones. The speed is set last
// because its slot lies among the first ten.
Values Uniform(int first10, int speed, int enabled) {
  Values v{};
  v.fill(enabled);
  for (int i = 0; i < 10; ++i) v[i] = first10;
  v[2] = speed;
  return v;
}

// The speed needs more than 16 bits. The values 3 and 250000 each occur once, which the tests rely
// on when they replace one line of the sample's text.
const Values Sample{1, 10, 250000, 3, 2, 4, 1, 7, 16, 2, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1};

// A value that is not negative gets a blank where the minus sign would stand: 3 becomes " 3 " and
// -1 becomes "-1 ", each followed by CR and LF.
QByteArray FileOf(const Values& v) {
  QByteArray text;
  for (int value : v) text += (value < 0 ? "-" : " ") + QByteArray::number(std::abs(value)) + " \r\n";
  return text;
}

// The sample's file with `line` where its speed line " 250000 " stands.
QByteArray WithSpeedLine(const QByteArray& line) { return FileOf(Sample).replace(" 250000 ", line); }

}  // namespace

TEST(SettingsFile, IsWrittenAsTwentySixBlankedLinesWithCrLf) {
  TestProgramFolder folder;
  SetAll(Sample);
  SaveOptions("anna");
  const QByteArray written = folder.Read("anna.lgn");
  // Spelled out by hand, so that the format is not judged by `FileOf` alone.
  EXPECT_TRUE(written.startsWith(" 1 \r\n 10 \r\n 250000 \r\n 3 \r\n"));
  EXPECT_EQ(written, FileOf(Sample));
  EXPECT_EQ(written.count("\r\n"), 26);
  EXPECT_TRUE(written.endsWith(" 1 \r\n"));
}

TEST(SettingsFile, RoundTripsEveryValueUnchanged) {
  // The last two cases reach the limits of the 16-bit and 32-bit fields. The lowest int is written
  // as a subtraction because the literal 2147483648 does not fit an int.
  const Values cases[] = {Sample, Uniform(1, 0, 0), Uniform(4, 999999999, 1), Uniform(-32768, -2147483647 - 1, 32767),
                          Uniform(32767, 2147483647, -1)};
  for (const Values& values : cases) {
    TestProgramFolder folder;
    SetAll(values);
    SaveOptions("round trip");
    // No case equals these nines, so a load that left the fields alone would fail the comparison.
    SetAll(Uniform(9, 9, 9));
    LoadOptions("round trip");
    EXPECT_EQ(GetAll(), values);
  }
}

TEST(SettingsFile, NameRulesChooseTheFile) {
  TestProgramFolder folder;
  SetAll(Sample);
  SaveOptions("");
  EXPECT_TRUE(folder.Exists("default.lgn"));
  SaveOptions("  Ben  ");
  EXPECT_TRUE(folder.Exists("Ben.lgn"));
  // A name of blanks only is trimmed to nothing and gives ".lgn", while the empty name above gives
  // "default.lgn": the default applies only to a name that was empty before trimming.
  SaveOptions("   ");
  EXPECT_TRUE(folder.Exists(".lgn"));

  SetAll(Uniform(2, 2, 2));
  LoadOptions(" Ben ");
  EXPECT_EQ(GetAll(), Sample);
}

TEST(SettingsFile, ReadsHandMadeFilesAndStopsAfterTheTwentySixthNumber) {
  TestProgramFolder folder;
  QByteArray handMade;
  for (int value : Sample) handMade += QByteArray::number(value) + "\n";
  // The 5 and the words come after the 26th number, so they must not make the load fail.
  folder.Write("plain.lgn", handMade + "5\nnot a number at all\n");
  LoadOptions("plain");
  EXPECT_EQ(GetAll(), Sample);

  // Tabs, a lone CR, an empty line and double blanks all separate numbers, and the last number
  // needs no line end.
  folder.Write("crlf.lgn", "1 10\t250000\r3\r\n2 4 1 7 16 2  1 0 1 0 1 1 1 1 1 1 1 1 1 1 0 1");
  SetAll(Uniform(0, 0, 0));
  LoadOptions("crlf");
  EXPECT_EQ(GetAll(), Sample);
}

TEST(SettingsFile, DamagedFilesChangeNothingAndSaySo) {
  struct Case {
    const char* what;
    QByteArray content;
    bool write;
  };
  QByteArray overflow16 = FileOf(Sample);
  // 32768 is one more than a 16-bit field holds.
  overflow16.replace(" 3 \r\n", " 32768 \r\n");
  // "25 numbers" cuts the text at its last line. In the NUL case the octal escape ends after three
  // digits, so the bytes are blank, 3, 2, 0, NUL, 0, blank; the length 7 is given because the text
  // would otherwise end at the NUL. The last case holds 26 good numbers followed by blanks, so it
  // is its size that must get it refused.
  const Case cases[] = {
      {"missing", "", false},
      {"25 numbers", FileOf(Sample).left(FileOf(Sample).lastIndexOf(" 1 \r\n")), true},
      {"empty", "", true},
      {"16-bit overflow", overflow16, true},
      {"32-bit overflow", WithSpeedLine(" 2147483648 "), true},
      {"fraction", WithSpeedLine(" 2.5 "), true},
      {"NUL inside a number", WithSpeedLine(QByteArray(" 320\0000 ", 7)), true},
      {"two signs", WithSpeedLine(" +-5 "), true},
      {"form feed before a number", WithSpeedLine(" \f5 "), true},
      {"beyond any number", WithSpeedLine(" 99999999999999999999 "), true},
      {"larger than a settings file can be", FileOf(Sample) + QByteArray(70 * 1024, ' '), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestProgramFolder folder;
    if (c.write) folder.Write("damaged.lgn", c.content);
    // The sample's first value is 1, not 2, so a load that stored values before it met the damage
    // would show.
    SetAll(Uniform(2, 77, 1));
    CapturedStderr errors;
    LoadOptions("damaged");
    EXPECT_EQ(GetAll(), Uniform(2, 77, 1));
    EXPECT_TRUE(errors.Text().contains(folder.Path("damaged.lgn"))) << errors.Text().toStdString();
  }
}

TEST(SettingsFile, SavingReplacesALongerFileWhole) {
  TestProgramFolder folder;
  // The old file has 52 lines, so writing over it without cutting it would leave 26 old lines at
  // the end.
  folder.Write("long.lgn", FileOf(Sample) + FileOf(Sample));
  const auto ownerAndGroup = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
  QFile::setPermissions(folder.Path("long.lgn"), ownerAndGroup);
  SetAll(Uniform(1, 5, 0));
  SaveOptions("long");
  EXPECT_EQ(folder.Read("long.lgn"), FileOf(Uniform(1, 5, 0)));
  // the former file's permissions (those of the user running the test aside)
  const auto userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
  EXPECT_EQ(QFile::permissions(folder.Path("long.lgn")) & ~userBits, ownerAndGroup);
}

// Set-id and sticky bits planted on a student's file do not pass to its replacement.
TEST(SettingsFile, SavingKeepsOnlyTheReadAndWriteBits) {
  TestProgramFolder folder;
  folder.Write("bits.lgn", FileOf(Sample));
  const QByteArray path = QFile::encodeName(folder.Path("bits.lgn"));
  // 07764 is the three special bits plus 0764. The expected 0664 also lacks the owner's execute
  // bit, since only read and write bits are kept.
  ASSERT_EQ(chmod(path.constData(), 07764), 0);
  SetAll(Sample);
  ASSERT_TRUE(SaveOptions("bits"));
  struct stat saved {};
  ASSERT_EQ(stat(path.constData(), &saved), 0);
  EXPECT_EQ(saved.st_mode & 07777, 0664u);
}

// The longest names a folder takes are saved too: the new file beside the old one has a
// short name of its own, whatever the length of the student's.
TEST(SettingsFile, NamesUpToTheFoldersLimitAreSaved) {
  // With ".lgn" the names have 247, 252 and 255 bytes, the last being the usual limit on Linux.
  // Adding a dot and six characters to the student's file name would still fit the first (254) but
  // not the second (259).
  for (const int length : {243, 248, 251}) {
    SCOPED_TRACE(length);
    TestProgramFolder folder;
    const QString name(length, 'n');
    SetAll(Sample);
    ASSERT_TRUE(SaveOptions(name));
    SetAll(Uniform(1, 1, 1));
    LoadOptions(name);
    EXPECT_EQ(GetAll(), Sample);
    // `Hidden` makes a leftover new file with a leading dot show up as well.
    EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files | QDir::Hidden), QStringList{name + ".lgn"});
  }
}

// What a save interrupted by a kill leaves (the new file never renamed, in this version's form
// of name or an earlier one's) is removed when the program starts; nothing else is.
TEST(SettingsFile, LeftoversOfInterruptedSavesAreRemovedAtStart) {
  TestProgramFolder folder;
  const OutsideFile outside("outside");
  // Two forms count as leftovers: ".park-new-" with ten characters, and a name ending in .lgn,
  // .sta or .tmp followed by a dot and six characters.
  const QStringList leftovers{".park-new-Ab3dE9xYz0", "Sam.lgn.Ab3dE9", "Sam.sta.XYZ123", "Sam.tmp.a1b2c3"};
  // Near misses: a suffix of three or seven characters, another extension, and a ".park-new-" name
  // with only five characters.
  const QStringList kept{"Sam.lgn", "Sam.lgn.bak", "notes.txt.Ab3dE9", ".park-new-short", "Sam.lgn.Ab3dE9x",
                         "zemi_marquis.jpg"};
  for (const QString& name : leftovers + kept) folder.Write(name, "x");
  // This directory and the link below have names that match, but they are not ordinary files and
  // so must stay.
  QDir(folder.Path("")).mkdir("Sam.sta.dirdir");
  ASSERT_EQ(symlink(QFile::encodeName(outside.Path()).constData(),
                    QFile::encodeName(folder.Path(".park-new-LinkLinkLi")).constData()),
            0);
  platform::RemoveStaleNewFiles(folder.Path(""));
  QStringList expected = kept + QStringList{".park-new-LinkLinkLi", "Sam.sta.dirdir"};
  // Both lists are sorted the same way, so the order `QDir` returns does not matter.
  expected.sort();
  QStringList found = QDir(folder.Path("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  found.sort();
  EXPECT_EQ(found, expected);
  EXPECT_TRUE(outside.Untouched());
}

TEST(SettingsFile, AFailedSaveKeepsTheFormerFile) {
  TestProgramFolder folder;
  folder.Write("kept.lgn", FileOf(Sample));
  SetAll(Uniform(3, 3, 3));
  CapturedStderr errors;
  {
    // The block ends the failing writes before the folder and the messages are checked.
    FailingWrites diskFull;
    SaveOptions("kept");
  }
  EXPECT_EQ(folder.Read("kept.lgn"), FileOf(Sample));
  EXPECT_TRUE(errors.Text().contains("kept.lgn"));
  EXPECT_TRUE(errors.Text().contains(qt_error_string(EFBIG))) << errors.Text().toStdString();
  EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files), QStringList{"kept.lgn"});
}

TEST(SettingsFile, NamesThatWouldLeaveTheFolderAreRefused) {
  TestProgramFolder folder;
  SetAll(Sample);
  // The NUL is appended as a `QChar` because a string literal would end at it.
  for (const QString& name : {QString("../escape"), QString("a\\b"), QString("tab\there"), QString("nul") + QChar(0)}) {
    CapturedStderr errors;
    SaveOptions(name);
    LoadOptions(name);
    EXPECT_FALSE(errors.Text().isEmpty()) << name.toStdString();
  }
  EXPECT_TRUE(QDir(folder.Path("")).entryList(QDir::Files | QDir::Hidden).isEmpty());
  // The listing above covers only the folder itself, so the place "../escape" leads to is checked
  // separately.
  EXPECT_FALSE(QFile::exists(folder.Path("../escape.lgn")));
}

TEST(SettingsFile, ErrorLinesAreShortAndFreeOfControlCharacters) {
  TestProgramFolder folder;
  // The token starts with an escape character and has 20000 digits, so a message quoting it whole
  // would break both the length limit and the character check.
  folder.Write("long token.lgn", WithSpeedLine(" \x1b[2J" + QByteArray(20000, '7') + " "));
  const QString escapingName = QString("esc") + QChar(0x1b) + "[2J";
  for (const QString& name : {QString("long token"), escapingName}) {
    CapturedStderr errors;
    LoadOptions(name);
    const QString text = errors.Text();
    EXPECT_LT(text.size(), 400) << name.toStdString();
    // This has to stop the test: `chopped(1)` needs at least one character. It drops the closing
    // newline, which is itself below 0x20, so a second newline anywhere would fail.
    ASSERT_TRUE(text.endsWith('\n'));
    for (const QChar c : text.chopped(1)) EXPECT_GE(c.unicode(), 0x20) << text.toStdString();
  }
}

// Student files that are not ordinary files are neither read nor written, nor anything
// through them; loading never blocks or reads without end.
TEST(SettingsFile, OnlyOrdinaryFilesAreReadOrReplaced) {
  for (const PlantedEntry& entry : NotOrdinaryEntries()) {
    SCOPED_TRACE(entry.what);
    TestProgramFolder folder;
    const OutsideFile outside(FileOf(Uniform(4, 4, 4)));  // settings that a load through a link would take
    entry.plant(folder, "Sam.lgn", outside.Path());
    const QString planted = EntryKind(folder.Path("Sam.lgn"));
    SetAll(Sample);
    CapturedStderr errors;
    LoadOptions("Sam");
    EXPECT_EQ(GetAll(), Sample);
    EXPECT_FALSE(SaveOptions("Sam"));
    // One mention of the path from the load and one from the save.
    EXPECT_EQ(errors.Text().count(folder.Path("Sam.lgn")), 2) << errors.Text().toStdString();
    // A save that renamed its new file over the entry would turn a link or pipe into a plain file.
    EXPECT_EQ(EntryKind(folder.Path("Sam.lgn")), planted);
    EXPECT_TRUE(outside.Untouched());
    // `System` is needed for dangling links and pipes to be listed.
    EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"Sam.lgn"});
  }
}
