/*
 * Prepares a game's media folder and then drives its menu with key presses, pointer moves and
 * clicks. FrontEndGame ends its construction with the progress file in place, and ToMenu is what
 * calls StartUp, so a test can still change files in between. ToSecondMenu builds on ToMenu and
 * ClickAt. A failed ASSERT leaves only the helper it stands in, and the calling test carries on.
 */
#include "frontend_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace quorl::test {

void FillFrontEndMedia(const fs::path& media) {
  static const std::vector<std::string> pictures = {
      "back", "pruh1", "pruh2", "menua", "menu", "menu2", "autori", "load1", "load2", "smal1", "smal2",
      "smal3", "smal4", "smal5", "smal6", "misemenu1", "misemenu2", "misemenu3", "misemenu4", "misemenu5",
      "dead", "dead1", "dead2", "tut", "logo1", "logo2", "go", "win", "totalwin", "pauseI"};
  static const std::vector<std::string> sounds = {"music4", "beep3", "beep1", "beep2"};
  std::error_code ec;
  for (const auto& p : pictures)
    if (!fs::exists(media / (p + ".bmp"), ec)) WriteFileBytes(media / (p + ".bmp"), BmpBytes(4, 4, std::vector<engine::Color>(16, engine::Color{128, 128, 128, 255})));
  for (const auto& w : sounds)
    if (!fs::exists(media / (w + ".wav"), ec)) WriteFileBytes(media / (w + ".wav"), WavBytes(8000, 800, 8));
}

FrontEndGame::FrontEndGame(const Edition& edition, const std::string& progress, double dtMs)
    : TestGame(edition, dtMs) {
  FillFrontEndMedia(media);
  // Empty progress text means no file at all. A test that wants an empty file has to write it
  // after construction.
  if (!progress.empty()) WriteFileBytes(media / "mise.ini", progress);
  else fs::remove(media / "mise.ini");
}

void ToMenu(TestGame& t) {
  ASSERT_TRUE(t.StartUp());
  if (t.game->edition.introInMenu) {
    ASSERT_TRUE(t.s.introRunning);
  } else {
    ASSERT_EQ(t.s.screenMode, "intro");
  }
  t.Pass();
  t.Press("Enter");
  t.Pass();
  t.Press("Enter");
  t.Pass();
  ASSERT_EQ(t.s.screenMode, "menu");
  ASSERT_FALSE(t.s.introRunning || t.s.introSecondPage);
}

void PointAt(TestGame& t, int x, int y, int passes) {
  t.Move(x, y);
  t.Pass(passes);
}

void ClickAt(TestGame& t, int x, int y, int after) {
  PointAt(t, x, y);
  t.Click(x, y);
  t.Pass(1 + after);
}

void ToSecondMenu(TestGame& t) {
  ToMenu(t);
  ClickAt(t, 100, 190);  // "novahra"
  ASSERT_TRUE(PassUntil(t, [&] { return t.s.menuPage == "menu2"; }));
  t.Pass(30);  // the second menu fades in
}

}  // namespace quorl::test
