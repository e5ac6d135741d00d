// MIDI songs, written note by note from a readable song file (tools/assets/songs/*.song):
// the tune on a calliope-like lead, an oom-pah accompaniment (bass on the strong beats,
// chords on the weak ones) worked out from one chord per bar, a bass drum, and the tune
// doubled on bells an octave up on every other pass through the form. The result is a
// Standard MIDI File, format 1, General MIDI.
//
// A song file:
//   title   Oh! Susanna          origin  Stephen Foster, 1848
//   tempo   120                  (quarter notes per minute)
//   meter   4/4
//   lead 83  bells 10  organ 21  bass 59   (General MIDI instruments, 1-128; bells 0: none)
//   drums   on | off
//   transpose 0                  (semitones, the whole song)
//   section NAME                 then pairs of lines, bar for bar:
//   notes   C5e D5e | E5q G5q G5q. A5e | ...
//   chords  x       | C               | ...
//   form    verse chorus verse+2 chorus+2   (a section, optionally moved by semitones)
// A note is pitch and octave (C4 is middle C; # sharp, b flat) or r for a rest, then its
// length: w h q e s, optionally dotted (.) or triplet (t), with ~ to tie it into the next
// note. A section may start with a pickup bar; its last bar then completes that pickup.
// A chord is a root with m, 7, m7, maj7, 6, m6, dim, dim7 or aug; "G,D7" splits a bar in
// two; "-" keeps the chord that was playing; "x" is a bar without accompaniment.
// A '#' that starts a word begins a comment (a '#' inside a word is a sharp).
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <map>

#include "writers.h"

