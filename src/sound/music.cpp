#include "sound/music.h"

#include <SDL_mixer.h>

#include <cmath>
#include <random>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/audio_device.h"
#include "sound/journal_capacity.h"

namespace Sound {
namespace {

// The song plays from its bytes in memory, which must stay while the mixer holds it.
Mix_Music* song = nullptr;
QByteArray songBytes;
std::vector<QString> journal;

// Bounds on what is read: a park song is a few kilobytes, its list a few lines.
constexpr qint64 MaxSongBytes = 1024 * 1024;
constexpr qint64 MaxListBytes = 4 * 1024;

bool MusicOn() { return Options::MusicOption == Options::On; }

// The list's entry at `index`; an index past the list read last names no song, so an
// entry left from an earlier, longer list is never played.
QString MidiEntry(int index) { return index >= 1 && index <= MidiCount ? MidiFiles[index] : QString(); }

// The lines of the file, each whole: a line feed ends a line, a CR before it is dropped,
// and a final line end does not start another line.
QStringList ReadLines(const QByteArray& content) {
  // A blank line in the middle of the file becomes an empty entry and takes up an index of its
  // own.
  QStringList lines;
  qsizetype start = 0;
  while (start < content.size()) {
    qsizetype end = content.indexOf('\n', start);
    if (end < 0) end = content.size();
    QByteArray line = content.mid(start, end - start);
    if (line.endsWith('\r')) line.chop(1);
    lines.append(QString::fromUtf8(line));
    start = end + 1;
  }
  return lines;
}

// With 5 songs and r = 0.5, floor(2.5) + 1 picks entry 3. An empty list gives index 1, which
// MidiEntry turns into an empty name.
void ChooseFirstSong() {
  std::minstd_rand generator(static_cast<std::uint32_t>(platform::SecondsSinceMidnight() * 1000.0f));
  const double r = std::uniform_real_distribution<double>(0.0, 1.0)(generator);
  MidiIndex = static_cast<int16_t>(std::floor(MidiCount * r) + 1);
  Globvars::CurrentMidiName = MidiEntry(MidiIndex);
}

// A paused song has not ended, so a pause never skips to the next entry. Having no song loaded
// counts as ended.
bool SongEnded() { return song == nullptr || (!Mix_PlayingMusic() && !Mix_PausedMusic()); }

}  // namespace

void LoadMidiList() {
  MidiCount = 0;
  const QString path = platform::ProgramPath("midi_files.txt");
  const platform::FileRead file = platform::ReadOrdinaryFile(path, MaxListBytes);
  if (file.outcome != platform::FileRead::Outcome::Read) {
    platform::ReportFileError(path, "the music list cannot be read, the park plays without music: " + file.error);
  } else {
    for (const QString& line : ReadLines(file.content)) {
      if (++MidiCount > MaxMidiFiles) {
        platform::ShowMessage("Too many Midi Files, program is terminating");
        platform::EndProgram();
      }
      MidiFiles[MidiCount] = line;
    }
  }
  ChooseFirstSong();
}

void OpenAndPlayMidi() {
  if (!MusicOn()) return;
  CloseAllMidi();
  AppendToJournal(journal, "open " + Globvars::CurrentMidiName);
  if (Globvars::CurrentMidiName.isEmpty() || !EnsureAudioDevice()) return;
  const QString path = platform::ProgramPath(Globvars::CurrentMidiName + ".mid");
  platform::FileRead file = platform::ReadOrdinaryFile(path, MaxSongBytes);
  if (file.outcome != platform::FileRead::Outcome::Read) {
    platform::ReportFileError(path, "the song cannot be read, the park plays without music: " + file.error);
    return;
  }
  songBytes = std::move(file.content);
  song = Mix_LoadMUS_RW(SDL_RWFromConstMem(songBytes.constData(), static_cast<int>(songBytes.size())), 1);
  if (song == nullptr) {
    platform::ReportFileError(path, "the song cannot be played, the park plays without music");
    songBytes.clear();
    return;
  }
  AppendToJournal(journal, "play");
  Mix_PlayMusic(song, 0);
}

void CloseAllMidi() {
  if (!MusicOn()) return;
  AppendToJournal(journal, "close");
  ReleaseMusic();
}

void PauseMusic() {
  if (!MusicOn()) return;
  AppendToJournal(journal, "pause");
  if (song != nullptr) Mix_PauseMusic();
}

void ResumeMusic() {
  if (!MusicOn()) return;
  AppendToJournal(journal, "resume");
  if (song != nullptr) Mix_ResumeMusic();
}

void NextMidi() {
  if (!MusicOn()) return;
  // Wraps at the end of the list: with 5 songs, 4 is followed by 5 and 5 by 1.
  MidiIndex = static_cast<int16_t>(MidiIndex + 1 > MidiCount ? 1 : MidiIndex + 1);
  Globvars::CurrentMidiName = MidiEntry(MidiIndex);
  OpenAndPlayMidi();
}

void CheckMusicEnded() {
  if (!MusicOn() || !SongEnded()) return;
  CloseAllMidi();
  NextMidi();
}

const std::vector<QString>& MusicJournal() { return journal; }

void ClearMusicJournal() { journal.clear(); }

void ReleaseMusic() {
  if (song == nullptr) return;
  Mix_HaltMusic();
  Mix_FreeMusic(song);
  song = nullptr;
  songBytes.clear();
}

}  // namespace Sound
