// The status panel and the messages that the distance travelled sets off.
#include "play/panels.hpp"

#include "game/game.hpp"
#include "play/play.hpp"

namespace quorl {

bool DistancePassed(double distance, const std::string& trigger) { return NumberText(distance) > trigger; }

namespace {

// The panel slides once per message on each frame, so n messages slide it n
// times as fast.
void SlideStatusPanel(Game& g) {
  auto& s = g.s;
  auto& ui = g.r3d.interface5D;
  if (s.atSurface || s.statusPanelWanted) {
    if (s.statusPanelY > 560) s.statusPanelY = float(s.statusPanelY - g.r3d.powerMonitor.Scale(1));
  } else {
    if (s.statusPanelY < 600) s.statusPanelY = float(s.statusPanelY + g.r3d.powerMonitor.Scale(1));
  }
  ui.SelectImage("panel2");
  ui.DrawImage(engine::Helper::Vector2(-2, s.statusPanelY));
  // The bars show only on a panel that is fully up.
  const float x = s.statusPanelY <= 560 ? 6 : 806;
  ui.SelectImage("blue");
  ui.DrawImage(engine::Helper::Vector2(x, 578));
  ui.SelectImage("green");
  ui.DrawImage(engine::Helper::Vector2(x, 563));
}

void PlaceMessagePanel(Game& g) {
  g.r3d.interface5D.SelectImage("panel");
  g.r3d.interface5D.DrawImage(engine::Helper::Vector2(400, g.s.messagePanelY));
}

void ShowMessage(Game& g, int k, double d) {
  auto& s = g.s;
  auto& ui = g.r3d.interface5D;
  const std::string& triggerText = s.messageTriggers[k];
  const double t = TextToNumber(triggerText);
  const bool passed = DistancePassed(d, triggerText);
  if (passed && d < t + 500) ui.DrawText(engine::Helper::Vector2(485, 570), s.messageTexts[k]);
  SlideStatusPanel(g);
  if (passed && d < t + 200) {
    ui.SelectImage("message");
    ui.DrawImage(engine::Helper::Vector2(415, 563));
  }
  if (d > t + 200 && d < t + 300) {
    ui.SelectImage("message");
    ui.DrawImage(engine::Helper::Vector2(800, 270));
  }
  if (d > t - 50 && d < t - 10) {
    if (s.messagePanelY > 543) s.messagePanelY = float(s.messagePanelY - g.r3d.powerMonitor.Scale(10));
    PlaceMessagePanel(g);
    // Asked for on every frame of the stretch: the chime plays on while it sounds.
    g.r3d.soundlib.Select("mes");
    g.r3d.soundlib.SetVolume(500);
    g.r3d.soundlib.Play(0, 0);
  }
  if (d > t + 510 && d < t + 560) {
    if (s.messagePanelY < 600) s.messagePanelY = float(s.messagePanelY + g.r3d.powerMonitor.Scale(10));
    PlaceMessagePanel(g);
  }
}

}  // namespace

void UpdatePanels(Game& g) {
  auto& s = g.s;
  const double d = s.MissionDistance();
  // The message counter lives in savedIndex, as everywhere else in the game.
  for (s.savedIndex = 1; s.savedIndex <= s.messageCount; s.savedIndex = s.savedIndex + 1) {
    ShowMessage(g, int(s.savedIndex), d);
  }
}

}  // namespace quorl
