// The shipped media: every file of tools/assets/manifest is in assets/ and is a sound file of
// its kind, as the program and its players will read it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "stage/park_activities.h"

namespace {

const QString Root = QStringLiteral(PARK_SOURCE_DIR);
const QDir Assets(Root + "/assets");
// The main menu's own design pictures are compiled into the program from the source tree.
const QDir DesignPictures(Root + "/src/menu/design");

struct Entry {
  QString name, kind, recipe;
  int line;
};

// The manifest: "name | kind | recipe" lines; blank lines and '#' lines are comments.
std::vector<Entry> Manifest() {
  std::vector<Entry> entries;
  QFile file(Root + "/tools/assets/manifest");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return entries;
  int number = 0;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    ++number;
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList parts = line.split('|');
    if (parts.size() < 3) {
      ADD_FAILURE() << "manifest line " << number << " is not 'name | kind | recipe'";
      continue;
    }
    entries.push_back({parts[0].trimmed(), parts[1].trimmed(), parts.mid(2).join('|').trimmed(), number});
  }
  return entries;
}

QByteArray ContentsIn(const QDir& folder, const QString& name) {
  QFile file(folder.filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Contents(const QString& name) { return ContentsIn(Assets, name); }

quint32 Little(const QByteArray& d, qsizetype at, int bytes) {
  quint32 v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | quint8(d.at(at + i));
  return v;
}
quint16 U16(const QByteArray& d, qsizetype at) { return quint16(Little(d, at, 2)); }
quint32 U32(const QByteArray& d, qsizetype at) { return Little(d, at, 4); }
quint32 Big(const QByteArray& d, qsizetype at, int bytes) {
  quint32 v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | quint8(d[at + i]);
  return v;
}

// --- WAV -------------------------------------------------------------------------------------

struct Wav {
  QString error;  // empty when the file is a PCM WAV file the sound layer can play
  quint16 format = 0, channels = 0, bits = 0;
  quint32 rate = 0;
  QByteArray data;
  qsizetype Frames() const { return channels ? data.size() / 2 / channels : 0; }
  double Seconds() const { return rate ? double(Frames()) / rate : 0; }
  int Peak() const {
    int peak = 0;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) peak = std::max(peak, std::abs(int(qint16(U16(data, i)))));
    return peak;
  }
};

Wav ReadWav(const QByteArray& d) {
  Wav wav;
  if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE") {
    wav.error = "no RIFF/WAVE header";
    return wav;
  }
  if (U32(d, 4) + 8 != quint32(d.size())) wav.error = "the RIFF size does not match the file";
  bool haveFormat = false;
  for (qsizetype at = 12; at + 8 <= d.size();) {
    const QByteArray id = d.mid(at, 4);
    const quint32 length = U32(d, at + 4);
    if (at + 8 + qsizetype(length) > d.size()) {
      wav.error = "chunk " + QString(id) + " runs past the end";
      return wav;
    }
    if (id == "fmt " && length >= 16) {
      wav.format = U16(d, at + 8);
      wav.channels = U16(d, at + 10);
      wav.rate = U32(d, at + 12);
      wav.bits = U16(d, at + 22);
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) wav.error = "data before fmt";
      wav.data = d.mid(at + 8, length);
    }
    at += 8 + length + (length & 1);
  }
  if (!haveFormat || wav.data.isEmpty()) wav.error = "no fmt or no data chunk";
  return wav;
}

// --- JPEG ------------------------------------------------------------------------------------

// The start-of-frame marker (0xC0 baseline, 0xC2 progressive, ...), with its precision and
// component count; 0 when the segments do not lead to one.
struct Frame {
  int marker = 0, precision = 0, components = 0;
};