namespace media {

int ParsePitch(const QString& text) {
  static const QRegularExpression re("^([A-G])(#|b)?(-?[0-9])$");
  const auto m = re.match(text);
  if (!m.hasMatch()) throw MediaError("not a pitch: " + text.toStdString());
  static const std::map<QChar, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  int n = steps.at(m.captured(1).front()) + 12 * (m.captured(3).toInt() + 1);
  if (m.captured(2) == "#")
    ++n;
  else if (m.captured(2) == "b")
    --n;
  if (n < 0 || n > 127) throw MediaError("pitch out of range: " + text.toStdString());
  return n;
}

namespace {

constexpr int Quarter = 480;  // ticks per quarter note

struct Note {
  int pitch = -1;  // -1: rest
  int ticks = 0;
  bool tie = false;
};

struct Chord {
  int root = 0;            // pitch class
  std::vector<int> tones;  // intervals above the root
  bool silent = false;
  bool operator==(const Chord& o) const { return root == o.root && tones == o.tones && silent == o.silent; }
};

struct Bar {
  std::vector<Note> notes;
  QString chords;  // as written: "C", "G,D7", "-", "x"
  int ticks = 0;
};

struct Section {
  std::vector<Bar> bars;
  int pickup = 0;  // length of a partial first bar, 0 when the section starts on a downbeat
};

struct Song {
  QString title, origin;
  double tempo = 120;
  int beats = 4, unit = 4;
  int lead = 83, bells = 10, organ = 21, bass = 59;
  bool drums = true;
  int transpose = 0;
  std::map<QString, Section> sections;
  std::vector<std::pair<QString, int>> form;
  int BarTicks() const { return 4 * Quarter * beats / unit; }
  int PulseTicks() const { return unit == 8 && beats % 3 == 0 ? 3 * Quarter / 2 : 4 * Quarter / unit; }
};

[[noreturn]] void Fail(const QString& where, const QString& what) {
  throw MediaError((where + ": " + what).toStdString());
}

Note ParseNote(const QString& word, const QString& where) {
  static const QRegularExpression re("^(r|[A-G](?:#|b)?-?[0-9])([whqes])(\\.?)(t?)(~?)$");
  const auto m = re.match(word);
  if (!m.hasMatch()) Fail(where, "not a note: " + word);
  static const std::map<QChar, int> lengths{
      {'w', 4 * Quarter}, {'h', 2 * Quarter}, {'q', Quarter}, {'e', Quarter / 2}, {'s', Quarter / 4}};
  Note n;
  n.pitch = m.captured(1) == "r" ? -1 : ParsePitch(m.captured(1));
  n.ticks = lengths.at(m.captured(2).front());
  if (!m.captured(3).isEmpty()) n.ticks = n.ticks * 3 / 2;
  if (!m.captured(4).isEmpty()) n.ticks = n.ticks * 2 / 3;
  n.tie = !m.captured(5).isEmpty();
  return n;
}

Chord ParseChord(const QString& word, const QString& where) {
  if (word == "x") return Chord{0, {}, true};
  static const QRegularExpression re("^([A-G])(#|b)?(m|7|m7|maj7|6|m6|dim|dim7|aug)?$");
  const auto m = re.match(word);
  if (!m.hasMatch()) Fail(where, "not a chord: " + word);
  static const std::map<QString, std::vector<int>> kinds{
      {"", {0, 4, 7}},     {"m", {0, 3, 7}},     {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},  {"maj7", {0, 4, 7, 11}},
      {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"dim", {0, 3, 6}},   {"dim7", {0, 3, 6, 9}}, {"aug", {0, 4, 8}}};
  return Chord{ParsePitch(m.captured(1) + m.captured(2) + "4") % 12, kinds.at(m.captured(3)), false};
}

QStringList BarsOf(const QString& text) {
  QStringList bars;
  for (const QString& b : text.split('|'))
    if (!b.trimmed().isEmpty()) bars << b.trimmed();
  return bars;
}

Song ReadSong(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw MediaError("cannot read " + path.toStdString());
  QTextStream in(&file);
  in.setEncoding(QStringConverter::Utf8);
  Song song;
  Section* section = nullptr;
  QString sectionName;
  QStringList pendingNotes;
  int number = 0;
  static const QRegularExpression comment("(^|\\s)#.*$");
  while (!in.atEnd()) {
    const QString line = in.readLine().remove(comment).trimmed();
    ++number;
    const QString where = QString("%1:%2").arg(path).arg(number);
    if (line.isEmpty()) continue;
    const qsizetype space = line.indexOf(QRegularExpression("\\s"));
    const QString key = space < 0 ? line : line.left(space);
    const QString value = space < 0 ? QString() : line.mid(space + 1).trimmed();
    bool ok = true;
    if (key == "title")
      song.title = value;
    else if (key == "origin")
      song.origin = value;
    else if (key == "tempo")
      song.tempo = value.toDouble(&ok);
    else if (key == "meter") {
      const QStringList m = value.split('/');
      song.beats = m.value(0).toInt(&ok);
      if (ok) song.unit = m.value(1).toInt(&ok);
      ok = ok && song.beats > 0 && (song.unit == 2 || song.unit == 4 || song.unit == 8);
    } else if (key == "lead")
      song.lead = value.toInt(&ok);
    else if (key == "bells")
      song.bells = value.toInt(&ok);
    else if (key == "organ")
      song.organ = value.toInt(&ok);
    else if (key == "bass")
      song.bass = value.toInt(&ok);
    else if (key == "drums") {
      song.drums = value == "on";
      ok = value == "on" || value == "off";
    } else if (key == "transpose")
      song.transpose = value.toInt(&ok);
    else if (key == "section") {
      if (!pendingNotes.isEmpty()) Fail(where, "a notes line without its chords line");
      sectionName = value;
      if (value.isEmpty() || song.sections.count(value)) Fail(where, "a section needs a new name");
      section = &song.sections[value];
    } else if (key == "notes") {
      if (!section || !pendingNotes.isEmpty()) Fail(where, "notes outside a section, or two notes lines in a row");
      pendingNotes = BarsOf(value);
    } else if (key == "chords") {
      const QStringList chords = BarsOf(value);
      if (!section || chords.size() != pendingNotes.size())
        Fail(where, QString("%1 chords for %2 bars").arg(chords.size()).arg(pendingNotes.size()));
      for (qsizetype i = 0; i < chords.size(); ++i) {
        Bar bar;
        for (const QString& w : pendingNotes[i].split(' ', Qt::SkipEmptyParts)) {
          bar.notes.push_back(ParseNote(w, where));
          bar.ticks += bar.notes.back().ticks;
        }
        for (const QString& c : chords[i].split(','))
          if (c != "-") ParseChord(c, where);  // checked now, used when playing
        bar.chords = chords[i];
        section->bars.push_back(bar);
      }
      pendingNotes.clear();
    } else if (key == "form") {
      for (const QString& item : value.split(' ', Qt::SkipEmptyParts)) {
        const qsizetype sign = item.indexOf(QRegularExpression("[+-]"));
        const QString name = sign < 0 ? item : item.left(sign);
        const int shift = sign < 0 ? 0 : item.mid(sign).toInt(&ok);
        if (!song.sections.count(name)) Fail(where, "no section called " + name);
        song.form.push_back({name, shift});
      }
    } else {
      Fail(where, "unknown line: " + key);
    }
    if (!ok) Fail(where, "bad value: " + line);
  }
  if (!pendingNotes.isEmpty()) Fail(path, "a notes line without its chords line");
  if (song.form.empty()) Fail(path, "no form");
  for (auto& [name, s] : song.sections) {
    const int bar = song.BarTicks();
    const auto& b = s.bars;
    if (b.empty()) Fail(path, "section " + name + " has no bars");
    s.pickup = b.front().ticks == bar ? 0 : b.front().ticks;
    for (size_t i = 0; i < b.size(); ++i) {
      const bool first = i == 0, last = i + 1 == b.size();
      const int want = first ? b[i].ticks : last ? bar - s.pickup : bar;
      if (b[i].ticks != want || b[i].ticks <= 0 || b[i].ticks > bar)
        Fail(path, QString("section %1, bar %2 lasts %3 ticks, not %4").arg(name).arg(i + 1).arg(b[i].ticks).arg(want));
    }
    if (b.size() == 1 && s.pickup != 0) Fail(path, "section " + name + " is only a pickup");
    if (b.back().notes.back().tie) Fail(path, "section " + name + " ends on a tie");
  }
  return song;
}

// --- writing the MIDI file -----------------------------------------------------------------

struct Event {
  long tick;
  int order;  // at one tick: note-offs first, then settings, then note-ons
  QByteArray bytes;
};

struct Track {
  QString name;
  std::vector<Event> events;
  void Add(long tick, int order, std::initializer_list<int> bytes) {
    QByteArray b;
    for (int x : bytes) b.append(char(x));
    events.push_back({tick, order, b});
  }
  void Note(int channel, long start, long length, int pitch, int velocity) {
    if (pitch < 0 || pitch > 127)
      throw MediaError(QString("note %1 out of range in %2").arg(pitch).arg(name).toStdString());
    Add(start, 2, {0x90 | channel, pitch, velocity});
    Add(start + std::max(1L, length), 0, {0x80 | channel, pitch, 0});
  }
  void Setup(int channel, int program, int volume, int pan, int reverb) {
    if (program > 0) Add(0, 1, {0xC0 | channel, program - 1});  // GM numbers count from 1
    Add(0, 1, {0xB0 | channel, 7, volume});
    Add(0, 1, {0xB0 | channel, 10, pan});
    Add(0, 1, {0xB0 | channel, 91, reverb});
  }
};

QByteArray VarLen(quint32 v) {
  QByteArray out(1, char(v & 0x7F));
  while (v >>= 7) out.prepend(char(0x80 | (v & 0x7F)));
  return out;
}

QByteArray Meta(int type, const QByteArray& data) {
  return QByteArray(1, char(0xFF)) + char(type) + VarLen(quint32(data.size())) + data;
}

QByteArray BigEndian(quint32 v, int bytes) {
  QByteArray out;
  for (int i = bytes - 1; i >= 0; --i) out.append(char((v >> (8 * i)) & 0xFF));
  return out;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
  return QByteArray(id, 4) + BigEndian(quint32(body.size()), 4) + body;
}

// One track: its name, any extra meta events at its start, its events in time order, and
// the end-of-track mark at `end`, so that players hold the final chord to the end of its bar.
QByteArray TrackChunk(Track track, long end, const QByteArray& extraMeta = {}) {
  std::stable_sort(track.events.begin(), track.events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  QByteArray body = VarLen(0) + Meta(0x03, track.name.toUtf8()) + extraMeta;
  long at = 0;
  for (const Event& e : track.events) {
    body += VarLen(quint32(e.tick - at)) + e.bytes;
    at = e.tick;
  }
  return Chunk("MTrk", body + VarLen(quint32(std::max(0L, end - at))) + Meta(0x2F, {}));
}

int Mod12(int n) { return (n % 12 + 12) % 12; }

// Places a pitch class in [low, low + 12).
int InRange(int pitchClass, int low) { return low + ((pitchClass - low) % 12 + 12) % 12; }

}  // namespace

void WriteSong(const Entry& entry, const Context& context) {
  const QString path = context.toolsDir.filePath(entry.recipe.trimmed());
  const Song song = ReadSong(path);
  const int bar = song.BarTicks(), pulse = song.PulseTicks(), pulses = bar / pulse;
  enum { Lead, Bells, Organ, Bass, Drums };
  std::vector<Track> t{{"Lead", {}}, {"Bells", {}}, {"Organ", {}}, {"Bass", {}}, {"Drums", {}}};
  const int channel[] = {0, 1, 2, 3, 9};
  t[Lead].Setup(channel[Lead], song.lead, 110, 64, 40);
  if (song.bells > 0) t[Bells].Setup(channel[Bells], song.bells, 70, 80, 50);
  t[Organ].Setup(channel[Organ], song.organ, 72, 48, 40);
  t[Bass].Setup(channel[Bass], song.bass, 100, 64, 30);
  t[Drums].Setup(channel[Drums], 0, 80, 64, 30);

  // Every section of the form starts with the same pickup, so that the bar grid runs on
  // unbroken from one section to the next.
  const int firstPickup = song.sections.at(song.form.front().first).pickup;
  for (const auto& [name, shift] : song.form)
    if (song.sections.at(name).pickup != firstPickup)
      throw MediaError((path + ": section " + name + " has another pickup than the first").toStdString());
  long tick = 0;
  Chord chord{0, {}, true};
  Chord lastBass{0, {}, true};
  bool lastBassRoot = false;
  int heldPitch = -1;
  long heldStart = 0, heldTicks = 0;
  for (size_t pass = 0; pass < song.form.size(); ++pass) {
    const Section& section = song.sections.at(song.form[pass].first);
    const int shift = song.transpose + song.form[pass].second;
    const bool doubled = song.bells > 0 && pass % 2 == 1;
    bool crashed = false;
    for (const Bar& b : section.bars) {
      // where this bar starts within the bar grid (a pickup ends a bar)
      const long barOffset = (tick + (bar - firstPickup)) % bar;
      // the tune
      long at = tick;
      for (const Note& n : b.notes) {
        if (heldPitch >= 0 && n.pitch + shift != heldPitch)
          throw MediaError((path + ": a tie joins two different notes").toStdString());
        if (n.pitch >= 0) {
          const int p = n.pitch + shift;
          if (heldPitch == p) {
            heldTicks += n.ticks;  // tied on from the note before
          } else {
            heldPitch = p;
            heldStart = at;
            heldTicks = n.ticks;
          }
          if (!n.tie) {
            const long sounding = heldTicks - std::min<long>(heldTicks / 8, 60);
            t[Lead].Note(channel[Lead], heldStart, sounding, heldPitch, 100);
            if (doubled) t[Bells].Note(channel[Bells], heldStart, sounding, heldPitch + 12, 72);
            heldPitch = -1;
          }
        }
        at += n.ticks;
      }
      // the accompaniment: each pulse of the grid that falls in this bar
      const QStringList names = b.chords.split(',');
      for (long p = ((barOffset + pulse - 1) / pulse) * pulse; p < barOffset + b.ticks; p += pulse) {
        const long when = tick + (p - barOffset);
        const size_t part = size_t((p - barOffset) * names.size() / b.ticks);
        if (names[qsizetype(part)] != "-") chord = ParseChord(names[qsizetype(part)], path);
        if (chord.silent) continue;
        const int root = Mod12(chord.root + shift);
        const int index = int(p / pulse);
        const bool strong = index == 0 || (pulses == 4 && index == 2);
        if (strong) {
          bool useRoot = index == 0 && !(chord == lastBass && lastBassRoot);
          if (index == 2) useRoot = !(chord == lastBass);
          const int bassPitch = useRoot ? InRange(root, 40) : InRange(root + 7, 36);
          t[Bass].Note(channel[Bass], when, pulse * 3 / 4, bassPitch, 96);
          lastBass = chord;
          lastBassRoot = useRoot;
          if (song.drums) {
            t[Drums].Note(9, when, 60, index == 0 ? 36 : 35, index == 0 ? 84 : 64);
            if (index == 0 && !crashed) {
              t[Drums].Note(9, when, 240, 49, 70);
              crashed = true;
            }
          }
        } else {
          for (int interval : chord.tones)
            t[Organ].Note(channel[Organ], when, pulse * 9 / 20, InRange(root + interval, 55), 60);
          if (song.drums && pulses != 3) t[Drums].Note(9, when, 60, 38, 34);
        }
      }
      tick += b.ticks;
    }
  }
  // the final chord, held for a bar on the next downbeat
  if (!chord.silent) {
    const int root = Mod12(chord.root + song.transpose + song.form.back().second);
    t[Bass].Note(channel[Bass], tick, bar, InRange(root, 40), 100);
    for (int interval : chord.tones) t[Organ].Note(channel[Organ], tick, bar, InRange(root + interval, 55), 70);
    t[Lead].Note(channel[Lead], tick, bar, InRange(root, 72), 96);
    if (song.drums) {
      t[Drums].Note(9, tick, 240, 36, 90);
      t[Drums].Note(9, tick, 480, 49, 80);
    }
  }
  const long end = tick + bar;
  const double seconds = end / double(Quarter) * 60.0 / song.tempo;
  if (seconds < 60 || seconds > 120)
    throw MediaError(QString("%1 lasts %2 s: a song should last one to two minutes")
                         .arg(path)
                         .arg(seconds, 0, 'f', 1)
                         .toStdString());

  // the conductor track: title, origin, meter, tempo
  Track conductor{song.title, {}};
  const quint32 microseconds = quint32(std::lround(60'000'000.0 / song.tempo));
  QByteArray head = Meta(0x58, QByteArray() + char(song.beats) + char(int(std::log2(song.unit))) + char(24) + char(8)) +
                    VarLen(0) + Meta(0x51, BigEndian(microseconds, 3));
  if (!song.origin.isEmpty()) head = Meta(0x01, song.origin.toUtf8()) + VarLen(0) + head;
  QByteArray body = TrackChunk(conductor, end, VarLen(0) + head);
  int tracks = 1;
  for (const Track& track : t) {
    if (std::none_of(track.events.begin(), track.events.end(),
                     [](const Event& e) { return (quint8(e.bytes[0]) & 0xF0) == 0x90; }))
      continue;
    body += TrackChunk(track, end);
    ++tracks;
  }
  const QByteArray header = Chunk("MThd", BigEndian(1, 2) + BigEndian(quint32(tracks), 2) + BigEndian(Quarter, 2));
  QFile out(context.outDir.filePath(entry.name));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(header + body) != header.size() + body.size())
    throw MediaError("cannot write " + entry.name.toStdString());
  QTextStream(stdout) << "  " << entry.name << ": " << song.title << ", " << QString::number(seconds, 'f', 1) << " s\n";
}

}  // namespace media
