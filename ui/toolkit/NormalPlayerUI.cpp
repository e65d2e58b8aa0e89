/*
 * Fills the avatar drop-down from one icon list kept for the run, then reacts to the player's
 * choices. Start builds the options, preselects the stored avatar and subscribes; UpdateAvatar
 * turns the chosen index back into a sprite name through the same list. Options and icons must
 * keep the same order, since the index is the link between them.
 */
#include "ui/toolkit/NormalPlayerUI.h"

#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/resources/SelectionStore.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/GameRun.h"

namespace game {
using namespace engine;

namespace {
struct IconsOfRun {
  NormalPlayerUI::Icons icons;
};
}  // namespace

NormalPlayerUI::Icons& NormalPlayerUI::AvatarIcons() { return engine::GameRun::Part<IconsOfRun>().icons; }

void NormalPlayerUI::Start() {
  Icons& avatarIcons = AvatarIcons();
  // The level is needed just while the run's list is unset. On failure the list stays unset, so a
  // panel that starts later can still fill it.
  if (!avatarIcons) {
    LevelController* l = level.get();
    if (!l || !l->songData) {
      Debug::LogError("NormalPlayerUI: no song data to take the avatar icons from");
      return;
    }
    avatarIcons = l->songData->CharacterIcons();
  }
  Dropdown* list = dropdownAvatar.get();
  if (!list) return;
  list->ClearOptions();
  std::vector<Dropdown::OptionData> options;
  for (const auto& icon : *avatarIcons) options.emplace_back(std::string(), icon);
  list->AddOptions(options);
  const std::string stored = SelectionStore::Get().GetPlayerAvatarId();
  int index = -1;
  for (size_t i = 0; i < avatarIcons->size(); ++i)
    if ((*avatarIcons)[i] && (*avatarIcons)[i]->name == stored) {
      index = static_cast<int>(i);
      break;
    }
  // The index is -1 when no icon carries the stored name. Setting it without notification, before
  // the listener is added, keeps the preselection from storing an avatar or asking for an
  // advertisement.
  list->SetValueWithoutNotify(index);
  Ref<NormalPlayerUI> self(this);
  list->onValueChanged.AddListener([self](int i) {
    if (NormalPlayerUI* ui = self.get()) ui->UpdateAvatar(i);
  });
}

void NormalPlayerUI::UpdateAvatar(int index) {
  const Icons& avatarIcons = AvatarIcons();
  if (!avatarIcons || index < 0 || index >= static_cast<int>(avatarIcons->size())) return;
  const auto& icon = (*avatarIcons)[static_cast<size_t>(index)];
  const std::string name = icon ? icon->name : std::string();
  DebugLogger::LogInfo("UpdateAvatar " + name);
  SelectionStore::Get().SetPlayerAvatarId(name);
  SceneFlowServices::Ads().ShowAdsAndLoading(true, nullptr, nullptr);
}

}  // namespace game
