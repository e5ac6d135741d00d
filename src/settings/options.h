#pragma once

#include <cstdint>

#include "settings/fixed_array.h"

// The current student's settings, in the order of the settings file.
namespace Options {

inline int16_t AccessMethod = 0;    // 1 step scan, 2 mouse or touch, 3 timed scan, 4 cause and effect
inline int16_t ScanTime = 0;        // seconds between two steps of the timed scan
inline int32_t AnimationSpeed = 0;  // busy-wait passes per one-pixel animation step
inline int16_t FieldChoice = 0;     // objects per activity, 1..3
inline int16_t MusicOption = 0;     // 1 on, 2 off
inline int16_t SoundFxOption = 0;   // 1 none, 2 two beeps, 3 one beep, 4 a voice
inline int16_t PromptOption = 0;    // 1 on, 2 off
inline int16_t PromptInterval = 0;  // idle seconds before the prompt
inline int16_t StartActivity = 0;   // 1..16
inline int16_t AnnounceOption = 0;  // 1 on, 2 off
inline FixedArray<int16_t, 50> ActivityEnabled;  // elements 1..16: 0 off, 1 on

constexpr int16_t StepScanning = 1;
constexpr int16_t MouseOrTouch = 2;
constexpr int16_t TimedScanning = 3;
constexpr int16_t CauseAndEffect = 4;
constexpr int16_t On = 1;
constexpr int16_t Off = 2;
constexpr int ActivityCount = 16;

}  // namespace Options
