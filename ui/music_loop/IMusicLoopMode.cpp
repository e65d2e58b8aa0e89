/*
 * Finds the music-loop mode for a slot or icon, and answers with a do-nothing mode when there is
 * none, so callers use the reference without a null check.
 */
#include "ui/music_loop/IMusicLoopMode.h"

#include <string>

#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/GameObject.h"

namespace game {

namespace {

class NoMusicLoopMode : public IMusicLoopMode {
 public:
  void OnAddCharacter(LoopCharacter*, LoopCharacterSlot*) override {}
  void OnHorror() override {}
  void OnNormal() override {}
  void OnSelectSlot(LoopCharacterSlot*) override {}
  void UnSelectAll() override {}
  // Null makes an icon's OnSelect stop before it places anything.
  LoopCharacterSlot* GetSelectedSlot() override { return nullptr; }
  void SelectNextSlot() override {}
  void RemoveMusic(LoopCharacterSlot*) override {}
};

}  // namespace

IMusicLoopMode& IMusicLoopMode::Above(const engine::Component* part) {
  if (auto* mode = engine::Dependencies::Find<IMusicLoopMode>(part)) return *mode;
  // Static because callers receive a reference to it; it holds no state, so sharing it is
  // harmless.
  static NoMusicLoopMode none;
  const std::string where = part && part->gameObject() ? part->gameObject()->name : std::string("(no object)");
  engine::Debug::LogError("IMusicLoopMode is not handed down to " + where);
  return none;
}

}  // namespace game
