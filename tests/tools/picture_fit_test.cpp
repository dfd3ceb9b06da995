// The pictures against what the game does with them: where it moves them and
// what it writes over them, with the generated media as the game loads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.hpp"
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

}  // namespace
}  // namespace quorl::test
