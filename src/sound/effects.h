#pragma once

#include <QString>
#include <functional>
#include <vector>

// The WAV sound effects, played from the program folder on one effect channel: starting any
// effect stops the one that plays. The background music is a channel of its own.
namespace Sound {

// Starts the named file and returns at once; exactly "LOOP" repeats it until the next effect,
// any other mode plays it once. A name that is not an ordinary file in the program folder
// shows "Could't find file ..." and ends the program.
void PlayWav(const QString& name, const QString& mode);

// Plays the named file and returns when it has ended, without handling any event meanwhile.
// A name without an extension plays the ".wav" file of that name. A missing or unplayable
// file returns at once, silently. "LOOP" plays the sound once, so the call returns.
void PlayWavWait(const QString& name, const QString& mode);

// Cuts the playing effect by starting the short stop sound.
void StopWav();

// Runs before every blocking play: the stage paints what it has placed, so that the student
// sees it while the sound holds the program.
void SetBeforeBlockingSound(std::function<void()> action);

// What the sound layer was asked to play, in order: tests read it to check what ran.
struct EffectRecord {
  QString name;  // as the caller passed it
  QString mode;
  bool blocking = false;  // PlayWavWait
  bool found = false;     // the file was there to play
};
const std::vector<EffectRecord>& EffectJournal();
void ClearEffectJournal();

// Frees the loaded effects; the audio device calls it when it closes.
void ReleaseEffects();

}  // namespace Sound
