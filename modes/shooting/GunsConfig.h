#pragma once
// The guns of the shooting play, in the chooser's order: read from the
// shipped list ("guns/GunsConfig.json"), each gun a template
// "Prefabs/Guns/<id>" built from its entry (body and sight pictures, shot
// sound). Only listed ids reach a template path: a stored id the list lacks
// plays the default gun.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"

namespace game {

class GunController;

struct GunEntry {
  std::string id;
  std::string name;
  std::string body;  // picture paths under the assets folder, without extension
  std::string sight;
  std::string shot;  // shot sound; empty: silent
  float sightRestX = 0;
  engine::Color burst = engine::Color::white();
};

class GunsConfig {
 public:
  static constexpr const char* kResourcePath = "guns/GunsConfig";
  static constexpr const char* kTemplatePrefix = "Prefabs/Guns/";
  static constexpr size_t kMaxGuns = 32;

  // The gun templates, in list order.
  std::vector<engine::Ref<GunController>> listGuns;

  // The entries of a list text; bad entries are left out and named in `error`.
  static std::vector<GunEntry> Read(const std::string& text, std::string& error);
  // The shipped list, its templates registered; empty without the file.
  static GunsConfig Load();
  // A list of these entries, their templates registered.
  static GunsConfig FromEntries(const std::vector<GunEntry>& entries);

  const std::vector<GunEntry>& entries() const { return entries_; }
  bool Has(const std::string& id) const;
  // The id a play uses for a stored choice: the choice when listed, else the default gun.
  std::string PlayableGunId(const std::string& chosen) const;
  static std::string DefaultGunId();

 private:
  std::vector<GunEntry> entries_;
};

}  // namespace game