Frame StartOfFrame(const QByteArray& d) {
  if (!d.startsWith("\xFF\xD8")) return {};
  for (qsizetype at = 2; at + 4 <= d.size();) {
    if (quint8(d[at]) != 0xFF) return {};
    const int marker = quint8(d[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
    if (standalone) {
      at += 2;
      continue;
    }
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof && at + 10 <= d.size()) return {marker, quint8(d[at + 4]), quint8(d[at + 9])};
    at += 2 + Big(d, at + 2, 2);
  }
  return {};
}

// --- MIDI ------------------------------------------------------------------------------------

struct Midi {
  QString error;  // empty when every track's events parse up to its end-of-track
  int format = -1, tracks = 0;
  double seconds = 0;
};

// Walks every event of every track (running status, meta and SysEx included) and works out
// the length of the song from its tempo changes.
Midi ReadMidi(const QByteArray& d) {
  Midi midi;
  if (d.size() < 14 || !d.startsWith("MThd") || Big(d, 4, 4) != 6) {
    midi.error = "no MThd header";
    return midi;
  }
  midi.format = int(Big(d, 8, 2));
  const int declared = int(Big(d, 10, 2));
  const int division = int(Big(d, 12, 2));
  if (division == 0 || (division & 0x8000) != 0) midi.error = "not a ticks-per-quarter division";
  std::map<long, quint32> tempos{{0, 500000}};
  long end = 0;
  qsizetype at = 14;
  while (at + 8 <= d.size() && midi.error.isEmpty()) {
    const qsizetype length = Big(d, at + 4, 4), stop = at + 8 + length;
    if (d.mid(at, 4) != "MTrk" || stop > d.size()) {
      midi.error = "a track chunk is damaged";
      break;
    }
    ++midi.tracks;
    qsizetype p = at + 8;
    long tick = 0;
    int status = 0;
    bool ended = false;
    auto number = [&](quint32& v) {
      v = 0;
      for (int i = 0; i < 4 && p < stop; ++i) {
        const quint8 b = quint8(d[p++]);
        v = v << 7 | (b & 0x7F);
        if (!(b & 0x80)) return true;
      }
      return false;
    };
    while (p < stop && !ended) {
      quint32 delta = 0, size = 0;
      if (!number(delta) || p >= stop) break;
      tick += long(delta);
      const quint8 first = quint8(d[p]);
      if (first == 0xFF && p + 1 < stop) {
        const quint8 type = quint8(d[p + 1]);
        p += 2;
        if (!number(size) || p + qsizetype(size) > stop) break;
        if (type == 0x51 && size == 3) tempos[tick] = Big(d, p, 3);
        ended = type == 0x2F;
        p += size;
      } else if (first == 0xF0 || first == 0xF7) {
        ++p;
        if (!number(size) || p + qsizetype(size) > stop) break;
        p += size;
      } else {
        if (first & 0x80) status = d[p++] & 0xFF;
        if (status < 0x80) break;
        p += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      }
    }
    if (!ended || p != stop) midi.error = QString("track %1 does not end with its end-of-track").arg(midi.tracks);
    end = std::max(end, tick);
    at = stop;
  }
  if (midi.error.isEmpty() && (midi.tracks == 0 || midi.tracks != declared)) midi.error = "track count differs";
  for (auto it = tempos.begin(); it != tempos.end(); ++it) {
    const auto next = std::next(it);
    const long until = next == tempos.end() ? end : std::min(end, next->first);
    if (until > it->first) midi.seconds += double(until - it->first) / division * it->second / 1e6;
  }
  return midi;
}

// --- the checks of each kind -----------------------------------------------------------------

void CheckPicture(const Entry& entry, const QByteArray& bytes) {
  const Frame frame = StartOfFrame(bytes);
  EXPECT_EQ(frame.marker, 0xC0) << "not a baseline JPEG";
  EXPECT_EQ(frame.precision, 8);
  EXPECT_EQ(frame.components, 3) << "not a colour JPEG";
  QImageReader reader(Assets.filePath(entry.name), "jpeg");
  const QImage image = reader.read();
  EXPECT_FALSE(image.isNull()) << qPrintable(reader.errorString());
  EXPECT_GT(image.width(), 0);
  EXPECT_GT(image.height(), 0);
}

void CheckSound(const Entry& entry, const QByteArray& bytes) {
  const Wav wav = ReadWav(bytes);
  ASSERT_TRUE(wav.error.isEmpty()) << qPrintable(wav.error);
  // what the sound layer plays: 16-bit PCM, mono or stereo, 22050 or 44100 Hz
  EXPECT_EQ(wav.format, 1) << "not PCM";
  EXPECT_TRUE(wav.channels == 1 || wav.channels == 2) << wav.channels << " channels";
  EXPECT_EQ(wav.bits, 16);
  EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate << " Hz";
  EXPECT_EQ(wav.data.size() % (2 * std::max<int>(1, wav.channels)), 0) << "a partial frame";
  if (entry.kind == "silence") return;
  // audible, and not clipped
  EXPECT_GT(wav.Peak(), 32768 / 5);
  EXPECT_LT(wav.Peak(), 32767);
}

void CheckSong(const Entry&, const QByteArray& bytes) {
  const Midi midi = ReadMidi(bytes);
  ASSERT_TRUE(midi.error.isEmpty()) << qPrintable(midi.error);
  EXPECT_TRUE(midi.format == 0 || midi.format == 1);
  EXPECT_GE(midi.tracks, 1);
  EXPECT_GE(midi.seconds, 60.0);
  EXPECT_LE(midi.seconds, 120.0);
}

void CheckText(const Entry&, const QByteArray& bytes) { EXPECT_FALSE(bytes.isEmpty()); }

// A design picture: a PNG of the size its recipe gives ("WxH ; ...").
void CheckDesign(const Entry& entry, const QByteArray& bytes) {
  EXPECT_TRUE(bytes.startsWith("\x89PNG\r\n\x1a\n")) << "not a PNG";
  const QImage image = QImage::fromData(bytes, "png");
  ASSERT_FALSE(image.isNull());
  const QStringList size = entry.recipe.section(';', 0, 0).trimmed().split('x');
  ASSERT_EQ(size.size(), 2);
  EXPECT_EQ(image.size(), QSize(size[0].toInt(), size[1].toInt()));
}

const std::map<QString, std::function<void(const Entry&, const QByteArray&)>> Checks{
    {"picture", CheckPicture}, {"voice", CheckSound}, {"sfx", CheckSound}, {"silence", CheckSound},
    {"midi", CheckSong},       {"text", CheckText},   {"copy", CheckText},     {"design", CheckDesign},
    {"mix", CheckSound},
};

Wav SoundOf(const QString& name) { return ReadWav(Contents(name)); }

}  // namespace

