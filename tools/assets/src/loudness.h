// One loudness for every sound of the park: voices, effects, fanfares and loops all measure
// -16 dBFS RMS over their sounding part, with peaks at most -3 dBFS, so that no phrase is
// drowned by the fanfare before it and an effect over the music never clips.
#pragma once

#include <vector>

namespace media {

constexpr double TargetLoudness = -16;  // dBFS RMS over the sounding part
constexpr double PeakCeiling = -3;      // dBFS
constexpr double SoundingGate = -45;    // dBFS: the 50 ms windows above it are the sounding part

// The RMS level in dBFS (a full-scale square wave is 0) of the 50 ms windows of `samples`
// (full scale is 1) whose own level is above SoundingGate; -inf when none is.
double SoundingLoudness(const std::vector<float>& samples, int rate);

// Brings the sound to TargetLoudness, its peaks held at PeakCeiling by a look-ahead limiter
// where its crest is too high for both; a sound with no sounding part stays as it is.
void NormaliseLoudness(std::vector<float>& samples, int rate);

}  // namespace media
