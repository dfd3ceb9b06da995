// The messages of every level and the layout of their files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "messages.hpp"

namespace mediagen {

namespace {
using Script = std::vector<std::pair<int, std::pair<const char*, const char*>>>;  // trigger, (English, Czech)

// Triggers sit where the mission's course makes them meaningful: waves, streams, props, light, end.
const Script kMissions[5] = {
    {{10200, {"Mission 1: patrol the open sea", "Mise 1: hlídka na otevřeném moři"}},
     {11000, {"Arrows steer, Ctrl fires torpedoes", "Šipky řídí, Ctrl pálí torpéda"}},
     {12500, {"Low on air? Surface to breathe", "Dochází vzduch? Vynoř se"}},
     {14000, {"Space shows or hides the gauges", "Mezerník ukáže nebo skryje panel"}},
     {19400, {"Sonar contact ahead!", "Sonar hlásí kontakt před námi!"}},
     {20600, {"Enemy boats! Sink them", "Nepřátelské ponorky! Potop je"}},
     {21600, {"We go deeper, the light fades", "Klesáme hlouběji, světla ubývá"}},
     {22300, {"A whole flotilla, hold the line", "Celá flotila, drž pozici"}},
     {26000, {"They keep coming, stay sharp", "Pořád přijíždějí, dávej pozor"}},
     {30900, {"The flotilla is broken", "Flotila je rozprášena"}},
     {31700, {"Last patrol group ahead", "Před námi poslední hlídka"}},
     {34100, {"Home port in sight!", "Domovský přístav na dohled!"}}},
    {{10100, {"Mission 2: a night patrol", "Mise 2: noční hlídka"}},
     {10800, {"Contacts on all sides!", "Kontakty ze všech stran!"}},
     {13500, {"More boats closing in", "Blíží se další ponorky"}},
     {15000, {"Dawn is coming, the light rises", "Svítá, přibývá světla"}},
     {15800, {"A convoy, they will not stop", "Konvoj, nezastaví se"}},
     {20300, {"The convoy has passed, reload", "Konvoj prošel, nabíjej"}},
     {24700, {"Second convoy ahead!", "Druhý konvoj před námi!"}},
     {28200, {"An oil rig above us", "Nad námi ropná plošina"}},
     {30400, {"Almost there, keep going", "Skoro tam, vydrž"}}},
    {{10100, {"Mission 3: the oil fields", "Mise 3: ropná pole"}},
     {10800, {"Rigs above, keep below them", "Nad námi plošiny, drž se pod nimi"}},
     {12300, {"Enemy boats guard the field", "Pole hlídají nepřátelské ponorky"}},
     {15300, {"They come one by one now", "Teď připlouvají jedna po druhé"}},
     {17800, {"Pairs at every depth!", "Dvojice v každé hloubce!"}},
     {19300, {"A big attack group!", "Velká útočná skupina!"}},
     {23700, {"The group is scattered", "Skupina je rozprášena"}},
     {24400, {"A factory on the seabed ahead", "Před námi továrna na dně"}}},
    {{10100, {"Mission 4: escort our friend", "Mise 4: doprovod spojence"}},
     {10800, {"Stay behind the escort boat", "Drž se za doprovodnou ponorkou"}},
     {12300, {"Attackers ahead, protect him", "Útočníci před námi, chraň ho"}},
     {13500, {"They keep coming!", "Pořád připlouvají!"}},
     {16500, {"Hold on, we are halfway", "Vydrž, jsme v půlce cesty"}},
     {20300, {"The attack is over", "Útok skončil"}},
     {21200, {"Safe harbour ahead", "Před námi bezpečný přístav"}}},
    {{10100, {"Mission 5: strike the base", "Mise 5: útok na základnu"}},
     {10800, {"Their guard is out in force", "Jejich stráž vyrazila v plné síle"}},
     {13200, {"Guard broken, go for the base", "Stráž prolomena, na základnu!"}},
     {15700, {"The enemy base, fire away!", "Nepřátelská základna, pal!"}},
     {16600, {"The base is burning!", "Základna hoří!"}},
     {18200, {"The base is destroyed!", "Základna je zničena!"}}},
};

// Runs are indexed by level - 1, like the missions. The second strings are empty because the runs
// exist in English only: messageFile passes false for czech here and allMessages writes an empty
// string itself, so nothing reads them.
const Script kRuns[2] = {
    {{10100, {"Depth-charge run: a ship above", ""}},
     {11000, {"Two torpedo hits sink the ship", ""}},
     {13000, {"Watch for charges from above", ""}},
     {16000, {"Enemy boats join the hunt", ""}},
     {20000, {"Still afloat, well done", ""}},
     {30000, {"A veteran crew by now", ""}},
     {45000, {"Legendary endurance!", ""}},
     {60000, {"Nobody has lasted this long", ""}}},
    {{10100, {"Open-sea run: a ship above", ""}},
     {11000, {"Two torpedo hits sink the ship", ""}},
     {13000, {"Dodge the charges, keep moving", ""}},
     {16000, {"Enemy boats join the hunt", ""}},
     {20000, {"Still afloat, well done", ""}},
     {30000, {"A veteran crew by now", ""}},
     {45000, {"Legendary endurance!", ""}},
     {60000, {"Nobody has lasted this long", ""}}},
};

// Builds one file in memory from its lead-in and script. Nothing separates a trigger from the text
// after it: mission 1 begins "Mission 1: patrol the open sea//10200Arrows steer, Ctrl fires
// torpedoes//11000". A text that started with a digit would therefore run into the number before
// it, and a text containing "//" would look like a message's end.
std::string file(const std::string& leadIn, const Script& s, bool czech) {
  // Six characters of lead-in, then text//NNNNN for each message, all on one line so no
  // message starts with a line break.
  std::string out = leadIn;
  // Only the Czech text is converted. The English text is copied byte for byte, so it has to stay
  // plain ASCII. The explicit std::string gives both branches of the choice the same type.
  for (auto& [trigger, text] : s) out += (czech ? toWindows1250(text.second) : std::string(text.first)) + "//" + std::to_string(trigger);
  // The only line break after the lead-in comes behind the last trigger.
  return out + "\r\n";
}
}  // namespace

// Decodes one code point at a time and writes exactly one byte for it, so the result can be
// shorter than the input. Expects well-formed UTF-8: continuation bytes are masked, not checked.
// For example "č" arrives as C4 8D, which gives 0x04 << 6 | 0x0D = 0x10D, and the table turns that
// into E8.
std::string toWindows1250(const std::string& utf8) {
  // Pairs of code point and Windows-1250 byte for the fifteen accented Czech letters in both
  // cases. Any other character beyond ASCII, such as a long dash or a curly quote, needs a row
  // here before a message may use it.
  static const std::pair<uint32_t, uint8_t> table[] = {
      {0xE1, 0xE1}, {0xC1, 0xC1}, {0x10D, 0xE8}, {0x10C, 0xC8}, {0x10F, 0xEF}, {0x10E, 0xCF}, {0xE9, 0xE9},
      {0xC9, 0xC9}, {0x11B, 0xEC}, {0x11A, 0xCC}, {0xED, 0xED}, {0xCD, 0xCD}, {0x148, 0xF2}, {0x147, 0xD2},
      {0xF3, 0xF3}, {0xD3, 0xD3}, {0x159, 0xF8}, {0x158, 0xD8}, {0x161, 0x9A}, {0x160, 0x8A}, {0x165, 0x9D},
      {0x164, 0x8D}, {0xFA, 0xFA}, {0xDA, 0xDA}, {0x16F, 0xF9}, {0x16E, 0xD9}, {0xFD, 0xFD}, {0xDD, 0xDD},
      {0x17E, 0x9E}, {0x17D, 0x8E}};
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    uint8_t c = uint8_t(utf8[i]);
    uint32_t cp = c;
    size_t n = 1;
    // The lead byte tells the length: E0 and up is read as three bytes, C0 to DF as two. The size
    // checks keep a sequence cut off at the end from reading past the string.
    if (c >= 0xE0 && i + 2 < utf8.size()) cp = (c & 0x0Fu) << 12 | (uint8_t(utf8[i + 1]) & 0x3Fu) << 6 | (uint8_t(utf8[i + 2]) & 0x3Fu), n = 3;
    else if (c >= 0xC0 && i + 1 < utf8.size()) cp = (c & 0x1Fu) << 6 | (uint8_t(utf8[i + 1]) & 0x3Fu), n = 2;
    // Advances before the ASCII shortcut below, so both ways through the loop move on.
    i += n;
    if (cp < 0x80) {
      out += char(cp);
      continue;
    }
    // Stays a question mark when the table has no row for the code point.
    char mapped = '?';
    for (auto& [u, w] : table)
      if (u == cp) mapped = char(w);
    out += mapped;
  }
  return out;
}

// Flattens both tables into one list, missions first, each level in its table order. The Czech
// text stays UTF-8 here; only messageFile's output is converted.
std::vector<MessageLine> allMessages() {
  std::vector<MessageLine> v;
  for (int k = 0; k < 5; ++k)
    for (auto& [t, text] : kMissions[k]) v.push_back({"m" + std::to_string(k + 1), t, text.first, text.second});
  for (int k = 0; k < 2; ++k)
    for (auto& [t, text] : kRuns[k]) v.push_back({"d" + std::to_string(k + 1), t, text.first, ""});
  return v;
}

// The level counts from 1 and is used as an index without a range check, so callers must keep to
// 1..5 for missions and 1..2 for runs. The czech flag has no effect on a run.
std::string messageFile(int level, bool depthCharge, bool czech) {
  // Both lead-ins come to six characters while the level has one digit: "QRLD1 " ends in a space,
  // and "QRL1" is followed by carriage return and line feed.
  if (depthCharge) return file("QRLD" + std::to_string(level) + " ", kRuns[level - 1], false);
  return file("QRL" + std::to_string(level) + "\r\n", kMissions[level - 1], czech);
}

}  // namespace mediagen