TEST(Assets, EveryManifestFileIsInAssetsAndValidOfItsKind) {
  const std::vector<Entry> entries = Manifest();
  ASSERT_FALSE(entries.empty()) << "no manifest at " << qPrintable(Root) << "/tools/assets/manifest";
  QSet<QString> names;
  for (const Entry& entry : entries) {
    SCOPED_TRACE(QString("manifest line %1: %2").arg(entry.line).arg(entry.name).toStdString());
    EXPECT_FALSE(names.contains(entry.name)) << "listed twice";
    names.insert(entry.name);
    const auto check = Checks.find(entry.kind);
    if (check == Checks.end()) {
      ADD_FAILURE() << "unknown kind " << qPrintable(entry.kind);
      continue;
    }
    const QByteArray bytes = ContentsIn(entry.kind == "design" ? DesignPictures : Assets, entry.name);
    if (bytes.isEmpty()) {
      ADD_FAILURE() << "missing or empty in assets/";
      continue;
    }
    check->second(entry, bytes);
  }
}

TEST(Assets, EveryFileInAssetsCanBeRegenerated) {
  QSet<QString> listed;
  for (const Entry& entry : Manifest()) listed.insert(entry.name);
  for (const QString& name : Assets.entryList(QDir::Files)) {
    EXPECT_TRUE(listed.contains(name)) << qPrintable(name) << " is not in tools/assets/manifest";
  }
}

