// Focus and minimising, as the window reports them: a focus loss goes to the
// game as an event, a minimised window silences the speakers.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/assets.hpp"
#include "support/media_files.hpp"
#include "window_fixture.hpp"

namespace quorl::test {
namespace {

TEST(WindowFocus, FocusLossReachesTheGameAndIsRecorded) {
  engine::SdlOptions o;
  o.uncapped = true;
  auto r = StartWindowWith(o);
  RecordingSink sink;
  r->core.sink = &sink;
  std::ostringstream record;
  r->core.record = &record;
  OnePass(*r);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  OnePass(*r);
  EXPECT_EQ(sink.seen, std::vector<std::string>{"unfocus"});
  EXPECT_EQ(record.str(), "1 unfocus\n");
  r->engine.Shutdown();
}

TEST(WindowFocus, MinimisedWindowPausesEverySoundUntilRestored) {
  engine::SdlOptions o;
  o.uncapped = true;
  auto r = StartWindowWith(o);
  ASSERT_TRUE(WaitForSpeakers(*r));
  ASSERT_TRUE(SDL_WasInit(SDL_INIT_AUDIO));
  auto wave = std::filesystem::temp_directory_path() / ("quorl-focus-" + std::to_string(getpid()) + ".wav");
  WriteWav(wave, 22050, 22050);
  engine::Sound music, shot;
  music.data = shot.data = engine::LoadWave(wave.string());
  music.looping = true;
  r->core.backend->SoundPlay(1, music);
  r->core.backend->SoundPlay(2, shot);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  OnePass(*r);
  EXPECT_EQ(Mix_Paused(-1), 2) << "both voices paused";
  r->core.backend->SoundPlay(3, shot);  // a sound started meanwhile stays quiet too
  EXPECT_EQ(Mix_Paused(-1), 3);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  OnePass(*r);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_Playing(-1), 3);
  std::filesystem::remove(wave);
  r->engine.Shutdown();
}

}  // namespace
}  // namespace quorl::test
