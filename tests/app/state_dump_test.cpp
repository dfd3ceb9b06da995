#include <gtest/gtest.h>

#include <limits>

#include "app/state_dump.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

TEST(StateDump, BrokenNumbersShowAsTextNotAsEmpty) {
  // A NaN written as null would pass for an empty number; the soak looks for these.
  test::TestGame t;
  ASSERT_TRUE(t.StartUp());
  t.Pass();
  t.s.playerY = std::numeric_limits<float>::quiet_NaN();
  t.s.oxygen = std::numeric_limits<float>::infinity();
  t.s.health = -std::numeric_limits<float>::infinity();
  t.world().meshes.Put("ponorka", engine::Mesh{});
  t.world().meshes.Find("ponorka")->item.position.x = std::numeric_limits<float>::quiet_NaN();
  auto j = DumpState(*t.game);
  EXPECT_EQ(j["state"]["playerY"], "NaN");
  EXPECT_EQ(j["state"]["oxygen"], "Infinity");
  EXPECT_EQ(j["state"]["health"], "-Infinity");
  EXPECT_EQ(j["engine"]["meshes"]["ponorka"]["position"][0], "NaN");
  EXPECT_TRUE(j["state"]["score"].is_null()) << "empty numbers stay null";
  EXPECT_EQ(j["state"]["playerX"], 0.0);
}

}  // namespace
}  // namespace quorl
