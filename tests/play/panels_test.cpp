// The status panel and the messages set off by the distance travelled.
#include "play/panels.hpp"
#include "play/play.hpp"
#include "play_fixture.hpp"

namespace quorl::test {
namespace {

TEST(DistancePassed, ComparesTheTextsCharacterByCharacter) {
  struct Case {
    double d;
    const char* trigger;
    bool passed;
  } cases[] = {
      {10001, "10000", true},
      {10000, "10000", false},
      {10000.5, "10000", true},  // a longer text after an equal start
      {12345, "12346", false},
      {9999, "10000", true},     // fewer digits, but '9' sorts after '1'
      {100000, "99999", false},  // more digits, but '1' sorts before '9'
      {-5, "10000", false},
  };
  for (const auto& c : cases) EXPECT_EQ(DistancePassed(c.d, c.trigger), c.passed) << c.d << " " << c.trigger;
}

using Panels = PlayTest;

TEST_F(Panels, StatusPanelSlidesOncePerMessage) {
  struct Case {
    int messages;
    bool wanted, atSurface;
    float from, to;
    float barsX;
  } cases[] = {
      {1, true, false, 580, 579, 806},
      {3, true, false, 580, 577, 806},
      {3, false, false, 580, 583, 806},
      {1, false, true, 580, 579, 806},   // at the surface even when Space hid it
      {2, true, false, 561, 560, 6},     // stops once it is up, and the bars show
      {1, false, false, 599.5f, 600.5f, 806},
      {1, false, false, 600, 600, 806},
  };
  SetDistance(10000);
  for (const auto& c : cases) {
    s.messageCount = float(c.messages);
    for (int k = 1; k <= c.messages; ++k) s.messageTriggers[k] = "90000";
    s.atSurface = c.atSurface;
    s.statusPanelWanted = c.wanted;
    s.statusPanelY = c.from;
    UpdatePanels(g);
    EXPECT_NEAR(s.statusPanelY, c.to, 1e-4) << c.messages << " from " << c.from;
    EXPECT_NEAR(t.Image("panel2")->position.y, c.to, 1e-4);
    EXPECT_FLOAT_EQ(t.Image("panel2")->position.x, -2);
    EXPECT_FLOAT_EQ(t.Image("blue")->position.x, c.barsX);
    EXPECT_FLOAT_EQ(t.Image("green")->position.y, 563);
  }
}

TEST_F(Panels, WithoutMessagesNothingMoves) {
  s.messageCount = 0;
  s.statusPanelWanted = true;
  s.statusPanelY = 580;
  t.world().images.Find("blue")->item.position = {12, 34};
  UpdatePanels(g);
  EXPECT_FLOAT_EQ(s.statusPanelY, 580);
  EXPECT_FLOAT_EQ(t.Image("blue")->position.x, 12);
}

TEST_F(Panels, OneMessageThroughItsStretches) {
  struct Case {
    double d;
    bool text;
    float markerX;      // where "message" ends up (start: 0)
    float panelY;       // messagePanelY after the frame (start: 570)
    bool sound;
  } cases[] = {
      {11950, false, 0, 570, false},   // panel stretch is strict at T - 50
      {11960, false, 0, 560, true},
      {11990, false, 0, 570, false},   // ... and at T - 10
      {12000, false, 0, 570, false},   // marker and text need D past T
      {12000.5, true, 415, 570, false},
      {12199, true, 415, 570, false},
      {12250, true, 800, 570, false},
      {12499, true, 0, 570, false},
      {12500, false, 0, 570, false},
      {12520, false, 0, 580, false},   // panel down
  };
  s.messageCount = 1;
  s.messageTriggers[1] = "12000";
  s.messageTexts[1] = "Enemy ahead";
  for (const auto& c : cases) {
    SetDistance(c.d);
    t.world().images.Find("message")->item.position = {0, 0};
    t.world().texts.clear();
    s.messagePanelY = 570;
    const int played = PlayCount("mes");
    UpdatePanels(g);
    bool shown = false;
    for (const auto& text : t.world().texts)
      if (text.text == "Enemy ahead" && text.position.x == 485 && text.position.y == 570) shown = true;
    EXPECT_EQ(shown, c.text) << c.d;
    EXPECT_FLOAT_EQ(t.Image("message")->position.x, c.markerX) << c.d;
    EXPECT_NEAR(s.messagePanelY, c.panelY, 1e-4) << c.d;
    if (c.panelY != 570) {
      EXPECT_NEAR(t.Image("panel")->position.y, c.panelY, 1e-4) << c.d;
    }
    EXPECT_EQ(PlayCount("mes") > played, c.sound) << c.d;
    if (c.sound) {
      EXPECT_EQ(t.Sound("mes")->volume, 500);
    }
  }
}

TEST_F(Panels, OverlappingMessagesActInOrderSoTheLaterOneShows) {
  s.messageCount = 2;
  s.messageTriggers[1] = "12000";  // marker placed at 415
  s.messageTriggers[2] = "11790";  // its marker is sent away at 800
  SetDistance(12010);
  UpdatePanels(g);
  EXPECT_FLOAT_EQ(t.Image("message")->position.x, 800);
}

}  // namespace
}  // namespace quorl::test
