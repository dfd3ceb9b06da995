#include "engine/sdl/gl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iostream>

#include "engine/core/transform.hpp"
#include "engine/sdl/gl_program.hpp"
#include "engine/sdl/plate.hpp"
#include "engine/sdl/raster_threads.hpp"

namespace quorl::engine {

namespace {

constexpr int kMaxLights = 4;

const char* kQuadVertex = R"(
layout(location = 0) in vec2 corner;
uniform vec4 rect;    // x, y, width, height in screen pixels, y down
uniform vec4 uvRect;  // u0, v0, u1, v1
out vec2 uv;
void main() {
  vec2 p = rect.xy + corner * rect.zw;
  uv = mix(uvRect.xy, uvRect.zw, corner);
  gl_Position = vec4(p.x / 400.0 - 1.0, 1.0 - p.y / 300.0, 0.0, 1.0);
}
)";

const char* kQuadFragment = R"(
uniform sampler2D picture;
uniform vec4 tint;  // colour multiplier, alpha = opacity
in vec2 uv;
out vec4 colour;
void main() {
  vec4 t = texture(picture, uv);
  colour = vec4(t.rgb * tint.rgb, t.a * tint.a);
}
)";

// Opaque pictures at their own colours: a plain texture read, which the
// software rasteriser draws on a much faster path than a multiply.
const char* kCopyFragment = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 colour;
void main() { colour = texture(picture, uv); }
)";

// Lit per vertex, as fixed-function pipelines of the game's time did: the
// pixel stage only modulates the texture, which keeps software rendering fast.
// No specular term: those pipelines added one only when asked, and with the
// level's white specular colour and the light right beside the models it
// blew their middles out to white. A lit pixel is thus never brighter than
// its texel (fog aside).
const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoord;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform mat4 viewProj;
uniform vec3 ambient;   // material ambient times the scene's ambient
uniform vec3 diffuse;
uniform vec3 emissive;
uniform int lightCount;
uniform vec4 lightPos[4];  // xyz, range
uniform vec3 lightColor[4];
uniform vec3 eye;
uniform vec4 fog;  // start, end, on, camera z
uniform vec3 fogColor;
// The pixel is texel * scale + offset: lighting and fog folded together.
out vec3 scale;
out vec3 offset;
out vec2 uv;
void main() {
  vec4 w = model * vec4(position, 1.0);
  vec3 n = normalize(normalMatrix * normal);
  vec3 v = normalize(eye - w.xyz);
  if (dot(n, v) < 0.0) n = -n;  // both sides of a face are lit as its visible side
  vec3 lit = ambient + emissive;
  for (int i = 0; i < lightCount; ++i) {
    vec3 d = lightPos[i].xyz - w.xyz;
    float dist = length(d);
    if (dist >= lightPos[i].w) continue;
    vec3 l = d / max(dist, 1e-4);
    float nl = dot(n, l);
    if (nl <= 0.0) continue;
    lit += diffuse * lightColor[i] * nl;
  }
  lit = min(lit, vec3(1.0));
  float f = 1.0;  // linear fog on view depth
  if (fog.z > 0.5) f = clamp((fog.y - (w.z - fog.w)) / max(fog.y - fog.x, 1e-4), 0.0, 1.0);
  scale = lit * f;
  offset = fogColor * (1.0 - f);
  uv = texCoord;
  gl_Position = viewProj * w;
}
)";

const char* kMeshFragment = R"(
uniform sampler2D picture;
in vec3 scale;
in vec3 offset;
in vec2 uv;
out vec4 colour;
void main() { colour = vec4(texture(picture, uv).rgb * scale + offset, 1.0); }
)";

glm::vec3 Rgb(Color c) { return glm::vec3(c.r, c.g, c.b) / 255.0f; }

GLuint MakeSampler(GLint filter, GLint wrap) {
  GLuint s = 0;
  glGenSamplers(1, &s);
  glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
  return s;
}

// Larger layers first; a stable sort keeps equal layers in the registry's load order.
template <class Placed>
bool DrawnBefore(const Placed& a, const Placed& b) {
  return a.image->layer > b.image->layer;
}

