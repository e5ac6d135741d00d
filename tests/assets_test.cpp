// The shipped media: every file of tools/assets/manifest is in assets/ and is a file of its
// kind, as the program and its players will read it; the sounds at one loudness and of
// lengths that suit their use; the pictures of sizes that fit their scenes on both screens,
// clear of the exit hint and meeting what they meet in the motions.
#include <ebur128.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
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

// The entries whose names match `pattern` whole.
std::vector<Entry> Matching(const std::vector<Entry>& entries, const char* pattern) {
  const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
  std::vector<Entry> found;
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(found),
               [&re](const Entry& entry) { return re.match(entry.name).hasMatch(); });
  return found;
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

// A copied file (the user guide, the licences): shipped as its source in tools/assets is now,
// so an edit of the source is not left out of the program folder.
void CheckCopy(const Entry& entry, const QByteArray& bytes) {
  QFile source(Root + "/tools/assets/" + entry.recipe.trimmed());
  ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << qPrintable(source.fileName());
  EXPECT_TRUE(bytes == source.readAll()) << "differs from " << qPrintable(source.fileName())
                                         << ": run tools/assets/generate.sh " << qPrintable(entry.name);
}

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
    {"midi", CheckSong},       {"text", CheckText},   {"copy", CheckCopy},     {"design", CheckDesign},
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
      {"duck_fly\\.wav", 1.2, 2.0},             // cut when the bullet arrives, some 460 px up at most
      {"duck_spin[1-3]\\.wav", 0.3, 1.2},       // looped through a spin of some 1.2 s
      {"ray_cruise\\.wav", 1.5, 4.0},           // looped: long enough not to be heard repeating
      {"bulb_flipper\\.wav", 0.15, 0.3},       // a flip's thwack, cut by the next sound
      {"(icecream_move|icecream_drop|bulb_boing)\\.wav", 0.8, 1.6},  // cut when the cone or battery arrives
      {"icecream_make\\.wav", 0.5, 4.0},       // the machine's whirr, looped through the fill
      {"bulb_electric\\.wav", 0.6, 1.5},       // the bulbs' animation waits for the zap
      {"clown_pop\\.wav", 0.3, 0.6},           // the clown's animation waits for the pop,
      {"clown_won\\.wav", 1.0, 2.0},           // and then for the win
      {"clown_prize\\.wav", 1.5, 3.0},         // cut when the prize stops, 2W/3 less the cart's width away
      {"cans_hit\\.wav", 1.5, 2.0},            // the clatter, cut by the bulldozer a second after the drop
      {"cans_prize(_machine)?\\.wav", 2.0, 3.0},  // the cart in (2W/3 and its width) and out (2W/3)
      {"bal_balloon_pop\\.wav", 0.3, 0.6},     // the balloon's animation waits for the pop
      {"motor_rev\\.wav", 1.0, 2.0},           // the motorcycle's animation waits for the rev,
      {"motor_shatter\\.wav", 1.0, 1.5},       // and for the crash
      {"ferris_spin\\.wav", 24.0, 40.0},       // a turn each way, some 8 s each at the calibrated speed
      {"bal_prize\\.wav", 3.0, 4.0},           // the board in and out, 2W/3 at half speed
      {"popcorn_music2\\.wav", 1.5, 3.0},      // the tune as the bag goes home, cut when it is there
      {"ray_shoot\\.wav", 0.3, 2.0},           // looped while the bolt flies
      {"ray_blast\\.wav", 1.0, 2.0},           // every pick waits for the roar
      {"ray_big_explode\\.wav", 2.2, 3.0},     // heard once over the planet's 2 s of frames, then cut
      {"bowl_ball\\.wav", 3.0, 5.0},           // the roll to the pins and home, cut at each end
      {"bowl_pin\\.wav", 1.0, 2.0},            // the pins' crash, heard while they fall and slide
      {"bell_push\\.wav", 1.0, 2.0},           // the pusher's whirr, looped
      {"bumper_start\\.wav", 0.1, 0.5},         // cut at once by the wind-up
      {"bumper_collide\\.wav", 0.5, 1.5},       // the first thud plays on through the back-off and the wait
      {"bumper_boing\\.wav", 0.15, 1.0},        // cut by the pole's frames after some 0.15 s
      {"bumper_rev_more\\.wav", 1.0, 1.5},      // the cars wait for the wind-up (twice a pick),
      {"bumper_rev\\.wav", 0.5, 1.0},           // for the shorter one before the charge,
      {"bumper_glass\\.wav", 0.5, 1.0},         // and for the rattle after each shake (twice a pick)
      {"bumper_(fast|move)\\.wav", 0.5, 4.0},   // the hums, looped while the cars drive
      {"dolphin_up\\.wav", 0.6, 1.0},          // the leap's splash and whoosh, cut at the catch
      {"dolphin_(grab)\\.wav", 0.2, 0.5},      // the dolphins' animation waits for the catch,
      {"dolphin_down\\.wav", 0.5, 1.0},        // the slide whistle (twice a pick),
      {"dolphin_noise_short\\.wav", 0.5, 1.2}, // and the clicks and whistles
      {"dolphin_boing\\.wav", 0.3, 0.5},       // cut by the next bounce, 160 steps on
      {"dolphin_final_boing\\.wav", 0.4, 1.0}, // cut when the thrown ball leaves the screen
      {"dolphin_move\\.wav|roller_move\\.wav", 0.5, 4.0},  // looped through the pull, the rolls
      {"roller_scream\\.wav", 1.5, 2.5},       // looped off the screen, the second's wait and back
      {"roller_brake\\.wav", 0.5, 1.5},        // the coaster's animation waits for the brakes
      {"bell_ring\\.wav", 1.0, 2.0},           // the bell's animation waits for the ding
      {"bell_seesaw\\.wav", 0.15, 0.3},        // a tip's clack, cut by the puck's zing
  };
  const std::vector<Entry> entries = Manifest();
  for (const Rule& rule : rules) {
    const std::vector<Entry> matched = Matching(entries, rule.pattern);
    EXPECT_FALSE(matched.empty()) << "no sound matches " << rule.pattern;
    for (const Entry& entry : matched) {
      const double seconds = SoundOf(entry.name).Seconds();
      EXPECT_GE(seconds, rule.shortest) << qPrintable(entry.name);
      EXPECT_LE(seconds, rule.longest) << qPrintable(entry.name);
    }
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
// A child with low vision must see a solid bright band: across nearly every point of every
// such strip, all three pixels stand out from the black stage as text must (a contrast of
// 4.5:1 or more: bright yellow, white or red, never the dark between lights). The picture
// must be larger than any object, and stay lively: lights of more than one colour.
TEST(Assets, MarqueeIsASolidBrightBandInEveryStrip) {
  const QImage marquee = QImage(Assets.filePath("zemi_marquis.jpg"), "jpeg").convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(marquee.isNull());
  EXPECT_GE(marquee.width(), 640);
  EXPECT_GE(marquee.height(), 480);
  const auto linear = [](int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const auto bright = [&](int x, int y) {
    const QRgb p = marquee.pixel(x, y);
    const double luminance = 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
    return (luminance + 0.05) / 0.05 >= 4.5;
  };
  const int w = marquee.width(), h = marquee.height();
  double dullest = 100;
  for (int x = 0; x + 3 <= w; ++x) {
    int lit = 0;
    for (int y = 0; y < h; ++y) lit += bright(x, y) && bright(x + 1, y) && bright(x + 2, y);
    dullest = std::min(dullest, 100.0 * lit / h);
  }
  for (int y = 0; y + 3 <= h; ++y) {
    int lit = 0;
    for (int x = 0; x < w; ++x) lit += bright(x, y) && bright(x, y + 1) && bright(x, y + 2);
    dullest = std::min(dullest, 100.0 * lit / w);
  }
  EXPECT_GE(dullest, 95) << "some 3-pixel strip is dark over more than a twentieth of its length";
  QSet<int> hues;  // in steps of 30 degrees, over the corner the frames show most
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 240; ++x)
      if (const QColor c = marquee.pixelColor(x, y); c.hsvSaturation() > 128) hues.insert(c.hsvHue() / 30);
  EXPECT_GE(hues.size(), 2) << "the lights are all of one colour";
}

// --- pictures on the stage -------------------------------------------------------------------

// The screens every scene must fit.
struct Screen {
  int width, height;
};
constexpr Screen Screens[] = {{800, 600}, {1024, 768}};
// The exit hint at the screen's top right corner, as measured at 800 x 600.
const QRect ExitHintAt800x600(698, 0, 102, 34);

QImage PictureOf(const QString& name) { return QImage(Assets.filePath(name), "jpeg"); }

// The names of a frame series: stem1.jpg to stemN.jpg.
QStringList Series(const QString& stem, int frames) {
  QStringList names;
  for (int frame = 1; frame <= frames; ++frame) names << QString("%1%2.jpg").arg(stem).arg(frame);
  return names;
}

// True when no pixel of `area` is brighter than the black stage's JPEG noise.
bool DarkIn(const QImage& picture, const QRect& area) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = rgb.pixel(x, y);
      if (std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 40) return false;
    }
  return true;
}

