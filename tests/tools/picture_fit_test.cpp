// The pictures against what the game does with them: where it moves them and
// what it writes over them, with the generated media as the game loads it.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "frontend/frontend.hpp"
#include "game/values.hpp"
#include "play/play.hpp"
#include "support/test_game.hpp"

namespace quorl::test {
namespace {

// Through the intro into the menu.
void ToMenu(TestGame& t) {
  ASSERT_TRUE(t.StartUp());
  for (int i = 0; i < 2; ++i) t.Pass(), t.Press("Enter");
  t.Pass();
  ASSERT_EQ(t.s.screenMode, "menu");
}

// The brightest channel of a column of the picture.
int ColumnLight(const engine::Pixels& p, int x) {
  int light = 0;
  for (int y = 0; y < p.height; ++y)
    for (int c = 0; c < 3; ++c) light = std::max(light, int(p.rgba[(std::size_t(y) * p.width + x) * 4 + c]));
  return light;
}

TEST(PictureFit, StripesCoverTheScreenAtBothEndsOfTheirSway) {
  // The longest pass the game's rates allow gives the largest overshoot past a turn.
  for (double dt : {16.667, 50.0}) {
    SCOPED_TRACE(dt);
    TestGame t(Quorlan(), dt);
    ToMenu(t);
    for (const char* name : {"pruh1", "pruh2"}) {
      SCOPED_TRACE(name);
      float least = 1e9f, most = -1e9f;
      for (int i = 0; i < 3000; ++i) {
        t.Pass();
        least = std::min(least, t.Image(name)->position.x);
        most = std::max(most, t.Image(name)->position.x);
      }
      ASSERT_LT(least, -3.9f) << "the stripe sways to one end";
      ASSERT_GT(most, 3.9f) << "and to the other";
      const engine::Pixels& p = *t.Image(name)->pixels;
      // Swayed left, the picture still reaches past the right edge, x 799.
      EXPECT_GE(least + float(p.width), 800.f);
      // Swayed right, nothing can reach x 0 from a picture standing right of it:
      // the picture's own first columns are black too, so no seam opens there.
      const int uncovered = int(std::ceil(most));
      for (int x = 0; x <= uncovered + 1; ++x) EXPECT_EQ(ColumnLight(p, x), 0) << "column " << x;
      // And the lines do light the screen beyond the dark edge.
      EXPECT_GT(ColumnLight(p, p.width / 2), 100);
    }
  }
}

// The first row of a colour-keyed picture with a pixel that is not the key.
int FirstShownRow(const engine::Pixels& p) {
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const std::uint8_t* px = p.rgba.data() + (std::size_t(y) * p.width + x) * 4;
      if (px[0] || px[1] || px[2]) return y;
    }
  return p.height;
}

TEST(PictureFit, GameOverFramesTheLongestStatisticsAndTheWarningStaysBelowThem) {
  ASSERT_EQ(TTF_Init(), 0);
  // The engine writes its texts in DejaVu Sans at 15 px.
  TTF_Font* font = TTF_OpenFont((std::string(QUORL_MEDIA_DIR) + "/DejaVuSans.ttf").c_str(), 15);
  ASSERT_NE(font, nullptr);
  for (const Edition* edition : {&Quorlan(), &Quorlcz()}) {
    SCOPED_TRACE(edition->name);
    TestGame t(*edition);
    ASSERT_TRUE(t.StartUp());
    auto& s = t.s;
    // The level's pictures as its loader loads them, then a sunk wreck with the
    // longest figures a game can show: seven digits, a best score past them (which
    // a single writes with an exponent) and a new record.
    LoadImageAt(*t.game, "go", "go", 800, 200, 6, 5, 2);
    LoadImageAt(*t.game, "h", "h", 900, 250, 6, 1, 2);
    s.screenMode = "game";
    s.playPhase = "game";
    s.introRunning = s.introSecondPage = false;
    s.isDead = s.paused = true;
    s.newRecord = true;
    s.finalScore = 8888888;
    s.bestScore = 12345678;
    ASSERT_EQ(SingleText(s.bestScore), "1.234568e+07");
    s.previousBest = 8888888;
    s.finalScoreText = s.previousBestText = SingleText(8888888);
    s.score = 8888887;  // half of it is no whole number
    s.enemiesTotal = 8888888;
    s.enemyTorpedoesFired = 8888888;
    s.torpedoesFired = 8888888;
    // Suffocating, as the warning is when it is shown over the statistics.
    s.health = 50;
    s.oxygen = 10;
    UpdateHud(*t.game);
    t.Pass();  // frozen: the end-of-play step draws, the level stands still
    const engine::Image& go = *t.Image("go");
    const engine::Image& warning = *t.Image("h");
    ASSERT_EQ(go.position.x, 200);
    ASSERT_EQ(go.position.y, 100);
    ASSERT_EQ(warning.position.x, 320);
    ASSERT_EQ(warning.position.y, 278);
    const float goRight = go.position.x + float(go.pixels->width);
    const float warningTop = warning.position.y + float(FirstShownRow(*warning.pixels));
    const float warningRight = warning.position.x + float(warning.pixels->width);
    float longest = 0, lastLineBottom = 0;
    int statistics = 0;
    for (const auto& text : t.world().lastTexts) {
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeUTF8(font, text.text.c_str(), &w, &h), 0);
      const float right = text.position.x + float(w);
      if (text.position.x == 350) {
        ++statistics;
        longest = std::max(longest, right);
        // Inside the picture's frame, a few pixels in from its edge.
        EXPECT_LE(right, goRight - 6) << "\"" << text.text << "\" ends at x " << right;
      }
      const bool statisticsRow = text.position.y >= 140 && text.position.y <= 280;
      if (statisticsRow && text.position.x < warningRight && right > warning.position.x)
        lastLineBottom = std::max(lastLineBottom, text.position.y + float(TTF_FontHeight(font)));
    }
    EXPECT_EQ(statistics, 8);
    EXPECT_GT(longest, 700) << "the longest line is the long case";
    EXPECT_GT(warningTop, 296);
    EXPECT_GE(warningTop, lastLineBottom) << "the warning's box covers the last statistics line";
  }
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
}  // namespace quorl::test