// Each sound adds its length to the park's timing, or is cut by the next one: the lengths
// its use allows. Every rule must still name a file, so a renamed sound cannot slip past.
TEST(Assets, SoundLengthsSuitTheirUse) {
  struct Rule {
    const char* pattern;
    double shortest, longest;
  };
  const Rule rules[] = {
      {"com_stop\\.wav", 0.02, 0.05},               // started dozens of times: must stay unheard
      {"com_scan\\.wav", 0.05, 0.3},                // a tick at each scan step
      {"zemi_(good|bad)_choice\\.wav", 0.05, 0.5},  // timed scanning may step every second
      {"zemi_vox_thisone\\.wav", 0.2, 1.0},
      {"zemi_vox_nonotthis\\.wav", 0.9, 1.25},
      {"zemi_press\\.wav", 0.2, 1.0},           // repeats every PromptInterval seconds
      {"barker_tada[0-9]+\\.wav", 1.0, 3.0},    // fanfares: every finale waits for one
      {"barker_(?!tada)\\w+\\.wav", 1.5, 4.0},  // announcer phrases
      {"zemi_splash\\.wav", 2.0, 4.0},          // the welcome at start-up
      {"racing_wash\\.wav", 2.0, 4.0},          // the wash lasts as long as its sound
  };
  const std::vector<Entry> entries = Manifest();
  for (const Rule& rule : rules) {
    const QRegularExpression re(QRegularExpression::anchoredPattern(rule.pattern));
    int matched = 0;
    for (const Entry& entry : entries) {
      if (!re.match(entry.name).hasMatch()) continue;
      ++matched;
      const double seconds = SoundOf(entry.name).Seconds();
      EXPECT_GE(seconds, rule.shortest) << qPrintable(entry.name);
      EXPECT_LE(seconds, rule.longest) << qPrintable(entry.name);
    }
    EXPECT_GT(matched, 0) << "no sound matches " << rule.pattern;
  }
}

TEST(Assets, PausesAreExactDigitalSilence) {
  struct Pause {
    const char* name;
    double seconds;  // 0: any length
  };
  for (const Pause& pause :
       {Pause{"zemi_silence_half_sec.wav", 0.5}, Pause{"zemi_silence_1sec.wav", 1.0}, Pause{"com_stop.wav", 0}}) {
    SCOPED_TRACE(pause.name);
    const Wav wav = SoundOf(pause.name);
    ASSERT_TRUE(wav.error.isEmpty()) << qPrintable(wav.error);
    if (pause.seconds > 0) {
      EXPECT_EQ(wav.Frames(), qsizetype(wav.rate * pause.seconds)) << "not exactly " << pause.seconds << " s";
    }
    EXPECT_EQ(wav.data.count('\0'), wav.data.size()) << "not every sample is zero";
  }
}

TEST(Assets, MusicListNamesShippedSongs) {
  QSet<QString> songs;
  for (const Entry& entry : Manifest()) {
    if (entry.kind == "midi") songs.insert(entry.name);
  }
  QByteArray list = Contents("midi_files.txt");
  ASSERT_FALSE(list.isEmpty());
  ASSERT_TRUE(list.endsWith('\n')) << "the last line has no line end";
  list.chop(1);
  const QList<QByteArray> lines = list.split('\n');
  EXPECT_GE(lines.size(), 1);
  EXPECT_LE(lines.size(), 99) << "100 lines or more end the program";
  for (QByteArray line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    EXPECT_FALSE(line.isEmpty()) << "an empty line is an entry that cannot be opened";
    EXPECT_TRUE(line == line.trimmed()) << "'" << line.constData() << "': entries are taken whole";
    EXPECT_FALSE(line.endsWith(".mid")) << line.constData();
    EXPECT_TRUE(songs.contains(QString::fromUtf8(line) + ".mid")) << line.constData() << ".mid is not shipped";
  }
}

