#include "engine/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace quorl::engine {

namespace {

// ALSA reports a missing card on stderr by itself; the game stays quiet unless asked.
class QuietStderr {
 public:
  explicit QuietStderr(bool quiet) {
    if (!quiet) return;
    saved_ = dup(2);
#ifdef _WIN32
    int null = open("NUL", O_WRONLY);
#else
    int null = open("/dev/null", O_WRONLY);
#endif
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, 2);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

bool TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

int SdlAudio::MixerVolume(int attenuation) {
  int v = std::clamp(attenuation, 0, 10000);
  double gain = std::pow(10.0, -double(v) / 2000.0);
  return std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

bool SdlAudio::Open(bool verbose) {
  if (open_) return true;
  bool opened = false;
  {
    QuietStderr quiet(!verbose);
    opened = TryOpen();
  }
  if (!opened) {
    if (verbose) std::cerr << "quorl: no sound card (" << Mix_GetError() << "), playing to nothing\n";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!TryOpen()) {
      if (verbose) std::cerr << "quorl: no audio at all: " << Mix_GetError() << "\n";
      return false;
    }
  }
  channels_ = Mix_AllocateChannels(16);
  for (int c = channels_ - 1; c >= 0; --c) freeChannels_.push_back(c);
  open_ = true;
  return true;
}

void SdlAudio::Close() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [id, v] : voices_)
    if (v.chunk) Mix_FreeChunk(v.chunk);
  voices_.clear();
  freeChannels_.clear();
  channels_ = 0;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

SdlAudio::Voice* SdlAudio::VoiceFor(int id, const Sound& sound) {
  if (!open_ || !sound.data || sound.data->bytes.empty()) return nullptr;
  Voice& v = voices_[id];
  if (v.channel < 0) {
    if (freeChannels_.empty()) {
      int more = channels_ * 2;
      Mix_AllocateChannels(more);
      for (int c = more - 1; c >= channels_; --c) freeChannels_.push_back(c);
      channels_ = more;
    }
    v.channel = freeChannels_.back();
    freeChannels_.pop_back();
  }
  if (!v.chunk || v.data.lock() != sound.data) {
    Mix_HaltChannel(v.channel);
    if (v.chunk) Mix_FreeChunk(v.chunk);
    const auto& bytes = sound.data->bytes;
    v.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    v.data = sound.data;
  }
  return v.chunk ? &v : nullptr;
}

void SdlAudio::ApplyVolume(Voice& v, const Sound& sound) {
  v.attenuation = sound.volume;
  v.looping = sound.looping;
  int percent = v.looping ? music_ : effects_;
  Mix_Volume(v.channel, MixerVolume(v.attenuation) * percent / 100);
}

void SdlAudio::Play(int id, const Sound& sound) {
  Voice* v = VoiceFor(id, sound);
  if (!v) return;
  // The device runs a buffer behind the engine's clock: a start the engine asks
  // for after the sound ended there begins anew from the first sample.
  Mix_HaltChannel(v->channel);
  ApplyVolume(*v, sound);
  Mix_PlayChannel(v->channel, v->chunk, sound.looping ? -1 : 0);
  if (paused_) Mix_Pause(v->channel);
}

void SdlAudio::Volume(int id, const Sound& sound) {
  auto it = voices_.find(id);
  if (open_ && it != voices_.end()) ApplyVolume(it->second, sound);
}

void SdlAudio::SetGains(int musicPercent, int effectsPercent) {
  music_ = std::clamp(musicPercent, 0, 100);
  effects_ = std::clamp(effectsPercent, 0, 100);
  if (!open_) return;
  for (auto& [id, v] : voices_) {
    Sound same;
    same.volume = v.attenuation;
    same.looping = v.looping;
    ApplyVolume(v, same);
  }
}

void SdlAudio::Pause(bool paused) {
  paused_ = paused;
  if (!open_) return;
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

void SdlAudio::Stop(int id) {
  auto it = voices_.find(id);
  if (open_ && it != voices_.end()) Mix_HaltChannel(it->second.channel);
}

void SdlAudio::Removed(int id) {
  auto it = voices_.find(id);
  if (!open_ || it == voices_.end()) return;
  Mix_HaltChannel(it->second.channel);
  if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
  freeChannels_.push_back(it->second.channel);
  voices_.erase(it);
}

void SdlAudio::StopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace quorl::engine
