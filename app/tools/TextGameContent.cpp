/*
 * Builds the letter game's files in memory: a tile picture for each letter and the question mark,
 * and a JSON file of timed word lists. Each entry pairs a path with its bytes, and nothing is
 * written to disk here.
 */
#include "app/tools/TextGameContent.h"

#include <string>

#include <nlohmann/json.hpp>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;
using Json = nlohmann::ordered_json;

// A letter tile: the glyph of the pictures' pixel face, large, on a lit card.
Canvas DrawLetterTile(const std::string& glyph) {
  Canvas c(56, 80);
  c.FillRect(0, 0, 56, 80, Color32(40, 24, 80, 255));
  // The rectangles are given by their corners, so 3 to 53 and 3 to 77 leave a dark border 3 pixels
  // wide on each side of the 56 by 80 card.
  c.FillRect(3, 3, 53, 77, Color32(250, 236, 190, 255));
  const int scale = 6;
  // Centres the glyph from its measured width, so narrow and wide letters both sit in the middle;
  // an odd remainder is rounded away.
  const int x = (56 - Canvas::TextWidth(glyph, scale)) / 2;
  c.Text(glyph, x, 19, scale, Color32(60, 30, 110, 255));
  return c;
}

}  // namespace

std::vector<ContentFile> TextGameFiles() {
  std::vector<ContentFile> files;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string name(1, letter);
    files.emplace_back("textgame/letters/" + name + ".png", DrawLetterTile(name).EncodePNG());
  }
  files.emplace_back("textgame/letters/1QUESTION.png", DrawLetterTile("?").EncodePNG());
  Json lists = Json::array();
  // The three percent values add up to 100 (30 + 50 + 20); keep that sum in mind when adding or
  // changing a list.
  lists.push_back(Json{{"time", 6.5}, {"percent", 30}, {"listText", Json::array({"HERO", "PAL"})}});
  lists.push_back(Json{{"time", 8}, {"percent", 50}, {"listText", Json::array({"RIVAL", "GO HERO", "WHO?"})}});
  lists.push_back(Json{{"time", 12}, {"percent", 20}, {"listText", Json::array({"BEAT THE RIVAL"})}});
  const std::string text = Json{{"lists", lists}}.dump(2) + "\n";
  // Copies the characters alone, without a closing zero, so the file ends at the newline added
  // above.
  files.emplace_back("textgame/TextGameConfig.json", std::vector<uint8_t>(text.begin(), text.end()));
  return files;
}

}  // namespace content
