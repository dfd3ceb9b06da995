// Sounds: two looping themes and the effects, 16-bit mono PCM at 44100 Hz.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "media.hpp"

namespace mediagen {
namespace {

constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;

// Samples take two bytes each after a 44-byte header, so one second gives 88200 data bytes and a
// file of 88244. The lambdas share the write position, so the order of the calls is the file
// layout.
std::vector<uint8_t> wavBytes(const std::vector<float>& s) {
  const uint32_t data = uint32_t(s.size() * 2);
  std::vector<uint8_t> b(44 + data, 0);
  size_t at = 0;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at++] = uint8_t(v >> (8 * i));
  };
  auto u16 = [&](uint16_t v) { b[at++] = uint8_t(v), b[at++] = uint8_t(v >> 8); };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b[at++] = uint8_t(t[i]);
  };
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes, plus the data.
  u32(36 + data);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(data);
  // Clamping comes before the cast because a sample beyond the 16-bit range would wrap into a loud
  // click; full scale maps to 32000.
  for (float v : s) u16(uint16_t(int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32000.f))));
  return b;
}

// Scales the loudest sample to peak, in either direction. Silence is left as it is, which also
// avoids dividing by zero.
void normalize(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::abs(v));
  if (m > 0)
    for (float& v : s) v *= peak / m;
}

