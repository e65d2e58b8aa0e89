/*
 * Runs the game-over screen along one of two paths, chosen by whether the current map has its own
 * game-over animation. The standard path glides the picture, grows the button and asks for the
 * revival popup on the click; the custom path hides the standard pieces and waits after the click
 * before it finishes. The map and host are looked up anew at each step, and either may be absent.
 */
#include "core/play/ui/GameOverController.h"

#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/MapData.h"
#include "engine/objects/WhileAlive.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

namespace {
MapData* CurrentMap(const Component& part) {
  IGameUIHost* host = PlayScreenServices::HostAbove(part);
  return host != nullptr ? host->GetMapData() : nullptr;
}
bool HasCustomAnimation(const Component& part) {
  MapData* map = CurrentMap(part);
  return map != nullptr && map->animCustomGameOver != nullptr;
}
}  // namespace

void GameOverController::OnEnable() {
  if (HasCustomAnimation(*this)) {
    for (auto& piece : listGameOverObject)
      if (piece != nullptr) piece->SetActive(false);
  } else if (charSprite != nullptr) {
    // Reset on each showing, because the last glide left the picture at zero.
    charSprite->set_position(charPosStart);
    // Hidden by scale until the glide ends and ShowNextButton grows it to 0.6. Without a
    // charSprite neither step runs, and the button keeps its scale.
    if (btnNext != nullptr) btnNext->localScale = Vector3::zero();
    Tweens::Move(charSprite.get(), Vector3::zero(), GLIDE_TIME)
        ->OnComplete(engine::WhileAlive(this, &GameOverController::ShowNextButton));
  }
  if (MapData* map = CurrentMap(*this)) map->DisableAllInGameTextAnimation();
}

void GameOverController::ShowNextButton() {
  if (btnNext != nullptr) Tweens::Scale(btnNext.get(), Vector3(0.6f, 0.6f, 0.6f), NEXT_GROW_TIME);
}

void GameOverController::OnClickNextBtn() {
  if (HasCustomAnimation(*this)) {
    if (animator != nullptr) animator->SetTrigger("Confirm");
    // A tween, not a routine of this screen: finishing hides the screen.
    Tweens::DelayedCall(CUSTOM_CONFIRM_TIME, engine::WhileAlive(this, &GameOverController::FinishCustomGameOver));
    return;
  }
  // The screen hides before the host is asked, so the popup check runs with it already inactive.
  gameObject()->SetActive(false);
  if (IGameUIHost* host = PlayScreenServices::HostAbove(*this)) host->CheckAndShowRevivalPopup();
}

void GameOverController::FinishCustomGameOver() {
  // The animator is fetched before the host call and kept as a Ref, so the last step tests that
  // same animator and not whatever map is current by then.
  Ref<Animator> custom;
  if (MapData* map = CurrentMap(*this)) custom = map->animCustomGameOver;
  gameObject()->SetActive(false);
  if (IGameUIHost* host = PlayScreenServices::HostAbove(*this)) host->CheckAndShowRevivalPopup();
  if (custom != nullptr) custom->gameObject()->SetActive(false);
}

void GameOverSubstate::firstDeath() { PlayScreenServices::PlaySFX(deathSound.get()); }
void GameOverSubstate::coolStartDeath() {
  if (loopSound) PlayScreenServices::PlayBGMusicTemp(loopSound.get());
}
void GameOverSubstate::endBullshit() {
  if (endSound) PlayScreenServices::PlayBGMusicTemp(endSound.get());
}

}  // namespace game
