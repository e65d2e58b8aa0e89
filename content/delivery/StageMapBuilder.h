#pragma once
// Stage maps described by the content tool's files ("maps/<id>.json"): an
// inactive map object with its MapData (characters placed under it, the
// three sides, charts, voice chart, music clips, count-in, health and damage
// settings), the background, atlas animations over the stage, and the data
// event handler of its chart events.
#include <memory>
#include <string>

#include "engine/archives/AssetArchive.h"
#include "engine/json/JsonNode.h"
#include "engine/objects/GameObject.h"

namespace game {

class StageMapBuilder {
 public:
  // The map file at `path` ("maps/<id>", no extension) as an inactive
  // template, registered under that path so the resources find it too. Built
  // on first use, kept until destroyed or the engine resets. Nullptr, with an
  // error naming the file, when the path is unsafe or the file is missing or
  // does not read as a map.
  static engine::GameObject* LoadTemplate(const std::string& path);

  // A map file inside a song archive ("maps/<name>.json") as an inactive
  // template whose clips, charts and pictures come from that archive first
  // (characters and the count-in from the built-in assets). Not registered
  // by name: the caller owns it. Nullptr (logged) when the entry is missing
  // or does not read as a map, and when the stage names a character the game
  // does not hold (said in `why`).
  static engine::GameObject* BuildFromArchive(const std::shared_ptr<engine::AssetArchive>& archive,
                                              const std::string& entry, std::string* why = nullptr);

  // Fills an empty object from a parsed description; false (logged, nothing
  // added) when it is not an object. `file` names it in messages; assets are
  // looked up in `archive` first when one is given.
  // `singerMissing`, when given, takes the first character the stage names
  // but could not place.
  static bool Fill(engine::GameObject& root, const engine::JsonNode& doc, const std::string& file,
                   std::shared_ptr<engine::AssetArchive> archive = nullptr, std::string* singerMissing = nullptr);
};

}  // namespace game
