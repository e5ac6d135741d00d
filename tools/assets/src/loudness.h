// One loudness for every sound of the park, as ears hear it: voices, effects, fanfares and
// loops all measure -16 LUFS (K-weighted, ITU-R BS.1770, measured by libebur128) over their
// sounding part, with true peaks at most -2 dBTP, so that no phrase is drowned by the fanfare
// before it and an effect over the music never clips, not even as the player rebuilds the
// wave between the samples.
#pragma once

#include <vector>

namespace media {

constexpr double TargetLoudness = -16;  // LUFS over the sounding part
constexpr double PeakCeiling = -2;      // dBTP
constexpr double SoundingGate = -45;    // dBFS: the sounding part runs from the first sample above it to the last

// Brings the sound to TargetLoudness, its true peaks held under PeakCeiling by a look-ahead
// limiter where its crest is too high for both; a sound with no sounding part stays as it is.
void NormaliseLoudness(std::vector<float>& samples, int rate);

// Brings a sound that repeats to TargetLoudness as NormaliseLoudness does, levelled as it
// plays over and over, so that it still joins itself without a seam.
void NormaliseLoop(std::vector<float>& samples, int rate);

}  // namespace media
