#include "loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <memory>
#include <stdexcept>

namespace media {
namespace {

double Ratio(double decibels) { return std::pow(10.0, decibels / 20); }
double Decibels(double ratio) { return 20 * std::log10(ratio); }

// A libebur128 measurement of one channel, released when it goes.
struct StateRelease {
  void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};
using Meter = std::unique_ptr<ebur128_state, StateRelease>;

Meter MakeMeter(int rate, int mode) {
  Meter meter(ebur128_init(1, unsigned(rate), mode));
  if (!meter) throw std::bad_alloc();
  return meter;
}

// The true peak (full scale is 1) of each `chunk` samples of `samples` in turn.
std::vector<double> ChunkTruePeaks(const std::vector<float>& samples, int rate, size_t chunk) {
  const Meter meter = MakeMeter(rate, EBUR128_MODE_TRUE_PEAK);
  std::vector<double> peaks;
  for (size_t at = 0; at < samples.size(); at += chunk) {
    ebur128_add_frames_float(meter.get(), samples.data() + at, std::min(chunk, samples.size() - at));
    double peak = 0;
    ebur128_prev_true_peak(meter.get(), 0, &peak);
    peaks.push_back(peak);
  }
  return peaks;
}

// The highest level (full scale is 1) the wave rebuilt between the samples reaches near each
// sample: the true peak of its chunk of 16 samples and of the chunks on either side, which
// holds the interpolator's delay.
std::vector<float> TruePeakEnvelope(const std::vector<float>& samples, int rate) {
  constexpr size_t chunk = 16;
  const std::vector<double> peaks = ChunkTruePeaks(samples, rate, chunk);
  std::vector<float> envelope(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t c = i / chunk;
    double peak = peaks[c];
    if (c > 0) peak = std::max(peak, peaks[c - 1]);
    if (c + 1 < peaks.size()) peak = std::max(peak, peaks[c + 1]);
    envelope[i] = float(peak);
  }
  return envelope;
}

// The gain at each sample that keeps the sound's `peaks` within `ceiling` (1 where they
// already are), made smooth: the lowest need within the next `ahead` samples, averaged over
// the last `ahead`, so that the gain glides down before a peak and never lets one through,
// not even one at the very start; then it recovers with the time constant `release` (in
// samples).
std::vector<float> LimiterGain(const std::vector<float>& peaks, float ceiling, int ahead, double release) {
  // `ahead` samples of silence before the sound, which needs no holding back, give the glide
  // down to a first peak its room
  const auto n = std::ptrdiff_t(peaks.size()) + ahead;
  std::vector<float> need(size_t(n), 1.0f);
  for (size_t i = 0; i < peaks.size(); ++i)
    if (peaks[i] > ceiling) need[i + size_t(ahead)] = ceiling / peaks[i];
  // lowest need over [i, i + ahead): a sliding-window minimum
  std::vector<float> lowest(need.size());
  std::deque<std::ptrdiff_t> window;
  for (std::ptrdiff_t i = n - 1; i >= 0; --i) {
    while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
    window.push_back(i);
    if (window.front() >= i + ahead) window.pop_front();
    lowest[i] = need[window.front()];
  }
  // the mean of lowest over (i - ahead, i]: every term's window holds i, so it is <= need[i]
  std::vector<float> gain(peaks.size());
  double sum = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    sum += lowest[i] - (i >= ahead ? lowest[i - ahead] : 0.0f);
    if (i >= ahead) gain[size_t(i - ahead)] = float(std::min(1.0, sum / ahead));
  }
  const double recover = 1 - std::exp(-1.0 / release);
  for (size_t i = 1; i < gain.size(); ++i) gain[i] = std::min(gain[i], float(gain[i - 1] + (1 - gain[i - 1]) * recover));
  return gain;
}

// `source` (whose TruePeakEnvelope is `peaks`) amplified by `decibels`, its peaks held at
// `ceiling` dBTP.
std::vector<float> Levelled(const std::vector<float>& source, const std::vector<float>& peaks, double decibels,
                            double ceiling, int rate) {
  const float gain = float(Ratio(decibels)), most = float(Ratio(ceiling));
  std::vector<float> louder(peaks.size());
  std::transform(peaks.begin(), peaks.end(), louder.begin(), [gain](float v) { return v * gain; });
  const std::vector<float> limit = LimiterGain(louder, most, std::max(1, rate * 3 / 1000), rate * 0.06);
  std::vector<float> out(source.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = std::clamp(source[i] * gain * limit[i], -most, most);
  return out;
}

// The samples [first, last) of a sound from its first sample above SoundingGate to its last
// one; empty (first == last) when none is.
struct SoundingPart {
  size_t first = 0, last = 0;
};

SoundingPart FindSoundingPart(const std::vector<float>& samples) {
  const float gate = float(Ratio(SoundingGate));
  const auto above = [gate](float v) { return std::abs(v) > gate; };
  const auto first = std::find_if(samples.begin(), samples.end(), above);
  if (first == samples.end()) return {};
  const auto last = std::find_if(samples.rbegin(), samples.rend(), above).base();
  return {size_t(first - samples.begin()), size_t(last - samples.begin())};
}

void Amplify(std::vector<float>& samples, double decibels) {
  const float gain = float(Ratio(decibels));
  for (float& v : samples) v *= gain;
}

// The K-weighted loudness in LUFS of `samples` (full scale is 1) over their sounding part;
// -inf when they have none.
double SoundingLoudness(const std::vector<float>& samples, int rate) {
  const SoundingPart part = FindSoundingPart(samples);
  if (part.first == part.last) return -std::numeric_limits<double>::infinity();
  // one window as long as the sounding part (whole milliseconds, at least one), which also
  // measures a sound shorter than the 400 ms of a momentary loudness
  const unsigned long window = std::max(1UL, (unsigned long)((part.last - part.first) * 1000 / size_t(rate)));
  const Meter meter = MakeMeter(rate, EBUR128_MODE_M);
  if (ebur128_set_max_window(meter.get(), window) == EBUR128_ERROR_NOMEM) throw std::bad_alloc();
  ebur128_add_frames_float(meter.get(), samples.data() + part.first, part.last - part.first);
  double loudness = 0;
  if (ebur128_loudness_window(meter.get(), window, &loudness) != EBUR128_SUCCESS)
    throw std::logic_error("the loudness window is longer than the meter's");
  return loudness;
}

// The true peak of `samples` in dBTP: the highest level of the wave rebuilt between them.
double TruePeak(const std::vector<float>& samples, int rate) {
  const Meter meter = MakeMeter(rate, EBUR128_MODE_TRUE_PEAK);
  ebur128_add_frames_float(meter.get(), samples.data(), samples.size());
  double peak = 0;
  ebur128_true_peak(meter.get(), 0, &peak);
  return Decibels(peak);
}

}  // namespace

void NormaliseLoudness(std::vector<float>& samples, int rate) {
  const double before = SoundingLoudness(samples, rate);
  if (!std::isfinite(before)) return;
  // The limiter takes some loudness away, the more the harder it works, and a louder sound's
  // tail rises over the gate and lengthens its sounding part: so the gain that reaches the
  // loudness is searched for, raised by what is missing as many times over as each dB of
  // gain brought less than a dB of loudness the round before, then halved between a gain too
  // low and one too high. The limiter takes at most `mostHeldBack` dB off the plain gain;
  // the round that came nearest is kept.
  const std::vector<float> peaks = TruePeakEnvelope(samples, rate);
  constexpr double margin = 0.1;        // dB under the ceiling that the limiter aims at
  constexpr double mostHeldBack = 18;   // dB
  constexpr double longestStep = 6;     // dB
  const double ceiling = PeakCeiling - margin, plain = TargetLoudness - before;
  double gain = plain, previousGain = 0, loudness = before, slope = 1;
  double tooLow = -INFINITY, tooHigh = INFINITY, nearest = INFINITY;
  std::vector<float> out;
  for (int round = 0; round < 24; ++round) {
    std::vector<float> tried = Levelled(samples, peaks, gain, ceiling, rate);
    const double reached = SoundingLoudness(tried, rate), shortfall = TargetLoudness - reached;
    if (std::abs(shortfall) < nearest) {
      nearest = std::abs(shortfall);
      out = std::move(tried);
    }
    if (nearest < 0.05) break;
    (shortfall > 0 ? tooLow : tooHigh) = gain;
    if (std::abs(gain - previousGain) > 1e-3)
      slope = std::clamp((reached - loudness) / (gain - previousGain), 0.05, 1.0);
    loudness = reached;
    previousGain = gain;
    gain = std::isfinite(tooLow) && std::isfinite(tooHigh)
               ? (tooLow + tooHigh) / 2
               : std::min(gain + std::clamp(shortfall / slope, -longestStep, longestStep), plain + mostHeldBack);
    if (gain == previousGain) break;
  }
  // a last safety: a sound the rounds could not hold under the ceiling is turned down
  const double over = TruePeak(out, rate) - (PeakCeiling - margin / 2);
  if (over > 0) Amplify(out, -over);
  samples = std::move(out);
}

void NormaliseLoop(std::vector<float>& samples, int rate) {
  // levelled as it plays, over and over: the limiter's gain at the piece's end then runs on
  // into its start, and the true peak is that of the wave across the join
  const size_t n = samples.size();
  std::vector<float> repeated;
  repeated.reserve(3 * n);
  for (int copy = 0; copy < 3; ++copy) repeated.insert(repeated.end(), samples.begin(), samples.end());
  NormaliseLoudness(repeated, rate);
  samples.assign(repeated.begin() + std::ptrdiff_t(n), repeated.begin() + std::ptrdiff_t(2 * n));
}

}  // namespace media
