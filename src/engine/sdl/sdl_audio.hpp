#pragma once
#include <SDL_mixer.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/world.hpp"

namespace quorl::engine {

// The speakers: one mixer channel per sound. The engine asks for a start only
// when the sound is not playing (a sound played again while it plays plays on).
// The device opens on a thread of its own, off the way to the first picture
// (a missing sound card alone costs a tenth of a second). A sound asked for
// before then starts when the device is open, if it would still be playing:
// a looping one always, another while its length has not run out since.
class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() { Close(); }

  // Starts opening the device (SDL's dummy driver when there is no sound
  // card). hold, for tests, runs on the opening thread before it opens.
  bool Open(bool verbose, std::function<void()> hold = {});
  void Close();
  bool IsOpen() const { return open_; }
  // Once a pass: takes the device over once it is open, and starts the sounds
  // waiting for it.
  void Poll();

  void Play(int id, const Sound& sound);
  void Volume(int id, const Sound& sound);
  void Stop(int id);
  void Removed(int id);
  void StopAll();

  // The player's volumes, 0 to 100, on top of each sound's own attenuation:
  // looping sounds are the music, the rest effects.
  void SetGains(int musicPercent, int effectsPercent);
  // Silence without losing place, while the window is minimised.
  void Pause(bool paused);

  // Mixer volume 0..128 of an attenuation in hundredths of a decibel.
  static int MixerVolume(int attenuation);

 private:
  struct Voice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    std::weak_ptr<const SoundData> data;
    int attenuation = 0;
    bool looping = false;
  };
  // A start asked for before the device was open.
  struct Waiting {
    std::shared_ptr<const SoundData> data;
    bool looping = false;
    int volume = 0;
    std::uint64_t askedAtMs = 0;
  };
  Voice* VoiceFor(int id, const Sound& sound);
  void ApplyVolume(Voice& v, const Sound& sound);
  void TakeOver();

  bool open_ = false;
  bool verbose_ = false;
  bool opening_ = false;  // from Open until the device is taken over
  std::thread opener_;
  std::atomic<int> opened_{0};  // set by the opener: 1 open, -1 failed
  std::string openError_;       // the opener's reason, once opened_ is -1
  std::map<int, Waiting> waiting_;
  std::unordered_map<int, Voice> voices_;
  std::vector<int> freeChannels_;
  int channels_ = 0;
  int music_ = 100, effects_ = 100;
  bool paused_ = false;
};

}  // namespace quorl::engine
