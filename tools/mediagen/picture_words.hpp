// The words every picture carries, in the languages of the editions that load it.
// The pictures take their lettering from here, and the generator refuses a picture
// with a text this table does not list, so the table is what the pictures show.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace mediagen {

// None: names, numbers and signs that read the same in every language.
enum class Lang { None, English, Czech };

struct Words {
  std::string key;  // what the text is for in its picture
  Lang lang;
  std::string text;  // UTF-8
};

struct PictureWords {
  std::string picture;
  Lang edition;  // None: both editions load it; else only the edition of that language does
  std::vector<Words> words;
};

// Between the two languages of one line of lettering.
inline const std::string kApart = "  ·  ";

const std::vector<PictureWords>& AllPictureWords();
const PictureWords* FindPictureWords(const std::string& picture);

// A picture's texts by key, as the drawing code asks for them. A key the table
// lacks gives "?picture/key?", which the generator then refuses as unlisted.
class Say {
 public:
  explicit Say(std::string picture) : picture_(std::move(picture)) {}
  const std::string& en(const std::string& key) const { return text(key, Lang::English); }
  const std::string& cs(const std::string& key) const { return text(key, Lang::Czech); }
  const std::string& sign(const std::string& key) const { return text(key, Lang::None); }
  const std::string& text(const std::string& key, Lang lang) const;
  // Every text under key, in the table's order (English before Czech).
  std::vector<std::string> all(const std::string& key) const;

 private:
  std::string picture_;
};

}  // namespace mediagen
