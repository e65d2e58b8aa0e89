/*
 * Turns a parsed song chart into a LevelSong, either in one call or piece by piece. ReadLevelSong
 * walks the root's "song" object and passes each element of its "notes" to ReadLevelSection.
 * ReadLevelSongMember fills the same header fields one key at a time. Each read tests the value's
 * kind before assigning, so a mismatch leaves the target as it was.
 */
#include "core/play/chart/LevelSong.h"

#include "engine/json/JsonView.h"

namespace game {
using engine::JsonView;

namespace {
void ReadText(const JsonView& node, const char* key, std::optional<std::string>& out) {
  JsonView v = node[key];
  if (v.IsString()) out = v.Value();
}
void ReadInt(const JsonView& node, const char* key, int& out) {
  JsonView v = node[key];
  if (v.IsNumber()) out = v.AsInt();
}
void ReadBool(const JsonView& node, const char* key, bool& out) {
  JsonView v = node[key];
  if (v.IsBool()) out = v.AsBool();
}
void ReadFloat(const JsonView& node, const char* key, float& out) {
  JsonView v = node[key];
  if (v.IsNumber()) out = v.AsFloat();
}

}  // namespace

// A node that is not an object still yields a default Note, so a bad section keeps its place in
// the list: two elements, the second a plain number, give two notes.
Note ReadLevelSection(const JsonView& node) {
  Note n;
  if (!node.IsObject()) return n;
  ReadInt(node, "sectionBeats", n.sectionBeats);
  ReadInt(node, "typeOfSection", n.typeOfSection);
  ReadBool(node, "partnerSection", n.partnerSection);
  ReadBool(node, "altAnim", n.altAnim);
  ReadBool(node, "mustHitSection", n.mustHitSection);
  ReadBool(node, "changeBPM", n.changeBPM);
  ReadInt(node, "bpm", n.bpm);
  return n;
}

std::optional<LevelSong> ReadLevelSong(const JsonView& root) {
  if (!root.IsObject()) return std::nullopt;
  LevelSong record;
  JsonView song = root["song"];
  // Only a root of the wrong kind gives none; an object without a "song" object gives a record
  // with bpm 0, speed 0 and no notes.
  if (!song.IsObject()) return record;
  // Must stay a reference: the fields are filled inside the record that is returned.
  Level& l = record.song;
  ReadText(song, "player1", l.player1);
  ReadText(song, "partnerVersion", l.partnerVersion);
  ReadText(song, "partner", l.partner);
  for (JsonView section : song["notes"].AsElements()) l.notes.push_back(ReadLevelSection(section));
  ReadText(song, "player2", l.player2);
  ReadText(song, "player3", l.player3);
  ReadText(song, "player4", l.player4);
  ReadText(song, "splashSkin", l.splashSkin);
  if (JsonView name = song["song"]; name.IsString()) l.song = std::string(name.Text());
  ReadText(song, "needsVoices", l.needsVoices);
  ReadText(song, "arrowSkin", l.arrowSkin);
  ReadText(song, "stage", l.stage);
  ReadText(song, "validScore", l.validScore);
  ReadFloat(song, "bpm", l.bpm);
  ReadFloat(song, "speed", l.speed);
  return record;
}

// Names matched here must stay in step with ReadLevelSong. "notes" matches no branch, so the
// caller appends sections itself. If a key comes twice, the last value of the right kind wins.
void ReadLevelSongMember(Level& l, std::string_view key, const JsonView& value) {
  auto text = [&](std::optional<std::string>& out) {
    if (value.IsString()) out = value.Value();
  };
  auto number = [&](float& out) {
    if (value.IsNumber()) out = value.AsFloat();
  };
  if (key == "player1") text(l.player1);
  else if (key == "partnerVersion") text(l.partnerVersion);
  else if (key == "partner") text(l.partner);
  else if (key == "player2") text(l.player2);
  else if (key == "player3") text(l.player3);
  else if (key == "player4") text(l.player4);
  else if (key == "splashSkin") text(l.splashSkin);
  else if (key == "song" && value.IsString()) l.song = std::string(value.Text());
  else if (key == "needsVoices") text(l.needsVoices);
  else if (key == "arrowSkin") text(l.arrowSkin);
  else if (key == "stage") text(l.stage);
  else if (key == "validScore") text(l.validScore);
  else if (key == "bpm") number(l.bpm);
  else if (key == "speed") number(l.speed);
}

Level::Level() = default;
Level::Level(const Level&) = default;
// Being noexcept lets a std::vector of levels move them when it grows, not copy them.
Level::Level(Level&&) noexcept = default;
Level& Level::operator=(const Level&) = default;
Level& Level::operator=(Level&&) noexcept = default;
Level::~Level() = default;

}  // namespace game
