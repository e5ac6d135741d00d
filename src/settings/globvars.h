#pragma once

#include <QString>
#include <cstdint>

#include "settings/fixed_array.h"

// The play state that the play window, the activities and the menus share. One instance of
// each variable, zero or empty when the program starts; nothing resets the set as a whole.
namespace Globvars {

using Flag = int16_t;     // holds 0 or 1
using Colour = int32_t;   // red in the lowest byte, then green, then blue

constexpr Colour Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

using MediaTable = FixedArray<QString, 10>;

// Switch flags: set by the play window's input handlers, consumed by the loops.
inline Flag ExitRequest = 0;
inline Flag SkipActivity = 0;
inline Flag SpaceUp = 0;
inline Flag EnterUp = 0;
inline Flag SpaceHit = 0;
inline Flag EnterHit = 0;
inline int16_t ClickedIndex = 0;  // 0 = none, else the clicked element 1..10
inline Flag ClickBase = 0;
inline Flag ClickRocket = 0;
inline Flag ClickProjectile = 0;

// Dispatcher and stage.
inline int16_t CurrentActivity = 0;
inline QString BarkerFile;
inline int16_t FieldSize = 0;
inline int16_t TadaIndex = 0;
inline Colour OutlineColor = 0;
inline int16_t ScreenWidthPx = 0;
inline int16_t ScreenHeightPx = 0;
inline int16_t LoopIndex = 0;

// Choice state of the running activity.
inline int16_t ScanPos = 0;
inline int16_t ActivatedCount = 0;
inline FixedArray<Flag, 10> ObjectDone;

// Clock stamps, seconds since midnight.
inline float LastActivity = 0;
inline float ScanStart = 0;
inline float WaitStart = 0;
inline float SessionStart = 0;

// Session and student.
inline int16_t Presses = 0;
inline int16_t IncorrectPresses = 0;
inline QString CurrentStudent;
inline Flag SplashPlayed = 0;

// Media-name tables: element i names a file of object i, relative to the program folder.
inline MediaTable TargetPicture;
inline MediaTable RocketPicture;
inline MediaTable ProjectilePicture;
inline MediaTable BasePicture;
inline MediaTable Scenery1Picture;
inline MediaTable Scenery2Picture;
inline MediaTable PrizePicture;
inline MediaTable MotionPicture;
inline MediaTable ExtraPicture;
inline MediaTable SecondMedia;
inline MediaTable SoundGo;
inline MediaTable SoundBack;
inline MediaTable SoundHit;
inline MediaTable SoundExtra;
inline MediaTable SoundAux;
inline MediaTable BellSounds;

// Frame-series stems: frame n of object i is the stem, n and ".jpg".
inline MediaTable BaseFrames;
inline MediaTable TargetFrames;
inline MediaTable Scenery1Frames;
inline MediaTable Scenery2Frames;

// Layout tables, in screen pixels.
inline FixedArray<int16_t, 10> RowY;
inline FixedArray<int16_t, 10> ColumnX;
inline FixedArray<int16_t, 10> ObjectOffset;
inline FixedArray<int16_t, 10> ObjectOffset2;
inline FixedArray<int16_t, 3> TargetTopOffset;
inline int16_t TargetMargin = 0;

// The ferris wheel.
inline FixedArray<double, 360> RadianTable;
inline FixedArray<double, 360> SinTable;
inline FixedArray<double, 360> CosTable;
inline double WheelDX = 0;
inline double WheelDY = 0;
inline int16_t WheelRadius = 0;
inline int16_t WheelLeft = 0;
inline int16_t WheelTop = 0;
inline int16_t WheelCar = 0;

// The song being played, without ".mid".
inline QString CurrentMidiName;

// The options dialog's speed demonstration and calibration.
inline Flag SpeedTestStop = 0;
inline Flag SpeedTestRunning = 0;
inline Flag CalibrationStop = 0;

// Adds one to a session counter; it stays at its largest value instead of overflowing.
void CountOne(int16_t& counter);

}  // namespace Globvars
