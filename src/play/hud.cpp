// Oxygen and hull: the bars, breathing, the moment of death and the warning.
#include "frontend/frontend.hpp"
#include "game/game.hpp"
#include "play/play.hpp"

namespace quorl {

namespace {

constexpr float kBarPixelsPerPoint = 2.41f;  // a full bar is 241 pixels

void SizeBars(Game& g) {
  auto& s = g.s;
  auto& ui = g.r3d.interface5D;
  s.savedIndex = ui.CurrentImageIndex();
  ui.SelectImage("blue");
  ui.SetImageSize(s.oxygen * kBarPixelsPerPoint, 10);
  ui.SelectImage("green");
  ui.SetImageSize(s.health * kBarPixelsPerPoint, 10);
  ui.SelectImage(s.savedIndex.Text());
}

// Above y 78 the boat breathes; below it oxygen runs out.
void Breathe(Game& g) {
  auto& s = g.s;
  g.r3d.mesh.Select("ponorka");
  const engine::Vec3 boat = g.r3d.mesh.GetPosition();
  if (boat.y > 78) {
    s.atSurface = true;
    if (s.oxygen < 100) s.oxygen = float(s.oxygen + g.r3d.powerMonitor.Scale(0.7));
  } else {
    if (s.oxygen > 0) s.oxygen = float(s.oxygen - g.r3d.powerMonitor.Scale(0.08));
    s.atSurface = false;
  }
}

// Runs on every frame of the sinking. A score that equals or beats the stored
// best is a record and is written to the progress file.
void Die(Game& g) {
  auto& s = g.s;
  s.isDead = true;
  s.finalScore = float(s.score);
  // A stored best that is no number counts as 0.
  s.previousBest = float(TextToNumber(s.savedBestScore));
  s.finalScoreText = SingleText(s.finalScore);
  s.previousBestText = SingleText(s.previousBest);
  if (s.previousBest - s.finalScore > 0) {
    s.newRecord = false;
    s.bestScore = float(TextToNumber(s.savedBestScore));
  } else {
    s.newRecord = true;
    s.bestScore = s.previousBest;
    s.savedBestScore = SingleText(s.finalScore);
    WriteProgress(g);
  }
  s.steerY = "down";
  g.r3d.window.SetTimer(3, true);
}

void PlaceWarning(Game& g) {
  auto& s = g.s;
  auto& ui = g.r3d.interface5D;
  const bool low = s.oxygen > 6 && s.oxygen < 15;
  s.savedIndex = ui.CurrentImageIndex();
  ui.SelectImage("h");
  ui.DrawImage(low ? engine::Helper::Vector2(320, 278) : engine::Helper::Vector2(900, 256));
  ui.SelectImage(s.savedIndex.Text());
}

}  // namespace

void UpdateHud(Game& g) {
  auto& s = g.s;
  SizeBars(g);
  Breathe(g);
  if (s.oxygen < 20) s.statusPanelWanted = true;
  if (s.health < 20) s.statusPanelWanted = true;
  if (s.health < 0) Die(g);
  // Oxygen stops just below 0, so the hull keeps suffering until the surface.
  if (s.oxygen < 0) s.health = float(s.health - g.r3d.powerMonitor.Scale(0.7));
  PlaceWarning(g);
}

}  // namespace quorl
