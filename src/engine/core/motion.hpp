#pragma once
// Where things are drawn between two passes: each moving picture and mesh
// part of the way from its place at the last pass but one to its place at the
// last pass. Whatever jumped is drawn at its new place.
#include <cstddef>
#include <vector>

#include "engine/core/world.hpp"

namespace quorl::engine {

struct MeshPose {
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};  // degrees
};

// The places to draw at, in the registries' order.
struct Poses {
  std::vector<Vec2> images;
  std::vector<MeshPose> meshes;
};

class Motion {
 public:
  // Farther than this in one pass is a jump, not a move: far beyond the
  // fastest thing in the game (pictures about 10 pixels a pass, models about
  // 5 units, turns about 5 degrees).
  static constexpr float kImageJump = 100;   // pixels
  static constexpr float kMeshJump = 30;     // world units
  static constexpr float kTurnJump = 45;     // degrees

  // After each pass: what it left becomes the new end, the old end the start.
  void Take(const World& world);
  // Forgets the last passes: the next one is drawn as it is.
  void Clear();
  // The places share (0 to 1) of the way from the start to the end.
  void Blend(double share, Poses& out) const;

 private:
  struct Item {
    int id = 0;
    const void* look = nullptr;  // the picture or model: a new one is a new thing
    unsigned puts = 0;           // likewise the same one loaded again
    bool shown = true;
    Vec3 from{0, 0, 0}, to{0, 0, 0};
    Vec3 turnFrom{0, 0, 0}, turnTo{0, 0, 0};
  };
  // Finds the item of id in last (both sorted by id) from index i on.
  static const Item* Before(const std::vector<Item>& last, std::size_t& i, int id);

  std::vector<Item> images_, meshes_;
  std::vector<Item> lastImages_, lastMeshes_;  // the pass before, kept for their storage too
};

}  // namespace quorl::engine
