// The picture over a stopped level, and after a death the level's statistics.
#include "frontend/frontend.hpp"
#include "frontend/menu_images.hpp"
#include "game/game.hpp"

namespace quorl {

namespace {

void Text(Game& g, float x, float y, const std::string& text) {
  g.r3d.interface5D.DrawText(engine::Helper::Vector2(x, y), text);
}

void DrawStatistics(Game& g) {
  auto& s = g.s;
  float gap = s.previousBest - s.finalScore;
  double shotDown = s.score / 2;  // a true division: a ship hit scores 4
  // The raw figures of the record check...
  Text(g, 250, 160, s.newRecord ? "True" : "False");
  Text(g, 250, 180, SingleText(s.previousBest));
  Text(g, 250, 200, SingleText(s.finalScore));
  Text(g, 250, 220, SingleText(gap));
  if (gap > 0) Text(g, 250, 240, "nic");
  if (gap <= 0) Text(g, 250, 260, "yes");
  Text(g, 150, 180, s.finalScoreText);
  Text(g, 150, 200, s.previousBestText);
  // ...beside the statistics the player reads.
  Text(g, 350, 140, "Max. dosažené Score : " + SingleText(s.bestScore) + (s.newRecord ? " - nový rekord !!" : " - nic"));
  Text(g, 350, 160, "Score : " + s.score.Text());
  Text(g, 350, 180, "Nepřátel - celkově : " + s.enemiesTotal.Text());
  Text(g, 350, 200, "Nepřátel - sestřelených : " + NumberText(shotDown));
  Text(g, 350, 220, "Nepřátelských torpéd : " + s.enemyTorpedoesFired.Text());
  Text(g, 350, 240, "Tvých torpéd : " + s.torpedoesFired.Text());
  Text(g, 350, 260, "Strefil jses : " + NumberText(shotDown));
  Text(g, 350, 280, "Minul jsi : " + NumberText(s.torpedoesFired - shotDown));
}

}  // namespace

void DrawEndOfPlay(Game& g) {
  auto& s = g.s;
  auto& ui = g.r3d.interface5D;
  s.savedIndex = ui.CurrentImageIndex();
  if (s.isDead) {
    PlaceImage(g, "go", 200, 100);
    if (s.paused) DrawStatistics(g);  // the wreck has sunk
    else PlaceImage(g, "go", 800, 200);
  } else {
    if (!s.paused) PlaceImage(g, "pauseI", 800, 200);
    PlaceImage(g, "win", s.missionWon ? 200 : 800, s.missionWon ? 100 : 200);
    PlaceImage(g, "totalwin", s.campaignComplete ? 200 : 800, s.campaignComplete ? 100 : 200);
  }
  // By name only, so this selects nothing; every later step selects by name.
  ui.SelectImage(s.savedIndex.Text());
}

}  // namespace quorl
