/*
 * Images are kept in a registry in core_.world, and nearly every call here works on the current
 * one, whose id sits in core_.currentImage. Loading or selecting sets that id, and the setters
 * then look the image up afresh and write to its fields, doing nothing when there is none. Nothing
 * is painted here: positions, sizes and animation state are only recorded, and text is appended to
 * a list in the world.
 */
#include "engine/core/assets.hpp"
#include "engine/core/r3d.hpp"

namespace quorl::engine {

// Looked up by id on each call, so an id whose image has been removed gives null. Registry ids
// start at 1, so -1 never matches an entry.
Image* Interface5D::Current() const {
  auto* e = core_.world.images.FindId(core_.currentImage);
  return e ? &e->item : nullptr;
}

int Interface5D::LoadImage(const std::string& path, const std::string& name, int loadFlag) {
  std::string error;
  auto pixels = core_.media.Picture(path, ColourKeyed(loadFlag), &error);
  auto& images = core_.world.images;
  if (!pixels) {
    core_.Warn(error);
    // A picture that cannot be read leaves no image of that name behind.
    if (auto* old = images.Find(name)) images.Remove(old->id);
    core_.currentImage = -1;
    return -1;
  }
  Image img;
  img.pixels = std::move(pixels);
  img.path = path;
  img.loadFlag = loadFlag;
  // Under a name already in use the id stays the same but the whole Image is replaced, so
  // position, layer, tint, size and animation settings return to their defaults.
  images.Put(name, std::move(img));
  core_.currentImage = images.IdOf(name);
  return core_.currentImage;
}

void Interface5D::SelectImage(const std::string& name) { core_.currentImage = core_.world.images.IdOf(name); }

int Interface5D::SelectImageIndex(int index) {
  core_.currentImage = core_.world.images.FindId(index) ? index : -1;
  return core_.currentImage;
}

int Interface5D::CurrentImageIndex() const { return Current() ? core_.currentImage : -1; }

void Interface5D::UnloadImage(int index) {
  if (core_.world.images.Remove(index) && core_.currentImage == index) core_.currentImage = -1;
}

void Interface5D::DrawImage(Vec2 point) {
  if (auto* img = Current()) img->position = point;
}

Vec2 Interface5D::GetImagePosition() const {
  auto* img = Current();
  return img ? img->position : Vec2{};
}

void Interface5D::ScrollX(float dx, int) {
  if (auto* img = Current()) img->position.x += dx;
}

void Interface5D::ScrollY(float dy, int) {
  if (auto* img = Current()) img->position.y += dy;
}

void Interface5D::SetImageColor(Color c, int) {
  if (auto* img = Current()) img->tint = c;
}

void Interface5D::SetImageMode(int mode) {
  if (auto* img = Current()) img->mode = mode;
}

void Interface5D::SetImageLayer(int layer) {
  if (auto* img = Current()) img->layer = layer;
}

void Interface5D::SetImageSize(float width, float height) {
  if (auto* img = Current()) {
    img->sizeSet = true;
    img->width = width;
    img->height = height;
  }
}

void Interface5D::SetFrameSize(Vec2 frame, Vec2 drawn) {
  if (auto* img = Current()) {
    img->animated = true;
    img->frameSize = frame;
    img->frameDrawSize = drawn;
  }
}

void Interface5D::SetFrameRows(int rows) {
  // At least one row is kept, since the frame count is frames across times rows.
  if (auto* img = Current()) img->frameRows = rows > 0 ? rows : 1;
}

void Interface5D::SetAnimationLength(float length) {
  if (auto* img = Current()) img->animLength = length;
}

float Interface5D::GetAnimationLength() const {
  auto* img = Current();
  return img ? img->animLength : 0.0f;
}

void Interface5D::SetAnimationPlaying(bool playing) {
  if (auto* img = Current()) {
    img->animPlaying = playing;
    // Two flags are needed: a new image has both false, which shows a plain picture but hides a
    // sprite until it plays. Stopping hides either kind.
    img->animStopped = !playing;
  }
}

bool Interface5D::IsAnimationPlaying() const {
  auto* img = Current();
  return img && img->animPlaying;
}

void Interface5D::SetAnimationSwitch(bool on) {
  if (auto* img = Current()) img->animSwitch = on;
}

void Interface5D::SetCurrentFrame(int frame) {
  if (auto* img = Current()) {
    int count = SpriteFrameCount(*img);
    // The inverse of SpriteFrame: with length 1000 and 8 frames, frame 2 sets the clock to 250,
    // and 250 / 1000 * 8 gives 2 again.
    img->animClock = count > 0 ? img->animLength * float(frame) / float(count) : 0.0f;
  }
}

float Interface5D::GetAnimationPosition() const {
  auto* img = Current();
  return img ? img->animClock : 0.0f;
}

void Interface5D::AdvanceAnimation(float amount, int) {
  // The clock is not wrapped here; past the length, SpriteFrame holds the last frame.
  if (auto* img = Current()) img->animClock += amount;
}

void Interface5D::SetTextColor(Color c) { core_.textColor = c; }

void Interface5D::DrawText(Vec2 point, const std::string& text) {
  // The colour is copied into the entry, so a later SetTextColor leaves text already queued as it
  // was.
  core_.world.texts.push_back(Text{point, core_.textColor, text});
}

}  // namespace quorl::engine
