/*
 * Holds the words written on each generated picture and finds them by picture name, key and
 * language. Build fills one list per picture through the small Sheet helper, and AllPictureWords
 * runs it once, on first use, and keeps the result. FindPictureWords searches that list by name,
 * and the Say methods search the picture's words by key. Pointers and references handed out lead
 * into this lasting data, so the list must not change once built.
 */
#include "picture_words.hpp"

#include <deque>

namespace mediagen {
namespace {

// One picture's list, written a line at a time.
struct Sheet {
  PictureWords p;
  // Edition None is for a picture that is not tied to one language, including those with no words.
  // Give a language when the sheet uses own().
  explicit Sheet(std::string picture, Lang edition = Lang::None) : p{std::move(picture), edition, {}} {}
  // The same text in both languages, for a picture both editions load.
  Sheet& both(const std::string& key, const std::string& en, const std::string& cs) {
    // Files two entries under one key, English first. Say::text picks one by language, while
    // Say::all returns both in this order.
    p.words.push_back({key, Lang::English, en});
    p.words.push_back({key, Lang::Czech, cs});
    return *this;
  }
  // A text in the language of the one edition that loads the picture.
  Sheet& own(const std::string& key, const std::string& text) {
    // Takes its language from the sheet, so on a sheet made without an edition the text would be
    // filed as Lang::None, just like a sign.
    p.words.push_back({key, p.edition, text});
    return *this;
  }
  // Adds a text that belongs to no language, such as a name, a number or a key cap. Say::text
  // compares languages exactly, so it finds a sign only when asked for Lang::None.
  Sheet& sign(const std::string& key, const std::string& text) {
    p.words.push_back({key, Lang::None, text});
    return *this;
  }
};

// As the missions' first messages name them.
const char* const kMissionNames[5][2] = {{"Patrol the Open Sea", "Hlídka na otevřeném moři"},
                                         {"A Night Patrol", "Noční hlídka"},
                                         {"The Oil Fields", "Ropná pole"},
                                         {"Escort Our Friend", "Doprovod spojence"},
                                         {"Strike the Base", "Útok na základnu"}};

std::vector<PictureWords> Build() {
  std::vector<PictureWords> all;
  // Moves the list out of the sheet, so add must be the last use of it; words chained on
  // afterwards would be lost.
  auto add = [&](Sheet& s) { all.push_back(std::move(s.p)); };

  // The intro, the backdrop and the menu pages.
  {
    Sheet s("logo1");
    s.sign("maker", "TIVMAR").both("presents", "presents", "uvádí").both("hint", "Press Enter", "Stiskni Enter");
    add(s);
  }
  {
    Sheet s("logo2");
    s.sign("name", "QUORL")
        .both("tagline", "a submarine action game", "ponorková akční hra")
        .both("hint", "Press Enter", "Stiskni Enter");
    add(s);
  }
  {
    Sheet s("back");
    s.sign("name", "QUORL");
    add(s);
  }
  {
    // The English menu "menua" and the Czech "menu" are separate pictures with the same keys. A
    // key added to one needs its counterpart in the other.
    Sheet s("menua", Lang::English);
    s.own("play", "New game").own("credits", "Credits").own("quit", "Quit").sign("version", "v0.1");
    add(s);
  }
  {
    Sheet s("menu", Lang::Czech);
    s.own("play", "Nová hra").own("credits", "Autoři").own("quit", "Konec").sign("version", "v0.1");
    add(s);
  }
  {
    Sheet s("menu2");
    s.both("missions", "Missions", "Mise")
        .both("charges", "Survival", "Přežití")
        .both("tutorial", "How to play", "Jak hrát")
        .both("back", "Back", "Zpět")
        .both("footer", "Choose your course", "Vyber si kurz");
    add(s);
  }
  {
    Sheet s("autori");
    s.both("title", "CREDITS", "AUTOŘI")
        .both("line1", "Game and code: the Quorl crew", "Hra a kód: posádka Quorlu")
        .both("line2", "Pictures, models, sound: mediagen", "Obrázky, modely, zvuk: mediagen")
        .both("line3", "Lettering: DejaVu fonts", "Písmo: DejaVu")
        .both("line4", "Thanks for diving with us", "Díky, že se potápíte s námi");
    add(s);
  }
  {
    Sheet s("load1");
    s.both("title", "NEW GAME", "NOVÁ HRA")
        .both("line1", "Flooding the ballast tanks...", "Zaplavujeme balastní nádrže...")
        .both("line2", "Sonar warming up", "Sonar se zahřívá")
        .both("line3", "Torpedoes loaded", "Torpéda nabita");
    add(s);
  }
  {
    Sheet s("load2");
    s.both("title", "ALL HANDS READY", "VŠICHNI NA MÍSTA")
        .both("line1", "Periscope down", "Periskop dolů")
        .both("line2", "Silent running", "Tichý chod")
        .both("line3", "Choose your course", "Vyber si kurz");
    add(s);
  }
  // Columns are English title, English line, Czech title, Czech line. That is why the calls below
  // pair index 0 with 2 and 1 with 3.
  const char* const smalls[6][4] = {
      {"Dive in", "New game starts the patrol", "Ponoř se", "Nová hra zahájí hlídku"},
      {"Your course", "Missions or a depth-charge run", "Tvůj kurz", "Mise, nebo hlubinné pumy"},
      {"Sonar online", "Contacts will show here", "Sonar zapnut", "Kontakty se ukážou zde"},
      {"The crew", "Thank you for playing", "Posádka", "Díky, že hrajete"},
      {"Depth charges", "Outlast the ship above", "Hlubinné pumy", "Přežij loď nad sebou"},
      {"Missions", "Win one to open the next", "Mise", "Vyhraj a otevře se další"}};
  for (int k = 0; k < 6; ++k) {
    Sheet s("smal" + std::to_string(k + 1));
    s.both("title", smalls[k][0], smalls[k][2]).both("line", smalls[k][1], smalls[k][3]);
    add(s);
  }
  // The five pictures carry identical words: all five mission numbers and names are listed
  // whatever the value of reached, which only enters the picture's name.
  for (int reached = 1; reached <= 5; ++reached) {
    Sheet s("misemenu" + std::to_string(reached));
    for (int k = 0; k < 5; ++k) {
      s.sign("number" + std::to_string(k + 1), std::to_string(k + 1));
      s.both("name" + std::to_string(k + 1), kMissionNames[k][0], kMissionNames[k][1]);
    }
    add(s);
  }
  {
    Sheet s("dead");
    s.sign("number1", "1")
        .both("row1", "Industrial waters, pipes and wrecks", "Průmyslové vody, potrubí a vraky")
        .sign("number2", "2")
        .both("row2", "Open sea, rocks and kelp", "Volné moře, skály a chaluhy")
        .both("title", "Depth-charge runs", "Hlubinné pumy");
    add(s);
  }
  // The rows are the same for both runs; only the number in the title changes, as in "Run 1:
  // choose the light". These are "dead1" and "dead2", apart from the plain "dead" above, and
  // lookups compare whole names.
  for (int run = 1; run <= 2; ++run) {
    Sheet s("dead" + std::to_string(run));
    s.both("row1", "Bright water", "Světlá voda")
        .both("row1sub", "Clear day, full light", "Jasný den, plné světlo")
        .both("row2", "Dark water", "Temná voda")
        .both("row2sub", "Dusk, the ship is harder to see", "Soumrak, loď je hůř vidět")
        .both("title", "Run " + std::to_string(run) + ": choose the light",
              "Jízda " + std::to_string(run) + ": vyber světlo");
    add(s);
  }
  {
    // Key caps are signs: what is printed on the keys themselves.
    Sheet s("tut");
    // Signs and descriptions have separate keys, so a cap such as "ctrl" is looked up without a
    // language and its meaning "fire" with one. The space row has a description but no sign. Keys
    // are compared as whole strings, so "go on" with its blank is a valid one.
    s.both("title", "HOW TO PLAY", "JAK HRÁT")
        .sign("left", "←").sign("up", "↑").sign("right", "→").sign("down", "↓")
        .both("arrows", "steer, dive and climb", "řízení, ponor a stoupání")
        .sign("ctrl", "Ctrl").both("fire", "fire a torpedo (on release)", "torpédo (při puštění)")
        .both("space", "status panel on or off", "stavový panel zap. / vyp.")
        .sign("esc", "Esc").both("pause", "pause; after sinking: menu", "pauza; po potopení menu")
        .sign("enter", "Enter").both("go on", "go on; from pause: menu", "dál; z pauzy do menu")
        .sign("r", "R").both("jump", "jump ahead in the mission", "skok vpřed v misi")
        .sign("minus", "−").sign("equals", "=").both("volume", "volume down, up", "hlasitost dolů, nahoru")
        .sign("alt", "Alt").both("fullscreen", "fullscreen on or off", "celá obrazovka zap. / vyp.")
        .sign("f12", "F12").both("screenshot", "screenshot (PNG)", "snímek obrazovky (PNG)")
        .both("gamepad", "a gamepad works too", "hraje se i s gamepadem")
        .sign("oxygen", "O₂").both("surface", "surface to refill oxygen", "kyslík doplníš na hladině");
    add(s);
  }

  // The level's pictures.
  {
    // The bars are told apart by signs: the boat's hull and the symbol of oxygen.
    Sheet s("opt");
    s.sign("oxygen", "O₂");
    add(s);
  }
  {
    Sheet s("oxygen");
    s.sign("oxygen", "O₂");
    add(s);
  }
  {
    Sheet s("h");
    s.both("title", "LOW OXYGEN", "MÁLO KYSLÍKU").both("hint", "surface!", "vynoř se!");
    add(s);
  }
  {
    Sheet s("pause");
    s.both("title", "PAUSED", "PAUZA").both("hint", "Esc: go on   Enter: leave to menu", "Esc: dál   Enter: do menu");
    add(s);
  }
  {
    Sheet s("go");
    s.both("title", "GAME OVER", "KONEC HRY").both("hint", "Esc: back to menu", "Esc: zpět do menu");
    add(s);
  }
  {
    Sheet s("totalwina");
    s.both("title", "CAMPAIGN COMPLETE", "KAMPAŇ DOKONČENA")
        .both("sub", "The enemy base is destroyed", "Nepřátelská základna je zničena")
        .both("hint", "Enter: back to menu", "Enter: zpět do menu");
    add(s);
  }
  // Here k is the mission that comes next. With k = 2 the pictures are "mise2a" in English and
  // "mise2" in Czech, and they read "MISSION 1 COMPLETE" and "Next: mission 2". The loop stops at
  // 5 because no sixth mission follows; finishing the campaign has its own words in "totalwina".
  for (int k = 2; k <= 5; ++k) {
    const std::string won = std::to_string(k - 1), next = std::to_string(k);
    Sheet en("mise" + next + "a", Lang::English);
    en.own("title", "MISSION " + won + " COMPLETE").own("sub", "Next: mission " + next).own("hint", "Press Enter to sail on");
    add(en);
    Sheet cs("mise" + next, Lang::Czech);
    cs.own("title", "MISE " + won + " SPLNĚNA").own("sub", "Další: mise " + next).own("hint", "Stiskni Enter a pluj dál");
    add(cs);
  }

  // Pictures without words, the models' textures among them.
  for (const char* name : {"pruh1", "pruh2", "mapa1", "mapa2", "1v1", "1v2", "2v1", "2v2", "voda", "panel", "message",
                           "health", "blue", "green", "explo1_65x65", "explo2_500x200", "icon", "pointer", "ponorka",
                           "enemy", "enemytor", "tor", "elod", "sud", "plosina", "zakladna", "tovarna"}) {
    // An empty sheet still registers the name. FindPictureWords then returns a list with no words
    // for it, which callers can tell from the null it gives for an unknown picture.
    Sheet s(name);
    add(s);
  }
  return all;
}

}  // namespace

const std::vector<PictureWords>& AllPictureWords() {
  // Built on the first call and never modified afterwards, which keeps the pointers from
  // FindPictureWords valid for the rest of the program.
  static const std::vector<PictureWords> all = Build();
  return all;
}

// Walks the list and compares whole names, case included. The result points into the shared list,
// so the caller does not own it; it is null when no picture has that name.
const PictureWords* FindPictureWords(const std::string& picture) {
  for (const auto& p : AllPictureWords())
    if (p.picture == picture) return &p;
  return nullptr;
}

// Returns the first word whose key and language both match, with no fallback to the other
// language. A miss yields a visible marker instead of an error: asking "menu" for "play" in
// English gives "?menu/play?", since that picture holds only Czech.
const std::string& Say::text(const std::string& key, Lang lang) const {
  if (const PictureWords* p = FindPictureWords(picture_))
    for (const auto& w : p->words)
      if (w.key == key && w.lang == lang) return w.text;
  // Kept for the life of the program, so the reference stays good.
  static std::deque<std::string> missing;
  // A deque leaves references to its elements valid when it grows at the end, where a vector could
  // move them. Each miss adds another entry, even for a key that was missed before.
  missing.push_back("?" + picture_ + "/" + key + "?");
  return missing.back();
}

// Collects the texts of a key in every language, in the order they were added: two for a both()
// entry, one for a sign or an own() text. The result is empty when the picture or key is unknown,
// with no marker as in text().
std::vector<std::string> Say::all(const std::string& key) const {
  std::vector<std::string> out;
  if (const PictureWords* p = FindPictureWords(picture_))
    for (const auto& w : p->words)
      if (w.key == key) out.push_back(w.text);
  return out;
}

}  // namespace mediagen
