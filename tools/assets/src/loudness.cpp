#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <limits>
#include <numbers>

namespace media {
namespace {

double Ratio(double decibels) { return std::pow(10.0, decibels / 20); }

// The highest level of the sound between each sample and the next (full scale is 1): the
// sample itself and the wave between it and the next one, as a player that resamples it
// rebuilds it (here at three points between, by windowed-sinc interpolation), so that a
// sound held at the ceiling stays there at the sound card's rate too.
std::vector<float> TruePeaks(const std::vector<float>& x) {
  constexpr int taps = 16, between = 3;
  const auto n = std::ptrdiff_t(x.size());
  std::vector<float> peaks(x.size());
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    float peak = std::abs(x[i]);
    for (int k = 1; k <= between; ++k) {
      const double t = double(k) / (between + 1);
      double v = 0;
      for (int j = -taps + 1; j <= taps; ++j) {
        if (i + j < 0 || i + j >= n) continue;
        const double d = t - j, window = 0.5 + 0.5 * std::cos(std::numbers::pi * d / taps);
        v += x[i + j] * window * std::sin(std::numbers::pi * d) / (std::numbers::pi * d);
      }
      peak = std::max(peak, float(std::abs(v)));
    }
    peaks[i] = peak;
  }
  return peaks;
}

// The gain at each sample that keeps the sound's `peaks` within `ceiling` (1 where they
// already are), made smooth: the lowest need within the next `ahead` samples, averaged over
// the last `ahead`, so that the gain glides down before a peak and never lets one through;
// then it recovers with the time constant `release` (in samples).
std::vector<float> LimiterGain(const std::vector<float>& peaks, float ceiling, int ahead, double release) {
  const auto n = std::ptrdiff_t(peaks.size());
  std::vector<float> need(peaks.size());
  for (std::ptrdiff_t i = 0; i < n; ++i) need[i] = peaks[i] > ceiling ? ceiling / peaks[i] : 1.0f;
  // lowest need over [i, i + ahead): a sliding-window minimum
  std::vector<float> lowest(peaks.size());
  std::deque<std::ptrdiff_t> window;
  for (std::ptrdiff_t i = n - 1; i >= 0; --i) {
    while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
    window.push_back(i);
    if (window.front() >= i + ahead) window.pop_front();
    lowest[i] = need[window.front()];
  }
  // the mean of lowest over (i - ahead, i]: every term's window holds i, so it is <= need[i]
  std::vector<float> gain(peaks.size());
  double sum = ahead;  // before the sound, nothing needs holding back
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    sum += lowest[i] - (i >= ahead ? lowest[i - ahead] : 1.0f);
    gain[i] = float(std::min(1.0, sum / ahead));
  }
  const double recover = 1 - std::exp(-1.0 / release);
  for (std::ptrdiff_t i = 1; i < n; ++i) gain[i] = std::min(gain[i], float(gain[i - 1] + (1 - gain[i - 1]) * recover));
  return gain;
}

// `source` (whose TruePeaks are `peaks`) amplified by `decibels`, its peaks held at PeakCeiling.
std::vector<float> Levelled(const std::vector<float>& source, const std::vector<float>& peaks, double decibels,
                            int rate) {
  const float gain = float(Ratio(decibels)), ceiling = float(Ratio(PeakCeiling - 0.05));
  std::vector<float> louder(peaks.size());
  std::transform(peaks.begin(), peaks.end(), louder.begin(), [gain](float v) { return v * gain; });
  const std::vector<float> limit = LimiterGain(louder, ceiling, std::max(1, rate * 3 / 1000), rate * 0.06);
  std::vector<float> out(source.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = std::clamp(source[i] * gain * limit[i], -ceiling, ceiling);
  return out;
}

}  // namespace

double SoundingLoudness(const std::vector<float>& samples, int rate) {
  const size_t window = size_t(std::lround(rate * 0.05));
  const double gate = std::pow(10.0, SoundingGate / 10) * double(window);
  double energy = 0;
  size_t counted = 0;
  for (size_t start = 0; start + window <= samples.size(); start += window) {
    double sum = 0;
    for (size_t i = start; i < start + window; ++i) sum += double(samples[i]) * samples[i];
    if (sum > gate) {
      energy += sum;
      counted += window;
    }
  }
  return counted ? 10 * std::log10(energy / double(counted)) : -std::numeric_limits<double>::infinity();
}

void NormaliseLoudness(std::vector<float>& samples, int rate) {
  const double before = SoundingLoudness(samples, rate);
  if (!std::isfinite(before)) return;
  // the limiter takes some loudness away: raise the gain by what is missing, a few times over
  const std::vector<float> peaks = TruePeaks(samples);
  double gain = TargetLoudness - before;
  std::vector<float> out = Levelled(samples, peaks, gain, rate);
  for (int round = 0; round < 8; ++round) {
    const double shortfall = TargetLoudness - SoundingLoudness(out, rate);
    if (std::abs(shortfall) < 0.05) break;
    gain += shortfall;
    out = Levelled(samples, peaks, gain, rate);
  }
  samples = std::move(out);
}

}  // namespace media