// A frame series plays in place, each frame loaded into the box of the first: every frame
// exists and has exactly the first frame's size (a missing frame is skipped without a word).
TEST(Assets, FrameSeriesKeepTheFirstFramesSize) {
  struct Row {
    const char* stem;
    int frames;
  };
  for (const Row& row : {Row{"duck_smiley", 12}, Row{"duck_wind", 12}, Row{"duck_duck", 12},
                         Row{"com_flipper", 10}, Row{"com_yellow_pusher", 10}, Row{"com_red_pusher", 10},
                         Row{"com_blue_pusher", 10}, Row{"clown_head_purple", 9}, Row{"clown_head_yellow", 9},
                         Row{"clown_head_red", 9}, Row{"cans_cans", 12}, Row{"ray_moon", 10}, Row{"ray_saturn", 10},
                         Row{"ray_earth", 10}, Row{"bowl_pin", 12},
                         Row{"bumper_pole_left", 10}, Row{"bumper_pole_right", 10}, Row{"com_seesaw", 10}}) {
    const QStringList names = Series(row.stem, row.frames);
    const QSize first = PictureOf(names.front()).size();
    ASSERT_FALSE(first.isEmpty()) << qPrintable(names.front());
    for (const QString& name : names.mid(1)) EXPECT_EQ(PictureOf(name).size(), first) << qPrintable(name);
  }
}

// The done mark is a yellow outline whose top row and left column fall on the choice control's
// own pixels: they must stay dark for the mark to show.
TEST(Assets, ChoiceControlsKeepTheirTopRowAndLeftColumnDark) {
  const QStringList names = QStringList{"racing_yellow_dirty.jpg", "racing_red_dirty.jpg", "racing_blue_dirty.jpg", "racing_yellow.jpg", "racing_red.jpg", "racing_blue.jpg", "duck_gun.jpg", "clown_gun_red.jpg", "clown_gun_purple.jpg", "clown_gun_blue.jpg", "cans_ball.jpg", "cans_ball_spin.jpg", "bal_dart_green.jpg", "bal_dart_purple.jpg", "bal_dart_red.jpg", "ray_gun.jpg", "bowl_ball.jpg", "bowl_ball_motion.jpg", "motor_cycle1.jpg", "motor_cycle2.jpg", "motor_cycle3.jpg", "motor_cycle1B.jpg", "motor_cycle2B.jpg", "motor_cycle3B.jpg", "ferris_button_forward.jpg", "ferris_button_backward.jpg", "ferris_button_f_and_b.jpg", "bumper_car_green.jpg", "bumper_car_purple.jpg", "bumper_car_pink.jpg", "dolphin_fish1.jpg", "dolphin_fish2.jpg", "dolphin_fish3.jpg", "roller_car1.jpg", "roller_car2.jpg", "roller_car3.jpg", "popcorn_bag_blue.jpg", "popcorn_bag_red.jpg", "popcorn_bag_green.jpg", "popcorn_bag_filled_blue.jpg", "popcorn_bag_filled_red.jpg", "popcorn_bag_filled_green.jpg", "bell_ball_yellow.jpg", "bell_ball_blue.jpg", "bell_ball_red.jpg"} + Series("com_flipper", 10) +
                            Series("com_yellow_pusher", 10) + Series("com_red_pusher", 10) + Series("com_blue_pusher", 10);
  for (const QString& name : names) {
    const QImage picture = PictureOf(name);
    ASSERT_FALSE(picture.isNull()) << qPrintable(name);
    EXPECT_TRUE(DarkIn(picture, QRect(0, 0, picture.width(), 1))) << qPrintable(name) << ": top row";
    EXPECT_TRUE(DarkIn(picture, QRect(0, 0, 1, picture.height()))) << qPrintable(name) << ": left column";
  }
}

// At 800 x 600 the exit hint covers the screen's top right corner. Every picture that stands
// near it, in a field of one, two or three objects, keeps its art at least ExitHintMargin px
// from it: that part of the picture stays dark, so that nothing is cut off under the hint nor
// crowds it. A row places a picture the way its scene does, for the object nearest the corner:
// on a row line (its `above` part of the height over the line at the fraction of the height
// the field gives, `rise` px higher still), `fromRight` px from the right edge, or hanging
// 10 px from the top of the last column; one that crosses the screen along its row keeps the
// corner's rows dark across its whole width.
constexpr int ExitHintMargin = 4;

struct FieldFractions {
  double one, two, three;  // of the screen's height (rows) or width (columns), by field size
  double For(int field) const { return field == 1 ? one : field == 2 ? two : three; }
};

struct NearTheExitHint {
  QStringList names;
  FieldFractions fractions;
  enum Kind { OnRowLine, HangingInLastColumn, CrossingAlongRow } kind;
  double above = 1;  // OnRowLine: the part of the picture's height above the line
  int rise = 0;      // OnRowLine: px its top stands higher still
  int fromRight = 0;
  double leftAt = -1;  // OnRowLine: its Left at this part of the width, instead of fromRight
};

// The box of the picture of `size` on an 800 x 600 screen in a field of `field`.
QRect PlacedAt800x600(const NearTheExitHint& row, QSize size, int field) {
  const double fraction = row.fractions.For(field);
  if (row.kind == NearTheExitHint::HangingInLastColumn)
    return {int(std::floor(std::nearbyint(fraction * 800) - size.width() / 2.0)), 10, size.width(), size.height()};
  const int top = int(std::nearbyint(fraction * 600) - row.above * size.height()) - row.rise;
  const int left = row.leftAt >= 0 ? int(std::nearbyint(row.leftAt * 800)) : 800 - size.width() - row.fromRight;
  return {left, top, size.width(), size.height()};
}

TEST(Assets, PicturesNearTheExitHintKeepClearOfIt) {
  using Near = NearTheExitHint;
  const FieldFractions clownLines{0.5, 0.25, 0.33}, galleryColumns{0.5, 0.7, 0.8}, cansFloors{0.5, 0.4, 0.33};
  const FieldFractions balloonRows{0.5, 0.25, 0.17}, iceCreamColumns{0.5, 0.75, 0.8}, bulbColumns{0.5, 0.7, 0.8};
  const FieldFractions washRows{0.5, 0.4, 0.33}, rayGunRows{0.4, 0.15, 0.1}, bowlingLanes{0.5, 0.25, 0.17};
  const Near rows[] = {
      // water gun and clown: the head at the right edge on the row line; the cart stops there
      {Series("clown_head_purple", 9) + Series("clown_head_yellow", 9) + Series("clown_head_red", 9), clownLines,
       Near::OnRowLine},
      {{"prizes.jpg"}, clownLines, Near::OnRowLine},
      // the shooting gallery's targets hang in the last column
      {Series("duck_smiley", 12) + Series("duck_wind", 12) + Series("duck_duck", 12), galleryColumns,
       Near::HangingInLastColumn},
      // knock over the cans: the cans on their floor at the right edge; the cart crosses the row
      {Series("cans_cans", 12), cansFloors, Near::OnRowLine},
      {{"prizes.jpg"}, cansFloors, Near::CrossingAlongRow},
      // hit the balloon: the balloon centred on its row 10 px from the right edge
      {{"bal_balloon_green.jpg", "bal_balloon_purple.jpg", "bal_balloon_red.jpg", "bal_balloon_green_burst.jpg",
        "bal_balloon_purple_burst.jpg", "bal_balloon_red_burst.jpg"},
       balloonRows, Near::OnRowLine, 0.5, 0, 10},
      // the ice cream machines and the bulbs, lit or not, hang in the last column
      {{"icecream_machine_green.jpg", "icecream_machine_red.jpg", "icecream_machine_white.jpg"}, iceCreamColumns,
       Near::HangingInLastColumn},
      {{"bulb_bulb_green.jpg", "bulb_bulb_purple.jpg", "bulb_bulb_red.jpg", "bulb_bulb_green_explode.jpg",
        "bulb_bulb_purple_explode.jpg", "bulb_bulb_red_explode.jpg"},
       bulbColumns, Near::HangingInLastColumn},
      // the car wash: a clean car drives along its row to the right edge
      {{"racing_yellow.jpg", "racing_red.jpg", "racing_blue.jpg"}, washRows, Near::OnRowLine},
      // ray guns: the planet flush right, its top 30 px above the gun's row
      {Series("ray_moon", 10), rayGunRows, Near::OnRowLine, 0, 30},
      // bowling: the pins centred on their lane at two thirds of the width
      {Series("bowl_pin", 12), bowlingLanes, Near::OnRowLine, 0.5, 0, 0, 2.0 / 3},
  };
  const QRect corner = ExitHintAt800x600.adjusted(-ExitHintMargin, 0, 0, ExitHintMargin);
  for (const Near& row : rows)
    for (const QString& name : row.names) {
      const QImage picture = PictureOf(name);
      ASSERT_FALSE(picture.isNull()) << qPrintable(name);
      for (int field = 1; field <= 3; ++field) {
        const QRect box = PlacedAt800x600(row, picture.size(), field);
        QRect covered = corner.translated(-box.topLeft()) & picture.rect();
        if (row.kind == Near::CrossingAlongRow && !covered.isEmpty())
          covered = QRect(0, 0, picture.width(), covered.bottom() + 1);
        EXPECT_TRUE(DarkIn(picture, covered)) << qPrintable(name) << " in a field of " << field;
      }
    }
}

// The shooting gallery's bullet rests behind its gun, its top level with the gun's, object
// 2's 10 px right of the middle: the gun hides it whole.
TEST(Assets, GalleryGunHidesItsBullet) {
  const QImage gun = PictureOf("duck_gun.jpg"), bullet = PictureOf("duck_bullet.jpg");
  ASSERT_FALSE(gun.isNull() || bullet.isNull());
  EXPECT_GE(gun.width(), bullet.width() + 20) << "a bullet 10 px right of the middle shows beside the gun";
  EXPECT_GE(gun.height(), bullet.height()) << "the bullet shows below the gun";
}

