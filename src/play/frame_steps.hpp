#pragma once
// The steps the mission frame and the depth-charge frame share, in the
// order the frames run them. Where the two levels differ, the difference is
// a parameter.
#include "engine/core/types.hpp"

namespace quorl {

struct Game;

// Where "ponorka" stands at the start of the frame; the limits test this.
engine::Vec3 StartPosition(Game& g);

// Black "fps : n" line, then white text for the rest of the frame.
void DrawFrameRate(Game& g);

struct EnemyTorpedoRules {
  float leftEdge;          // a torpedo further left is spent
  bool selectBoatAfter;    // the mission frame ends with "ponorka" selected
};
inline constexpr EnemyTorpedoRules kMissionEnemyTorpedoes{-150, true};
inline constexpr EnemyTorpedoRules kDepthChargeEnemyTorpedoes{-160, false};
void FlyEnemyTorpedoes(Game& g, const EnemyTorpedoRules& rules);

enum class PlayerTorpedoRules {
  // Past the right edge the torpedo is sent to x -500 before it is placed;
  // "ponorka" is selected after each flying torpedo.
  kMission,
  // The torpedo is placed first and then freed where it is; the selection
  // is restored after each flying torpedo.
  kDepthCharge,
};
void FlyPlayerTorpedoes(Game& g, PlayerTorpedoRules rules);

void SteerHorizontally(Game& g, engine::Vec3 start);
void SteerVertically(Game& g, engine::Vec3 start);
// A dead boat that has sunk below the bottom freezes the level.
void EndSinking(Game& g, engine::Vec3 start);
void LimitAndReleaseVerticalSpeed(Game& g, engine::Vec3 start);
void MoveSubmarine(Game& g);
void ScrollBackdropAndWater(Game& g);

}  // namespace quorl