// Whether the box, placed by model, lies wholly outside one side of the view.
bool OffScreen(const glm::mat4& clipFromModel, const Geometry& g) {
  int outside[6] = {};
  for (int i = 0; i < 8; ++i) {
    glm::vec4 p = clipFromModel * glm::vec4(i & 1 ? g.maxX : g.minX, i & 2 ? g.maxY : g.minY,
                                            i & 4 ? g.maxZ : g.minZ, 1.0f);
    outside[0] += p.x < -p.w;
    outside[1] += p.x > p.w;
    outside[2] += p.y < -p.w;
    outside[3] += p.y > p.w;
    outside[4] += p.z < -p.w;
    outside[5] += p.z > p.w;
  }
  for (int n : outside)
    if (n == 8) return true;
  return false;
}

// Where a mesh is placed: its model matrix, and the rotation-and-scale part.
glm::mat4 ModelMatrix(const Mesh& mesh, const MeshPose& pose, glm::mat3& rs) {
  glm::mat3 r = RotationMatrix(pose.rotation);
  glm::vec3 s(mesh.scale.x, mesh.scale.y, mesh.scale.z);
  glm::mat4 model(1.0f);
  model = glm::translate(model, glm::vec3(pose.position.x, pose.position.y, pose.position.z));
  model = model * glm::mat4(r);
  model = glm::scale(model, s);
  model = glm::translate(model, -glm::vec3(mesh.pivot.x, mesh.pivot.y, mesh.pivot.z));
  rs = r * glm::mat3(glm::scale(glm::mat4(1.0f), s));
  return model;
}

// Each mesh that has a model, with where it is drawn this frame.
template <class Visit>
void ForEachPlacedMesh(const World& world, const Poses* poses, Visit visit) {
  if (poses && poses->meshes.size() != world.meshes.size()) poses = nullptr;
  std::size_t index = 0;
  for (const auto& e : world.meshes) {
    const Mesh& mesh = e.item;
    const MeshPose pose = poses ? poses->meshes[index] : MeshPose{mesh.position, mesh.rotation};
    ++index;
    if (!mesh.geometry) continue;
    glm::mat3 rs;
    glm::mat4 model = ModelMatrix(mesh, pose, rs);
    visit(mesh, pose, model, rs);
  }
}

// Screen pixels the box may cover, a pixel to spare; the whole screen when a
// corner is behind the camera.
PixelRect ScreenRect(const glm::mat4& clipFromModel, const Geometry& g) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (int i = 0; i < 8; ++i) {
    glm::vec4 p = clipFromModel * glm::vec4(i & 1 ? g.maxX : g.minX, i & 2 ? g.maxY : g.minY,
                                            i & 4 ? g.maxZ : g.minZ, 1.0f);
    if (!(p.w > 1e-3f)) return PixelRect{0, 0, 800, 600};
    float x = (p.x / p.w + 1.0f) * 400.0f, y = (1.0f - p.y / p.w) * 300.0f;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  auto clamp = [](float v, int hi) { return int(std::clamp(v, -1.0f, float(hi) + 1.0f)); };
  return PixelRect{clamp(std::floor(x0) - 1, 800), clamp(std::floor(y0) - 1, 600), clamp(std::ceil(x1) + 1, 800),
                   clamp(std::ceil(y1) + 1, 600)};
}

// Pixels a drawn picture may touch, a pixel to spare.
PixelRect DrawnRect(Vec2 at, Vec2 size) {
  auto lo = [](float v) { return int(std::clamp(std::floor(v) - 1, -1e6f, 1e6f)); };
  auto hi = [](float v) { return int(std::clamp(std::ceil(v) + 1, -1e6f, 1e6f)); };
  return PixelRect{lo(at.x), lo(at.y), hi(at.x + size.x), hi(at.y + size.y)};
}

bool OverlapsAny(const PixelRect& r, const std::vector<PixelRect>& rects) {
  for (const PixelRect& o : rects)
    if (r.Overlaps(o)) return true;
  return false;
}

}  // namespace

