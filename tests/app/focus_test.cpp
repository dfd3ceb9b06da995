// Losing the window's focus pauses a level in play, as Esc does, and nothing else.
#include <gtest/gtest.h>

#include "app/program.hpp"
#include "support/test_game.hpp"

namespace quorl {
namespace {

using test::TestGame;

// Queues the event with the core and runs one pass to deliver it, so the caller can check the
// state at once.
void Unfocus(TestGame& t) {
  engine::InputEvent e;
  e.kind = engine::InputEvent::Kind::FocusLost;
  t.r3d().core.injected.push_back(e);
  t.Pass();
}

// Three fields put the game into a level without playing through the menu. The second loss shows
// that losing the focus sets the pause, while Esc toggles it.
TEST(Focus, LossPausesALevelInPlayAndEscCarriesOn) {
  for (const char* level : {"m1", "m4", "d1", "d2"}) {
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    t.s.screenMode = "game";
    t.s.playPhase = "game";
    t.s.missionId = level;
    Unfocus(t);
    EXPECT_TRUE(t.s.paused) << level;
    Unfocus(t);
    EXPECT_TRUE(t.s.paused) << level << ": a second loss does not unpause";
    t.Press("Esc");
    t.Pass();
    EXPECT_FALSE(t.s.paused) << level << ": Esc goes on as from any pause";
  }
}

TEST(Focus, LossChangesNothingOutsideALevelInPlay) {
  const struct {
    const char* what;
    // Lambdas without captures convert to plain function pointers, so each row can carry its own
    // set-up.
    void (*set)(GameState&);
  } cases[] = {
      {"intro", [](GameState&) {}},
      {"menu", [](GameState& s) { s.screenMode = "menu", s.playPhase = "menu"; }},
      {"menu with a mission chosen", [](GameState& s) { s.screenMode = "menu", s.playPhase = "menu", s.missionId = "m2"; }},
      {"dead", [](GameState& s) { s.screenMode = "game", s.playPhase = "game", s.missionId = "m1", s.isDead = true; }},
      {"won", [](GameState& s) { s.screenMode = "game", s.playPhase = "game", s.missionId = "m2", s.missionWon = true; }},
      {"campaign over",
       [](GameState& s) { s.screenMode = "game", s.playPhase = "game", s.missionId = "m5", s.campaignComplete = true; }},
  };
  for (const auto& c : cases) {
    TestGame t;
    ASSERT_TRUE(t.StartUp());
    c.set(t.s);
    Unfocus(t);
    EXPECT_FALSE(t.s.paused) << c.what;
  }
}

TEST(Focus, ScriptedLossReplaysInARun) {
  // The event has a line of its own in an input script, so a recorded run that
  // lost the focus replays the same.
  engine::InputScript script;
  std::string error;
  ASSERT_TRUE(script.Parse("7 unfocus\n", error)) << error;
  std::vector<engine::InputEvent> events;
  script.EventsFor(7, events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, engine::InputEvent::Kind::FocusLost);
  // Formatting the parsed event must give back the line it came from, pass number included;
  // recording and replay depend on that.
  EXPECT_EQ(engine::FormatEvent(7, events[0]), "7 unfocus");
}

}  // namespace
}  // namespace quorl