// Note 69 is 440 Hz and 12 steps double it, so note 57 gives 220 Hz.
float midiHz(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

// A loop buffer: notes that run past the end continue at the start, so the loop is seamless.
struct Loop {
  std::vector<float> s;
  explicit Loop(size_t n) : s(n, 0.f) {}
  // Adds rather than overwrites, so voices mix. The modulo needs a buffer of at least one sample.
  void put(size_t i, float v) { s[i % s.size()] += v; }
};

enum class Voice { Pad, Bass, Lead, Bell, Kick, Hat };

// Mixes one note into the loop for its length plus a tail. Kick and Hat ignore pitch, and seed
// matters to Hat alone.
void note(Loop& L, Voice v, double startSec, double lenSec, float pitch, float gain, uint32_t seed = 1) {
  const size_t start = size_t(startSec * kRate);
  const float f = midiHz(pitch);
  const double tail = v == Voice::Pad ? 1.2 : (v == Voice::Bell ? 1.5 : 0.25);
  const size_t n = size_t((lenSec + tail) * kRate);
  uint32_t noise = seed * 2654435761u + 1;
  float lp = 0;
  for (size_t i = 0; i < n; ++i) {
    float t = float(i) / kRate;
    // After the note's length the level falls by e^-4 over the tail, to about 2%, so the cut at
    // the end is hardly heard. Bell, Kick and Hat have their own decay and don't use this.
    float rel = t > float(lenSec) ? std::exp(-(t - float(lenSec)) / float(tail / 4)) : 1.f;
    float out = 0;
    switch (v) {
      case Voice::Pad: {
        float env = std::min(1.f, t / 0.6f) * rel;
        // Four harmonics weakened by the square of their number, each doubled slightly flat and
        // sharp so that the pairs beat against each other.
        for (int h = 1; h <= 4; ++h)
          for (float d : {-0.12f, 0.12f})
            out += std::sin(kTau * f * std::pow(2.f, d / 12.f) * float(h) * t) / float(h * h);
        out *= env * 0.25f;
        break;
      }
      case Voice::Bass: {
        float env = std::exp(-t * 3.f) * 0.7f + 0.3f;
        float mod = std::sin(kTau * f * t) * 1.5f * std::exp(-t * 6);
        out = std::sin(kTau * f * t + mod) * env * rel * std::min(1.f, t / 0.005f);
        break;
      }
      case Voice::Lead: {
        float vib = 1 + 0.004f * std::sin(kTau * 5.5f * t) * std::min(1.f, t / 0.3f);
        float env = std::min(1.f, t / 0.02f) * (0.75f + 0.25f * std::exp(-t * 4)) * rel;
        float ph = kTau * f * vib * t;
        out = (std::sin(ph + 0.8f * std::sin(ph * 2)) * 0.7f + std::sin(ph * 3) * 0.1f) * env;
        break;
      }
      case Voice::Bell: {
        float env = std::exp(-t * 2.5f) * std::min(1.f, t / 0.003f);
        // The modulator runs at 3.5 times the pitch, which gives metallic overtones; they fade
        // faster than the note, leaving a plain tone.
        out = std::sin(kTau * f * t + 2.f * std::exp(-t * 3) * std::sin(kTau * f * 3.5f * t)) * env;
        break;
      }
      case Voice::Kick: {
        float fk = 45 + 90 * std::exp(-t * 30);
        out = std::sin(kTau * fk * t) * std::exp(-t * 9) * std::min(1.f, t / 0.002f);
        break;
      }
      case Voice::Hat: {
        noise = noise * 1664525u + 1013904223u;
        // Reading the 32 bits as signed and dividing by 2^31 gives noise from -1 to 1.
        float w = float(int32_t(noise)) / 2147483648.f;
        lp += (w - lp) * 0.5f;
        // Taking the low-passed noise away from the noise leaves the high, hissing part.
        out = (w - lp) * std::exp(-t * 45);
        break;
      }
    }
    L.put(start + i, out * gain);
  }
}

// Feed-forward echoes taken around the loop: a sense of space with no seam.
void echo(Loop& L, double delaySec, float k, int taps) {
  // Echoes read from this untouched copy; reading L.s would feed echoes into later ones.
  std::vector<float> dry = L.s;
  const size_t n = dry.size(), d = size_t(delaySec * kRate);
  for (int t = 1; t <= taps; ++t) {
    float g = std::pow(k, float(t));
    // Adding n before subtracting keeps the unsigned index from wrapping. With n = 1000, d = 300
    // and t = 4 the shift is 200, so sample 100 takes its echo from 900.
    for (size_t i = 0; i < n; ++i) L.s[i] += dry[(i + n - (d * size_t(t)) % n) % n] * g;
  }
}

// One theme: chords per bar (root notes), a bass line, a melody as (beat, length, note).
struct Theme {
  double bpm;
  int bars;
  // Neither the list nor a chord may be empty: render takes the first note as the root and the
  // last for the bell.
  std::vector<std::vector<int>> chords;  // one chord per bar, cycled
  std::vector<std::tuple<double, double, int>> melody;  // beats from the loop start
  bool drums;
};

// Mixes all voices first, then echoes, then normalizes, since the echoes raise the level. At 120
// beats a minute, 16 bars make a loop of 32 seconds.
std::vector<float> render(const Theme& th, uint32_t seed) {
  const double beat = 60.0 / th.bpm;
  const double total = beat * 4 * th.bars;
  Loop L(size_t(total * kRate));
  for (int bar = 0; bar < th.bars; ++bar) {
    const auto& ch = th.chords[size_t(bar) % th.chords.size()];
    double t0 = bar * 4 * beat;
    for (int n : ch) note(L, Voice::Pad, t0, 4 * beat, float(n), 0.22f);
    // One octave down here and another in the bass line's note, so a chord on 57 gets a bass on
    // 33, which is 55 Hz.
    int root = ch[0] - 12;
    const int pattern[8] = {0, 0, 7, 0, 12, 0, 7, 5};
    for (int e = 0; e < 8; ++e)
      note(L, Voice::Bass, t0 + e * beat / 2, beat / 2 * 0.9, float(root + (e % 4 == 0 ? 0 : pattern[e]) - 12), 0.35f);
    if (th.drums)
      for (int b = 0; b < 4; ++b) {
        note(L, Voice::Kick, t0 + b * beat, 0.3, 0, b % 2 == 0 ? 0.7f : 0.45f);
        // Hats fall halfway between the beats, each with a different seed so the noise doesn't
        // repeat exactly.
        note(L, Voice::Hat, t0 + b * beat + beat / 2, 0.05, 0, 0.18f, seed + uint32_t(bar * 4 + b));
      }
  }
  for (auto& [b, len, n] : th.melody) note(L, Voice::Lead, b * beat, len * beat * 0.95, float(n), 0.28f);
  // A bell answers every fourth bar.
  for (int bar = 3; bar < th.bars; bar += 4) {
    const auto& ch = th.chords[size_t(bar) % th.chords.size()];
    // Rings on the third beat, an octave above the chord's last note.
    note(L, Voice::Bell, (bar * 4 + 2) * beat, beat, float(ch.back() + 12), 0.12f);
  }
  echo(L, beat * 0.75, 0.35f, 4);
  normalize(L.s, 0.85f);
  return L.s;
}

std::vector<float> menuTheme() {
  // 88 beats a minute, 12 bars: a calm tune over A minor, F, C, G; the melody enters in bar 3.
  Theme th{88, 12, {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}, {}, false};
  // Pairs of note and length in beats; -1 is a rest. The lengths add up to 32, so the tune covers
  // beats 8 to 40 of 48 and the last two bars have no melody.
  const std::pair<int, double> phrase[] = {{76, 1}, {74, 1}, {72, 1}, {71, 1}, {72, 2}, {69, 2},
                                           {67, 1}, {69, 1}, {72, 1}, {74, 1}, {76, 3}, {-1, 1},
                                           {77, 1}, {76, 1}, {74, 1}, {72, 1}, {74, 2}, {71, 2},
                                           {69, 1}, {71, 1}, {72, 1}, {71, 1}, {69, 4}};
  double beat = 8;
  for (auto& [n, len] : phrase) {
    if (n > 0) th.melody.emplace_back(beat, len, n);
    // Rests advance the time too, or the notes after them would come early.
    beat += len;
  }
  return render(th, 11);
}

std::vector<float> levelTheme() {
  // 120 beats a minute, 16 bars: driving D minor with drums.
  Theme th{120, 16, {{50, 53, 57}, {46, 50, 53}, {48, 52, 55}, {45, 49, 52}}, {}, true};
  // One entry a beat, so four passes of 16 fill the 64 beats of the loop.
  const int phrase[16] = {74, 77, 76, 74, 72, 74, 69, -1, 74, 77, 79, 81, 79, 77, 76, -1};
  for (int rep = 0; rep < 4; ++rep)
    for (int i = 0; i < 16; ++i) {
      // Besides the rests, the first 8 beats are skipped, leaving two bars of backing before the
      // melody.
      if (phrase[i] < 0 || (rep == 0 && i < 8)) continue;
      int n = phrase[i] + (rep == 2 ? -2 : 0);
      // Entries 6 and 14 last two beats, filling the rest that follows each of them.
      th.melody.emplace_back(rep * 16 + i, i % 8 == 6 ? 2.0 : 1.0, n);
    }
  return render(th, 22);
}

std::vector<float> beep(float hz, float len, float hz2) {
  std::vector<float> s(size_t(len * kRate));
  float ph = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float f = hz + (hz2 - hz) * t / len;
    // Phase is summed step by step so that the glide from hz to hz2 stays smooth; 880 to 1320
    // passes 1100 halfway.
    ph += kTau * f / kRate;
    float env = std::min(1.f, t / 0.004f) * std::min(1.f, (len - t) / 0.02f) * std::exp(-t * 6 / len);
    s[i] = (std::sin(ph) * 0.8f + std::sin(2 * ph) * 0.15f) * env;
  }
  normalize(s, 0.6f);
  return s;
}

