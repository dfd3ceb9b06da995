// The window's own services and the speakers: pointer mapping under --scale,
// the F12 screenshot, and one mixer voice per sound on the dummy audio driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/core/assets.hpp"
#include "engine/core/r3d.hpp"
#include "engine/sdl/readback.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/sdl_backend.hpp"
#include "window_fixture.hpp"

namespace quorl::test {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<engine::R3D> StartWindow(int scale, bool mute) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::SdlOptions o;
  o.scale = scale;
  o.uncapped = true;
  o.mute = mute;
  auto r = std::make_unique<engine::R3D>(engine::MakeSdlBackend(o), engine::CoreOptions{16.0, false});
  if (r->engine.Start(true) < 0) ADD_FAILURE() << r->engine.LastError();
  if (!mute && !WaitForSpeakers(*r)) ADD_FAILURE() << "the audio device did not open";
  return r;
}

// A key of the window's own goes down, and one frame runs to take it.
void PressWindowKey(engine::R3D& r, SDL_Scancode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  SDL_PushEvent(&e);
  r.pipeline.BeginFrame();
  r.pipeline.EndFrame();
}

TEST(SdlWindow, ScaledWindowMapsThePointerBackAndDrawsLarger) {
  auto r = StartWindow(2, true);
  ASSERT_TRUE(r->core.started);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 1001;
  e.motion.y = 599;
  SDL_PushEvent(&e);
  r->pipeline.BeginFrame();
  r->pipeline.EndFrame();
  EXPECT_EQ(r->core.mouseX, 500);
  EXPECT_EQ(r->core.mouseY, 299);
  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(engine::ReadPixels(*r->core.backend, rgba, w, h));
  EXPECT_EQ(w, 1600);
  EXPECT_EQ(h, 1200);
  r->engine.Shutdown();
}

TEST(SdlWindow, F12SavesANumberedScreenshotInTheCurrentFolder) {
  fs::path dir = fs::temp_directory_path() / ("quorl-f12-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path before = fs::current_path();
  fs::current_path(dir);
  std::ofstream(dir / "quorl-0001.png") << "taken";  // numbers in use are skipped
  auto r = StartWindow(1, true);
  PressWindowKey(*r, SDL_SCANCODE_F12);
  EXPECT_TRUE(fs::exists(dir / "quorl-0002.png"));
  EXPECT_GT(fs::file_size(dir / "quorl-0002.png"), 100u);
  r->engine.Shutdown();
  fs::current_path(before);
  fs::remove_all(dir);
}

TEST(SdlAudio, AttenuationMapsToMixerVolume) {
  const struct {
    int attenuation, volume;
  } cases[] = {{-50, 128}, {0, 128}, {500, 72}, {2000, 13}, {3000, 4}, {10000, 0}, {20000, 0}};
  for (const auto& c : cases) EXPECT_EQ(engine::SdlAudio::MixerVolume(c.attenuation), c.volume) << c.attenuation;
}

// A short silent PCM wave, as the engine loads it.
std::shared_ptr<const engine::SoundData> Wave(const fs::path& path, std::uint32_t samples = 22050) {
  // 22050 samples are one second, 8-bit mono
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4), u32(36 + samples), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(22050), u32(22050),
      u16(1), u16(8), f.write("data", 4), u32(samples);
  std::string silence(samples, char(128));
  f.write(silence.data(), silence.size());
  f.close();
  return engine::LoadWave(path.string());
}

TEST(SdlAudio, OneVoicePerSoundStartStopAllAndRemove) {
  auto r = StartWindow(1, false);
  auto& b = *r->core.backend;
  fs::path file = fs::temp_directory_path() / ("quorl-beep-" + std::to_string(getpid()) + ".wav");
  engine::Sound a, c;
  a.data = c.data = Wave(file);
  ASSERT_TRUE(a.data);
  a.looping = true;
  b.SoundPlay(1, a);
  b.SoundPlay(1, a);  // a start the engine asks for uses the same voice again
  EXPECT_EQ(Mix_Playing(-1), 1);
  b.SoundPlay(2, c);
  EXPECT_EQ(Mix_Playing(-1), 2);
  b.SoundStop(2);
  EXPECT_EQ(Mix_Playing(-1), 1);
  b.SoundStopAll();
  EXPECT_EQ(Mix_Playing(-1), 0);
  b.SoundPlay(2, c);
  b.SoundRemoved(2);  // freed while playing
  EXPECT_EQ(Mix_Playing(-1), 0);
  b.SoundPlay(3, c);  // its channel is used again
  EXPECT_EQ(Mix_Playing(-1), 1);
  r->engine.Shutdown();
  fs::remove(file);
}

int finished = 0;  // voices the mixer ended or cut off

