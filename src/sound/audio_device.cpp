#include "sound/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "platform/message_box.h"
#include "sound/effects.h"
#include "sound/music.h"

namespace Sound {
namespace {

enum class DeviceState { NotTried, Open, Unavailable };
DeviceState state = DeviceState::NotTried;

constexpr const char* DefaultSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// MIDI songs are synthesised by FluidSynth with a General MIDI soundfont; SDL_SOUNDFONTS
// chooses another one.
void ChooseSoundFont() {
  if (std::getenv("SDL_SOUNDFONTS") == nullptr && QFileInfo::exists(DefaultSoundFont)) {
    Mix_SetSoundFonts(DefaultSoundFont);
  }
}

bool Open() {
  // SDL would take SIGTERM and SIGINT for an event queue the program never reads, and a
  // logout could no longer end it; the program handles them itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "No sound: the audio system could not start (%s)\n", SDL_GetError());
    return false;
  }
  ChooseSoundFont();
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "No sound: no audio device could be opened (%s)\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // One effect channel: starting an effect cuts the one that plays.
  Mix_AllocateChannels(1);
  // The music sits under the effects: at full volume the loudest song plays at -12.8 LUFS
  // with true peaks at -3.3 dBTP as FluidSynth renders it, louder than the effects; at 36 of
  // 128 it plays at -23.8 LUFS, peaking at -14.3 dBTP, so the effects and phrases (-16 LUFS,
  // -2 dBTP at most) stand 7.8 LU above it and an effect over it stays below full scale.
  constexpr int MusicVolume = 36;
  Mix_VolumeMusic(MusicVolume);
  platform::SetBeforeEndProgram(CloseAudioDevice);
  return true;
}

}  // namespace

bool EnsureAudioDevice() {
  if (state == DeviceState::NotTried) state = Open() ? DeviceState::Open : DeviceState::Unavailable;
  return state == DeviceState::Open;
}

void CloseAudioDevice() {
  if (state != DeviceState::Open) return;
  ReleaseEffects();
  ReleaseMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  state = DeviceState::NotTried;
}

}  // namespace Sound
