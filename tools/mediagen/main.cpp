// mediagen: writes the game's whole media folder, for both editions, from code.
//   mediagen OUT_DIR [--contact-sheet FILE.png] [--png-preview DIR] [--icons DIR]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "contact_sheet.hpp"
#include "media.hpp"
#include "mesh.hpp"
#include "picture_words.hpp"
#include "screens.hpp"

namespace fs = std::filesystem;

namespace mediagen {

void MediaSet::picture(const std::string& name, Canvas c) {
  const PictureWords* listed = FindPictureWords(name);
  // A name without an entry gets a fault of its own and then an empty word list, so each text
  // drawn on it is reported too.
  if (!listed) faults.push_back(name + ": not in the lettering table");
  auto isListed = [&](const std::string& text) {
    for (const auto& w : listed ? listed->words : std::vector<Words>{})
      if (w.text == text) return true;
    return false;
  };
  // The check reads what the shared font has drawn, not the canvas, so a picture must be handed
  // over before text for the next one is drawn, or its words are judged under the wrong name.
  for (const auto& text : font.takeDrawn()) {
    // One line may hold several listed texts, the languages kept apart.
    bool found = true;
    for (std::size_t from = 0, at; found; from = at + kApart.size()) {
      // Two texts joined by kApart pass only if both are listed: the first round tests up to the
      // separator, the second starts just past it. The break leaves before npos could be used to
      // compute another start.
      at = text.find(kApart, from);
      found = isListed(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) break;
    }
    if (!found) faults.push_back(name + ": \"" + text + "\" is not in the lettering table");
  }
  for (const auto& text : font.takeCut()) faults.push_back(name + ": \"" + text + "\" runs off the picture");
  // Faults do not keep the picture from being written; they only turn the exit code to 1.
  if (!c.writeBmp(dir + "/" + name + ".bmp")) failures.push_back(name + ".bmp");
  if (keepPictures) pictures.emplace_back(name, std::move(c));
}

void MediaSet::bytes(const std::string& fileName, const std::string& content) {
  std::ofstream f(dir + "/" + fileName, std::ios::binary);
  f.write(content.data(), std::streamsize(content.size()));
  // A stream that failed to open also fails the write, so this one test covers a missing folder
  // too.
  if (!f) failures.push_back(fileName);
}

void MediaSet::bytesIfMissing(const std::string& fileName, const std::string& content) {
  std::error_code ec;
  if (!fs::exists(dir + "/" + fileName, ec)) bytes(fileName, content);
}

void MediaSet::bytes(const std::string& fileName, const std::vector<uint8_t>& content) {
  bytes(fileName, std::string(content.begin(), content.end()));
}

}  // namespace mediagen

int main(int argc, char** argv) {
  std::string out, sheet, preview, icons, fonts = "/usr/share/fonts/truetype/dejavu";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps i past the value, so the loop does not read it again as an option or as OUT_DIR.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "mediagen: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--contact-sheet") sheet = value();
    else if (a == "--png-preview") preview = value();
    else if (a == "--fonts") fonts = value();
    else if (a == "--icons") icons = value();
    else if (a == "--help" || a == "-h") {
      std::printf("usage: mediagen OUT_DIR [--contact-sheet FILE.png] [--png-preview DIR] [--fonts DIR] [--icons DIR]\n");
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "mediagen: unknown option %s\n", a.c_str());
      return 2;
    } else out = a;
  }
  if (out.empty()) {
    // A contact sheet alone is drawn from media made in a scratch folder.
    if (sheet.empty()) {
      std::fprintf(stderr, "usage: mediagen OUT_DIR [--contact-sheet FILE.png] [--png-preview DIR]\n");
      return 2;
    }
    out = (fs::temp_directory_path() / "mediagen-sheet").string();
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  if (!fs::is_directory(out)) {
    std::fprintf(stderr, "mediagen: cannot create %s\n", out.c_str());
    return 1;
  }
  mediagen::Lettering font(fonts);
  // Measuring a real letter stops the run before any file is written if the font opens but yields
  // no width.
  if (!font.ok() || font.width("Q", 20, true) <= 0) {
    std::fprintf(stderr, "mediagen: cannot open the DejaVu fonts in %s\n", fonts.c_str());
    return 1;
  }
  // The braces follow the member order of MediaSet. font is held by reference, so it has to
  // outlive media.
  mediagen::MediaSet media{out, font, false, {}, {}, {}};
  // Set before the generators run, because picture() reads it on each call and makeModels gets its
  // list by it.
  media.keepPictures = !sheet.empty() || !preview.empty();
  std::vector<std::pair<std::string, mediagen::Mesh>> models;
  mediagen::makeMenuPictures(media);
  mediagen::makeLevelPictures(media);
  mediagen::makeEffectPictures(media);
  mediagen::makeModels(media, media.keepPictures ? &models : nullptr);
  mediagen::makeSounds(media);
  mediagen::makeTexts(media);
  if (!preview.empty()) {
    fs::create_directories(preview, ec);
    for (auto& [name, c] : media.pictures) c.writePng(preview + "/" + name + ".png");
    for (auto& [name, mesh] : models) mediagen::modelView(mesh, 320, 200).writePng(preview + "/model_" + name + ".png");
    mediagen::writeScreenPreviews(media, preview);
  }
  if (!icons.empty() && !mediagen::writeIcons(icons)) media.failures.push_back(icons);
  if (!sheet.empty() && !mediagen::contactSheet(media, models).writePng(sheet)) media.failures.push_back(sheet);
  // Failures and faults are gathered through the whole run and printed together. Either kind gives
  // exit code 1, while wrong usage gives 2.
  for (auto& f : media.failures) std::fprintf(stderr, "mediagen: could not write %s\n", f.c_str());
  for (auto& f : media.faults) std::fprintf(stderr, "mediagen: %s\n", f.c_str());
  return media.failures.empty() && media.faults.empty() ? 0 : 1;
}
