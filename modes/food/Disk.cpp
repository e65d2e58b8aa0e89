/*
 * Shows and hides the lid and the food picture of one dish, and answers questions about its state
 * from what is visible. No separate state is stored, so hiding either object from elsewhere
 * changes the answers too.
 */
#include "modes/food/Disk.h"

#include "base/audio/AudioManager2.h"
#include "content/songs/Song.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace game {

void Disk::OnClick() {
  if (onClick) onClick(this);
}

bool Disk::hasFood() const { return sprFood && Shown(sprFood->gameObject()); }

// A served dish cannot be opened, nor can one whose lid is already off or absent.
bool Disk::canOpen() const { return !hasFood() && Shown(diskUp.get()); }

bool Disk::isOpen() const { return !Shown(diskUp.get()); }

void Disk::OpenAnim() {
  if (diskUp) diskUp->SetActive(false);
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("confirmMenu", "", -1);
}

void Disk::ShowFood() {
  if (!sprFood) return;
  sprFood->sprite = food ? food->foodImage : nullptr;
  sprFood->gameObject()->SetActive(true);
  // Close puts the picture back here, so moving it while it is served does not shift the next
  // serving.
  foodStartPosition = sprFood->transform()->localPosition;
}

void Disk::Close() {
  if (diskUp) diskUp->SetActive(true);
  if (!sprFood) return;
  sprFood->gameObject()->SetActive(false);
  sprFood->transform()->localPosition = foodStartPosition;
}

// An existing mark is found by its prefix and renamed, so repeated calls keep one mark. A song
// with id abc gives "Song:abc"; no song gives the bare prefix.
void Disk::MarkSong() {
  if (!diskUp) return;
  static constexpr const char* kMarkPrefix = "Song:";
  engine::GameObject* mark = nullptr;
  for (engine::Transform* child : diskUp->transform()->children())
    if (child->gameObject()->name.rfind(kMarkPrefix, 0) == 0) mark = child->gameObject();
  if (!mark) mark = engine::GameObject::CreateUI(kMarkPrefix, diskUp->transform());
  mark->name = std::string(kMarkPrefix) + (song ? song->id : std::string());
}

}  // namespace game
