/*
 * Holds the state that the level loaders, the mission script and the sine table share, as plain
 * public fields with no locking or checks of their own. A loader resets fields before play, and
 * the per-frame code then reads and changes them. Number and Flag cells start empty, which
 * arithmetic sees as 0 or false, while the float fields start at a real 0.
 */
#pragma once
// The one record of the game's state. Every procedure reads and writes it.
#include <string>

#include "engine/core/types.hpp"
#include "game/values.hpp"

namespace quorl {

using FloatSlots = Array<float, 0, 20>;
using StringSlots = Array<std::string, 0, 50>;

struct GameState {
  // Flow and screens.
  bool running = false;
  std::string screenMode;
  std::string playPhase;
  std::string menuPage;
  float menuLevel = 0;
  Number menuFade;
  bool menuHoverActive = false;
  std::string hoverEntry;
  std::string stripeDirX, stripeDirY;
  engine::MouseRecord mouseState{};
  // "d1" and "d2" pick the depth-charge loader. Any other id goes to the mission loader, and one
  // outside "m1" to "m5" counts as mission 0, whose script has no rows.
  std::string missionId;
  bool introPending = false, introRunning = false, introSecondPage = false;

  // Play.
  bool isDead = false;
  bool paused = false;
  bool missionWon = false;
  bool campaignComplete = false;
  Number score;
  float oxygen = 0, health = 0;
  bool atSurface = false;
  bool statusPanelWanted = false;
  std::string steerX, steerY;
  Number speedX, speedY;
  float playerX = 0, playerY = 0;
  bool autoDive = false;
  float surfaceSeconds = 0;
  // Together they give MissionDistance: segment 3 with offset 200 is 10000 + 3600 - 200 = 13400.
  Number terrainOffset, terrainSegment;
  Number waterOffset1, waterOffset2;
  Number lightLevel;
  float statusPanelY = 0, messagePanelY = 0;
  // Indexed by the degree itself, negative ones included; it reads 0 throughout until
  // BuildSinTable has run.
  Array<Fixed4, -360, 360> sinTable;

  // Torpedoes, enemies, ship and depth charges.
  FloatSlots torpedoX, torpedoY, torpedoPitch, torpedoActive;
  FloatSlots enemyTorpedoX, enemyTorpedoY, enemyTorpedoTurn, enemyTorpedoActive;
  Array<float, 0, 10> enemyPitch, enemyDiveMode;
  // Switched by the mission script and kept until another row changes it.
  bool enemyRespawn = false;
  Number shipX, shipY;
  bool shipSinking = false;
  Number shipHitPoints;
  bool shipRockPhase = false;
  Number enemy2X;
  Array<Number, 0, 10> chargeX, chargeY;
  Array<Flag, 0, 10> chargeActive;

  // Counters, records and messages.
  Number enemiesTotal;
  Number enemyTorpedoesFired;
  Number torpedoesFired;
  std::string missionProgress;
  std::string savedBestScore;
  float finalScore = 0, previousBest = 0;
  std::string finalScoreText, previousBestText;
  float bestScore = 0;
  bool newRecord = false;
  StringSlots messageTexts, messageTriggers;
  float messageCount = 0;
  Number savedIndex;

  // 10000 + 1200 x terrainSegment - terrainOffset, unrounded.
  double MissionDistance() const { return 10000.0 + 1200.0 * terrainSegment - terrainOffset; }
};

}  // namespace quorl