TEST(SdlAudio, AChimeAskedForOnTenPassesIsHeardOnceWholeAndAgainAfterItEnds) {
  auto r = StartWindow(1, false);
  ASSERT_TRUE(Mix_QuerySpec(nullptr, nullptr, nullptr));
  fs::path file = fs::temp_directory_path() / ("quorl-chime-" + std::to_string(getpid()) + ".wav");
  ASSERT_TRUE(Wave(file, 4410));  // 0.2 s
  ASSERT_GE(r->soundlib.Load("mes", file.string(), 2, 0), 0);
  finished = 0;
  Mix_ChannelFinished([](int) { ++finished; });
  for (int pass = 0; pass < 10; ++pass) {  // 160 ms of engine time, the chime still plays
    r->pipeline.BeginFrame();
    r->soundlib.Select("mes");
    r->soundlib.Play(0, 0);
    r->pipeline.EndFrame();
  }
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(finished, 0) << "its voice was cut off and started again";
  for (int pass = 0; pass < 5; ++pass) {  // past its end in engine time
    r->pipeline.BeginFrame();
    r->pipeline.EndFrame();
  }
  for (int waited = 0; Mix_Playing(-1) && waited < 2000; waited += 10) SDL_Delay(10);  // and on the device
  EXPECT_EQ(finished, 1) << "heard once, to its end";
  r->soundlib.Play(0, 0);
  EXPECT_EQ(Mix_Playing(-1), 1) << "a finished chime starts again";
  Mix_ChannelFinished(nullptr);
  r->engine.Shutdown();
  fs::remove(file);
}

TEST(SdlAudio, MusicAndEffectsVolumesReachTheirOwnVoices) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::SdlOptions o;
  o.uncapped = true;
  o.musicVolume = 50;
  o.effectsVolume = 20;
  auto r = std::make_unique<engine::R3D>(engine::MakeSdlBackend(o), engine::CoreOptions{16.0, false});
  ASSERT_GE(r->engine.Start(true), 0) << r->engine.LastError();
  ASSERT_TRUE(WaitForSpeakers(*r));
  auto& b = *r->core.backend;
  // Told apart on the mixer by their lengths: a second of music, a fifth of a second of effect.
  fs::path dir = fs::temp_directory_path();
  engine::Sound music, effect;
  music.data = Wave(dir / ("quorl-music-" + std::to_string(getpid()) + ".wav"), 22050);
  effect.data = Wave(dir / ("quorl-effect-" + std::to_string(getpid()) + ".wav"), 4410);
  ASSERT_TRUE(music.data && effect.data);
  music.looping = true;
  b.SoundPlay(1, music);
  b.SoundPlay(2, effect);
  auto volumes = [] {  // (music, effect): the longer chunk is the music
    std::vector<std::pair<Uint32, int>> playing;
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
      if (Mix_Playing(c)) playing.emplace_back(Mix_GetChunk(c)->alen, Mix_Volume(c, -1));
    std::sort(playing.begin(), playing.end());
    return playing.size() == 2 ? std::pair(playing[1].second, playing[0].second) : std::pair(-1, -1);
  };
  EXPECT_EQ(volumes(), std::pair(64, 25)) << "128 at full volume, times 50 % and 20 %";
  // A volume step reaches both, each from its own value.
  PressWindowKey(*r, SDL_SCANCODE_MINUS);
  EXPECT_EQ(volumes(), std::pair(51, 12)) << "40 % and 10 %";
  r->engine.Shutdown();
  fs::remove(dir / ("quorl-music-" + std::to_string(getpid()) + ".wav"));
  fs::remove(dir / ("quorl-effect-" + std::to_string(getpid()) + ".wav"));
}

// The device opens on a thread of its own: Open returns at once, and what is
// asked for meanwhile starts when it is open, if it would still be playing.
TEST(SdlAudio, SoundsAskedForBeforeTheDeviceIsOpenStartWhenItIs) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  engine::SdlAudio audio;
  ASSERT_TRUE(audio.Open(false, [released] { released.wait(); }));
  EXPECT_FALSE(audio.IsOpen());
  fs::path file = fs::temp_directory_path() / ("quorl-early-" + std::to_string(getpid()) + ".wav");
  engine::Sound music, shot, blip, gone;
  music.data = shot.data = Wave(file);  // one second
  blip.data = gone.data = Wave(file, 441);  // 20 ms
  ASSERT_TRUE(music.data && blip.data);
  music.looping = true;
  audio.Play(1, music);
  music.volume = 2000;
  audio.Volume(1, music);
  audio.Play(2, shot);
  audio.Play(3, blip);  // over before the device is open: never heard
  audio.Play(4, gone);
  audio.Stop(4);        // stopped before it was heard
  SDL_Delay(100);
  audio.Poll();
  EXPECT_FALSE(audio.IsOpen()) << "still opening";
  release.set_value();
  for (int waited = 0; !audio.IsOpen() && waited < 2000; waited += 5) {
    SDL_Delay(5);
    audio.Poll();
  }
  ASSERT_TRUE(audio.IsOpen());
  EXPECT_EQ(Mix_Playing(-1), 2) << "the music and the long shot";
  EXPECT_EQ(Mix_Volume(0, -1), engine::SdlAudio::MixerVolume(2000)) << "the music at the volume set meanwhile";
  audio.Close();
  fs::remove(file);
}

TEST(SdlAudio, MuteOpensNoDevice) {
  auto r = StartWindow(1, true);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  engine::Sound s;
  r->core.backend->SoundPlay(1, s);  // nothing to play on: nothing happens
  r->engine.Shutdown();
}

}  // namespace
}  // namespace quorl::test
