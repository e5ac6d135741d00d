#include "sound/effects.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFileInfo>
#include <map>

#include "platform/files.h"
#include "platform/message_box.h"
#include "sound/audio_device.h"
#include "sound/journal_capacity.h"

namespace Sound {
namespace {

constexpr int EffectChannel = 0;
constexpr const char* LoopMode = "LOOP";

std::vector<EffectRecord> journal;
std::function<void()> beforeBlocking;
std::map<QString, Mix_Chunk*> chunks;  // decoded once, kept while the device is open

Mix_Chunk* LoadChunk(const QString& path) {
  const auto known = chunks.find(path);
  if (known != chunks.end()) return known->second;
  Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(path).constData());
  if (chunk != nullptr) chunks[path] = chunk;
  return chunk;
}

// Starts the file on the effect channel, cutting what plays; false when nothing could start.
bool Start(const QString& path, int loops) {
  if (!EnsureAudioDevice()) return false;
  Mix_HaltChannel(EffectChannel);
  Mix_Chunk* chunk = LoadChunk(path);
  return chunk != nullptr && Mix_PlayChannel(EffectChannel, chunk, loops) == EffectChannel;
}

// The length of a decoded chunk at the device's format, in milliseconds.
Uint32 LengthMs(const Mix_Chunk* chunk) {
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0) return 0;
  const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  return static_cast<Uint32>(1000.0 * chunk->alen / (static_cast<double>(bytesPerFrame) * frequency));
}

// Blocks until the effect channel is silent. The wait is bounded by the sound's own length
// with a margin, so a device that stops consuming samples cannot freeze the program.
void WaitForEffectEnd(const QString& path) {
  const Uint32 limit = SDL_GetTicks() + LengthMs(chunks.at(path)) + 1000;
  while (Mix_Playing(EffectChannel) && !SDL_TICKS_PASSED(SDL_GetTicks(), limit)) {
    SDL_Delay(1);
  }
  Mix_HaltChannel(EffectChannel);
}

QString WithWavExtension(const QString& name) {
  return QFileInfo(name).suffix().isEmpty() ? name + ".wav" : name;
}

}  // namespace

void PlayWav(const QString& name, const QString& mode) {
  const QString path = platform::ProgramPath(name);
  if (!platform::IsOrdinaryFile(path)) {
    platform::ShowMessage("Could't find file " + path + "\n" + "The program is going to terminate");
    platform::EndProgram();
  }
  AppendToJournal(journal, {name, mode, false, true});
  Start(path, mode == LoopMode ? -1 : 0);
}

void PlayWavWait(const QString& name, const QString& mode) {
  const QString path = platform::ProgramPath(WithWavExtension(name));
  const bool found = platform::IsOrdinaryFile(path);
  AppendToJournal(journal, {name, mode, true, found});
  if (!found) return;
  if (beforeBlocking) beforeBlocking();
  if (Start(path, 0)) WaitForEffectEnd(path);
}

void SetBeforeBlockingSound(std::function<void()> action) { beforeBlocking = std::move(action); }

void StopWav() { PlayWav("com_stop.wav", "DONT_LOOP"); }

const std::vector<EffectRecord>& EffectJournal() { return journal; }

void ClearEffectJournal() { journal.clear(); }

void ReleaseEffects() {
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
  chunks.clear();
}

}  // namespace Sound
