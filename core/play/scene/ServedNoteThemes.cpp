/*
 * Registers a builder for "note-theme" templates that puts served pictures on top of the shipped
 * theme. Build first reads the scale and all eight pictures, then lets the shipped callback
 * furnish the root, and last swaps the sprites on the notes and the tap area. Because of that
 * order, data that is refused leaves the root untouched.
 */
#include "core/play/scene/ServedNoteThemes.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "content/resources/NoteThemeData.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/scene/ServedLookAssets.h"
#include "core/taps/TapAreaController.h"
#include "engine/archives/AssetArchive.h"
#include "engine/image/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
using namespace engine;

namespace {

// A lane's four pictures, in lane order.
bool LanePictures(AssetArchive& archive, const nlohmann::json& data, const char* key, float scale,
                  std::vector<std::shared_ptr<Sprite>>& out, std::string& error) {
  const auto it = data.find(key);
  if (it == data.end() || !it->is_array() || it->size() != 4) {
    error = std::string("a note theme needs \"") + key + "\": four pictures, one a lane";
    return false;
  }
  // A picture's place in the array becomes its lane index. A failure midway leaves the earlier
  // pictures in out, so callers must drop the list when this returns false.
  for (const nlohmann::json& name : *it) {
    auto sprite = ServedLookAssets::Picture(archive, name, scale, error);
    if (!sprite) return false;
    out.push_back(std::move(sprite));
  }
  return true;
}

}  // namespace

bool ServedNoteThemes::Build(GameObject& root, const nlohmann::json& data, AssetArchive& archive,
                             const ShippedTheme& shipped, std::string& error) {
  float scale = 0;
  std::vector<std::shared_ptr<Sprite>> heads, targets;
  if (!data.is_object()) {
    error = "a note theme is an object";
    return false;
  }
  // The scale has to be read first, since both picture lists are made with it. The chain stops at
  // the first failure, so error keeps that reason.
  if (!ServedLookAssets::ReadScale(data, scale, error) || !LanePictures(archive, data, "heads", scale, heads, error) ||
      !LanePictures(archive, data, "targets", scale, targets, error))
    return false;
  // An empty callback is skipped; the root must then already carry a NoteThemeData, or the check
  // below refuses it.
  if (shipped) shipped(root);
  auto* theme = root.GetComponent<NoteThemeData>();
  if (!theme) {
    error = "the shipped note theme is missing";
    return false;
  }
  // The theme's own heads on both sides' notes.
  for (GameObject* note : {theme->shortNote.get(), theme->longNote.get()})
    if (auto* box = note ? note->GetComponent<BoxBase>() : nullptr) {
      box->iconSpriteList.assign(heads.begin(), heads.end());
      box->iconSpriteListOpponent = box->iconSpriteList;
      // front() is valid because LanePictures succeeds only with exactly four sprites. A note
      // without a box or an icon is passed over, not refused.
      if (SpriteRenderer* head = box->icon.get()) head->sprite = heads.front();
    }
  // Stops at the shorter list: with six renderers in the row, lanes 0 to 3 change and 4 and 5 keep
  // their sprites.
  if (auto* row = theme->tapArea ? theme->tapArea->GetComponent<TapAreaController>() : nullptr)
    for (size_t lane = 0; lane < row->sNotesLayer1.size() && lane < targets.size(); ++lane)
      if (SpriteRenderer* target = row->sNotesLayer1[lane].get()) target->sprite = targets[lane];
  return true;
}

// The callback is moved into the registered builder, which holds it for later builds.
void ServedNoteThemes::Register(ShippedTheme shipped) {
  AssetArchive::RegisterArchiveTemplateBuilder(
      "note-theme",
      [shipped = std::move(shipped)](GameObject& root, const nlohmann::json& data, AssetArchive& archive,
                                     std::string& error) { return Build(root, data, archive, shipped, error); });
}

}  // namespace game