// The scene lays an ice cream's Left at its machine's Left plus half its own width less 2 px:
// that centres it under the nozzle only when it is half its machine's width + 2 wide.
TEST(Assets, IceCreamIsCentredUnderItsNozzle) {
  for (const char* flavour : {"green", "red", "white"}) {
    const QImage machine = PictureOf(QString("icecream_machine_%1.jpg").arg(flavour));
    const QImage iceCream = PictureOf(QString("icecream_%1.jpg").arg(flavour));
    ASSERT_FALSE(machine.isNull() || iceCream.isNull()) << flavour;
    EXPECT_EQ(iceCream.width(), machine.width() / 2 + 2) << flavour;
  }
}

// Whether the pixel is brighter than the stage's JPEG noise.
bool Lit(const QImage& rgb, int x, int row) {
  const QRgb pixel = rgb.pixel(x, row);
  return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 60;
}

// The first and last columns of the lit pixels of `row`; (-1, -1) when there are none.
std::pair<int, int> LitSpan(const QImage& picture, int row) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  std::pair<int, int> span{-1, -1};
  for (int x = 0; x < rgb.width(); ++x) {
    if (!Lit(rgb, x, row)) continue;
    if (span.first < 0) span.first = x;
    span.second = x;
  }
  return span;
}

// The first and last columns of the unbroken run of lit pixels of `row` through `column`;
// (-1, -1) when that pixel is dark.
std::pair<int, int> LitRunThrough(const QImage& picture, int row, int column) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  if (!Lit(rgb, column, row)) return {-1, -1};
  int first = column, last = column;
  while (first > 0 && Lit(rgb, first - 1, row)) --first;
  while (last + 1 < rgb.width() && Lit(rgb, last + 1, row)) ++last;
  return {first, last};
}

// Where two pictures meet, the scenes place them by their edges and their middle line: the
// machine's nozzle at the middle of its bottom edge, over the cone's rim, on which the ice cream
// stands; the launcher's plate 2 px under its top (the cone or battery stands 3 px above the
// picture, whose top row stays dark for the done mark); the battery's terminal at the middle of
// its top edge, against the bulb's contact at the middle of its bottom edge; the gallery gun's
// muzzle and its cork's top at the middle of their tops, and each hanging target's plate, whose
// foot the cork strikes, at the middle of its bottom edge. The bell's rim meets the puck's top at the
// middle of the bell's bottom edge; the seesaw's pads, level on its top row in frame 1, are where
// the puck rests (centred on the pole, 30 px in from the left edge of a 120-px bell's seesaw) and
// where the ball's middle lands, 22 px inside its right end. Each of those rows shows its
// contact, centred on the picture's middle or on the given column.
TEST(Assets, ContactPointsSitCentredOnTheirEdges) {
  struct Row {
    QStringList names;
    int row;  // counted from the top; negative from the bottom (-1 is the last row)
    int column = -1;  // the contact's middle, in the lit run through it; -1: the picture's middle
  };
  const Row rows[] = {
      {{"icecream_machine_green.jpg", "icecream_machine_red.jpg", "icecream_machine_white.jpg"}, -1},
      {{"icecream_cone.jpg"}, 0},
      {{"icecream_green.jpg", "icecream_red.jpg", "icecream_white.jpg"}, -1},
      {{"com_flipper1.jpg", "com_flipper10.jpg", "com_yellow_pusher1.jpg", "com_yellow_pusher10.jpg",
        "com_red_pusher1.jpg", "com_red_pusher10.jpg", "com_blue_pusher1.jpg", "com_blue_pusher10.jpg"},
       2},
      {{"bulb_battery.jpg"}, 0},
      {{"bulb_bulb_green.jpg", "bulb_bulb_purple.jpg", "bulb_bulb_red.jpg"}, -1},
      {{"duck_gun.jpg"}, 2},  // under the dark top row
      {{"duck_bullet.jpg"}, 2},
      {Series("duck_smiley", 12) + Series("duck_wind", 12) + Series("duck_duck", 12), -1},
      {{"popcorn_new_machine.jpg"}, -1},  // the chute
      {{"popcorn_butter_jar.jpg"}, -1},   // the spout
      {{"bell_bell.jpg"}, -1},
      {{"bell_projectile.jpg"}, 0},
      {{"com_seesaw1.jpg"}, 0, 30},
      {{"com_seesaw1.jpg"}, 0, 200 - 22},
  };
  for (const Row& row : rows) {
    for (const QString& name : row.names) {
      const QImage picture = PictureOf(name);
      ASSERT_FALSE(picture.isNull()) << qPrintable(name);
      const int y = row.row < 0 ? picture.height() + row.row : row.row;
      const bool middle = row.column < 0;
      const auto [first, last] = middle ? LitSpan(picture, y) : LitRunThrough(picture, y, row.column);
      ASSERT_GE(first, 0) << qPrintable(name) << ": nothing drawn on row " << row.row << " at x = " << row.column;
      EXPECT_LE(std::abs(first + last - (middle ? picture.width() - 1 : 2 * row.column)), 2)
          << qPrintable(name) << ": lit from x = " << first << " to " << last;
    }
  }
}

// A lit bulb's picture is loaded into the box of the unlit one, which keeps its place: the
// same size, and its contact (the lit part of the bottom row) in the same columns, so that the
// bulb does not jump and the battery still meets it.
TEST(Assets, BulbsLightUpInPlace) {
  for (const char* tint : {"green", "purple", "red"}) {
    const QImage unlit = PictureOf(QString("bulb_bulb_%1.jpg").arg(tint));
    const QImage lit = PictureOf(QString("bulb_bulb_%1_explode.jpg").arg(tint));
    ASSERT_FALSE(unlit.isNull() || lit.isNull()) << tint;
    ASSERT_EQ(lit.size(), unlit.size()) << tint;
    const auto [unlitFirst, unlitLast] = LitSpan(unlit, unlit.height() - 1);
    const auto [litFirst, litLast] = LitSpan(lit, lit.height() - 1);
    EXPECT_LE(std::abs(litFirst - unlitFirst), 1) << tint;
    EXPECT_LE(std::abs(litLast - unlitLast), 1) << tint;
  }
}

// A sound cut by the next one soon after it starts must make its point before the cut,
// louder than the rest of it: the flip's thwack before the launcher's ten frames (0.1 s) are
// shown, and so the seesaw's clack at its ten frames and the bell's ball's bonk, cut once it
// has rolled a short way; the boing before the pole's frames (some 0.15 s) give way to the rattle.
TEST(Assets, CutSoundsMakeTheirPointBeforeTheCut) {
  struct Cut {
    const char* name;
    double seconds;
  };
  for (const Cut& c : {Cut{"bulb_flipper.wav", 0.1}, Cut{"bell_seesaw.wav", 0.1}, Cut{"bell_hit.wav", 0.1},
                       Cut{"bumper_boing.wav", 0.15}}) {
    const Wav wav = SoundOf(c.name);
    ASSERT_TRUE(wav.error.isEmpty()) << c.name << ": " << qPrintable(wav.error);
    ASSERT_EQ(wav.channels, 1) << c.name;
    const qsizetype cut = qsizetype(c.seconds * wav.rate);
    ASSERT_GT(wav.Frames(), cut) << c.name;
    const auto meanSquare = [&wav](qsizetype from, qsizetype to) {
      double sum = 0;
      for (qsizetype i = from; i < to; ++i) sum += std::pow(double(qint16(U16(wav.data, 2 * i))), 2);
      return sum / double(to - from);
    };
    EXPECT_GT(meanSquare(0, cut), meanSquare(cut, wav.Frames())) << c.name;
  }
}

