// A whole run in the window with the media kept for the session (and decoded
// ahead while the new-game pictures show) against the same run decoding every
// file at every load: the same state at the end, the same pictures at each
// entry into the level, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_events.hpp"
#include "app/program.hpp"
#include "app/state_dump.hpp"
#include "engine/core/r3d.hpp"
#include "engine/sdl/readback.hpp"
#include "engine/sdl/sdl_backend.hpp"
#include "game/game.hpp"
#include "support/test_game.hpp"

namespace fs = std::filesystem;

namespace quorl {
namespace {

// The new-game click, then the start shortcut into mission 1; back to the
// menu from the pause, and the shortcut into mission 1 again.
const char* kScript =
    "2 press Enter\n4 press Enter\n10 move 100 187\n12 click\n40 down J\n41 up J\n"
    "120 press Esc\n122 press Enter\n130 down J\n131 up J\n";
constexpr int kPasses = 180;

struct Seen {
  std::vector<std::vector<std::uint8_t>> frames;  // the load pass and the one after, at each entry
  std::vector<std::size_t> uploads;               // pictures sent to the GPU in those passes
  std::string dump;
  engine::MediaCache::Counts counts;
};

Seen Play(bool keepMedia) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  fs::path media = test::MakeMediaCopy();
  std::ofstream(media / "run.demo") << kScript;
  engine::SdlOptions o;
  o.mediaDir = media.string();
  o.uncapped = true;
  o.mute = true;
  engine::CoreOptions co;
  co.dtMs = 16.667;
  co.keepMedia = keepMedia;
  Seen seen;
  {
    engine::R3D r(engine::MakeSdlBackend(o), co);
    std::string error;
    EXPECT_TRUE(r.core.script.Load((media / "run.demo").string(), error)) << error;
    Game g(r, Quorlan(), media.string());
    GameEvents events(g);
    r.core.sink = &events;
    if (!StartUp(g)) {
      ADD_FAILURE() << r.engine.LastError();
      return seen;
    }
    std::string mode = g.s.screenMode;
    int after = 0;
    engine::RenderStats stats;
    for (int pass = 0; pass < kPasses; ++pass) {
      // The new-game pictures show for far longer than the worker takes.
      if (pass == 20) r.core.media.WaitUntilPrepared();
      engine::GetRenderStats(*r.core.backend, stats);
      std::size_t uploads = stats.uploads;
      MainLoopPass(g);
      if (g.s.screenMode == "game" && mode != "game") after = 2;
      mode = g.s.screenMode;
      if (after > 0) {
        --after;
        engine::GetRenderStats(*r.core.backend, stats);
        seen.uploads.push_back(stats.uploads - uploads);
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(engine::ReadPixels(*r.core.backend, rgba, w, h));
        seen.frames.push_back(std::move(rgba));
      }
    }
    seen.dump = DumpState(g).dump(1);
    seen.counts = r.core.media.counts();
    ShutDown(g);
  }
  fs::remove_all(media);
  return seen;
}

TEST(KeptMedia, ACachedLoadShowsAndPlaysAsAFreshLoad) {
  Seen kept = Play(true), fresh = Play(false);
  ASSERT_EQ(kept.frames.size(), 4u) << "two entries into mission 1, two frames each";
  ASSERT_EQ(fresh.frames.size(), 4u);
  for (std::size_t i = 0; i < kept.frames.size(); ++i)
    EXPECT_TRUE(kept.frames[i] == fresh.frames[i]) << "frame " << i << " differs";
  EXPECT_EQ(kept.dump, fresh.dump);
  // The second entry and the second name of the same file came from the cache.
  EXPECT_GT(kept.counts.hits + kept.counts.prepared, 30);
  EXPECT_LT(kept.counts.decodes, fresh.counts.decodes / 2);
  EXPECT_EQ(fresh.counts.hits, 0);
  // Decoded ahead and sent to the GPU before the level's first entry: its load
  // and first frame send nothing.
  EXPECT_EQ(kept.uploads, (std::vector<std::size_t>{0, 0, 0, 0}));
  EXPECT_GT(fresh.uploads[0], 5u);
}

}  // namespace
}  // namespace quorl
