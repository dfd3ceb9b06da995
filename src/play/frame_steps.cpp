#include "play/frame_steps.hpp"

#include <cmath>
#include <string>

#include "game/game.hpp"
#include "game/sin_table.hpp"

namespace quorl {

namespace {

constexpr float kPlaneZ = 205;
constexpr float kSpentTorpedoX = -800;  // where the level loader parks them
constexpr double kWrap = -1200;  // the backdrop pictures repeat every 1200 pixels

double Scale(Game& g, double k) { return g.r3d.powerMonitor.Scale(k); }

// With no key held a speed falls towards zero. The two tests run one after
// the other, so a speed nearer zero than one step keeps drifting.
void Release(Game& g, Number& speed) {
  if (speed > 0) speed = speed - Scale(g, 0.2);
  if (speed < 0) speed = speed + Scale(g, 0.2);
}

// One scrolling layer: placed first, then moved on for the next frame.
void ScrollLayer(Game& g, const char* image, Number& offset, float y, double rate) {
  auto& ui = g.r3d.interface5D;
  ui.SelectImage(image);
  ui.DrawImage(engine::Helper::Vector2(float(offset), y));
  offset = offset - Scale(g, rate);
}

}  // namespace

engine::Vec3 StartPosition(Game& g) {
  g.r3d.mesh.Select("ponorka");
  return g.r3d.mesh.GetPosition();
}

void DrawFrameRate(Game& g) {
  auto& ui = g.r3d.interface5D;
  ui.SetTextColor(Rgb(0, 0, 0));
  ui.DrawText(engine::Helper::Vector2(700, 40), "fps : " + std::to_string(g.r3d.powerMonitor.FramesPerSecond()));
  // White stays for the rest of the frame and the next score line.
  ui.SetTextColor(Rgb(255, 255, 255));
}

void FlyEnemyTorpedoes(Game& g, const EnemyTorpedoRules& rules) {
  auto& s = g.s;
  auto& m = g.r3d.mesh;
  for (int i = 0; i <= 10; ++i) {
    if (s.enemyTorpedoActive[i] != -1) continue;
    s.savedIndex = m.CurrentIndex();
    m.Select("enemytor" + std::to_string(i));
    float& x = s.enemyTorpedoX[i];
    float& y = s.enemyTorpedoY[i];
    float& turn = s.enemyTorpedoTurn[i];
    x = float(x - Scale(g, 4));
    y = float(y + Scale(g, turn));
    m.SetPosition(engine::Helper::Vector3(x, y, kPlaneZ));
    m.SetRotation(engine::Helper::Vector3(0, 0, 90 - 10 * turn));
    // Homing on where the boat was last frame.
    if (turn > -0.5f && y > s.playerY) turn = float(turn - Scale(g, 0.04));
    if (turn < 0.5f && s.playerY > y) turn = float(turn + Scale(g, 0.04));
    if (x < rules.leftEdge) {
      // Spent: the slot keeps its numbers, the mesh waits out of view.
      s.enemyTorpedoActive[i] = 0;
      m.SetPosition(engine::Helper::Vector3(kSpentTorpedoX, y, kPlaneZ));
    }
    // The surface pushes a torpedo down, the bottom lifts it.
    if (y > 80 && turn > -90) turn = float(turn - Scale(g, 0.1));
    if (y < -90 && turn < -90) turn = float(turn + Scale(g, 0.1));
    m.Select(s.savedIndex.Text());
  }
  if (rules.selectBoatAfter) m.Select("ponorka");
}

void FlyPlayerTorpedoes(Game& g, PlayerTorpedoRules rules) {
  auto& s = g.s;
  auto& m = g.r3d.mesh;
  for (int i = 0; i <= 10; ++i) {
    float& x = s.torpedoX[i];
    float& y = s.torpedoY[i];
    float& pitch = s.torpedoPitch[i];
    if (s.torpedoActive[i] == -1) {
      s.savedIndex = m.CurrentIndex();
      // The climb comes from the table, by the whole degree (halves to even).
      double sine = SinTableAt(s, int(std::nearbyint(double(pitch) + 90)));
      x = float(x + Scale(g, (0.6 - std::fabs(sine) / 2) * 5));
      y = float(y + Scale(g, sine * 1.2 * 5));
      m.Select("tor" + std::to_string(i));
      if (rules == PlayerTorpedoRules::kMission && x > 160) {
        x = -500;
        s.torpedoActive[i] = 0;
      }
      m.SetPosition(engine::Helper::Vector3(x, y, kPlaneZ));
      m.SetRotation(engine::Helper::Vector3(0, 0, pitch));
      if (rules == PlayerTorpedoRules::kMission) {
        m.Select("ponorka");
      } else {
        // The mesh stays just beyond the right edge.
        if (x > 160) s.torpedoActive[i] = 0;
        m.Select(s.savedIndex.Text());
      }
    }
    // Every slot levels off near the surface and the bottom, free or not.
    if (y > 60 && pitch > -90) pitch = float(pitch - Scale(g, 0.75));
    if (y < -80 && pitch < -90) pitch = float(pitch + Scale(g, 0.75));
  }
}

void SteerHorizontally(Game& g, engine::Vec3 start) {
  auto& s = g.s;
  if (s.steerX == "right") s.speedX = s.speedX + Scale(g, 0.2);
  if (s.steerX == "left") s.speedX = s.speedX - Scale(g, 0.2);
  // The boat backs up faster than it advances.
  if (s.speedX > 2) s.speedX = 2;
  if (s.speedX < -3) s.speedX = -3;
  if (s.steerX == "") Release(g, s.speedX);
  if ((start.x < -115 && s.speedX < 0) || (start.x > 115 && s.speedX > 0)) s.speedX = 0;
}

void SteerVertically(Game& g, engine::Vec3 start) {
  auto& s = g.s;
  if (s.steerY == "up") s.speedY = s.speedY + Scale(g, 0.2);
  if (start.y > 81 && s.speedY > 0) s.speedY = 0;  // no rising above the surface
  if (s.steerY == "down") s.speedY = s.speedY - Scale(g, 0.2);
}

void EndSinking(Game& g, engine::Vec3 start) {
  if (g.s.isDead && start.y < -90) {
    g.r3d.window.SetTimer(3, false);
    g.s.paused = true;
  }
}

void LimitAndReleaseVerticalSpeed(Game& g, engine::Vec3 start) {
  auto& s = g.s;
  if (start.y < -90 && s.speedY < 0) s.speedY = 0;  // the bottom
  if (s.speedY > 2) s.speedY = 2;
  if (s.speedY < -2) s.speedY = -2;
  if (s.steerY == "") Release(g, s.speedY);
}

void MoveSubmarine(Game& g) {
  auto& s = g.s;
  auto& m = g.r3d.mesh;
  s.playerX = float(s.playerX + Scale(g, s.speedX));
  s.playerY = float(s.playerY + Scale(g, s.speedY));
  m.Select("ponorka");
  m.SetPosition(engine::Helper::Vector3(s.playerX, s.playerY, kPlaneZ));
  // The boat tilts with its vertical speed.
  m.SetRotation(engine::Helper::Vector3(270, float(-4 * s.speedY), 270));
}

void ScrollBackdropAndWater(Game& g) {
  auto& s = g.s;
  auto& ui = g.r3d.interface5D;
  const engine::Color tint = Grey(s.lightLevel);
  // A wrap drops the overshoot: the step past -1200 is lost.
  ScrollLayer(g, "mapa", s.terrainOffset, 0, 4);
  if (s.terrainOffset <= kWrap) {
    s.terrainOffset = 0;
    s.terrainSegment = s.terrainSegment + 1;
  }
  ui.SetImageColor(tint, 255);
  ScrollLayer(g, "v1", s.waterOffset1, 548, 6);
  if (s.waterOffset1 <= kWrap) s.waterOffset1 = 0;
  ui.SetImageColor(tint, 255);
  ScrollLayer(g, "v2", s.waterOffset2, 550, 8);
  if (s.waterOffset2 <= kWrap) s.waterOffset2 = 0;
  ui.SetImageColor(tint, 255);
  ui.SelectImage("voda");
  ui.SetImageColor(tint, 255);
}

}  // namespace quorl
