// The five story missions as tables: at set distances of the course the
// script brings enemies in, switches the endless stream, moves the props,
// changes the light and ends the mission. One interpreter reads them all.
#include <cmath>
#include <span>

#include "combat/combat.hpp"
#include "frontend/frontend.hpp"
#include "game/game.hpp"
#include "levels/base_explosions.hpp"
#include "levels/levels.hpp"
#include "levels/mission_number.hpp"

namespace quorl {

namespace {

enum class When { Window, From, FromBelow };

// The distances a row acts on; tested afresh in every frame.
struct Condition {
  When when;
  double t, u;
  bool Holds(double d) const {
    switch (when) {
      case When::Window: return t - 50 < d && d < t + 50;
      case When::From: return d > t - 50;
      case When::FromBelow: return t - 50 < d && d < u;
    }
    return false;
  }
};

constexpr Condition Window(double t) { return {When::Window, t, 0}; }
constexpr Condition From(double t) { return {When::From, t, 0}; }
constexpr Condition FromBelow(double t, double u) { return {When::FromBelow, t, u}; }

enum class Do { Spawn, Respawn, Dim, Brighten, Place, Move, Win, CampaignComplete, BaseExplosions };

struct Action {
  Do what;
  int k = 0;            // enemy number, or the mission won
  double value = 0;     // y of a spawn, light limit, pace of a move, respawn on (1) / off (0)
  const char* mesh = nullptr;
  engine::Vec3 at{};
};

constexpr Action Spawn(int k, double y) { return {Do::Spawn, k, y}; }
constexpr Action RespawnOn() { return {Do::Respawn, 0, 1}; }
constexpr Action RespawnOff() { return {Do::Respawn, 0, 0}; }
constexpr Action DimTo(double level) { return {Do::Dim, 0, level}; }
constexpr Action BrightenTo(double level) { return {Do::Brighten, 0, level}; }
constexpr Action Place(const char* mesh, float x, float y, float z) { return {Do::Place, 0, 0, mesh, {x, y, z}}; }
constexpr Action Move(const char* mesh, double pace) { return {Do::Move, 0, pace, mesh}; }
// Mission n won: "win" shows the picture of the next one.
constexpr Action Win(int n) { return {Do::Win, n}; }
constexpr Action CampaignComplete() { return {Do::CampaignComplete}; }
constexpr Action BaseBlasts() { return {Do::BaseExplosions}; }

struct Row {
  Condition when;
  Action action;
};

constexpr Row kMission1[] = {
    {Window(20000), Spawn(1, 0)},
    {From(20000), DimTo(90)},
    {Window(20100), Spawn(2, 30)},
    {Window(20100), Spawn(3, -30)},
    {Window(21000), Spawn(1, 0)},
    {Window(21000), Spawn(2, 25)},
    {Window(21000), Spawn(3, -25)},
    {Window(21000), Spawn(4, 50)},
    {Window(21000), Spawn(5, -50)},
    {Window(21500), Spawn(6, 0)},
    {FromBelow(22500, 30550), RespawnOn()},
    {Window(30600), RespawnOff()},
    {Window(32000), Spawn(1, 50)},
    {Window(32100), Spawn(2, 30)},
    {Window(32200), Spawn(3, -20)},
    {Window(32300), Spawn(4, -50)},
    {Window(32400), Spawn(5, 0)},
    {Window(32500), Spawn(6, -10)},
    {Window(34500), Win(1)},
};

constexpr Row kMission2[] = {
    {Window(10500), Spawn(1, 0)},
    {Window(10500), Spawn(2, 30)},
    {Window(10500), Spawn(3, -30)},
    {Window(11000), Spawn(4, 0)},
    {Window(11000), Spawn(5, 20)},
    {Window(11000), Spawn(6, -20)},
    {Window(11500), Spawn(1, 50)},
    {Window(11600), Spawn(2, -50)},
    {Window(11700), Spawn(3, 30)},
    {Window(11800), Spawn(4, -30)},
    {Window(11900), Spawn(5, 10)},
    {Window(12000), Spawn(6, -10)},
    {Window(13000), Spawn(1, 0)},
    {Window(14000), Spawn(2, 0)},
    {From(15000), BrightenTo(255)},
    {Window(16000), RespawnOn()},
    {Window(20000), RespawnOff()},
    {Window(21000), Spawn(6, 20)},
    {Window(22000), Spawn(5, -20)},
    {Window(25000), RespawnOn()},
    {Window(28000), RespawnOff()},
    {Window(28000), Place("plosina", 240, 125, 250)},
    {From(28000), Move("plosina", 1)},
    {Window(31000), Win(2)},
};

constexpr Row kMission3[] = {
    {From(10000), DimTo(60)},
    {Window(11000), Place("plosina", 240, 125, 250)},
    {FromBelow(11000, 15000), Move("plosina", 1)},
    {Window(12500), Spawn(1, 0)},
    {Window(12500), Spawn(2, 30)},
    {Window(12500), Spawn(3, -30)},
    {Window(13000), Spawn(4, 0)},
    {Window(13000), Spawn(5, 20)},
    {Window(13000), Spawn(6, -20)},
    {Window(13000), RespawnOn()},
    {Window(13000), Place("plosina2", 240, 125, 260)},
    {From(13000), Move("plosina2", 0.8)},
    {Window(15000), RespawnOff()},
    {Window(15500), Spawn(1, 20)},
    {Window(15800), Spawn(2, 30)},
    {Window(16200), Spawn(3, -30)},
    {Window(16500), Spawn(4, 20)},
    {Window(16800), Spawn(5, 30)},
    {Window(17200), Spawn(6, -30)},
    {Window(18000), Spawn(6, 50)},
    {Window(18000), Spawn(5, -50)},
    {Window(18500), Spawn(4, 50)},
    {Window(18500), Spawn(3, -50)},
    {Window(19000), Spawn(2, 50)},
    {Window(19000), Spawn(1, -50)},
    {Window(19500), RespawnOn()},
    {Window(23500), RespawnOff()},
    {Window(24600), Place("tovarna", 250, -100, 220)},
    {From(24600), Move("tovarna", 2)},
    {Window(25000), Win(3)},
};

constexpr Row kMission4[] = {
    {From(10000), BrightenTo(250)},
    {Window(10000), Place("tovarna", 100, -100, 220)},
    {FromBelow(10000, 15000), Move("tovarna", 2)},
    {Window(12500), Spawn(1, 0)},
    {Window(12500), Spawn(2, 30)},
    {Window(12500), Spawn(3, -30)},
    {Window(13000), Spawn(4, 0)},
    {Window(13000), Spawn(5, 20)},
    {Window(13000), Spawn(6, -20)},
    {Window(13000), RespawnOn()},
    {Window(13000), Place("plosina2", 240, 125, 260)},
    {FromBelow(13000, 18000), Move("plosina2", 0.8)},
    {Window(20000), RespawnOff()},
    {Window(21800), Win(4)},
};

constexpr Row kMission5[] = {
    {Window(10000), RespawnOn()},
    {Window(13000), RespawnOff()},
    {Window(13500), Spawn(1, 20)},
    {Window(14000), Spawn(2, 30)},
    {Window(14500), Spawn(3, 20)},
    {Window(15000), Spawn(4, 30)},
    // The blasts read where the base stood before this frame moves it.
    {FromBelow(16500, 18000), BaseBlasts()},
    {Window(16000), Place("zakladna", 260, -95, 260)},
    {From(16000), Move("zakladna", 2)},
    {Window(19000), CampaignComplete()},
};

std::span<const Row> MissionTable(int n) {
  switch (n) {
    case 1: return kMission1;
    case 2: return kMission2;
    case 3: return kMission3;
    case 4: return kMission4;
    case 5: return kMission5;
  }
  return {};
}

void Carry(Game& g, const Action& a) {
  GameState& s = g.s;
  auto& mesh = g.r3d.mesh;
  switch (a.what) {
    case Do::Spawn:
      // Repeated every frame of the window, this holds the enemy at the right edge.
      SpawnEnemy(g, a.value, 200, 3, a.k, 200);
      break;
    case Do::Respawn: s.enemyRespawn = a.value != 0; break;
    case Do::Dim:
      if (s.lightLevel > a.value) s.lightLevel = s.lightLevel - g.r3d.powerMonitor.Scale(0.1);
      break;
    case Do::Brighten:
      if (s.lightLevel < a.value) s.lightLevel = s.lightLevel + g.r3d.powerMonitor.Scale(0.1);
      break;
    case Do::Place:
      mesh.Select(a.mesh);
      mesh.SetPosition(a.at);
      break;
    case Do::Move:
      mesh.Select(a.mesh);
      mesh.MoveForward(-float(g.r3d.powerMonitor.Scale(a.value)), -1, -1);
      break;
    // A wreck wins nothing: a win would freeze it before it has sunk, with
    // every key ignored for the dead and nothing leading out.
    case Do::Win:
      if (s.isDead) break;
      s.missionWon = true;
      LoadImageAt(g, "win", g.edition.winPictures[std::size_t(a.k - 1)], 200, 100, 0, 5, 9);
      // Kept at once: a player who closes the game on the win picture finds
      // the next mission open. Its start then writes the same again.
      RaiseProgress(g, a.k + 1);
      break;
    case Do::CampaignComplete:
      if (!s.isDead) s.campaignComplete = true;
      break;
    case Do::BaseExplosions: BaseExplosions(g); break;
  }
}

}  // namespace

void RunMissionScript(Game& g) {
  // Halves go to the even neighbour.
  const double d = std::nearbyint(g.s.MissionDistance());
  const int n = MissionNumber(g.s.missionId);
  if (n == 4) UpdateEnemy2(g);
  for (const Row& row : MissionTable(n))
    if (row.when.Holds(d)) Carry(g, row.action);
}

}  // namespace quorl
