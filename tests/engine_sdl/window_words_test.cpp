// What the window writes for the player comes from the edition: the volume note
// and the title, and the reasons a start fails.
#include <gtest/gtest.h>

#include "app/window_options.hpp"
#include "editions/edition.hpp"
#include "window_fixture.hpp"

namespace quorl::test {
namespace {

TEST(WindowWords, TheVolumeNoteAndTheTitleAreTheEditionsOwn) {
  const struct {
    const Edition& edition;
    const char* note;
  } cases[] = {{Quorlan(), "Volume: music 100, effects 60"}, {Quorlcz(), "Hlasitost: hudba 100, efekty 60"}};
  for (const auto& c : cases) {
    engine::SdlOptions o;
    o.words = WindowWords(c.edition);
    o.musicVolume = 90;
    o.effectsVolume = 50;
    auto r = StartWindowWith(o);
    // One press from 90 and 50 has to show 100 and 60: both volumes rise by 10, and the note
    // carries the values after the step. Key down and key up are both queued before the single
    // pass.
    PushKey(SDL_SCANCODE_EQUALS, true);
    PushKey(SDL_SCANCODE_EQUALS, false);
    OnePass(*r);
    engine::WindowState st;
    ASSERT_TRUE(engine::GetWindowState(*r->core.backend, st));
    EXPECT_EQ(st.note, c.note) << c.edition.name;
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GL_GetCurrentWindow()), "Quorl Tivmar engine") << c.edition.name;
    r->engine.Shutdown();
  }
}

TEST(WindowWords, EveryWordIsGivenInBothEditions) {
  for (const Edition* e : {&Quorlan(), &Quorlcz()}) {
    engine::WindowWords w = WindowWords(*e);
    for (const std::string* said : {&w.title, &w.volumeNote, &w.noDisplay, &w.noDisplayHint, &w.noWindow, &w.noOpenGl, &w.noWebGl})
      EXPECT_FALSE(said->empty()) << e->name;
    // The note is a template. An edition whose text lost a placeholder would still pass the
    // emptiness check above, yet leave that number out.
    EXPECT_NE(w.volumeNote.find("{music}"), std::string::npos) << e->name;
    EXPECT_NE(w.volumeNote.find("{effects}"), std::string::npos) << e->name;
    EXPECT_FALSE(e->speech.startFailed.empty()) << e->name;
  }
  // Non-empty texts alone would not show that each edition has its own, so one of them is compared
  // across the two.
  EXPECT_NE(WindowWords(Quorlan()).noWindow, WindowWords(Quorlcz()).noWindow);
}

}  // namespace
}  // namespace quorl::test
