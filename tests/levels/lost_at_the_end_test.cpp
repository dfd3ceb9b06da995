// A boat lost just before a mission's end point: the end point must not win
// for the wreck, or the level freezes with no way out.
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "scenario_support.hpp"

namespace quorl::test {
namespace {

// Mission 1 by the start shortcut, diving to the bottom, R to the last
// stretch, then climbing into the final enemy wave: the boat is sunk a few
// dozen passes before the end point at 34500.
constexpr const char* kLostAtTheEnd =
    "2 press Enter\n4 press Enter\n10 down J\n12 up J\n20 down Down\n"
    "1318 press R\n1370 up Down\n1371 down Up\n";

TEST(LostAtTheEnd, TheWreckSinksToTheStatisticsAndEscLeadsToTheMenu) {
  TestGame t;
  std::string error;
  ASSERT_TRUE(t.r3d().core.script.Parse(kLostAtTheEnd, error)) << error;
  ASSERT_TRUE(t.StartUp());
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.isDead; }, 1500));
  ASSERT_EQ(t.s.missionId, "m1");
  ASSERT_LT(t.s.MissionDistance(), 34450) << "the boat must die before the end point";
  // On past the end point: the wreck goes on sinking, nothing is won.
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.paused || t.s.MissionDistance() > 34560; }, 400));
  EXPECT_FALSE(t.s.missionWon);
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.paused; }, 2000)) << "the wreck never reached the bottom";
  EXPECT_FALSE(t.s.missionWon);
  EXPECT_FALSE(t.s.campaignComplete);
  t.Pass();
  ASSERT_NE(t.Image("go"), nullptr);
  EXPECT_TRUE(engine::IsImageShown(*t.Image("go"))) << "the end-of-play statistics";
  if (auto* win = t.Image("win")) {
    EXPECT_FALSE(engine::IsImageShown(*win));
  }
  t.Press("Esc");
  t.Pass(2);
  EXPECT_EQ(t.s.screenMode, "menu");
  EXPECT_EQ(t.s.menuPage, "menu");
}

// The last mission's end point does not complete the campaign for a wreck.
TEST(LostAtTheEnd, ADeadBoatDoesNotCompleteTheCampaign) {
  TestGame t;
  ASSERT_NO_FATAL_FAILURE(ToMainMenu(t, 5));
  ASSERT_NO_FATAL_FAILURE(StartMissionFromMenu(t, 5));
  t.Pass();
  t.Press("R");  // to 16000; the end point is at 19000
  ASSERT_TRUE(PassUntil(t, [&] { KeepAlive(t); return t.s.MissionDistance() > 18700; }, 20000));
  t.s.health = 0;  // lost just short of the end point
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.paused || t.s.MissionDistance() > 19060; }, 2000));
  EXPECT_TRUE(t.s.isDead);
  EXPECT_FALSE(t.s.campaignComplete);
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.paused; }, 3000));
  EXPECT_FALSE(t.s.campaignComplete);
  t.Press("Esc");
  t.Pass(2);
  EXPECT_EQ(t.s.screenMode, "menu");
}

}  // namespace
}  // namespace quorl::test