// A looped sound repeats without a click: the step from its last sample back to its first is
// no larger than the largest step between neighbouring samples inside it.
TEST(Assets, LoopedSoundsJoinWithoutAClick) {
  for (const char* name : {"racing_go.wav", "duck_spin1.wav", "duck_spin2.wav", "duck_spin3.wav", "ray_cruise.wav", "icecream_make.wav", "clown_water.wav", "popcorn_move.wav", "cans_ball.wav", "cans_dumptruck.wav", "cans_dumptruck_push.wav", "bal_jet.wav", "ray_shoot.wav", "bell_push.wav", "motor_go.wav", "bumper_fast.wav", "bumper_move.wav", "dolphin_move.wav", "roller_move.wav", "roller_scream.wav", "popcorn_power.wav", "popcorn_fasttalk.wav", "popcorn_add_butter.wav", "popcorn_music1.wav", "bell_proj.wav", "bell_away.wav"}) {
    const Wav wav = SoundOf(name);
    ASSERT_TRUE(wav.error.isEmpty()) << name << ": " << qPrintable(wav.error);
    ASSERT_EQ(wav.channels, 1) << name;
    ASSERT_GE(wav.Frames(), 2) << name;
    const auto sample = [&wav](qsizetype i) { return int(qint16(U16(wav.data, 2 * i))); };
    int largest = 0;
    for (qsizetype i = 1; i < wav.Frames(); ++i) largest = std::max(largest, std::abs(sample(i) - sample(i - 1)));
    EXPECT_LE(std::abs(sample(0) - sample(wav.Frames() - 1)), largest) << name;
  }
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

// --- the loudness of the sounds --------------------------------------------------------------

namespace {

// The samples of a 16-bit WAV file, full scale 1, the channels averaged.
std::vector<double> MonoSamples(const Wav& wav) {
  std::vector<double> samples(size_t(wav.Frames()));
  for (qsizetype frame = 0; frame < wav.Frames(); ++frame) {
    double sum = 0;
    for (int c = 0; c < wav.channels; ++c) sum += qint16(U16(wav.data, 2 * (frame * wav.channels + c)));
    samples[size_t(frame)] = sum / wav.channels / 32768.0;
  }
  return samples;
}

// The samples [first, last) of a sound from its first sample above -45 dBFS to its last one.
struct SoundingPart {
  size_t first = 0, last = 0;
};

SoundingPart FindSoundingPart(const std::vector<double>& samples) {
  const double gate = std::pow(10.0, -45.0 / 20);
  const auto above = [gate](double v) { return std::abs(v) > gate; };
  const auto first = std::find_if(samples.begin(), samples.end(), above);
  if (first == samples.end()) return {};
  const auto last = std::find_if(samples.rbegin(), samples.rend(), above).base();
  return {size_t(first - samples.begin()), size_t(last - samples.begin())};
}

struct MeterRelease {
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, MeterRelease>;

// The K-weighted loudness in LUFS (ITU-R BS.1770, as libebur128 measures it) of `part` of
// the samples, in one window as long as the part.
double Loudness(const std::vector<double>& samples, SoundingPart part, quint32 rate) {
  if (part.first == part.last) return -INFINITY;
  const unsigned long window = std::max(1UL, (unsigned long)((part.last - part.first) * 1000 / rate));
  const Meter meter(ebur128_init(1, rate, EBUR128_MODE_M));
  if (!meter || ebur128_set_max_window(meter.get(), window) == EBUR128_ERROR_NOMEM) return NAN;
  ebur128_add_frames_double(meter.get(), samples.data() + part.first, part.last - part.first);
  double loudness = NAN;
  ebur128_loudness_window(meter.get(), window, &loudness);
  return loudness;
}

// The highest level in dBTP of the wave rebuilt between the samples.
double TruePeak(const std::vector<double>& samples, quint32 rate) {
  const Meter meter(ebur128_init(1, rate, EBUR128_MODE_TRUE_PEAK));
  if (!meter) return NAN;
  ebur128_add_frames_double(meter.get(), samples.data(), samples.size());
  double peak = NAN;
  ebur128_true_peak(meter.get(), 0, &peak);
  return 20 * std::log10(peak);
}

// What a small speaker plays: the sound through a fourth-order Butterworth high-pass at
// 250 Hz (two second-order sections).
std::vector<double> AboveSmallSpeakersCutOff(std::vector<double> samples, quint32 rate) {
  const double pi = std::acos(-1.0), w0 = 2 * pi * 250 / rate, cosine = std::cos(w0);
  for (const double q : {0.5412, 1.3066}) {
    const double alpha = std::sin(w0) / (2 * q), a0 = 1 + alpha;
    const double b0 = (1 + cosine) / 2 / a0, b1 = -(1 + cosine) / a0, b2 = b0;
    const double a1 = -2 * cosine / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : samples) {
      const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      v = y;
    }
  }
  return samples;
}

}  // namespace

// Every sound plays at one loudness as ears hear it, so that no phrase is lost after a
// fanfare and no effect clips over the music: -16 LUFS within 1 LU over its sounding part, its
// true peak at most -2 dBTP. An effect keeps its weight where small speakers play (above
// 250 Hz): no more than 4 LU of it lies below. Every WAV entry of the manifest is checked but
// the exact silences.
TEST(Assets, EverySoundIsAtTheParksOneLoudness) {
  struct Rule {
    const char* kind;
    double mostLostBelow250Hz;  // LU; a voice's low fundamental is not what carries it
  };
  const Rule rules[] = {{"voice", INFINITY}, {"sfx", 4}, {"mix", 4}};
  int checked = 0;
  for (const Entry& entry : Manifest()) {
    const auto rule = std::find_if(std::begin(rules), std::end(rules),
                                   [&](const Rule& r) { return entry.kind == r.kind; });
    if (!entry.name.endsWith(".wav") || rule == std::end(rules)) continue;
    SCOPED_TRACE(QString("manifest line %1: %2").arg(entry.line).arg(entry.name).toStdString());
    const Wav wav = SoundOf(entry.name);
    ASSERT_TRUE(wav.error.isEmpty()) << qPrintable(wav.error);
    // A loop is heard over and over: it is measured as it plays, three times in a row, the
    // wave across its joins included.
    std::vector<double> samples = MonoSamples(wav);
    if (entry.recipe.contains("loop=")) {
      const std::vector<double> once = samples;
      for (int copy = 1; copy < 3; ++copy) samples.insert(samples.end(), once.begin(), once.end());
    }
    const SoundingPart part = FindSoundingPart(samples);
    const double loudness = Loudness(samples, part, wav.rate);
    EXPECT_NEAR(loudness, -16, 1) << "LUFS over the sounding part";
    EXPECT_LE(TruePeak(samples, wav.rate), -2) << "dBTP";
    EXPECT_LE(loudness - Loudness(AboveSmallSpeakersCutOff(samples, wav.rate), part, wav.rate),
              rule->mostLostBelow250Hz)
        << "LU lost through a small speaker";
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// --- the pictures' room in their scenes ------------------------------------------------------

// Every scene fits an 800 x 600 screen as well as a 1024 x 768 one: the largest width and
// height each picture has room for on either, from its scene's layout. Every row must still
// name a shipped picture, so a renamed one cannot slip past.
TEST(Assets, PicturesFitTheirScenesOnBothScreens) {
  struct Room {
    const char* pictures;          // a pattern of names
    QSize at800x600, at1024x768;   // the largest size the scene has room for
  };
  const Room rooms[] = {
      // The car wash: a station in each row (rows 0.33 of the height apart, less the 3-px lane
      // line under the row above and a gap), standing at a third of the width and reaching
      // no further than the right edge; a car starts 3 px from the left, clear of it.
      {"racing_wash\\.jpg", {533, 190}, {682, 245}},
      {"racing_(yellow|red|blue)(_dirty)?\\.jpg", {263, 190}, {338, 245}},
      // The shooting gallery: columns 0.3 of the width apart, less the 6-px bar and a margin; a
      // target hanging 10 px from the top and a gun standing 30 px above the bottom leave the
      // bullet at least a third of the height to fly.
      {"duck_(smiley|wind|duck)([1-9]|1[0-2])\\.jpg", {228, 180}, {295, 240}},
      {"duck_gun\\.jpg", {228, 140}, {295, 180}},
      // Water gun and clown: the first row's line lies at a quarter of the height in a field
      // of two, and the head, the prize and the cart stand on it; the gun hangs 43 px below the
      // head's top. Head and gun take a quarter of the width each at most, so that the jet
      // still crosses half the screen.
      {"clown_head_(purple|yellow|red)[1-9]\\.jpg", {200, 150}, {256, 192}},
      {"clown_gun_(red|purple|blue)\\.jpg", {200, 107}, {256, 149}},
      {"clown_prize[1-3]\\.jpg|prizes\\.jpg", {200, 150}, {256, 192}},
      // The ice cream machine: columns as in the gallery; a machine at most 116 px wide, so that at
      // 800 x 600 the third one, brought to the front at every fill, stays clear of the exit
      // hint. Machine, ice cream, cone and flipper share the height less 43 px (the top gap, the
      // flipper's 30 px and the cone's 3 px above it), so that the filled cone has a way down.
      {"icecream_machine_(green|red|white)\\.jpg", {116, 190}, {116, 240}},
      {"icecream_(green|red|white)\\.jpg", {228, 70}, {295, 90}},
      {"icecream_cone\\.jpg", {228, 120}, {295, 150}},
      {"com_flipper([1-9]|10)\\.jpg", {228, 80}, {295, 100}},
      // Light the bulbs: columns as in the gallery; bulb, battery and pusher leave the battery at least a
      // quarter of the height to fly.
      {"bulb_bulb_(green|purple|red)(_explode)?\\.jpg", {228, 200}, {295, 260}},
      {"bulb_battery\\.jpg", {228, 100}, {295, 130}},
      {"com_(yellow|red|blue)_pusher([1-9]|10)\\.jpg", {228, 80}, {295, 100}},
      // Knock over the cans: floor lines 0.33 of the height apart; the cans stand on theirs at the
      // right edge, the bulldozer on the same floor, each no wider than a third of the screen, so
      // that the ball rolls across more than half of it. The ball rolls 40 px below the cans' top.
      {"cans_cans([1-9]|1[0-2])\\.jpg|cans_bulldozer\\.jpg", {266, 198}, {341, 253}},
      {"cans_ball(_spin)?\\.jpg", {266, 158}, {341, 213}},
      // Hit the balloon: balloons centred on rows 0.33 of the height apart, the first at 0.17,
      // 10 px from the right edge, a third of the width at most; the dart flies 45 px below the
      // balloon's top. At 800 x 600 the first balloon's top lies 17 px under the exit hint, so a
      // balloon is at most 150 px tall (its drawing starts 8 px down).
      {"bal_balloon_(green|purple|red)(_burst)?\\.jpg", {266, 150}, {341, 253}},
      {"bal_dart_(green|purple|red)\\.jpg", {266, 105}, {341, 208}},
      // The popcorn machine: the cart (and the jar of its height) stands 10 px from the top, above
      // the exit hint at mid-height (its rows from 283 at 600, 367 at 768); a row of three bags at
      // least 110 px wide (the popcorn's least width) stands left of it with 90 px of gaps, and the
      // jar rests over a bag at the bottom edge, 30 px above it and below the hint. The popcorn
      // hides in the cart and the butter lands in the bag.
      {"popcorn_new_machine\\.jpg|popcorn_butter_jar\\.jpg", {359, 272}, {583, 356}},
      {"popcorn_falling\\.jpg", {254, 272}, {254, 356}},
      {"popcorn_bag_(filled_)?(blue|red|green)\\.jpg", {193, 192}, {267, 276}},
      {"popcorn_butter\\.jpg", {121, 192}, {195, 276}},
      // Ring the bell: the bell hangs centred on x = 100 within the top third of the screen; the
      // seesaw stands on the bottom edge within the bottom quarter, below the ball's fall from
      // the ledge at half height.
      {"bell_bell\\.jpg", {200, 200}, {200, 256}},
      {"com_seesaw([1-9]|10)\\.jpg", {400, 150}, {400, 192}},
      // Ray guns: rows 0.3 of the height apart; the gun at the left edge, its bolt 20 px below its
      // top; the rocket at half the width and the planet at the right edge, 30 px above the
      // gun, share the other half; the rocket flies 30 px below the planet's top, inside it.
      {"ray_gun\\.jpg", {200, 170}, {256, 220}},
      {"ray_bullet\\.jpg", {200, 150}, {256, 200}},
      {"ray_rocket_(red|blue|green)[13]\\.jpg", {220, 150}, {280, 200}},
      {"ray_(moon|saturn|earth)([1-9]|10)\\.jpg", {180, 180}, {232, 230}},
      // Bowling: lanes centred on rows 0.33 of the height apart, less the 3-px lane line and a
      // gap; the pins stand at two thirds of the width and reach no further than the right edge,
      // at 800 x 600 no further than the exit hint (from x 698 beyond the first lane's pins at
      // 533.3); the ball rolls to them from 3 px. The pusher is no taller than the ball.
      {"bowl_pin([1-9]|1[0-2])\\.jpg", {164, 190}, {341, 245}},
      {"bowl_ball(_motion)?\\.jpg", {266, 190}, {341, 245}},
      // Motorcycle stunts: the first ground line lies at 0.31 of the height; a motorcycle on its
      // 60-px ledge (and rearing 2 px above it) stays below the top edge. The ledge and the pipes
      // share the width with the flight over the pipes and the landing (see MotorcycleClearsThePipes).
      {"motor_cycle[1-3]B?\\.jpg|motor_cycle_reverse[1-3]\\.jpg", {200, 124}, {256, 176}},
      {"motor_ledge\\.jpg|motor_pipes(_broken)?\\.jpg", {368, 120}, {480, 150}},
      // The ferris wheel: three buttons at the left edge in rows 0.33 of the height apart, clear
      // of the wheel's leftmost car (0.66 of the width less 200 px); the cars' top-left corners
      // turn on a 200-px circle round (0.66 W, H / 2), so a car stays on the screen.
      {"ferris_button_(forward|backward|f_and_b)\\.jpg", {324, 192}, {471, 247}},
      {"ferris_car[1-6]\\.jpg", {72, 100}, {148, 184}},
      // Bumper cars: cars centred on lanes at 0.17, 0.5 and 0.83 of the height, poles at both
      // ends standing on the line under the student's car. At 800 x 600 the first lane's other
      // car and right pole stay below the exit hint's 34 rows (with 100-px cars the pole is at
      // most 102 + 50 - 34 px tall); the widths leave room for the meeting and the back-off
      // (BumperCarsMeetRingToRingAndCushion checks the sum).
      {"bumper_car_(green|purple|pink|blue|red|yellow)\\.jpg", {322, 136}, {434, 194}},
      {"bumper_pole_(left|right)([1-9]|10)\\.jpg", {190, 118}, {302, 147}},
      // Dolphins: columns 0.35 of the width apart, the third at 0.9; a box no wider than a fifth of
      // the width, its fish 75 px left of it reaching no further than the right edge. The pool
      // lies along the bottom edge, low enough to leave the throw room (see DolphinMeetsItsBall).
      {"dolphin_box[1-3]\\.jpg", {160, 128}, {204, 128}},
      {"dolphin_fish[1-3]\\.jpg", {225, 200}, {286, 200}},
      {"dolphin_fake_water\\.jpg", {2560, 120}, {2560, 120}},
      // Roller coaster: rows 0.31 of the height apart, each a loop and the track under it; the
      // car starts 5 px from the left edge, clear of the loop in the middle.
      {"roller_pipe\\.jpg", {560, 180}, {790, 232}},
      {"roller_car[1-3]\\.jpg", {200, 150}, {200, 202}},
  };
  const std::vector<Entry> entries = Manifest();
  for (const Room& room : rooms) {
    const std::vector<Entry> matched = Matching(entries, room.pictures);
    EXPECT_FALSE(matched.empty()) << "no picture matches " << room.pictures;
    for (const Entry& entry : matched) {
      const QSize size = PictureOf(entry.name).size();
      ASSERT_FALSE(size.isEmpty()) << qPrintable(entry.name);
      for (const auto& [screen, most] : {std::pair{Screens[0], room.at800x600}, std::pair{Screens[1], room.at1024x768}}) {
        EXPECT_LE(size.width(), most.width()) << qPrintable(entry.name) << " at " << screen.width << " x " << screen.height;
        EXPECT_LE(size.height(), most.height()) << qPrintable(entry.name) << " at " << screen.width << " x " << screen.height;
      }
    }
  }
}

// A picture that hides behind another while it is inside it (a car in the wash, a prize in its
// cart) fits inside it, also when it stands `raised` px above the other's bottom.
TEST(Assets, PicturesThatHideBehindAnotherFitInsideIt) {
  struct Row {
    const char* inner;
    const char* outer;
    int raised = 0;           // the inner's bottom stands so many px above the outer's
    bool heightOnly = false;  // the inner passes behind the outer from side to side
  };
  for (const Row& row : {Row{"racing_red.jpg", "racing_wash.jpg"}, Row{"racing_red_dirty.jpg", "racing_wash.jpg"},
                         Row{"clown_prize1.jpg", "prizes.jpg"}, Row{"clown_prize2.jpg", "prizes.jpg"},
                         Row{"clown_prize3.jpg", "prizes.jpg"}, Row{"prize_poppers.jpg", "prizes.jpg", 20},
                         Row{"prize_blowers.jpg", "prizes.jpg", 20}, Row{"prize_whistles.jpg", "prizes.jpg", 20},
                         Row{"yoyo_red.jpg", "prizes.jpg"}, Row{"yoyo_yellow.jpg", "prizes.jpg"},
                         Row{"yoyo_purple.jpg", "prizes.jpg"},
                         Row{"icecream_green.jpg", "icecream_machine_green.jpg"},
                         Row{"icecream_red.jpg", "icecream_machine_red.jpg"},
                         Row{"icecream_white.jpg", "icecream_machine_white.jpg"},
                         Row{"ray_bullet.jpg", "ray_gun.jpg", 20}, Row{"ray_bullet.jpg", "ray_rocket_red1.jpg", 20},
                         Row{"ray_bullet.jpg", "ray_rocket_blue1.jpg", 20},
                         Row{"ray_bullet.jpg", "ray_rocket_green1.jpg", 20},
                         Row{"ray_rocket_red3.jpg", "ray_moon1.jpg", 30, true},
                         Row{"ray_rocket_blue3.jpg", "ray_saturn1.jpg", 30, true},
                         Row{"ray_rocket_green3.jpg", "ray_earth1.jpg", 30, true}}) {
    const QSize inner = PictureOf(row.inner).size(), outer = PictureOf(row.outer).size();
    ASSERT_FALSE(inner.isEmpty() || outer.isEmpty()) << row.inner << ", " << row.outer;
    if (!row.heightOnly) {
      EXPECT_LE(inner.width(), outer.width()) << row.inner;
    }
    EXPECT_LE(inner.height() + row.raised, outer.height()) << row.inner;
  }
}

// Water gun and clown: the gun hangs 43 px below the head's top, the jet starts at the gun's
// right edge 21 px below its top and runs 30 px into the head, 14 px high, shown from its left
// end and never stretched (its box is never wider than 2048 px), its right end's corners cut
// off in black. So each gun ends above the row line and is lit down its right edge over the
// jet's rows, and in every frame of every head the jet goes into the open mouth: dark where the
// jet lies over it and a few pixels beyond its end (its black corners and edge rows leave no
// mark there), 64 to 77 px below the head's top, with the lips at the left edge above and below.
TEST(Assets, ClownsJetRunsFromTheMuzzleIntoTheMouth) {
  const QImage jet = PictureOf("clown_water.jpg"), head = PictureOf("clown_head_purple1.jpg");
  ASSERT_FALSE(jet.isNull() || head.isNull());
  EXPECT_EQ(jet.height(), 14);
  EXPECT_GE(jet.width(), 2048);
  for (const char* colour : {"red", "purple", "blue"}) {
    const QImage gun = PictureOf(QString("clown_gun_%1.jpg").arg(colour));
    ASSERT_FALSE(gun.isNull()) << colour;
    EXPECT_LE(gun.height(), head.height() - 43) << colour << ": the gun reaches below the row line";
    for (int row = 21; row < 21 + 14; ++row)  // the nozzle's rounded corners may leave a few pixels dark
      EXPECT_GE(LitSpan(gun, row).second, gun.width() - 5) << colour << ": no muzzle at the right edge on row " << row;
  }
  const QRect mouth(0, 64, 30 + 4, 14);
  for (const char* colour : {"purple", "yellow", "red"})
    for (const QString& name : Series(QString("clown_head_%1").arg(colour), 9)) {
      const QImage frame = PictureOf(name);
      ASSERT_FALSE(frame.isNull()) << qPrintable(name);
      EXPECT_TRUE(DarkIn(frame, mouth)) << qPrintable(name) << ": the mouth is not dark where the jet goes in";
      for (const int row : {mouth.top() - 7, mouth.top() - 5, mouth.bottom() + 5, mouth.bottom() + 7}) {
        const int first = LitSpan(frame, row).first;
        EXPECT_TRUE(first >= 0 && first <= 3) << qPrintable(name) << ": row " << row << " is lit from x = " << first;
      }
    }
}

// A picture swapped into another's box keeps the box's size, so that what it shows stays where
// it was: the ball and its spinning picture, each balloon and its burst, the pipes and their
// broken picture. A swap that keeps one edge keeps only that side: the wheelie, placed by its
// bottom edge, is as wide as its motorcycle, and the rider facing back, placed where the
// motorcycle left the screen, as tall.
TEST(Assets, PicturesSwappedInPlaceKeepTheirSize) {
  enum class Keeps { Size, Width, Height };
  struct Row {
    const char* first;
    const char* swapped;
    Keeps keeps = Keeps::Size;
  };
  for (const Row& row : {Row{"cans_ball.jpg", "cans_ball_spin.jpg"},
                         Row{"bal_balloon_green.jpg", "bal_balloon_green_burst.jpg"},
                         Row{"bal_balloon_purple.jpg", "bal_balloon_purple_burst.jpg"},
                         Row{"bal_balloon_red.jpg", "bal_balloon_red_burst.jpg"},
                         Row{"popcorn_bag_blue.jpg", "popcorn_bag_filled_blue.jpg"},
                         Row{"popcorn_bag_blue.jpg", "popcorn_bag_red.jpg"},
                         Row{"popcorn_bag_red.jpg", "popcorn_bag_filled_red.jpg"},
                         Row{"popcorn_bag_blue.jpg", "popcorn_bag_green.jpg"},
                         Row{"popcorn_bag_green.jpg", "popcorn_bag_filled_green.jpg"},
                         Row{"ray_rocket_red1.jpg", "ray_rocket_red3.jpg"}, Row{"ray_rocket_blue1.jpg", "ray_rocket_blue3.jpg"},
                         Row{"ray_rocket_green1.jpg", "ray_rocket_green3.jpg"}, Row{"bowl_ball.jpg", "bowl_ball_motion.jpg"},
                         Row{"motor_pipes.jpg", "motor_pipes_broken.jpg"},
                         Row{"motor_cycle1.jpg", "motor_cycle1B.jpg", Keeps::Width},
                         Row{"motor_cycle2.jpg", "motor_cycle2B.jpg", Keeps::Width},
                         Row{"motor_cycle3.jpg", "motor_cycle3B.jpg", Keeps::Width},
                         Row{"motor_cycle1.jpg", "motor_cycle_reverse1.jpg", Keeps::Height},
                         Row{"motor_cycle2.jpg", "motor_cycle_reverse2.jpg", Keeps::Height},
                         Row{"motor_cycle3.jpg", "motor_cycle_reverse3.jpg", Keeps::Height},
                         Row{"bell_ball_yellow.jpg", "bell_ball_yellow_motion.jpg"},
                         Row{"bell_ball_blue.jpg", "bell_ball_blue_motion.jpg"},
                         Row{"bell_ball_red.jpg", "bell_ball_red_motion.jpg"}}) {
    const QSize first = PictureOf(row.first).size();
    ASSERT_FALSE(first.isEmpty()) << row.first;
    const QSize swapped = PictureOf(row.swapped).size();
    if (row.keeps != Keeps::Height) {
      EXPECT_EQ(swapped.width(), first.width()) << row.swapped;
    }
    if (row.keeps != Keeps::Width) {
      EXPECT_EQ(swapped.height(), first.height()) << row.swapped;
    }
  }
}

// Knock over the cans: the ball rolls 40 px below the cans' top until its right edge meets
// theirs, then drops onto the floor line, on which every frame of the cans stands; the
// bulldozer drives along the same floor until its right edge meets the ball. So the ball is
// shorter than the cans less 40 px (it has a way down) and lit at its right edge and on its
// bottom row, every frame of the cans and the bulldozer are lit on their bottom rows, and the
// blade reaches the bulldozer's right edge level with the middle of the ball lying on the floor.
TEST(Assets, CansBallMeetsTheCansTheFloorAndTheBlade) {
  const QImage ball = PictureOf("cans_ball.jpg"), dozer = PictureOf("cans_bulldozer.jpg");
  ASSERT_FALSE(ball.isNull() || dozer.isNull());
  EXPECT_GE(LitSpan(ball, ball.height() / 2).second, ball.width() - 3) << "the ball's right edge";
  EXPECT_GE(LitSpan(ball, ball.height() - 1).first, 0) << "the ball's bottom row";
  for (const QString& name : Series("cans_cans", 12)) {
    const QImage cans = PictureOf(name);
    ASSERT_FALSE(cans.isNull()) << qPrintable(name);
    EXPECT_LT(ball.height() + 40, cans.height()) << qPrintable(name) << ": the ball has no way down";
    EXPECT_GE(LitSpan(cans, cans.height() - 1).first, 0) << qPrintable(name) << ": not standing on the floor";
  }
  EXPECT_GE(LitSpan(dozer, dozer.height() - 1).first, 0) << "the bulldozer is not on the floor";
  EXPECT_GE(LitSpan(dozer, dozer.height() - ball.height() / 2).second, dozer.width() - 3) << "no blade at the ball";
}

// Dolphins: the pool runs along the whole bottom edge of a screen up to 2560 px wide. A fish
// waits 80 px above the water under its string and leaps until its top meets the string's
// bottom: box and string with their 2 px gaps end above 280 px at 800 x 600, clear of the exit
// hint at mid-height, and above the waiting fish on either screen. The ball sits in its box 5 px
// in from the left, no wider than the box less those 5 px, its bottom a pixel below the box's;
// the fish's snout comes up under the ball's middle, 80 px plus half a ball from the fish's left
// edge, and the string's rope hangs there from the ball to the ring on its bottom edge. The
// splash rises out of the water from the throw's 100th step until 1.5 times its height, so it
// is taller than 100 * 2 / 3 px, and it is gone before the thrown ball is.
TEST(Assets, DolphinMeetsItsBall) {
  const QImage water = PictureOf("dolphin_fake_water.jpg"), splash = PictureOf("dolphin_splash.jpg");
  ASSERT_FALSE(water.isNull() || splash.isNull());
  EXPECT_GE(water.width(), 2560);
  for (int i = 1; i <= 3; ++i) {
    const QImage box = PictureOf(QString("dolphin_box%1.jpg").arg(i));
    const QImage string = PictureOf(QString("dolphin_string%1.jpg").arg(i));
    const QImage ball = PictureOf(QString("dolphin_ball%1.jpg").arg(i));
    const QImage fish = PictureOf(QString("dolphin_fish%1.jpg").arg(i));
    ASSERT_FALSE(box.isNull() || string.isNull() || ball.isNull() || fish.isNull()) << i;
    EXPECT_LE(1 + box.height() + 1 + string.height(), 280) << i << ": no room to leap under the exit hint";
    EXPECT_LE(ball.width(), box.width() - 5) << i;
    EXPECT_LE(ball.height(), box.height() + 2) << i;
    const int middle = ball.width() / 2;
    for (const Screen& screen : Screens) {
      const int waterTop = screen.height - water.height();
      EXPECT_LT(1 + box.height() + 1 + string.height(), waterTop - 80) << i << ": no leap at " << screen.height;
      EXPECT_LE(1.5 * splash.height(), waterTop - 100 - ball.height()) << "the splash outlasts the throw";
    }
    const auto [snoutFirst, snoutLast] = LitSpan(fish, 4);
    ASSERT_GE(snoutFirst, 0) << i << ": no snout at the top";
    EXPECT_LE(std::abs((snoutFirst + snoutLast) / 2 - (80 + middle)), 6) << i << ": the snout misses the ball";
    for (const int row : {0, string.height() / 2, string.height() - 1}) {
      const auto [first, last] = LitSpan(string, row);
      EXPECT_TRUE(first >= 0 && first <= 5 + middle && last >= 5 + middle) << i << ": no rope or ring on row " << row;
    }
  }
  EXPECT_GT(1.5 * splash.height(), 100) << "the splash never rises out of the water";
  EXPECT_EQ(splash.width(), PictureOf("dolphin_ball1.jpg").width());
}

// Roller coaster: the car rides in 3 px below the loop's top and hides behind it, so the loop is
// at least as wide as the car and 30 px taller; its even width leaves no gap at the right track,
// which starts at its right edge. Loop and track fit the 0.31 of the height between rows at
// 800 x 600. The loop's mouth takes its left edge down to the left track, 3 px plus a car below
// its top, and its right edge from the car's height above its bottom. The tracks are long
// enough for a screen of 2560 px, and each car stands on its wheels on its bottom row.
TEST(Assets, CoasterCarHidesInItsLoop) {
  const QImage pipe = PictureOf("roller_pipe.jpg"), track = PictureOf("roller_track_thin.jpg");
  ASSERT_FALSE(pipe.isNull() || track.isNull());
  EXPECT_EQ(pipe.width() % 2, 0);
  EXPECT_LE(pipe.height() + track.height(), int(0.31 * 600));
  EXPECT_GE(track.width(), (2560 - pipe.width()) / 2);
  EXPECT_GE(LitSpan(track, 0).first, 0) << "the rail is not on the track's top row";
  const QImage columns = pipe.transformed(QTransform().rotate(90)).mirrored(true, false);  // row k: column k
  const auto litRows = [&columns](int column) { return LitSpan(columns, column); };
  for (int i = 1; i <= 3; ++i) {
    const QImage car = PictureOf(QString("roller_car%1.jpg").arg(i));
    ASSERT_FALSE(car.isNull()) << i;
    EXPECT_LE(car.width(), pipe.width()) << i;
    EXPECT_GE(pipe.height() - car.height(), 30) << i;
    EXPECT_GE(LitSpan(car, car.height() - 1).first, 0) << i << ": no wheels on the bottom row";
    const auto [leftTop, leftBottom] = litRows(0);
    EXPECT_LE(leftTop, 3) << "the left mouth does not reach the top";
    EXPECT_GE(leftBottom, 3 + car.height() - 1) << i << ": the left mouth ends above the car's track";
    const auto [rightTop, rightBottom] = litRows(pipe.width() - 1);
    EXPECT_LE(rightTop, pipe.height() - car.height() - 1) << i << ": the right mouth is lower than the car";
    EXPECT_GE(rightBottom, pipe.height() - 2) << "the right mouth does not reach the track";
  }
}

// Hit the balloon: the dart flies 45 px below its balloon's top until its right edge meets the
// balloon's left edge. So the dart fits in the balloon's height below those 45 px, its point is
// at its right edge on its middle row, and every balloon's body reaches its left edge round the
// row where the point arrives, and so does its burst, which the dart meets as it stops. The
// prize board stands with its bottom level with the balloon's, so it fits above that in the
// first row.
TEST(Assets, DartMeetsItsBalloon) {
  const QImage board = PictureOf("prizes.jpg");
  ASSERT_FALSE(board.isNull());
  for (const char* colour : {"green", "purple", "red"}) {
    const QImage balloon = PictureOf(QString("bal_balloon_%1.jpg").arg(colour));
    const QImage dart = PictureOf(QString("bal_dart_%1.jpg").arg(colour));
    ASSERT_FALSE(balloon.isNull() || dart.isNull()) << colour;
    EXPECT_LE(dart.height() + 45, balloon.height()) << colour;
    EXPECT_GE(LitSpan(dart, dart.height() / 2).second, dart.width() - 2) << colour << ": no point at the right edge";
    const int arrival = 45 + dart.height() / 2;
    const QString burst = QString("bal_balloon_%1_burst.jpg").arg(colour);
    for (const auto& [met, what] : {std::pair{balloon, "balloon"}, std::pair{PictureOf(burst), "burst"}})
      for (int row = arrival - 5; row <= arrival + 5; ++row) {
        const int first = LitSpan(met, row).first;
        EXPECT_TRUE(first >= 0 && first <= 6) << colour << " " << what << ": row " << row << " is lit from x = " << first;
      }
    for (const Screen& screen : Screens) {
      const double centre = std::nearbyint(0.17 * screen.height);
      EXPECT_GE(centre + balloon.height() / 2.0 - board.height(), 0) << colour << ": the board is cut at the top at "
                                                                     << screen.width << " x " << screen.height;
    }
  }
}

// The popcorn machine, on both screens: the cart stands 20 px from the right edge, 10 px from the
// top, its chute the popcorn's width less 55 px from its left, where the popcorn's middle is; the
// popcorn waits inside it and reaches into a bag standing under it on the bottom edge, within its
// width, the bag still on the screen; the row of three bags stays left of the cart, and the cart
// above the exit hint at mid-height. The jar has the cart's height, or a strip would show at the
// swaps, hides the butter under its spout (72 px plus half the butter's width from its left) and
// stays on the screen; it rests 30 px above the bag, below the hint; the butter ends inside the
// bag.
TEST(Assets, PopcornFallsIntoTheBagUnderTheChute) {
  const QImage machine = PictureOf("popcorn_new_machine.jpg"), jar = PictureOf("popcorn_butter_jar.jpg");
  const QImage popcorn = PictureOf("popcorn_falling.jpg"), butter = PictureOf("popcorn_butter.jpg");
  const QImage bag = PictureOf("popcorn_bag_blue.jpg");
  ASSERT_FALSE(machine.isNull() || jar.isNull() || popcorn.isNull() || butter.isNull() || bag.isNull());
  EXPECT_EQ(machine.width() / 2, popcorn.width() - 55) << "the chute is not over the popcorn";
  EXPECT_EQ(jar.width() / 2, 72 + butter.width() / 2) << "the spout is not over the butter";
  EXPECT_EQ(jar.height(), machine.height());
  EXPECT_GE(popcorn.width() / 2 - 55, 0) << "the popcorn shows left of the cart";
  EXPECT_LE(popcorn.width() * 3 / 2 - 55, machine.width()) << "the popcorn shows right of the cart";
  EXPECT_GE(popcorn.height(), 61) << "the popcorn stops short of the bag";
  EXPECT_LE(popcorn.height(), machine.height()) << "the popcorn shows below the cart";
  EXPECT_LE(popcorn.width(), bag.width()) << "the popcorn falls beside the bag";
  EXPECT_LE(popcorn.width() / 2 + bag.width(), machine.width() + 75) << "the bag leaves the screen";
  EXPECT_GE(jar.width(), 72 + butter.width()) << "the butter shows beside the jar";
  EXPECT_LE(jar.width(), machine.width() + 20) << "the jar leaves the screen";
  EXPECT_LE(72 + butter.width(), popcorn.width() / 2 - 55 + bag.width()) << "the butter lands beside the bag";
  EXPECT_LE(butter.height(), std::min(jar.height(), bag.height()));
  for (const Screen& screen : Screens) {
    SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
    const QRect hint = ExitHintAt800x600.translated(screen.width - 800, (screen.height - ExitHintAt800x600.height()) / 2);
    const int machineLeft = screen.width - machine.width() - 20;
    EXPECT_LT(10 + machine.height(), hint.top()) << "the cart at rest covers the exit hint";
    EXPECT_LT(10 + 3 * bag.width() + 80, machineLeft) << "bag 3 reaches the cart";
    EXPECT_GT(screen.height - bag.height() - 30 - jar.height(), hint.bottom()) << "the jar at rest covers the exit hint";
  }
}

// Ray guns: the bolt's picture is exactly as wide as its gun (its box takes the gun's width),
// and shown 20 px below the gun's top; it leaves from the muzzle, so on every row where the
// bolt's nose is lit at its right edge the gun's muzzle is lit at its right edge too.
TEST(Assets, RayGunsBoltLeavesTheMuzzle) {
  const QImage gun = PictureOf("ray_gun.jpg"), bolt = PictureOf("ray_bullet.jpg");
  ASSERT_FALSE(gun.isNull() || bolt.isNull());
  EXPECT_EQ(bolt.width(), gun.width());
  int noseRows = 0;
  for (int row = 0; row < bolt.height() && row + 20 < gun.height(); ++row) {
    if (LitSpan(bolt, row).second < bolt.width() - 3) continue;
    ++noseRows;
    EXPECT_GE(LitSpan(gun, row + 20).second, gun.width() - 3) << "no muzzle at the right edge on row " << row + 20;
  }
  EXPECT_GE(noseRows, 4) << "the bolt's nose is not at its right edge";
}

// Bowling: the ball stands with its bottom on the pins' bottom edge, on the lane line, and rolls
// until its right edge meets the pins' left edge; the pusher comes in centred on the ball's
// height until its face meets the ball's right edge, where the ball stopped at two thirds of
// the width. So the ball is lit at its right edge on its middle row and on its bottom row; the
// standing pins are lit on their bottom row and at their left edge on the row of the ball's
// middle; the pad is lit at its left edge on its middle row and its rod reaches the right edge,
// long enough to leave the screen from wherever it stops (1552 px, from the bell's ball at a
// 1920-px screen), and the pusher is lower than the ball. Pictures centred on a row have an even
// height, or the lane line is a pixel off.
TEST(Assets, BowlingBallMeetsItsPinsAndThePusher) {
  const QImage ball = PictureOf("bowl_ball.jpg"), pins = PictureOf("bowl_pin1.jpg"), pusher = PictureOf("bell_pusher.jpg");
  ASSERT_FALSE(ball.isNull() || pins.isNull() || pusher.isNull());
  EXPECT_GE(LitSpan(ball, ball.height() / 2).second, ball.width() - 2) << "the ball's right edge";
  EXPECT_GE(LitSpan(ball, ball.height() - 1).first, 0) << "the ball's bottom row";
  EXPECT_GE(LitSpan(pins, pins.height() - 1).first, 0) << "the pins do not stand on the lane line";
  const int strike = pins.height() - ball.height() / 2;
  for (int row = strike - 3; row <= strike + 3; ++row) {
    const int first = LitSpan(pins, row).first;
    EXPECT_TRUE(first >= 0 && first <= 2) << "the head pin is lit from x = " << first << " on row " << row;
  }
  EXPECT_EQ(LitSpan(pusher, pusher.height() / 2), std::pair(0, pusher.width() - 1)) << "the pad's face and the rod";
  EXPECT_GE(pusher.width(), 1552);
  EXPECT_LE(pusher.height(), ball.height());
  for (const QImage* centred : {&pins, &pusher}) EXPECT_EQ(centred->height() % 2, 0);
}

// Motorcycle stunts: the ledge stands at x 3, the pipes at their own width + 1, the motorcycle
// rears 2 px above the ledge's top, flies level to the pipes' right edge and comes down a pixel
// per pixel forward. So the ledge ends before the pipes begin, the pipes are no taller than the
// ledge and those 2 px (the flight clears them), and the bike lands before the right edge of an
// 800-px screen; in the first row at 800 x 600 (its line at 186) the rearing bike stays below
// the top edge. Ledge, pipes and every bike stand on their bottom rows, the bike on the ledge's
// top row; the wheelie keeps the rear tyre where the bike has it, and the rider facing back
// meets the pipes with his front wheel at his left edge.
TEST(Assets, MotorcycleClearsThePipes) {
  const QImage ledge = PictureOf("motor_ledge.jpg"), pipes = PictureOf("motor_pipes.jpg");
  const QImage broken = PictureOf("motor_pipes_broken.jpg");
  ASSERT_FALSE(ledge.isNull() || pipes.isNull() || broken.isNull());
  EXPECT_LE(ledge.width(), pipes.width() - 2);
  EXPECT_LE(pipes.height(), ledge.height() + 2);
  EXPECT_LE(2 * pipes.width() + ledge.height() + 3, 800);
  EXPECT_GE(LitSpan(ledge, 0).first, 0) << "the ledge's top";
  for (const QImage* ground : {&ledge, &pipes, &broken})
    EXPECT_GE(LitSpan(*ground, ground->height() - 1).first, 0) << "not standing on the line";
  for (const char* n : {"1", "2", "3"}) {
    const QImage bike = PictureOf(QString("motor_cycle%1.jpg").arg(n));
    const QImage wheelie = PictureOf(QString("motor_cycle%1B.jpg").arg(n));
    const QImage reverse = PictureOf(QString("motor_cycle_reverse%1.jpg").arg(n));
    ASSERT_FALSE(bike.isNull() || wheelie.isNull() || reverse.isNull()) << n;
    EXPECT_LE(ledge.height() + wheelie.height() + 2, int(std::nearbyint(0.31 * 600))) << n;
    for (const QImage* tyres : {&bike, &wheelie, &reverse})
      EXPECT_GE(LitSpan(*tyres, tyres->height() - 1).first, 0) << n << ": the tyres are off the bottom edge";
    EXPECT_LE(std::abs(LitSpan(wheelie, wheelie.height() - 1).first - LitSpan(bike, bike.height() - 1).first), 3)
        << n << ": the rear tyre moved";
    EXPECT_LE(LitSpan(reverse, reverse.height() - 15).first, 4) << n << ": no front wheel at the left edge";
  }
}

// Bumper cars: the cars of a lane drive until they meet ring to ring, and are knocked until a
// ring meets a pole's cushion; the poles and the student's car stand on one lane line. So all
// six cars are the same even height (centred on the lane, an odd one would leave a half pixel
// at the line), lit to their left and right edges over the lower rows where rings and cushions
// meet, and on their bottom rows; each pole at rest (frames 1 and 10) has its cushion lit at
// its inner edge on those rows and its foot on its bottom row. Two cars and two poles leave
// 60 px of the width for the meeting and the back-off, and at 800 x 600 the first lane's other
// car and right pole stay below the exit hint.
TEST(Assets, BumperCarsMeetRingToRingAndCushion) {
  const QStringList cars{"bumper_car_green.jpg", "bumper_car_purple.jpg", "bumper_car_pink.jpg",
                         "bumper_car_blue.jpg",  "bumper_car_red.jpg",    "bumper_car_yellow.jpg"};
  const QImage first = PictureOf(cars.front());
  ASSERT_FALSE(first.isNull());
  const int height = first.height();
  EXPECT_EQ(height % 2, 0) << "an odd height";
  const int contactRows[] = {height * 4 / 5, height * 17 / 20};  // from the car's top
  for (const QString& name : cars) {
    const QImage car = PictureOf(name);
    ASSERT_FALSE(car.isNull()) << qPrintable(name);
    EXPECT_EQ(car.height(), height) << qPrintable(name);
    for (const int row : contactRows) {
      const auto [left, right] = LitSpan(car, row);
      EXPECT_TRUE(left >= 0 && left <= 2 && right >= car.width() - 3)
          << qPrintable(name) << ": row " << row << " is lit from x = " << left << " to " << right;
    }
    EXPECT_GE(LitSpan(car, height - 1).first, 0) << qPrintable(name) << ": not on the lane line";
    for (const Screen& screen : Screens) {
      for (const char* side : {"left", "right"}) {
        const QImage pole = PictureOf(QString("bumper_pole_") + side + "1.jpg");
        ASSERT_FALSE(pole.isNull()) << side;
        EXPECT_LE(2 * (car.width() + pole.width()) + 60, screen.width) << qPrintable(name) << " at " << screen.width;
      }
    }
  }
  const QImage rightPole = PictureOf("bumper_pole_right1.jpg");
  const double laneOne = std::nearbyint(0.17 * 600);
  EXPECT_GE(laneOne - height / 2.0, ExitHintAt800x600.bottom() + 1) << "the other car under the exit hint";
  EXPECT_GE(laneOne + height / 2.0 - rightPole.height(), ExitHintAt800x600.bottom() + 1) << "the pole under the exit hint";
  for (const char* side : {"left", "right"})
    for (const int frame : {1, 10}) {
      const QString name = QString("bumper_pole_%1%2.jpg").arg(side).arg(frame);
      const QImage pole = PictureOf(name);
      ASSERT_FALSE(pole.isNull()) << qPrintable(name);
      for (const int row : contactRows) {
        const auto [left, right] = LitSpan(pole, pole.height() - height + row);
        const bool atInnerEdge = QString(side) == "left" ? right >= pole.width() - 3 : left >= 0 && left <= 2;
        EXPECT_TRUE(atInnerEdge) << qPrintable(name) << ": car row " << row << " is lit from x = " << left << " to " << right;
      }
      EXPECT_GE(LitSpan(pole, pole.height() - 1).first, 0) << qPrintable(name) << ": not on the lane line";
    }
}

// Ring the bell: one tower on the line x = 100. The puck rests on the seesaw, whose left edge
// lies 30 px right of the bell's, so the puck is no wider than the bell less 60 px, and its pad
// on the seesaw (drawn at x 30) is where the puck's middle rests, half the bell's width less 30
// px in. Ball i stands i ball widths and 8 px each right of the seesaw's right end, the third
// one's right edge left of the exit hint; all three fit side by side on the ledge under them,
// and the row stands above the ledge, whose bottom is at half height; the puck has room to fly
// between the seesaw and the bell. The balls are lit at their right edges on their middle rows,
// where the pusher meets them, and on their bottom rows, where they land. The pusher comes in
// centred on a ball resting on the ledge: no taller than the ball, so that it clears the ledge
// (the bowling test holds it to an even height and to its own ball), and its rod leaves the
// screen from ball 1's right edge even at 1920 px.
TEST(Assets, BellTowerPartsMeet) {
  const QImage bell = PictureOf("bell_bell.jpg"), seesaw = PictureOf("com_seesaw1.jpg");
  const QImage puck = PictureOf("bell_projectile.jpg"), ledge = PictureOf("bell_ledge.jpg");
  const QImage pusher = PictureOf("bell_pusher.jpg");
  ASSERT_FALSE(bell.isNull() || seesaw.isNull() || puck.isNull() || ledge.isNull() || pusher.isNull());
  EXPECT_LE(puck.width(), bell.width() - 60);
  EXPECT_EQ(bell.width() / 2 - 30, 30) << "the seesaw's puck pad is not under the puck";
  const double seesawRight = 100 - bell.width() / 2.0 + 30 + seesaw.width();
  for (const char* colour : {"yellow", "blue", "red"}) {
    const QImage ball = PictureOf(QString("bell_ball_%1.jpg").arg(colour));
    ASSERT_FALSE(ball.isNull()) << colour;
    EXPECT_EQ(ball.size(), PictureOf("bell_ball_yellow.jpg").size()) << colour;
    EXPECT_GE(LitSpan(ball, ball.height() / 2).second, ball.width() - 2) << colour << ": the right edge";
    EXPECT_GE(LitSpan(ball, ball.height() - 1).first, 0) << colour << ": the bottom row";
    EXPECT_LT(seesawRight + 3.5 * ball.width() + 24, ExitHintAt800x600.left()) << colour;
    EXPECT_GE(ledge.width(), 3 * ball.width() + 16) << colour;
    for (const Screen& screen : Screens) {
      EXPECT_LE(8 + ball.height(), screen.height / 2.0 - ledge.height()) << colour << " at " << screen.height;
      EXPECT_LT(10 + bell.height(), screen.height - seesaw.height() - puck.height()) << "at " << screen.height;
    }
    EXPECT_LE(pusher.height(), ball.height()) << colour;
    EXPECT_GE(pusher.width(), 1920 - (2 * ball.width() + 8 + seesawRight - ball.width() / 2.0)) << colour;
  }
}
