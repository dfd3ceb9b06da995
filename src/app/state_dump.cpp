/*
 * Writes a snapshot of the game as JSON. DumpState joins the pass count, the game's own fields
 * from State and the engine's scene from Scene; WriteStateDump puts the result in a file.
 * Overloads of Value turn each field type into JSON, and Real handles the floating-point numbers.
 * The ordered JSON type keeps keys in the order they were added, so two dumps can be compared line
 * by line.
 */
#include "app/state_dump.hpp"

#include <cmath>
#include <fstream>

#include "engine/core/utf8_path.hpp"
#include "game/game.hpp"

namespace quorl {

namespace {

using Json = nlohmann::ordered_json;

// JSON has no NaN or infinity; as strings they stay apart from the nulls of
// empty numbers, so a broken value shows in the dump.
Json Real(double v) {
  if (std::isfinite(v)) return v;
  return std::isnan(v) ? "NaN" : v > 0 ? "Infinity" : "-Infinity";
}

// An empty number becomes null, which keeps it apart from a real 0; Flag does the same for empty
// against false.
Json Value(const Number& n) { return n.empty() ? Json(nullptr) : Real(double(n)); }
Json Value(const Flag& f) { return f.empty() ? Json(nullptr) : Json(bool(f)); }
Json Value(float v) { return Real(v); }
Json Value(bool v) { return v; }
Json Value(const std::string& v) { return v; }
Json Value(const Fixed4& v) { return v.value(); }

// The overloads for float and bool must stand above this template: for built-in types the call
// inside finds only what is declared before it. The bound Lo is not written, so the JSON array
// counts from 0 whatever Lo is.
template <class T, int Lo, int Hi>
Json Value(const Array<T, Lo, Hi>& a) {
  Json out = Json::array();
  for (const auto& cell : a) out.push_back(Value(cell));
  return out;
}

Json Vec(engine::Vec3 v) { return Json::array({Real(v.x), Real(v.y), Real(v.z)}); }
Json Vec(engine::Vec2 v) { return Json::array({Real(v.x), Real(v.y)}); }
Json Rgba(engine::Color c) { return Json::array({c.r, c.g, c.b, c.a}); }

Json State(const GameState& s) {
  Json j;
// The field's name is also its JSON key: F(score) becomes j["score"] = Value(s.score). Renaming a
// field therefore renames its key in the dump, and a new field appears only once it is listed
// here.
#define F(name) j[#name] = Value(s.name)
  F(running); F(screenMode); F(playPhase); F(menuPage); F(menuLevel); F(menuFade); F(menuHoverActive);
  F(hoverEntry); F(stripeDirX); F(stripeDirY);
  j["mouseState"] = s.mouseState;
  F(missionId); F(introPending); F(introRunning); F(introSecondPage);
  F(isDead); F(paused); F(missionWon); F(campaignComplete); F(score); F(oxygen); F(health); F(atSurface);
  F(statusPanelWanted); F(steerX); F(steerY); F(speedX); F(speedY); F(playerX); F(playerY); F(autoDive);
  F(surfaceSeconds); F(terrainOffset); F(terrainSegment); F(waterOffset1); F(waterOffset2); F(lightLevel);
  F(statusPanelY); F(messagePanelY); F(sinTable);
  F(torpedoX); F(torpedoY); F(torpedoPitch); F(torpedoActive);
  F(enemyTorpedoX); F(enemyTorpedoY); F(enemyTorpedoTurn); F(enemyTorpedoActive);
  F(enemyPitch); F(enemyDiveMode); F(enemyRespawn);
  F(shipX); F(shipY); F(shipSinking); F(shipHitPoints); F(shipRockPhase); F(enemy2X);
  F(chargeX); F(chargeY); F(chargeActive);
  F(enemiesTotal); F(enemyTorpedoesFired); F(torpedoesFired); F(missionProgress); F(savedBestScore);
  F(finalScore); F(previousBest); F(finalScoreText); F(previousBestText); F(bestScore); F(newRecord);
  F(messageTexts); F(messageTriggers); F(messageCount); F(savedIndex);
#undef F
  // Not a stored field but worked out at the moment of the dump.
  j["missionDistance"] = s.MissionDistance();
  return j;
}

Json Scene(const engine::Core& core) {
  const auto& w = core.world;
  Json meshes = Json::object();
  // Keyed by name, so of two meshes with the same name only the later one would show. The same
  // holds for images and sounds.
  for (const auto& e : w.meshes) meshes[e.name] = {{"position", Vec(e.item.position)}, {"rotation", Vec(e.item.rotation)}};
  Json images = Json::object();
  for (const auto& e : w.images) {
    const auto& img = e.item;
    // The size is the one DrawnSize works out, and "shown" is the answer of IsImageShown, not
    // plain fields of the image.
    images[e.name] = {{"position", Vec(img.position)}, {"size", Vec(engine::DrawnSize(img))}, {"layer", img.layer},
                      {"mode", img.mode}, {"tint", Rgba(img.tint)}, {"shown", engine::IsImageShown(img)}};
  }
  Json sounds = Json::object();
  for (const auto& e : w.sounds)
    sounds[e.name] = {{"playing", e.item.playing}, {"looping", e.item.looping}, {"volume", e.item.volume}};
  Json timers = Json::object();
  for (int n = 1; n <= 6; ++n) timers["Timer" + std::to_string(n)] = core.timers[n].enabled;
  // An array and not an object, since texts have no name and the same text may appear twice.
  Json texts = Json::array();
  for (const auto& t : w.lastTexts)
    texts.push_back({{"position", Vec(t.position)}, {"colour", Rgba(t.color)}, {"text", t.text}});
  // Each inner pair begins with a string, which makes the JSON library build an object from the
  // braces instead of an array of arrays.
  return {{"meshes", meshes}, {"images", images}, {"sounds", sounds}, {"timers", timers}, {"texts", texts}};
}

}  // namespace

nlohmann::ordered_json DumpState(const Game& g) {
  Json j;
  j["passes"] = g.r3d.core.passes;
  j["state"] = State(g.s);
  j["engine"] = Scene(g.r3d.core);
  return j;
}

bool WriteStateDump(const Game& g, const std::string& path, std::string& error) {
  // An existing dump is replaced. If the file cannot be opened, the write below does nothing and
  // the stream stays failed, so the one test after it reports that too.
  std::ofstream out(engine::Utf8Path(path), std::ios::binary | std::ios::trunc);
  // Invalid UTF-8 (a Windows-1250 message file) is replaced, never thrown on.
  out << DumpState(g).dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace quorl
