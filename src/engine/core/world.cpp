/*
 * Works out from an Image's fields how large it is drawn, whether it is seen, and which sprite
 * frame its clock shows, changing nothing.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <cmath>

namespace quorl::engine {

Vec2 DrawnSize(const Image& img) {
  // Sprites come first, so a size set with SetImageSize does not affect them.
  if (img.animated) return img.frameDrawSize;
  if (img.sizeSet) return {img.width, img.height};
  if (!img.pixels) return {0, 0};
  return {float(img.pixels->width), float(img.pixels->height)};
}

bool IsImageShown(const Image& img) { return IsImageShownAt(img, img.position); }

bool IsImageShownAt(const Image& img, Vec2 at) {
  if (!img.pixels) return false;
  if (img.animStopped || (img.animated && !img.animPlaying)) return false;
  Vec2 size = DrawnSize(img);
  if (size.x <= 0 || size.y <= 0) return false;
  if (at.x >= 800 || at.y >= 600) return false;
  // A picture 100 wide is hidden at x -100 but shown at -99.
  if (at.x + size.x <= 0 || at.y + size.y <= 0) return false;
  return true;
}

int SpriteFramesAcross(const Image& img) {
  if (!img.pixels || img.frameSize.x <= 0) return 1;
  return std::max(1, int(img.pixels->width / img.frameSize.x));
}

int SpriteFrameCount(const Image& img) { return SpriteFramesAcross(img) * std::max(1, img.frameRows); }

int SpriteFrame(const Image& img) {
  int count = SpriteFrameCount(img);
  if (img.animLength <= 0) return 0;
  int frame = int(std::floor(img.animClock / img.animLength * float(count)));
  // With 8 frames, a clock equal to the length gives 8, held to 7, the last frame.
  return std::clamp(frame, 0, count - 1);
}

}  // namespace quorl::engine