std::vector<float> sonarPing() {
  std::vector<float> s(size_t(0.5 * kRate));
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float env = std::min(1.f, t / 0.003f) * std::exp(-t * 9) * std::min(1.f, (0.5f - t) / 0.03f);
    // The echo starts 0.18 seconds in at 30%. Its sine is shifted by the same time and so begins
    // at zero, without a click.
    float echoEnv = t > 0.18f ? std::exp(-(t - 0.18f) * 14) * 0.3f : 0.f;
    s[i] = std::sin(kTau * 1480 * t) * env + std::sin(kTau * 1480 * (t - 0.18f)) * echoEnv +
           std::sin(kTau * 740 * t) * env * 0.2f;
  }
  normalize(s, 0.7f);
  return s;
}

// Noise through two low-pass steps whose cutoff closes with time, over a low rumble. Decay rates
// are divided by seconds, so a longer blast fades in proportion.
std::vector<float> explosion(float seconds, float rumbleHz, float brightness, uint32_t seed) {
  std::vector<float> s(size_t(seconds * kRate));
  Rng rng(seed);
  float lp1 = 0, lp2 = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float w = rng.uniform() * 2 - 1;
    float cut = brightness * std::exp(-t * 3) + 0.01f;
    // A step above 1 would overshoot its target, hence the limit.
    lp1 += (w - lp1) * std::min(1.f, cut);
    lp2 += (lp1 - lp2) * std::min(1.f, cut * 0.7f);
    float env = std::min(1.f, t / 0.004f) * std::exp(-t * 3.2f / seconds * 1.5f);
    float rumble = std::sin(kTau * (rumbleHz + 40 * std::exp(-t * 8)) * t) * std::exp(-t * 2.2f / seconds * 1.5f);
    s[i] = lp2 * env * 2.5f + rumble * 0.8f;
    // The last 50 milliseconds fade to zero, so the sound doesn't end in a click.
    s[i] *= std::min(1.f, (seconds - t) / 0.05f);
  }
  normalize(s, 0.9f);
  return s;
}

}  // namespace

// Each maker normalizes its own samples, so the peaks set there decide how loud the files are
// against each other: 0.9 for explosions, 0.6 for beeps.
void makeSounds(MediaSet& m) {
  m.bytes("music4.wav", wavBytes(menuTheme()));
  m.bytes("musicOK.wav", wavBytes(levelTheme()));
  m.bytes("beep1.wav", wavBytes(beep(880, 0.12f, 1320)));   // a click is accepted
  m.bytes("beep2.wav", wavBytes(beep(440, 0.35f, 880)));    // a level is chosen
  m.bytes("beep3.wav", wavBytes(beep(1200, 0.06f, 1200)));  // the pointer meets an entry
  m.bytes("mes.wav", wavBytes(sonarPing()));
  m.bytes("ex.wav", wavBytes(explosion(1.5f, 55, 0.5f, 5)));
  m.bytes("ex2.wav", wavBytes(explosion(2.0f, 35, 0.15f, 6)));
}

}  // namespace mediagen
