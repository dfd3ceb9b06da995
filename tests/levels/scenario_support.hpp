#pragma once
// Whole passes from the menu click into a level, as a player would go.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "level_fixture.hpp"

namespace quorl::test {

// Passes until the condition holds; false after max passes.
inline bool PassUntil(TestGame& t, const std::function<bool()>& done, int max) {
  for (int i = 0; i < max; ++i) {
    if (done()) return true;
    t.Pass();
  }
  return done();
}

// A player that cannot drown or be sunk, for runs that are about the course.
inline void KeepAlive(TestGame& t) {
  t.s.oxygen = 100;
  t.s.health = 100;
}

// Start-up with the progress file saying mise, through the intro to the main menu.
inline void ToMainMenu(TestGame& t, int mise = 1) {
  WriteFile(t.media / "mise.ini", "[menu]\nmise=" + std::to_string(mise) + "\nscore=0\n");
  ASSERT_TRUE(t.StartUp());
  ASSERT_TRUE(PassUntil(t, [&] {
    if (t.s.screenMode == "menu") return true;
    t.Press("Enter");
    return false;
  }, 10));
  t.Pass();
  ASSERT_EQ(t.s.menuLevel, 1);
}

// The menu reads the pointer once a pass, after the clicks of that pass: the
// pointer gets there one pass before the button goes down.
inline void MenuClick(TestGame& t, int x, int y) {
  t.Move(x, y);
  t.Pass();
  t.Click(x, y);
  t.Pass();
}

// "novahra", then the fades up to the second menu.
inline void ToSecondMenu(TestGame& t) {
  MenuClick(t, 100, 187);
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.menuPage == "menu2" && t.s.menuLevel == 2; }, 3000));
  t.Pass();
}

inline void WaitForLevel(TestGame& t) {
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.screenMode == "game"; }, 3000));
  ASSERT_NE(t.Mesh("ponorka"), nullptr) << "no media in " << t.media;
}

// "mise", then the row of mission n.
inline void StartMissionFromMenu(TestGame& t, int n) {
  ASSERT_NO_FATAL_FAILURE(ToSecondMenu(t));
  MenuClick(t, 100, 187);
  ASSERT_EQ(t.s.menuPage, "mise");
  MenuClick(t, 500, 205 + 60 * (n - 1));
  ASSERT_EQ(t.s.missionId, "m" + std::to_string(n));
  ASSERT_NO_FATAL_FAILURE(WaitForLevel(t));
}

// "dead", the upper ("d1") or lower ("d2") level, then the bright or dim row.
inline void StartDepthChargeFromMenu(TestGame& t, const std::string& id, bool bright) {
  ASSERT_NO_FATAL_FAILURE(ToSecondMenu(t));
  MenuClick(t, 100, 217);
  ASSERT_EQ(t.s.menuPage, "dead");
  MenuClick(t, 500, id == "d1" ? 250 : 375);
  MenuClick(t, 500, bright ? 250 : 375);
  ASSERT_EQ(t.s.missionId, id);
  ASSERT_EQ(t.s.menuPage, "dead2");
  ASSERT_NO_FATAL_FAILURE(WaitForLevel(t));
}

}  // namespace quorl::test
