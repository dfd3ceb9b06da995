// Enemy torpedoes that have left the course on the left are not seen.
#include <gtest/gtest.h>

#include <string>

#include "levels/scenario_support.hpp"

namespace quorl::test {
namespace {

bool InView(const engine::Mesh* m) {
  if (!m) return false;
  const engine::Vec3 p = m->position;
  return p.x > -175 && p.x < 165 && p.y > -130 && p.y < 140;
}

TEST(SpentEnemyTorpedoes, LeaveTheViewButKeepTheirNumbers) {
  TestGame t;
  ASSERT_NO_FATAL_FAILURE(ToMainMenu(t, 2));
  ASSERT_NO_FATAL_FAILURE(StartMissionFromMenu(t, 2));
  int spent = 0;
  for (int pass = 0; pass < 4000; ++pass) {
    KeepAlive(t);
    float before[11];
    for (int i = 1; i <= 10; ++i) before[i] = t.s.enemyTorpedoActive[i];
    t.Pass();
    for (int i = 1; i <= 10; ++i) {
      if (t.s.enemyTorpedoActive[i] != 0) continue;
      const std::string name = "enemytor" + std::to_string(i);
      ASSERT_FALSE(InView(t.Mesh(name))) << name << " is free but seen at pass " << pass;
      if (before[i] == -1 && t.s.enemyTorpedoX[i] < -150) {
        ++spent;
        // The slot's numbers stay where the flight left them.
        EXPECT_GT(t.s.enemyTorpedoX[i], -160) << name;
      }
    }
  }
  EXPECT_GT(spent, 3) << "enough torpedoes flew out on the left";
}

}  // namespace
}  // namespace quorl::test
