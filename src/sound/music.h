#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "settings/fixed_array.h"

// The background music: MIDI songs from the list "midi_files.txt", played one after another
// behind the activities, paused around effects. Every routine but LoadMidiList does nothing
// unless the student's MusicOption is 1.
namespace Sound {

inline FixedArray<QString, 100> MidiFiles;  // entries 1..MidiCount, in list order
inline int16_t MidiCount = 0;
inline int16_t MidiIndex = 0;                // the entry being played

constexpr int MaxMidiFiles = 99;

// Reads the list, line by line and whole, and chooses the first song at random. A 100th
// line shows "Too many Midi Files, program is terminating" and ends the program; a list that
// cannot be read is an empty list.
void LoadMidiList();
void OpenAndPlayMidi();
void CloseAllMidi();
void PauseMusic();
void ResumeMusic();
void NextMidi();
void CheckMusicEnded();  // a song that has ended is followed by the next entry

// What the music player was told to do ("open <name>", "play", "pause", "resume", "close"),
// in order, for tests.
const std::vector<QString>& MusicJournal();
void ClearMusicJournal();

// Frees the song; the audio device calls it when it closes.
void ReleaseMusic();

}  // namespace Sound