TEST(Assets, DefaultStudentSettingsAreInTheWrittenForm) {
  QStringList lines = QString::fromLatin1(Contents("default.lgn")).split("\r\n");
  ASSERT_TRUE(lines.takeLast().isEmpty()) << "something follows the last CR LF";
  ASSERT_EQ(lines.size(), 26);
  std::vector<int> values;
  static const QRegularExpression written("^ -?[0-9]+ $");
  for (const QString& line : lines) {
    EXPECT_TRUE(written.match(line).hasMatch()) << "'" << qPrintable(line) << "' is not a blank, the digits, a blank";
    values.push_back(line.trimmed().toInt());
  }
  // The park ends only after the starting activity, so that activity must be enabled.
  const int start = values[8];
  ASSERT_GE(start, 1);
  ASSERT_LE(start, 16);
  EXPECT_EQ(values[9 + start], 1) << "ActivityEnabled(StartActivity)";
}

// The scan frame shows only 3-pixel strips of the marquee picture, at the picture's left and
// top edges and just past the chosen object's right and bottom edges, wherever those fall.
// Every such strip must show lights, and the picture must be larger than any object.
TEST(Assets, MarqueeLightsEveryStrip) {
  QImage marquee(Assets.filePath("zemi_marquis.jpg"), "jpeg");
  ASSERT_FALSE(marquee.isNull());
  EXPECT_GE(marquee.width(), 640);
  EXPECT_GE(marquee.height(), 480);
  marquee = marquee.convertToFormat(QImage::Format_Grayscale8);
  const int w = marquee.width(), h = marquee.height();
  auto bright = [&](int x, int y) { return marquee.constScanLine(y)[x] > 160; };
  int dullest = 100;
  for (int x = 0; x + 3 <= w; ++x) {
    int lit = 0;
    for (int y = 0; y < h; ++y) lit += bright(x, y) || bright(x + 1, y) || bright(x + 2, y);
    dullest = std::min(dullest, 100 * lit / h);
  }
  for (int y = 0; y + 3 <= h; ++y) {
    int lit = 0;
    for (int x = 0; x < w; ++x) lit += bright(x, y) || bright(x, y + 1) || bright(x, y + 2);
    dullest = std::min(dullest, 100 * lit / w);
  }
  EXPECT_GE(dullest, 30) << "some 3-pixel strip is mostly dark";
}

// A sound the park starts with its existence test ends the program when it is missing, so
// every name the park and the menu ask for by themselves must be shipped (the activities'
// own media are checked by the park tour).
TEST(Assets, EveryNameTheProgramAsksForIsShipped) {
  QStringList names{"zemi_marquis.jpg",      "zemi_press.wav",         "zemi_good_choice.wav",   "zemi_bad_choice.wav",
                    "zemi_vox_thisone.wav",  "zemi_vox_nonotthis.wav", "com_stop.wav",           "com_scan.wav",
                    "barker_tada1.wav",      "barker_tada2.wav",       "barker_tada3.wav",       "barker_enjoy_prize.wav",
                    "barker_good_job.wav",   "barker_that_was_fun.wav", "barker_that_was_great.wav",
                    "barker_way_to_go.wav",  "zemi_silence_half_sec.wav", "zemi_silence_1sec.wav", "zemi_enter.jpg",
                    "zemi_loading.jpg",      "zemi_splash.wav",        "zemi_user_guide.htm",    "midi_files.txt",
                    "default.lgn"};
  for (int activity = 1; activity <= 16; ++activity) names << ParkActivities()[activity].introduction;
  for (const QString& name : names) EXPECT_TRUE(QFile::exists(Assets.filePath(name))) << qPrintable(name);
}