bool GlRenderer::Start(const std::string& mediaDir, bool verbose, std::string& error) {
  quadProgram_ = LinkProgram(kQuadVertex, kQuadFragment, error);
  if (!quadProgram_) return false;
  meshProgram_ = LinkProgram(kMeshVertex, kMeshFragment, error);
  if (!meshProgram_) return false;
  copyProgram_ = LinkProgram(kQuadVertex, kCopyFragment, error);
  if (!copyProgram_) return false;
  c_.rect = glGetUniformLocation(copyProgram_, "rect");
  c_.uvRect = glGetUniformLocation(copyProgram_, "uvRect");
  q_.rect = glGetUniformLocation(quadProgram_, "rect");
  q_.uvRect = glGetUniformLocation(quadProgram_, "uvRect");
  q_.tint = glGetUniformLocation(quadProgram_, "tint");
  m_.model = glGetUniformLocation(meshProgram_, "model");
  m_.normal = glGetUniformLocation(meshProgram_, "normalMatrix");
  m_.viewProj = glGetUniformLocation(meshProgram_, "viewProj");
  m_.ambient = glGetUniformLocation(meshProgram_, "ambient");
  m_.diffuse = glGetUniformLocation(meshProgram_, "diffuse");
  m_.emissive = glGetUniformLocation(meshProgram_, "emissive");
  m_.lightCount = glGetUniformLocation(meshProgram_, "lightCount");
  m_.lightPos = glGetUniformLocation(meshProgram_, "lightPos");
  m_.lightColor = glGetUniformLocation(meshProgram_, "lightColor");
  m_.eye = glGetUniformLocation(meshProgram_, "eye");
  m_.fog = glGetUniformLocation(meshProgram_, "fog");
  m_.fogColor = glGetUniformLocation(meshProgram_, "fogColor");

  const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadVbo_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

#ifndef __EMSCRIPTEN__
  // A software rasteriser copies a backdrop stored in the screen's byte order
  // as plain memory, far cheaper than shading its every pixel.
  softwarePlate_ = IsSoftwareRasteriser(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  cache_.StorePicturesAsBgra(softwarePlate_);
  if (softwarePlate_) {
    glGenFramebuffers(1, &readFbo_);
    // The plate's memory is touched now, not in the first frame that needs it.
    plate_.Clear();
    glGenTextures(1, &plateTexture_);
    glBindTexture(GL_TEXTURE_2D, plateTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 800, 600, 0, GL_BGRA, GL_UNSIGNED_BYTE, plate_.Data());
  }
#endif

  nearest_ = MakeSampler(GL_NEAREST, GL_CLAMP_TO_EDGE);
  linear_ = MakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  repeat_ = MakeSampler(GL_LINEAR, GL_REPEAT);
  // Models are far smaller on screen than their textures: mipmaps keep them from shimmering.
  glSamplerParameteri(repeat_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

  std::string fontError;
  if (!texts_.Open(mediaDir, fontError) && verbose) std::cerr << "quorl: " << fontError << "\n";
  back_.reserve(64);
  front_.reserve(64);
  started_ = true;
  return true;
}

void GlRenderer::Shutdown() {
  if (!started_) return;
  started_ = false;
  cache_.Clear();
  texts_.Close();
  if (readFbo_) glDeleteFramebuffers(1, &readFbo_);
  if (plateTexture_) glDeleteTextures(1, &plateTexture_);
  readFbo_ = plateTexture_ = 0;
  glDeleteTextures(1, &white_);
  GLuint samplers[] = {nearest_, linear_, repeat_};
  glDeleteSamplers(3, samplers);
  glDeleteBuffers(1, &quadVbo_);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteProgram(quadProgram_);
  glDeleteProgram(copyProgram_);
  glDeleteProgram(meshProgram_);
}

void GlRenderer::DrawQuad(GLuint texture, GLuint sampler, float x, float y, float w, float h, const float uv[4],
                          const float tint[4]) {
  // An untinted opaque quad is a plain copy of its texels.
  bool copy = !blending_ && tint[0] == 1.0f && tint[1] == 1.0f && tint[2] == 1.0f && tint[3] == 1.0f;
  GLuint program = copy ? copyProgram_ : quadProgram_;
  if (program != usedProgram_) {
    glUseProgram(program);
    usedProgram_ = program;
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindSampler(0, sampler);
  glUniform4f(copy ? c_.rect : q_.rect, x, y, w, h);
  glUniform4fv(copy ? c_.uvRect : q_.uvRect, 1, uv);
  if (!copy) glUniform4fv(q_.tint, 1, tint);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GlRenderer::DrawImages(const std::vector<Placed>& images) {
  if (images.empty()) return;
  usedProgram_ = 0;
  glBindVertexArray(quadVao_);
  for (const Placed& placed : images) {
    const Image* img = placed.image;
    GLuint tex = cache_.Texture(img->pixels);
    if (!tex) continue;
    const Pixels& p = *img->pixels;
    Vec2 size = DrawnSize(*img);
    float uv[4] = {0, 0, 1, 1};
    if (img->animated && img->frameSize.x > 0 && img->frameSize.y > 0) {
      int frame = SpriteFrame(*img), across = SpriteFramesAcross(*img);
      float fw = img->frameSize.x / float(p.width), fh = img->frameSize.y / float(p.height);
      uv[0] = float(frame % across) * fw;
      uv[1] = float(frame / across) * fh;
      uv[2] = uv[0] + fw;
      uv[3] = uv[1] + fh;
    }
    float tint[4] = {img->tint.r / 255.0f, img->tint.g / 255.0f, img->tint.b / 255.0f, 1.0f};
    bool keyed = img->loadFlag == 1 || img->loadFlag == 6;
    // Opaque pictures skip blending: the software rasteriser then never reads the screen back.
    bool blend = keyed || img->mode == 5 || img->mode == 6;
    if (blend != blending_) {
      (blend ? glEnable : glDisable)(GL_BLEND);
      blending_ = blend;
    }
    if (img->mode == 5) {
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      if (img->mode == 6) tint[3] = 0.5f;
    }
    // Drawn one to one, nearest and linear filtering give the same picture; nearest is cheaper.
    float sourceW = img->animated ? img->frameSize.x : float(p.width);
    float sourceH = img->animated ? img->frameSize.y : float(p.height);
    bool oneToOne = size.x == sourceW && size.y == sourceH;
    DrawQuad(tex, keyed || img->animated || oneToOne ? nearest_ : linear_, placed.at.x, placed.at.y, size.x, size.y,
             uv, tint);
  }
}

// Texels [u, u + x1 - x0) x [v, v + y1 - y0) of a texture onto the screen at
// [x0, x1) x [y0, y1). Flipped: inside the driver the screen's rows run top
// first, so that blit is a plain copy of rows there.
void GlRenderer::BlitToScreen(GLuint texture, const BlockCopy& b, const Viewport& vp) {
#ifdef __EMSCRIPTEN__
  (void)texture, (void)b, (void)vp;
#else
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, readFbo_);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  int u1 = b.u + (b.x1 - b.x0), v1 = b.v + (b.y1 - b.y0);
  glBlitFramebuffer(b.u, v1, u1, b.v, vp.x + b.x0, vp.y + 600 - b.y1, vp.x + b.x1, vp.y + 600 - b.y0,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Not left attached: a deleted texture's name may come back for another.
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
#endif
}

// Which pictures go on the plate: an opaque backdrop over the whole screen,
// then, in drawing order, each picture the plate puts together exactly that
// nothing drawn before it on the GPU overlaps (a mesh, or a picture that
// stays a quad). The rest go to backGl_ and frontGl_. False: no plate.
bool GlRenderer::PlanPlate(const World& world, const Poses* poses, const Viewport& vp) {
  plated_.clear();
  if (!softwarePlate_ || !usePlate_ || back_.empty() || vp.width != 800 || vp.height != 600) return false;
  auto plan = [this](const Placed& placed, PlateBlend& blend, BlockCopy& where) {
    const Image& img = *placed.image;
    if (!img.pixels || img.animated) return false;
    const Pixels& p = *img.pixels;
    Vec2 size = DrawnSize(img);
    if (size.x != float(p.width) || size.y != float(p.height) || !BlockCopy::For(placed.at, p.width, p.height, where))
      return false;
    bool keyed = ColourKeyed(img.loadFlag);
    bool blended = keyed || img.mode == 5 || img.mode == 6;
    blend = PlateBlendFor(img, blended, img.mode == 5);
    return blend != PlateBlend::None;
  };
  PlateBlend blend = PlateBlend::None;
  BlockCopy where;
  if (!plan(back_.front(), blend, where) || blend != PlateBlend::Copy || where.x0 != 0 || where.y0 != 0 ||
      where.x1 != 800 || where.y1 != 600)
    return false;
  plated_.push_back(Plated{back_.front(), where, blend});

  meshRects_.clear();
  glm::mat4 viewProj = ViewProjection();
  ForEachPlacedMesh(world, poses, [&](const Mesh& mesh, const MeshPose&, const glm::mat4& model, const glm::mat3&) {
    glm::mat4 clip = viewProj * model;
    if (!OffScreen(clip, *mesh.geometry)) meshRects_.push_back(ScreenRect(clip, *mesh.geometry));
  });

  glRects_.clear();
  auto share = [&](const std::vector<Placed>& from, std::size_t first, bool front, std::vector<Placed>& gl) {
    gl.clear();
    for (std::size_t i = first; i < from.size(); ++i) {
      const Placed& placed = from[i];
      PixelRect drawn = DrawnRect(placed.at, DrawnSize(*placed.image));
      if (plan(placed, blend, where)) {
        PixelRect r{where.x0, where.y0, where.x1, where.y1};
        if (where.Empty() || (!OverlapsAny(r, glRects_) && !(front && OverlapsAny(r, meshRects_)))) {
          plated_.push_back(Plated{placed, where, blend});
          continue;
        }
      }
      gl.push_back(placed);
      glRects_.push_back(drawn);
    }
  };
  share(back_, 1, false, backGl_);
  share(front_, 0, true, frontGl_);
  return true;
}

// The plate to the screen: the backdrop copied from its texture, then the
// bands of rows the other plated pictures cross, put together, sent and copied.
void GlRenderer::ShowPlate(const Viewport& vp) {
  const Plated& backdrop = plated_.front();
  BlitToScreen(cache_.Texture(backdrop.placed.image->pixels), backdrop.where, vp);
  if (plated_.size() == 1) return;
#ifndef __EMSCRIPTEN__
  bands_.clear();
  for (std::size_t i = 1; i < plated_.size(); ++i)
    if (!plated_[i].where.Empty()) bands_.push_back({plated_[i].where.y0, plated_[i].where.y1});
  std::sort(bands_.begin(), bands_.end());
  std::size_t kept = 0;
  for (const auto& band : bands_) {
    if (kept && band.first <= bands_[kept - 1].second)
      bands_[kept - 1].second = std::max(bands_[kept - 1].second, band.second);
    else
      bands_[kept++] = band;
  }
  bands_.resize(kept);
  for (const auto& [top, bottom] : bands_)
    plate_.Put(*backdrop.placed.image->pixels, backdrop.where.Rows(top, bottom), PlateBlend::Copy);
  for (std::size_t i = 1; i < plated_.size(); ++i)
    plate_.Put(*plated_[i].placed.image->pixels, plated_[i].where, plated_[i].blend);
  glBindTexture(GL_TEXTURE_2D, plateTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  for (const auto& [top, bottom] : bands_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, 800, bottom - top, GL_BGRA, GL_UNSIGNED_BYTE,
                    plate_.Data() + std::size_t(top) * 800);
    BlitToScreen(plateTexture_, BlockCopy{0, top, 800, bottom, 0, top}, vp);
  }
#endif
}

void GlRenderer::DrawMeshes(const World& world, const Poses* poses) {
  if (world.meshes.size() == 0) return;
  glm::mat4 viewProj = ViewProjection();
  glUseProgram(meshProgram_);
  glUniformMatrix4fv(m_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform3f(m_.eye, Camera::kX, Camera::kY, Camera::kZ);
  float lightPos[4 * kMaxLights] = {}, lightColor[3 * kMaxLights] = {};
  int lights = 0;
  for (const auto& e : world.lights) {
    if (lights == kMaxLights) break;
    const Light& l = e.item;
    float* p = lightPos + 4 * lights;
    p[0] = l.position.x, p[1] = l.position.y, p[2] = l.position.z, p[3] = l.range;
    glm::vec3 c = Rgb(l.color);
    std::memcpy(lightColor + 3 * lights, &c[0], sizeof c);
    ++lights;
  }
  glUniform1i(m_.lightCount, lights);
  glUniform4fv(m_.lightPos, kMaxLights, lightPos);
  glUniform3fv(m_.lightColor, kMaxLights, lightColor);
  glUniform4f(m_.fog, world.fog.start, world.fog.end, world.fog.enabled ? 1.0f : 0.0f, Camera::kZ);
  glm::vec3 fogColor = Rgb(world.fog.color);
  glUniform3fv(m_.fogColor, 1, &fogColor[0]);
  glm::vec3 sceneAmbient = Rgb(world.ambient);
  static const Material kPlain;
  // Back faces of closed models are never seen; skipping them halves the triangles.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  mirrored_ = false;

  ForEachPlacedMesh(world, poses, [&](const Mesh& mesh, const MeshPose& pose, const glm::mat4& model,
                                      const glm::mat3& rs) {
    glm::mat3 r = RotationMatrix(pose.rotation);
    // A new model is drawn once even out of sight, in the pass that loads it:
    // its copies on the GPU are made then, not when it first comes into view.
    if (OffScreen(viewProj * model, *mesh.geometry) && cache_.Holds(mesh.geometry)) return;
    const GlCache::Model* gpu = cache_.Geometry(mesh.geometry);
    if (!gpu) return;

    glm::mat3 normal = std::abs(glm::determinant(rs)) > 1e-12f ? glm::inverseTranspose(rs) : r;
    const Material* mat = &kPlain;
    if (auto* m = world.materials.Find(mesh.material)) mat = &m->item;
    GLuint tex = white_;
    if (!mesh.texture.empty())
      if (auto* t = world.textures.Find(mesh.texture))
        if (GLuint id = cache_.Texture(t->item.pixels, true)) tex = id;

    // Models wind counter-clockwise seen from outside; the camera's z flip makes that
    // clockwise on screen, and a mirroring scale flips it back.
    bool mirrored = glm::determinant(rs) < 0;
    if (mirrored != mirrored_) {
      glFrontFace(mirrored ? GL_CCW : GL_CW);
      mirrored_ = mirrored;
    }
    glUniformMatrix4fv(m_.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(m_.normal, 1, GL_FALSE, glm::value_ptr(normal));
    glm::vec3 ambient = Rgb(mat->ambient) * sceneAmbient, diffuse = Rgb(mat->diffuse),
              emissive = Rgb(mat->emissive);
    glUniform3fv(m_.ambient, 1, &ambient[0]);
    glUniform3fv(m_.diffuse, 1, &diffuse[0]);
    glUniform3fv(m_.emissive, 1, &emissive[0]);
    glBindTexture(GL_TEXTURE_2D, tex);
    glBindSampler(0, repeat_);
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->count, GL_UNSIGNED_INT, nullptr);
  });
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

// A few megabytes of a coming level's media each frame, and each of its models
// drawn once out of sight: the software rasteriser compiles its pipeline for
// the first model drawn, which would otherwise cost the level's first frame.
void GlRenderer::SendPrepared() {
  if (!cache_.HasQueued()) return;
  std::vector<const GlCache::Model*> models;
  GLuint texture = 0;
  cache_.SendQueued(std::size_t(3) << 20, models, texture);
  if (models.empty()) return;
  glUseProgram(meshProgram_);
  glm::mat4 behind = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10000));  // far behind the camera
  glUniformMatrix4fv(m_.viewProj, 1, GL_FALSE, glm::value_ptr(ViewProjection()));
  glUniformMatrix4fv(m_.model, 1, GL_FALSE, glm::value_ptr(behind));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  blending_ = false;
  glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
  glBindSampler(0, repeat_);
  for (const GlCache::Model* m : models) {
    glBindVertexArray(m->vao);
    glDrawElements(GL_TRIANGLES, m->count, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  glBindSampler(0, 0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderer::Draw(const World& world, const std::vector<Text>& texts, const Viewport& vp, const Poses* poses) {
  ++frame_;
  back_.clear();
  front_.clear();
  bool anyMesh = false;
  for (const auto& e : world.meshes) anyMesh |= e.item.geometry != nullptr;
  if (poses && poses->images.size() != world.images.size()) poses = nullptr;
  // Pictures between passes land on whole pixels of the screen: nearest
  // sampling would show them there anyway, and a software rasteriser copies
  // pixel-aligned quads on a much faster path.
  float pixels = float(vp.width) / 800.0f;
  auto snap = [pixels](float v) { return std::round(v * pixels) / pixels; };
  std::size_t index = 0;
  for (const auto& e : world.images) {
    const Image& img = e.item;
    Vec2 at = img.position;
    if (poses) at = Vec2{snap(poses->images[index].x), snap(poses->images[index].y)};
    ++index;
    if (!IsImageShownAt(img, at)) continue;
    (img.layer >= 100 ? back_ : front_).push_back(Placed{&img, at});
  }
  std::stable_sort(back_.begin(), back_.end(), DrawnBefore<Placed>);
  std::stable_sort(front_.begin(), front_.end(), DrawnBefore<Placed>);

  // Clearing is a large share of a software renderer's frame: skip what is
  // drawn over anyway (an opaque backdrop) or never used (depth without meshes).
  bool covered = false;
  if (!back_.empty()) {
    const Image& first = *back_.front().image;
    Vec2 at = back_.front().at, size = DrawnSize(first);
    covered = first.loadFlag == 0 && (first.mode == 0 || first.mode == 1) && at.x <= 0 && at.y <= 0 &&
              at.x + size.x >= 800 && at.y + size.y >= 600;
  }
  GLbitfield clear = (covered ? 0 : GL_COLOR_BUFFER_BIT) | (anyMesh ? GL_DEPTH_BUFFER_BIT : 0);
  bool bars = vp.x != 0 || vp.y != 0 || vp.width != vp.drawableWidth || vp.height != vp.drawableHeight;
  glDisable(GL_SCISSOR_TEST);
  if (bars) {  // black bars around the kept 4:3 picture
    glViewport(0, 0, vp.drawableWidth, vp.drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    glEnable(GL_SCISSOR_TEST);
  }
  glViewport(vp.x, vp.y, vp.width, vp.height);
  // The plate first, before anything is queued that its copy would wait for.
  plated_.clear();
  const bool plate = covered && PlanPlate(world, poses, vp);
  if (plate) ShowPlate(vp);
  if (bars) glEnable(GL_SCISSOR_TEST);
  const std::vector<Placed>& back = plate ? backGl_ : back_;
  const std::vector<Placed>& front = plate ? frontGl_ : front_;
  Color bg = world.background;
  glClearColor(bg.r / 255.0f, bg.g / 255.0f, bg.b / 255.0f, 1.0f);
  glDepthMask(GL_TRUE);
  if (clear) glClear(clear);
  glActiveTexture(GL_TEXTURE0);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  blending_ = false;
  DrawImages(back);
  // A software rasteriser starts only at a flush: flushed here, its threads
  // draw what is behind the models while this thread transforms them.
  if (anyMesh && !back.empty()) glFlush();

  glDisable(GL_BLEND);
  blending_ = false;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  DrawMeshes(world, poses);

  glDisable(GL_DEPTH_TEST);
  DrawImages(front);

  if (!texts.empty()) {
    glEnable(GL_BLEND);
    blending_ = true;
    usedProgram_ = 0;
    glBindVertexArray(quadVao_);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const float uv[4] = {0, 0, 1, 1}, tint[4] = {1, 1, 1, 1};
    for (const Text& t : texts) {
      const TextCache::Line* line = texts_.Get(t.text, t.color, frame_);
      if (!line) continue;
      DrawQuad(line->texture, nearest_, std::round(t.position.x), std::round(t.position.y), float(line->width),
               float(line->height), uv, tint);
    }
  }
  glBindVertexArray(0);
  glBindSampler(0, 0);
  SendPrepared();
  glDisable(GL_SCISSOR_TEST);

  if (frame_ % 60 == 0) {
    cache_.Sweep();
    texts_.Sweep(frame_);
  }
}

void GlRenderer::Read(const Viewport& vp, std::vector<std::uint8_t>& rgba) {
  std::size_t row = std::size_t(vp.width) * 4;
  rgba.resize(row * std::size_t(vp.height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(vp.x, vp.y, vp.width, vp.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // OpenGL hands rows over bottom first.
  std::vector<std::uint8_t> swap(row);
  for (int y = 0; y < vp.height / 2; ++y) {
    std::uint8_t* a = rgba.data() + std::size_t(y) * row;
    std::uint8_t* b = rgba.data() + std::size_t(vp.height - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
}

}  // namespace quorl::engine
