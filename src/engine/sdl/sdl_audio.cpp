/*
 * Opens the sound device on a second thread and plays each sound id on a mixer channel of its own.
 * Open starts the thread, Poll notices its result, and TakeOver allocates the channels and replays
 * the starts queued in waiting_ meanwhile. Play, Volume, Stop, Removed and StopAll call Poll
 * first, so whichever comes first completes the hand-over. The opener reports back only through
 * opened_ and openError_; voices, channels and the waiting list belong to the calling thread and
 * have no lock.
 */
#include "engine/sdl/sdl_audio.hpp"

#include <SDL.h>
#ifdef __linux__
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <iostream>

namespace quorl::engine {

namespace {

// ALSA reports a missing card on stderr by itself; the game stays quiet unless
// asked. Its own error report is silenced, not stderr: the device opens on a
// thread of its own while the game may have something to say.
class QuietAlsa {
 public:
  explicit QuietAlsa(bool quiet) {
#ifdef __linux__
    if (!quiet) return;
    // RTLD_NOLOAD finds the library only if the process already has it, so this must run after
    // SDL's audio start-up.
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!lib) return;
    set_ = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
    if (set_) set_(Silent);
    dlclose(lib);
#else
    (void)quiet;
#endif
  }
  ~QuietAlsa() {
    if (set_) set_(nullptr);  // back to ALSA's own
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void Silent(const char*, int, const char*, int, const char*, ...) {}
  SetHandler set_ = nullptr;
};

bool TryOpen(bool quiet, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  {
    // The inner scope restores ALSA's handler before SDL_QuitSubSystem below, which may unload the
    // library set_ points into.
    QuietAlsa silence(quiet);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  }
  error = Mix_GetError();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

int SdlAudio::MixerVolume(int attenuation) {
  int v = std::clamp(attenuation, 0, 10000);
  // 2000 hundredths of a decibel is a factor of 10: 0 gives 128, 600 gives 64, 2000 gives 13 and
  // 10000 gives 0.
  double gain = std::pow(10.0, -double(v) / 2000.0);
  return std::clamp(int(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

bool SdlAudio::Open(bool verbose, std::function<void()> hold) {
  if (open_ || opening_) return true;
  verbose_ = verbose;
  opened_ = 0;
  opening_ = true;
  auto open = [this, hold = std::move(hold)] {
    if (hold) hold();
    std::string error;
    bool ok = TryOpen(!verbose_, error);
    if (!ok) openError_ = error;
    // Stored last, with release: once Poll's acquire load sees a result, openError_ is complete
    // too.
    opened_.store(ok ? 1 : -1, std::memory_order_release);
  };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  open();  // no threads in the browser, where opening is quick anyway
  Poll();
#else
  opener_ = std::thread(std::move(open));
#endif
  // True means only that opening has begun; IsOpen tells whether a device was taken over.
  return true;
}

void SdlAudio::Poll() {
  if (!opening_ || opened_.load(std::memory_order_acquire) == 0) return;
  if (opener_.joinable()) opener_.join();
  opening_ = false;
  if (opened_ < 0) {
    if (verbose_) std::cerr << "quorl: no sound card (" << openError_ << "), playing to nothing\n";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::string error;
    if (!TryOpen(!verbose_, error)) {
      if (verbose_) std::cerr << "quorl: no audio at all: " << error << "\n";
      waiting_.clear();
      return;
    }
  }
  TakeOver();
}

void SdlAudio::TakeOver() {
  channels_ = Mix_AllocateChannels(16);
  // Pushed from the top down, so the back of the list, taken first, is channel 0.
  for (int c = channels_ - 1; c >= 0; --c) freeChannels_.push_back(c);
  open_ = true;
  if (paused_) Mix_Pause(-1);
  std::uint64_t now = SDL_GetTicks64();
  std::map<int, Waiting> waiting;
  // Emptied before replaying, because Volume looks here first and a leftover entry would swallow
  // changes meant for the playing voice.
  waiting.swap(waiting_);
  for (const auto& [id, w] : waiting) {
    // A 2 second effect asked for 2.5 seconds ago is dropped; asked for 1.5 seconds ago, it plays
    // from its start.
    bool ended = !w.looping && double(now - w.askedAtMs) >= w.data->seconds * 1000.0;
    if (ended) continue;
    Sound s;
    s.data = w.data;
    s.looping = w.looping;
    s.volume = w.volume;
    Play(id, s);
  }
}

void SdlAudio::Close() {
  if (opening_) {
    // The opener uses this object, so it must finish first; a device it did open is taken over
    // with nothing waiting, then closed by the steps below.
    if (opener_.joinable()) opener_.join();
    opening_ = false;
    waiting_.clear();
    if (opened_ > 0) TakeOver();
  }
  waiting_.clear();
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
  // A voice made here keeps its channel through Stop, until Removed or Close.
  Voice& v = voices_[id];
  if (v.channel < 0) {
    if (freeChannels_.empty()) {
      // With 16 channels all taken the count becomes 32, and 31 down to 16 are added, so 16 is
      // handed out next.
      int more = channels_ * 2;
      Mix_AllocateChannels(more);
      for (int c = more - 1; c >= channels_; --c) freeChannels_.push_back(c);
      channels_ = more;
    }
    v.channel = freeChannels_.back();
    freeChannels_.pop_back();
  }
  // The weak pointer tells replaced data from the same data: once the old data is gone lock()
  // gives null, even if new data reuses its address.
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
  // A mixer volume of 64 at 50 percent gives 32; the division rounds down.
  Mix_Volume(v.channel, MixerVolume(v.attenuation) * percent / 100);
}

void SdlAudio::Play(int id, const Sound& sound) {
  Poll();
  if (opening_) {
    if (sound.data && !sound.data->bytes.empty())
      waiting_[id] = Waiting{sound.data, sound.looping, sound.volume, SDL_GetTicks64()};
    return;
  }
  Voice* v = VoiceFor(id, sound);
  if (!v) return;
  // The device runs a buffer behind the engine's clock: a start the engine asks
  // for after the sound ended there begins anew from the first sample.
  Mix_HaltChannel(v->channel);
  ApplyVolume(*v, sound);
  Mix_PlayChannel(v->channel, v->chunk, sound.looping ? -1 : 0);
  // A sound started while paused is held at its beginning until Pause(false).
  if (paused_) Mix_Pause(v->channel);
}

void SdlAudio::Volume(int id, const Sound& sound) {
  Poll();
  if (auto w = waiting_.find(id); w != waiting_.end()) {
    w->second.volume = sound.volume;
    return;
  }
  auto it = voices_.find(id);
  if (open_ && it != voices_.end()) ApplyVolume(it->second, sound);
}

void SdlAudio::SetGains(int musicPercent, int effectsPercent) {
  music_ = std::clamp(musicPercent, 0, 100);
  effects_ = std::clamp(effectsPercent, 0, 100);
  if (!open_) return;
  for (auto& [id, v] : voices_) {
    // Rebuilt from the voice's own attenuation, not its current mixer volume, so repeated changes
    // don't compound.
    Sound same;
    same.volume = v.attenuation;
    same.looping = v.looping;
    ApplyVolume(v, same);
  }
}

void SdlAudio::Pause(bool paused) {
  // Kept even before the device is open, so that Play can hold sounds started later.
  paused_ = paused;
  if (!open_) return;
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

void SdlAudio::Stop(int id) {
  Poll();
  waiting_.erase(id);
  auto it = voices_.find(id);
  if (open_ && it != voices_.end()) Mix_HaltChannel(it->second.channel);
}

void SdlAudio::Removed(int id) {
  Poll();
  waiting_.erase(id);
  auto it = voices_.find(id);
  if (!open_ || it == voices_.end()) return;
  Mix_HaltChannel(it->second.channel);
  if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
  // The channel is halted before it goes back, since the next new voice takes this one first.
  freeChannels_.push_back(it->second.channel);
  voices_.erase(it);
}

void SdlAudio::StopAll() {
  Poll();
  waiting_.clear();
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace quorl::engine
