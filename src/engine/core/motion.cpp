/*
 * Keeps a start and an end for each picture and mesh, and mixes between them for drawing. Take is
 * called after a pass and pairs the world's entries with those of the pass before; Blend can then
 * be called repeatedly with different shares. Poses come out in the order the world had at the
 * last Take, so they are matched to entries by index.
 */
#include "engine/core/motion.hpp"

#include <cmath>

namespace quorl::engine {

namespace {

// Compares each axis by itself, not the distance; a difference of exactly limit still counts as
// near.
bool Near(const Vec3& a, const Vec3& b, float limit) {
  return std::fabs(a.x - b.x) <= limit && std::fabs(a.y - b.y) <= limit && std::fabs(a.z - b.z) <= limit;
}

// The turn from a to b the short way round, in (-180, 180].
float Turn(float a, float b) {
  // From 350 to 10 the difference is -340, which becomes a turn of 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

float Mix(float a, float b, float share) { return a + (b - a) * share; }

}  // namespace

// Registries hand out ids in increasing order and keep load order, so both
// lists are sorted by id and one walk finds every match.
const Motion::Item* Motion::Before(const std::vector<Item>& last, std::size_t& i, int id) {
  while (i < last.size() && last[i].id < id) ++i;
  return i < last.size() && last[i].id == id ? &last[i] : nullptr;
}

void Motion::Take(const World& world) {
  images_.swap(lastImages_);
  meshes_.swap(lastMeshes_);
  images_.clear();
  meshes_.clear();
  std::size_t i = 0;
  for (const auto& e : world.images) {
    const Image& img = e.item;
    Item it;
    it.id = e.id;
    it.look = img.pixels.get();
    it.puts = e.puts;
    it.shown = IsImageShown(img);
    it.from = it.to = Vec3{img.position.x, img.position.y, 0};
    const Item* was = Before(lastImages_, i, e.id);
    // A picture that only now shows up (an explosion placed anew) is not slid in.
    if (was && was->look == it.look && was->puts == it.puts && was->shown && it.shown &&
        Near(was->to, it.to, kImageJump))
      it.from = was->to;
    images_.push_back(it);
  }
  // Meshes are walked against their own list, so the index starts over.
  i = 0;
  for (const auto& e : world.meshes) {
    const Mesh& mesh = e.item;
    Item it;
    it.id = e.id;
    it.look = mesh.geometry.get();
    it.puts = e.puts;
    it.from = it.to = mesh.position;
    it.turnFrom = it.turnTo = mesh.rotation;
    const Item* was = Before(lastMeshes_, i, e.id);
    if (was && was->look == it.look && was->puts == it.puts && Near(was->to, it.to, kMeshJump)) {
      Vec3 d{Turn(was->turnTo.x, it.turnTo.x), Turn(was->turnTo.y, it.turnTo.y), Turn(was->turnTo.z, it.turnTo.z)};
      // A jump in turn on one axis also cancels the slide in position, so the mesh appears whole
      // at its new pose.
      if (Near(d, Vec3{}, kTurnJump)) {
        it.from = was->to;
        // Counted back from the end so that plain mixing goes the short way: from 350 to 10 the
        // start becomes -10, and half way is 0.
        it.turnFrom = Vec3{it.turnTo.x - d.x, it.turnTo.y - d.y, it.turnTo.z - d.z};
      }
    }
    meshes_.push_back(it);
  }
}

void Motion::Clear() {
  images_.clear();
  meshes_.clear();
  lastImages_.clear();
  lastMeshes_.clear();
}

void Motion::Blend(double share, Poses& out) const {
  float s = float(share);
  out.images.resize(images_.size());
  for (std::size_t i = 0; i < images_.size(); ++i) {
    const Item& it = images_[i];
    out.images[i] = Vec2{Mix(it.from.x, it.to.x, s), Mix(it.from.y, it.to.y, s)};
  }
  out.meshes.resize(meshes_.size());
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    const Item& it = meshes_[i];
    out.meshes[i].position = Vec3{Mix(it.from.x, it.to.x, s), Mix(it.from.y, it.to.y, s), Mix(it.from.z, it.to.z, s)};
    out.meshes[i].rotation =
        Vec3{Mix(it.turnFrom.x, it.turnTo.x, s), Mix(it.turnFrom.y, it.turnTo.y, s), Mix(it.turnFrom.z, it.turnTo.z, s)};
  }
}

}  // namespace quorl::engine
