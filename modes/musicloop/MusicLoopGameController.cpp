/*
 * Runs the music-loop stage: it takes reports from slots, icons and buttons, keeps the selected
 * slot and the theme, and passes sound changes to the loop clock. Once a loop the clock calls back
 * through onLoop, and the characters on the stage start their animation for that loop. Theme
 * changes go through SetTheme, which guards against calls that come back while it is placing the
 * new theme's characters. Awake has to publish the instance and the mode before the clock and the
 * slots look for them.
 */
#include "modes/musicloop/MusicLoopGameController.h"

#include <algorithm>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Instantiate.h"
#include "modes/musicloop/LoopMusicController.h"
#include "platform/PlatformServices.h"
#include "ui/music_loop/LoopCharacter.h"
#include "ui/music_loop/LoopCharacterIcon.h"
#include "ui/music_loop/LoopCharacterSlot.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"

namespace game {
using namespace engine;

void MusicLoopGameController::Awake() {
  instance = this;
  // The slots and icons ask their ancestors for the mode.
  Dependencies::OfScene().Provide<IMusicLoopMode>(this);
}

// Cleared only while it still names this object, so a controller that has since taken over in its
// own Awake stays reachable.
void MusicLoopGameController::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void MusicLoopGameController::Start() {
  if (auto* loading = SceneLoading::Instance()) loading->EndLoading();
  if (auto* icon = SceneLoadingIcon::Instance()) icon->EndLoading();
  if (auto* audio = AudioManager2::Instance()) audio->StopBGM();
  Init();
}

void MusicLoopGameController::Init() {
  if (LoopMusicController* clock = loopMusicController.get()) clock->onLoop.Add(this, &MusicLoopGameController::OnLoop);
  FitCamera();
  loopCharacterIcons.clear();
  for (LoopCharacterIcon* icon : Object::FindObjectsOfType<LoopCharacterIcon>(false))
    loopCharacterIcons.emplace_back(icon);
  platform::PlatformServices::analytics().NewDesignEvent("Wobblet_Start:MusicLoopGame");
}

// Keeps the visible width of a 9:16 view: size 5 at aspect 0.45 becomes 6.25, while at 16:9 it
// would be about 1.58 and is held at 3.5. A zero, negative or NaN aspect returns the size as it
// came, without the limits.
float MusicLoopGameController::FittedSize(float size, float aspect) {
  if (!(aspect > 0)) return size;
  return std::clamp(size * 0.5625f / aspect, 3.5f, 10.0f);
}

// Writes over the size it reads, so it is meant to run once per camera setup: a second pass at
// aspect 0.45 would take 5 past 6.25 to about 7.81.
void MusicLoopGameController::FitCamera() {
  if (Camera* cam = mainCamera.get()) cam->orthographicSize = FittedSize(cam->orthographicSize, cam->aspect());
}

// The clock calls this after it has raised loopIndex and told the slots to play, so animation and
// sound get the same index.
void MusicLoopGameController::OnLoop() {
  LoopMusicController* clock = loopMusicController.get();
  if (!clock) return;
  for (const auto& s : loopCharacterSlots)
    if (LoopCharacterSlot* slot = s.get(); slot && slot->character)
      slot->character->PlayAnimationLoop(clock->loopIndex());
}

void MusicLoopGameController::OnClickButtonBack() { LoadScene(SCENE_MODE_SELECT); }

void MusicLoopGameController::OnClickButtonRestart() {
  UnSelectAllIcons();
  if (LoopMusicController* clock = loopMusicController.get()) clock->Restart();
  ShowAd();
}

void MusicLoopGameController::OnButtonRemoveClick() {
  LoopCharacterSlot* slot = selectedSlot.get();
  if (!slot || !slot->icon) return;
  slot->icon->OnUnSelect();
  // The solo click works as a toggle, so calling it on a soloed slot ends the solo; without it the
  // other slots would stay muted for a slot just cleared.
  if (slot->isSolo) OnButtonSoloClick();
  if (GameObject* options = gOptionSlot.get()) options->SetActive(false);
}

// At most one slot is left soloed. With slot 1 soloed, choosing slot 2 mutes slot 1 and clears its
// flag in the same pass. Ending a solo unmutes all slots, including those the player had muted by
// hand before it.
void MusicLoopGameController::OnButtonSoloClick() {
  LoopCharacterSlot* chosen = selectedSlot.get();
  if (!chosen) return;
  chosen->isSolo = !chosen->isSolo;
  const bool solo = chosen->isSolo;
  for (const auto& s : loopCharacterSlots) {
    LoopCharacterSlot* slot = s.get();
    if (!slot) continue;
    if (solo) {
      slot->SetMute(slot != chosen);
      slot->isSolo = slot == chosen;
    } else {
      slot->SetMute(false);
    }
  }
}

void MusicLoopGameController::OnButtonMuteClick() {
  if (LoopCharacterSlot* slot = selectedSlot.get()) slot->ToggleMute();
}

void MusicLoopGameController::SwapCharacter() {
  if (isHorror) OnNormal();
  else OnHorror();
}

void MusicLoopGameController::OnHorror() { SetTheme(true); }

void MusicLoopGameController::OnNormal() { SetTheme(false); }

void MusicLoopGameController::SetTheme(bool horror) {
  // A theme character swapped in by this very switch switches nothing again.
  if (applyingTheme_) return;
  // Placed by the player (the slot reports it while it switches): an advert follows.
  const bool byPlacement = LoopCharacterSlot::IsSwitchingVariant();
  // Must be set before ApplyTheme, which takes the new theme from it. The listeners come last and
  // find clock, icons and empty slots already changed.
  isHorror = horror;
  ApplyTheme();
  if (horror) onHorror.Invoke();
  else onNormal.Invoke();
  if (byPlacement) ShowAd();
}

void MusicLoopGameController::ApplyTheme() {
  applyingTheme_ = true;
  // Clears the flag on every way out of the function, so an early exit cannot leave later theme
  // switches ignored.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{applyingTheme_};
  LoopMusicController* clock = loopMusicController.get();
  // The length has to change before Restart below, which copies it into loopTime. In the other
  // order a switch to horror would leave 4.8 against a limit of 6.8 and wait two seconds for the
  // first loop.
  if (clock) clock->SetDefaultMusic(isHorror);
  for (const auto& i : loopCharacterIcons)
    if (LoopCharacterIcon* icon = i.get()) icon->SwapCharacter(isHorror);
  for (const auto& s : loopCharacterSlots) {
    LoopCharacterSlot* slot = s.get();
    // Only empty slots change their placeholder here; characters the player has placed are left
    // alone. A placeholder without a counterpart stays.
    if (!slot || !slot->IsDefaultCharacter() || !slot->defaultCharacter) continue;
    if (LoopCharacter* twin = slot->defaultCharacter->swapCharacter.get()) {
      slot->defaultCharacter = twin;
      slot->SetCharacter(twin);
    }
  }
  if (clock) clock->Restart();
}

// The tapped character serves only the log; the loop that stops is the one in the selected slot.
void MusicLoopGameController::OnTapCharacter(LoopCharacter* character) {
  DebugLogger::LogInfo("OnTapCharacter: " + (character ? character->gameObject()->name : std::string()));
  if (LoopMusicController* clock = loopMusicController.get()) clock->RemoveMusic(selectedSlot.get());
}

void MusicLoopGameController::OnRemoveCharacter(LoopCharacter* character, LoopCharacterSlot* slot) {
  (void)character;
  RemoveMusic(slot);
}

void MusicLoopGameController::RemoveMusic(LoopCharacterSlot* slot) {
  if (LoopMusicController* clock = loopMusicController.get()) clock->RemoveMusic(slot);
}

void MusicLoopGameController::OnAddCharacter(LoopCharacter* character, LoopCharacterSlot* slot) {
  if (!character) return;
  // The slots send theme characters to OnHorror and OnNormal themselves; one
  // that comes here is a twin a switch placed, an ordinary placement.
  if (!applyingTheme_ && !LoopCharacterSlot::IsSwitchingVariant() &&
      (character->isTurnOnHorror || character->isTurnOffHorror)) {
    // If both flags are set, turning horror on wins. No slot is switching here, so SetTheme asks
    // for no advert itself and the call below is the only one.
    SetTheme(character->isTurnOnHorror);
    ShowAd();
    return;
  }
  // A character without clips neither reaches the clock nor counts towards the next advert.
  if (!character->musicLoop || character->musicLoop->musicLoops.empty()) return;
  if (LoopMusicController* clock = loopMusicController.get()) clock->AddMusic(slot);
  // With a limit of 3, the third added loop asks for an advert and the count starts again from
  // zero. Adverts from restarts and theme switches leave the count as it is.
  if (++addedSinceAd >= GameConfig::NUM_LOOP_CHARACTER_SHOW_ADS) {
    addedSinceAd = 0;
    ShowAd();
  }
}

void MusicLoopGameController::ShowAd() {
  // The toy goes on at once; whether an advert shows is the advertiser's call.
  SceneFlowServices::Ads().ShowAdsAndLoading(true, nullptr, nullptr);
}

// A null slot is allowed: it hides the options and clears the selection, after which solo, mute
// and remove do nothing.
void MusicLoopGameController::OnSelectSlot(LoopCharacterSlot* slot) {
  if (GameObject* options = gOptionSlot.get()) options->SetActive(slot && !slot->IsDefaultCharacter());
  selectedSlot = slot;
}

void MusicLoopGameController::UnSelectAll() {
  for (const auto& s : loopCharacterSlots)
    if (LoopCharacterSlot* slot = s.get()) slot->UnSelect();
}

// Asks the slots themselves and does not read selectedSlot, which the option buttons act on.
LoopCharacterSlot* MusicLoopGameController::GetSelectedSlot() {
  for (const auto& s : loopCharacterSlots)
    if (LoopCharacterSlot* slot = s.get(); slot && slot->IsSelected()) return slot;
  return nullptr;
}

LoopCharacterSlot* MusicLoopGameController::GetEmptySlot() {
  for (const auto& s : loopCharacterSlots)
    if (LoopCharacterSlot* slot = s.get(); slot && slot->IsDefaultCharacter()) return slot;
  return nullptr;
}

// On a full stage the present selection stays, because the search comes before anything is
// unselected.
void MusicLoopGameController::SelectNextSlot() {
  LoopCharacterSlot* empty = GetEmptySlot();
  if (!empty) return;
  UnSelectAll();
  empty->Select();
}

void MusicLoopGameController::UnSelectAllIcons() {
  for (const auto& i : loopCharacterIcons)
    if (LoopCharacterIcon* icon = i.get()) icon->OnUnSelect();
}

void MusicLoopGameController::RemapRefs(const RefRemap& remap) {
  SceneController::RemapRefs(remap);
  for (auto& i : loopCharacterIcons) remap(i);
  for (auto& s : loopCharacterSlots) remap(s);
}

}  // namespace game
