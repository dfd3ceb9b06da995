// libExplosions: ten animated explosion sprites, loaded once at start-up,
// each started at a screen point and freed when its clock passes the end.
#include "effects/explosions.hpp"

namespace quorl {

namespace {

constexpr float kAnimationLength = 10;
constexpr float kDrawnSize = 160;
constexpr int kImageMode = 5;

struct Sheet {
  float frameSize;
  int rows;
};
constexpr Sheet kLargeSheet{100, 2};  // slot 0
constexpr Sheet kSmallSheet{65, 3};   // slots 1 to 9

// The module has a 2D interface of its own: whatever picture the game had
// selected is selected again when the module is done.
class KeepImageSelection {
 public:
  explicit KeepImageSelection(engine::Interface5D& i5d) : i5d_(i5d), saved_(i5d.CurrentImageIndex()) {}
  ~KeepImageSelection() { i5d_.SelectImageIndex(saved_); }
  KeepImageSelection(const KeepImageSelection&) = delete;
  KeepImageSelection& operator=(const KeepImageSelection&) = delete;

 private:
  engine::Interface5D& i5d_;
  int saved_;
};

}  // namespace

void InitExplosions(ExplosionPool& pool, engine::R3D& r3d, const std::string& smallSheetPath,
                    const std::string& largeSheetPath) {
  auto& i5d = r3d.interface5D;
  KeepImageSelection keep(i5d);
  for (int k = 0; k < 10; ++k) {
    ExplosionSlot& slot = pool.explosionSlots[std::size_t(k)];
    slot.inUse = 0;
    const Sheet& sheet = k == 0 ? kLargeSheet : kSmallSheet;
    const std::string& path = k == 0 ? largeSheetPath : smallSheetPath;
    slot.imageIndex = std::int16_t(i5d.LoadImage(path, "complex_explosion" + std::to_string(k), 1));
    // A sheet that did not load leaves nothing selected, so these do nothing.
    i5d.SetFrameSize(engine::Helper::Vector2(sheet.frameSize, sheet.frameSize),
                     engine::Helper::Vector2(kDrawnSize, kDrawnSize));
    i5d.SetFrameRows(sheet.rows);
    i5d.SetImageMode(kImageMode);
    i5d.SetAnimationLength(kAnimationLength);
    i5d.SetAnimationPlaying(false);
    i5d.SetAnimationSwitch(false);
  }
}

std::int16_t FindFreeExplosion(const ExplosionPool& pool) {
  for (std::size_t k = 0; k < pool.explosionSlots.size(); ++k)
    if (pool.explosionSlots[k].inUse == 0) return std::int16_t(k);
  return -1;
}

void SpawnExplosion(ExplosionPool& pool, engine::R3D& r3d, engine::Vec2 point) {
  const std::int16_t k = FindFreeExplosion(pool);
  if (k < 0) return;  // all ten busy: this one is not shown
  ExplosionSlot& slot = pool.explosionSlots[std::size_t(k)];
  slot.inUse = 1;
  auto& i5d = r3d.interface5D;
  KeepImageSelection keep(i5d);
  if (i5d.SelectImageIndex(slot.imageIndex) != slot.imageIndex) return;
  i5d.SetAnimationPlaying(true);
  i5d.SetCurrentFrame(0);
  // Centre the 160 x 160 frame on the point.
  i5d.DrawImage(engine::Helper::Vector2(point.x - kDrawnSize / 2, point.y - kDrawnSize / 2));
}

void UpdateExplosions(ExplosionPool& pool, engine::R3D& r3d) {
  auto& i5d = r3d.interface5D;
  KeepImageSelection keep(i5d);
  for (auto& slot : pool.explosionSlots) {
    if (i5d.SelectImageIndex(slot.imageIndex) != slot.imageIndex) continue;
    // The engine's playing flag decides, not inUse.
    if (!i5d.IsAnimationPlaying()) continue;
    const float step = float(r3d.powerMonitor.Scale(1));
    if (float(step + i5d.GetAnimationPosition()) > i5d.GetAnimationLength()) {
      i5d.SetAnimationPlaying(false);
      slot.inUse = 0;
    } else {
      i5d.AdvanceAnimation(step, 0);
    }
  }
}

void StopExplosions(ExplosionPool& pool, engine::R3D& r3d) {
  auto& i5d = r3d.interface5D;
  KeepImageSelection keep(i5d);
  for (auto& slot : pool.explosionSlots) {
    slot.inUse = 0;
    if (i5d.SelectImageIndex(slot.imageIndex) != slot.imageIndex) continue;
    i5d.SetAnimationPlaying(false);
    i5d.DrawImage(engine::Helper::Vector2(800, 0));
  }
}

}  // namespace quorl
