#pragma once

// The one audio device that effects and music share. It is opened on first use; when no
// device can be opened the program goes on silent (one line on standard error).
namespace Sound {

bool EnsureAudioDevice();  // true when sound can be heard
void CloseAudioDevice();

}  // namespace Sound
