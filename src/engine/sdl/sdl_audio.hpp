#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/world.hpp"

namespace quorl::engine {

// The speakers: one mixer channel per sound. The engine asks for a start only
// when the sound is not playing (a sound played again while it plays plays on).
class SdlAudio {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() { Close(); }

  // Opens the device, or SDL's dummy driver when there is no sound card.
  bool Open(bool verbose);
  void Close();
  bool IsOpen() const { return open_; }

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
  Voice* VoiceFor(int id, const Sound& sound);
  void ApplyVolume(Voice& v, const Sound& sound);

  bool open_ = false;
  std::unordered_map<int, Voice> voices_;
  std::vector<int> freeChannels_;
  int channels_ = 0;
  int music_ = 100, effects_ = 100;
  bool paused_ = false;
};

}  // namespace quorl::engine
