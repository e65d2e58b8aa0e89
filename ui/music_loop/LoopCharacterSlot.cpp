/*
 * Swaps the live character copy on a stage slot, reports each placement to the mode and plays the
 * copy's loop on the slot's audio source. Clicks select the slot, while icons drive SetCharacter
 * and RemoveCharacter. Placing a character can switch the whole mixer's variant, and that switch
 * places further characters, so a depth counter shared by all slots keeps it from nesting.
 */
#include "ui/music_loop/LoopCharacterSlot.h"

#include "base/settings/StoredSettings.h"
#include "engine/objects/Instantiate.h"
#include "engine/text/Str.h"
#include "engine/tweens/TransformTweens.h"
#include "ui/music_loop/IMusicLoopMode.h"
#include "ui/music_loop/LoopCharacterIcon.h"

namespace game {
using namespace engine;

void LoopCharacterSlot::ReportPlacement(LoopCharacter* placed, LoopCharacterSlot* slot) {
  IMusicLoopMode& mode = IMusicLoopMode::Above(slot);
  const bool switches = placed && (placed->isTurnOnHorror || placed->isTurnOffHorror);
  // While a switch runs, even a character that would switch the variant is reported as an ordinary
  // placement; otherwise switches could call each other without end.
  if (!switches || switchDepth_ > 0) {
    mode.OnAddCharacter(placed, slot);
    return;
  }
  ++switchDepth_;
  // The destructor lowers the depth on every way out, an exception included.
  struct Leave {
    ~Leave() { --switchDepth_; }
  } leave;
  if (placed->isTurnOnHorror) mode.OnHorror();
  else mode.OnNormal();
}

void LoopCharacterSlot::Start() { SetCharacter(defaultCharacter.get()); }

void LoopCharacterSlot::SetCharacter(LoopCharacter* templ) {
  // A null template leaves the present character standing.
  if (!templ) return;
  if (character) Object::Destroy(character->gameObject());
  GameObject* copy = Object::Instantiate(templ->gameObject(), transform(), true);
  // IsDefaultCharacter compares names, so the copy must carry its template's name exactly.
  copy->name = templ->gameObject()->name;
  copy->SetActive(true);
  copy->transform()->localScale = Vector3(1, 1, 1);
  LoopCharacter* placed = copy->GetComponent<LoopCharacter>();
  character = placed;
  if (!placed) return;
  // Starts half a unit below the slot and rises 0.5 in local height over half a second.
  placed->SetPosition(transform()->position() - Vector3(0, 0.5f, 0));
  Tweens::LocalMoveY(copy->transform(), copy->transform()->localPosition.y + 0.5f, 0.5f)->SetEase(Ease::OutBack);
  ReportPlacement(placed, this);
}

void LoopCharacterSlot::RemoveCharacter() {
  // The mode is told first, while the slot still holds the character whose loop is to stop.
  IMusicLoopMode::Above(this).RemoveMusic(this);
  SetCharacter(defaultCharacter.get());
}

void LoopCharacterSlot::SetDefaultCharacter(LoopCharacter* templ) {
  defaultCharacter = templ;
  SetCharacter(templ);
}

void LoopCharacterSlot::PlayMusic(int loopIndex) {
  if (!character || !audioSource) return;
  AudioClip* clip = character->ClipFor(loopIndex);
  if (!clip) return;
  audioSource->set_clip(clip);
  audioSource->volume = Volume();
  audioSource->set_time(0);
  audioSource->Play();
}

void LoopCharacterSlot::Select() {
  if (gSelected) gSelected->SetActive(true);
  if (IsDefaultCharacter() && character) character->PlayAnimationByName("select");
  IMusicLoopMode::Above(this).OnSelectSlot(this);
}

void LoopCharacterSlot::UnSelect() {
  if (gSelected) gSelected->SetActive(false);
}

void LoopCharacterSlot::OnClick() {
  IMusicLoopMode::Above(this).UnSelectAll();
  Select();
}

void LoopCharacterSlot::SetMute(bool mute) {
  isMute = mute;
  // Muting only turns the volume down; the source runs on, so unmuting comes back in mid-loop.
  if (audioSource) audioSource->volume = Volume();
  if (character) character->SetMute(mute);
}

// Unmuted, at the game's volume: nothing when the player turned it to nothing.
float LoopCharacterSlot::Volume() const { return isMute ? 0.0f : StoredSettings::StoredVolume(); }

void LoopCharacterSlot::ToggleMute() {
  if (!character) return;
  SetMute(!isMute);
}

bool LoopCharacterSlot::IsDefaultCharacter() const {
  if (!character || !defaultCharacter) return false;
  // The live copy and its template are different objects, so they are matched by name, ignoring
  // case.
  return Str::EqualsIgnoreCase(character->gameObject()->name, defaultCharacter->gameObject()->name);
}

}  // namespace game
