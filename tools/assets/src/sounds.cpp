// Sounds: phrases spoken by a speech synthesiser and effects synthesised note by note, both
// shaped with sox, and exact digital silences written directly. Programs are started with
// argument lists, never through a shell.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "loudness.h"
#include "writers.h"

namespace media {

int ParsePitch(const QString& text);  // songs.cpp: "C#5" -> MIDI note number, throws

namespace {

void Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(program, args);
  if (!process.waitForStarted()) throw MediaError("cannot start " + program.toStdString());
  process.waitForFinished(-1);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw MediaError(program.toStdString() + " " + args.join(' ').toStdString() +
                     " failed: " + process.readAllStandardError().toStdString());
}

bool Installed(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

// The byte rate and the sample bytes of a PCM WAV file.
struct WavData {
  quint32 byteRate = 0;
  QByteArray samples;
};

WavData ReadWav(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw MediaError("cannot read " + path.toStdString());
  const QByteArray d = f.readAll();
  if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE")
    throw MediaError(path.toStdString() + " is not a WAV file");
  quint32 byteRate = 0;
  for (qsizetype at = 12; at + 8 <= d.size();) {
    const QByteArray id = d.mid(at, 4);
    const quint32 len = qFromLittleEndian<quint32>(d.constData() + at + 4);
    if (id == "fmt " && at + 20 <= d.size()) byteRate = qFromLittleEndian<quint32>(d.constData() + at + 16);
    if (id == "data" && byteRate > 0) return {byteRate, d.mid(at + 8, len)};
    at += 8 + len + (len & 1);
  }
  throw MediaError(path.toStdString() + " has no sound data");
}

// Length in seconds of a PCM WAV file, from its header.
double WavSeconds(const QString& path) {
  const WavData wav = ReadWav(path);
  return double(wav.samples.size()) / wav.byteRate;
}

void WriteWav16Mono(const QString& path, const QByteArray& samples) {
  QByteArray out;
  auto u32 = [&out](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  };
  auto u16 = [&out](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
  };
  out += "RIFF";
  u32(quint32(36 + samples.size()));
  out += "WAVEfmt ";
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(SampleRate);
  u32(SampleRate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(quint32(samples.size()));
  out += samples;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(out) != out.size())
    throw MediaError("cannot write " + path.toStdString());
}

// Sets the level of the 16-bit mono sound at `path` with `level` (see loudness.h).
void LevelFile(const QString& path, void (*level)(std::vector<float>&, int)) {
  const WavData wav = ReadWav(path);
  const auto* in = reinterpret_cast<const qint16*>(wav.samples.constData());
  std::vector<float> samples(size_t(wav.samples.size() / 2));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = float(qFromLittleEndian(in[i])) / 32768.0f;
  level(samples, SampleRate);
  QByteArray bytes(qsizetype(samples.size() * 2), '\0');
  auto* out = reinterpret_cast<qint16*>(bytes.data());
  for (size_t i = 0; i < samples.size(); ++i)
    out[i] = qToLittleEndian(qint16(std::lround(std::clamp(samples[i] * 32768.0f, -32768.0f, 32767.0f))));
  WriteWav16Mono(path, bytes);
}

// Brings the sound at `path` to the park's one loudness.
void NormaliseFile(const QString& path) { LevelFile(path, NormaliseLoudness); }

const QStringList OutFormat{"-r", QString::number(SampleRate), "-c", "1", "-b", "16"};

// The frequency of a pitch of a recipe: a note name such as C#5, or a number of Hz.
double Frequency(const QString& pitch) {
  bool hz = false;
  const double f = pitch.toDouble(&hz);
  return hz ? f : 440.0 * std::pow(2.0, (ParsePitch(pitch) - 69) / 12.0);
}

// --- voices --------------------------------------------------------------------------------

void Speak(const QString& words, const QString& rawPath) {
  if (Installed("text2wave")) {
    const QString textPath = rawPath + ".txt";
    QFile t(textPath);
    if (!t.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw MediaError("cannot write " + textPath.toStdString());
    t.write(words.toUtf8() + "\n");
    t.close();
    Run("text2wave", {"-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", rawPath, textPath});
  } else if (Installed("espeak-ng")) {
    Run("espeak-ng", {"-v", "en-us+f3", "-s", "160", "-w", rawPath, words});
  } else {
    throw MediaError("no speech synthesiser: install festival (with festvox-us-slt-hts) or espeak-ng");
  }
}

// The announcer's voice: low rumble removed, leading and trailing silence trimmed, pace and
// pitch as the recipe asks, short fades so that no click starts or ends it (peak at -1 dBFS
// until the loudness is set).
void ShapeVoice(const QString& raw, const QString& out, double tempo, double cents) {
  QStringList a{"-R", raw};
  a << OutFormat << out;
  a << QStringList{"highpass", "90",      "silence", "1",    "0.02",  "0.15%",
                   "reverse",  "silence", "1",       "0.02", "0.15%", "reverse"};
  if (cents != 0) a << "pitch" << QString::number(cents);
  if (std::abs(tempo - 1.0) > 1e-6) a << QStringList{"tempo", "-s", QString::number(tempo, 'f', 4)};
  a << QStringList{"fade", "t", "0.005", "reverse", "fade", "t", "0.03", "reverse", "norm", "-1"};
  Run("sox", a);
}

// Cuts a piece exactly `seconds` long out of the middle of the 16-bit mono sound at `path`
// (away from its attack and release, where the filters have settled) so that it repeats
// without a click: it starts at a rising zero crossing, the one within a tenth of a second of
// the middle at which the samples round the piece's end run on into its start most as they
// run on in the sound itself. A sound whose pitches and tremolo repeat in `seconds` loops
// with no seam at all.
void CutLoop(const QString& path, double seconds) {
  const WavData wav = ReadWav(path);
  const auto* x = reinterpret_cast<const qint16*>(wav.samples.constData());
  const qsizetype total = wav.samples.size() / 2, length = qsizetype(std::llround(seconds * SampleRate));
  const qsizetype middle = (total - length) / 2, spread = std::min<qsizetype>(middle - 2, SampleRate / 10);
  if (length < 2 || spread < 0) throw MediaError("loop: the sound is shorter than its loop");
  const qsizetype first = middle - spread, last = middle + spread;
  qsizetype best = -1;
  double bestCost = 0;
  for (qsizetype i = first; i <= last; ++i) {
    if (!(qFromLittleEndian(x[i - 1]) < 0 && qFromLittleEndian(x[i]) >= 0)) continue;
    double cost = 0;
    for (qsizetype k = -2; k <= 1; ++k)
      cost += std::abs(qFromLittleEndian(x[i + length + k]) - qFromLittleEndian(x[i + k]));
    if (best < 0 || cost < bestCost) {
      best = i;
      bestCost = cost;
    }
  }
  if (best < 0) throw MediaError("loop: no rising zero crossing to start a " + std::to_string(seconds) + " s loop at");
  WriteWav16Mono(path, wav.samples.mid(best * 2, length * 2));
}

}  // namespace

// voice: "words" [tempo=F] [pitch=CENTS] [max=SECONDS] [min=SECONDS]
// A phrase longer than max is spoken faster until it fits; one shorter than min is spoken
// a little slower (never below 0.85 of the pace) and then padded with silence at its end.
void WriteVoice(const Entry& entry, const Context& context) {
  const Params s = Params::Parse(SplitWords(entry.recipe));
  s.AllowOnly({"tempo", "pitch", "max", "min"}, entry.name);
  if (s.positional.size() != 1) throw MediaError(entry.name.toStdString() + ": give the words as one quoted text");
  const QString raw = context.workDir.filePath(entry.name + ".raw.wav");
  const QString out = context.outDir.filePath(entry.name);
  Speak(s.positional.front(), raw);

  double tempo = s.Number("tempo", 1.0);
  const double cents = s.Number("pitch", 0);
  const double longest = s.Number("max", 0), shortest = s.Number("min", 0);
  double seconds = 0;
  for (int attempt = 0; attempt < 4; ++attempt) {
    ShapeVoice(raw, out, tempo, cents);
    seconds = WavSeconds(out);
    if (longest > 0 && seconds > longest)
      tempo *= seconds / longest * 1.02;
    else if (shortest > 0 && seconds < shortest && tempo > 0.85)
      tempo = std::max(0.85, tempo * seconds / shortest * 0.99);
    else
      break;
  }
  if (shortest > 0 && seconds < shortest) {
    const QString padded = out + ".pad.wav";
    Run("sox", QStringList{"-R", out} + OutFormat +
                   QStringList{padded, "pad", "0", QString::number(shortest - seconds + 0.01, 'f', 3)});
    QFile::remove(out);
    QFile::rename(padded, out);
    seconds = WavSeconds(out);
  }
  if (longest > 0 && seconds > longest)
    throw MediaError(entry.name.toStdString() + " stays longer than " + std::to_string(longest) + " s");
  NormaliseFile(out);
}

// sfx: a sequence of notes, each "PITCH[+PITCH...]/SECONDS" (pitches as note names such as
// C#5 or as Hz, FROM~TO a glide from one to the other; "r" is a rest). Settings change the
// notes that follow them:
//   wave=sine|square|triangle|sawtooth|trapezium|whitenoise|pinknoise  attack=S release=S
//   shape=q|h|t|l|p (fade curve)  gain=DB  lowpass=HZ highpass=HZ  overdrive=DB
//   detune=CENTS (a second voice per pitch, for a fuller brass)  tremolo=HZ:DEPTH
// and settings that shape the whole sound at the end: tail=S reverb=PERCENT, and loop=S, which
// keeps only a piece S seconds long that repeats seamlessly (see CutLoop; the notes must then
// last longer than twice S). The level is the park's one loudness, set after the notes are
// joined (gain= only weighs notes against each other).
void WriteSfx(const Entry& entry, const Context& context) {
  const QStringList words = SplitWords(entry.recipe);
  const QStringList noteSettings{"wave",    "attack",   "release",   "shape",  "gain",
                                 "lowpass", "highpass", "overdrive", "detune", "tremolo"};
  const QStringList endSettings{"tail", "reverb", "loop"};
  QMap<QString, QString> now{{"wave", "sine"}, {"attack", "0.005"}, {"release", "0.03"}, {"shape", "q"}, {"gain", "0"}};
  QMap<QString, QString> end;
  QStringList parts;
  for (const QString& w : words) {
    const qsizetype eq = w.indexOf('=');
    if (eq > 0) {
      const QString key = w.left(eq);
      if (noteSettings.contains(key))
        now[key] = w.mid(eq + 1);
      else if (endSettings.contains(key))
        end[key] = w.mid(eq + 1);
      else
        throw MediaError(entry.name.toStdString() + ": unknown setting " + key.toStdString());
      continue;
    }
    const qsizetype slash = w.indexOf('/');
    bool ok = false;
    const double length = slash > 0 ? w.mid(slash + 1).toDouble(&ok) : 0;
    if (!ok || length <= 0)
      throw MediaError(entry.name.toStdString() + ": a note is PITCH/SECONDS, not " + w.toStdString());
    const QString part = context.workDir.filePath(QString("%1.part%2.wav").arg(entry.name).arg(parts.size()));
    const QString len = QString::number(length, 'f', 4);
    if (w.left(slash) == "r") {
      Run("sox", QStringList{"-R", "-n"} + OutFormat + QStringList{part, "trim", "0", len});
      parts << part;
      continue;
    }
    QStringList tones;
    const bool noise = now["wave"].endsWith("noise");
    for (const QString& pitch : w.left(slash).split('+')) {
      // FROM~TO glides from one pitch to the other over the note (sox's exponential sweep)
      const QStringList ends = pitch.split('~');
      const auto sweep = [&ends](double cents) {
        QStringList hz;
        for (const QString& end : ends) hz << QString::number(Frequency(end) * std::pow(2.0, cents / 1200.0), 'f', 3);
        return hz.join(':');
      };
      tones << now["wave"] << (noise ? QString() : sweep(0));
      if (!now.value("detune").isEmpty() && !noise) tones << now["wave"] << sweep(now["detune"].toDouble());
    }
    tones.removeAll(QString());
    const int voices = noise ? 1 : int(tones.size() / 2);
    QStringList a{"-R", "-n", "-r", QString::number(SampleRate), "-c", QString::number(voices)};
    a << OutFormat << part << "synth" << len << tones;
    if (voices > 1) a << QStringList{"remix", "-"};
    // overdrive before the filters, so that they also tame the harmonics it adds
    if (!now.value("overdrive").isEmpty()) a << "overdrive" << now["overdrive"];
    if (!now.value("highpass").isEmpty()) a << "highpass" << now["highpass"];
    if (!now.value("lowpass").isEmpty()) a << "lowpass" << now["lowpass"];
    if (!now.value("tremolo").isEmpty()) a << "tremolo" << now["tremolo"].split(':');
    a << "fade" << now["shape"] << now["attack"] << len << now["release"] << "gain" << now["gain"];
    Run("sox", a);
    parts << part;
  }
  if (parts.isEmpty()) throw MediaError(entry.name.toStdString() + ": no notes");
  QStringList a{"-R"};
  a << parts << OutFormat << context.outDir.filePath(entry.name);
  if (end.contains("tail")) a << QStringList{"pad", "0", end["tail"]};
  if (end.contains("reverb")) a << "reverb" << end["reverb"];
  a << "norm" << "-1";  // no clipping on the way; NormaliseFile sets the level
  Run("sox", a);
  for (const QString& part : parts) QFile::remove(part);
  if (end.contains("loop")) {
    bool ok = false;
    const double loop = end["loop"].toDouble(&ok);
    if (!ok || loop <= 0) throw MediaError(entry.name.toStdString() + ": loop=SECONDS");
    // the piece is levelled on its own: the whole's attack and end would weigh in its loudness
    CutLoop(context.outDir.filePath(entry.name), loop);
    LevelFile(context.outDir.filePath(entry.name), NormaliseLoop);
  } else {
    NormaliseFile(context.outDir.filePath(entry.name));
  }
}

// mix: LAYER ; LAYER ; ...  where a layer is "KIND [at=SECONDS] [level=DB] RECIPE": a sound of
// another kind (voice, sfx, silence) made from its own recipe, starting `at` seconds into the
// mix, `level` dB louder or quieter than the others. The layers are added together and the
// sum brought to the park's one loudness, so a voice can speak over a tune.
void WriteMix(const Entry& entry, const Context& context) {
  // the layers, split at the semicolons that are not inside quotes
  QStringList layers{QString()};
  bool quoted = false;
  for (const QChar c : entry.recipe) {
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted)
      layers << QString();
    else
      layers.last() += c;
  }
  if (layers.size() < 2) throw MediaError(entry.name.toStdString() + ": a mix has two layers or more");
  QStringList inputs, scratch;
  std::vector<std::pair<QString, double>> placedLayers;  // each layer at its start, and its gain
  double total = 0;
  for (qsizetype i = 0; i < layers.size(); ++i) {
    QString rest = layers[i].trimmed();
    const QString kind = rest.section(' ', 0, 0);
    rest = rest.section(' ', 1).trimmed();
    double at = 0, level = 0;
    while (rest.startsWith("at=") || rest.startsWith("level=")) {
      const QString word = rest.section(' ', 0, 0);
      rest = rest.section(' ', 1).trimmed();
      bool ok = false;
      const double value = word.section('=', 1).toDouble(&ok);
      if (!ok) throw MediaError(entry.name.toStdString() + ": not a number: " + word.toStdString());
      (word.startsWith("at=") ? at : level) = value;
    }
    if (kind != "voice" && kind != "sfx" && kind != "silence")
      throw MediaError(entry.name.toStdString() + ": a layer is a voice, an sfx or a silence, not '" +
                       kind.toStdString() + "'");
    const auto writer = context.writers->find(kind);
    if (writer == context.writers->end()) throw MediaError("no writer for " + kind.toStdString());
    const QString layerName = QString("%1.layer%2.wav").arg(entry.name).arg(i);
    Context inside = context;
    inside.outDir = context.workDir;
    writer->second(Entry{layerName, kind, rest, entry.line}, inside);
    const QString layer = context.workDir.filePath(layerName), placed = layer + ".at.wav";
    Run("sox", QStringList{"-R", layer} + OutFormat + QStringList{placed, "pad", QString::number(at, 'f', 4)});
    placedLayers.push_back({placed, std::pow(10.0, level / 20)});
    total += placedLayers.back().second;
    scratch << layer << placed;
  }
  // every layer is scaled down by the sum of the levels, so that the sum cannot clip before
  // it is normalised
  for (const auto& [placed, gain] : placedLayers) inputs << "-v" << QString::number(gain / total, 'f', 5) << placed;
  Run("sox", QStringList{"-R", "-m"} + inputs + OutFormat +
                 QStringList{context.outDir.filePath(entry.name), "norm", "-1"});
  for (const QString& file : scratch) QFile::remove(file);
  // layers that all repeat seamlessly make a mix that does
  const bool loops = std::all_of(layers.begin(), layers.end(), [](const QString& layer) {
    return SplitWords(layer).filter(QRegularExpression("^loop=")).size() == 1;
  });
  LevelFile(context.outDir.filePath(entry.name), loops ? NormaliseLoop : NormaliseLoudness);
}

// silence: SECONDS of digital silence, exactly round(SECONDS * 22050) frames of zeros.
void WriteSilence(const Entry& entry, const Context& context) {
  bool ok = false;
  const double seconds = entry.recipe.toDouble(&ok);
  if (!ok || seconds <= 0) throw MediaError(entry.name.toStdString() + ": a silence recipe is its length in seconds");
  const qsizetype frames = qsizetype(std::llround(seconds * SampleRate));
  WriteWav16Mono(context.outDir.filePath(entry.name), QByteArray(frames * 2, '\0'));
}

}  // namespace media
