/*
 * Runs the two-choice selector: Init ties it to a song and resets it, and the two select methods
 * change the marks and isSwapCharacter together. Picking a locked choice 2 changes nothing at
 * once; it asks for a rewarded advertisement, whose callbacks either unlock the song and select
 * again or show a toast.
 */
#include "ui/selection/SwapCharacterSelect.h"

#include <algorithm>

#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "platform/PlatformServices.h"
#include "ui/helpers/UIUtility.h"
#include "ui/sceneflow/AlphaLoading.h"

namespace game {
using namespace engine;

namespace {
void Show(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

const std::vector<std::string>& SwapCharacterSelect::defaultUnlockSongIds() {
  static const std::vector<std::string> ids = {"tutorial", "neon-stride"};
  return ids;
}

// With no song the choice counts as locked, so RefreshLock shows the lock and SelectChar2 leaves
// the marks alone.
bool SwapCharacterSelect::Unlocked() const {
  if (!song) return false;
  if (song->IsSwapCharacterUnlocked()) return true;
  const auto& ids = defaultUnlockSongIds();
  return std::find(ids.begin(), ids.end(), song->id) != ids.end();
}

void SwapCharacterSelect::Init(std::shared_ptr<Song> shown) {
  song = std::move(shown);
  isSwapCharacter = false;
  if (song && song->myCharacterIcon && char1Image) char1Image->sprite = song->myCharacterIcon;
  if (song && song->opCharacterIcon && char2Image) char2Image->sprite = song->opCharacterIcon;
  UIUtility::FitHeightToSprite(char1Image.get());
  UIUtility::FitHeightToSprite(char2Image.get());
  // A row may be filled again for another song, so the marks and the flag go back to choice 1 and
  // the lock is worked out afresh.
  SelectChar1();
  RefreshLock();
}

void SwapCharacterSelect::SelectChar1() {
  Show(gSelect1, true);
  Show(gSelect2, false);
  isSwapCharacter = false;
}

void SwapCharacterSelect::SelectChar2() {
  if (Unlocked()) {
    isSwapCharacter = true;
    Show(gSelect1, false);
    Show(gSelect2, true);
    return;
  }
  if (!song) return;
  // The advertisement can end after this selector is destroyed; the Ref is then empty, where a
  // captured this would dangle.
  Ref<SwapCharacterSelect> self(this);
  SceneFlowServices::Ads().ShowRewardedAd(
      [self] {
        if (self) self->OnUnlockAdRewarded();
      },
      [self] {
        if (self) self->OnUnlockAdFailed();
      },
      [self] {
        if (self) self->OnUnlockAdSkipped();
      },
      true);
}

void SwapCharacterSelect::SwapCharacter() {
  if (isSwapCharacter) SelectChar1();
  else SelectChar2();
}

void SwapCharacterSelect::RefreshLock() { Show(gLockChar2, !Unlocked()); }

void SwapCharacterSelect::OnUnlockAdRewarded() {
  if (AlphaLoading* cover = AlphaLoading::instance.get()) cover->EndLoading(0.5f);
  if (!song) return;
  // The unlock has to come first: RefreshLock and SelectChar2 both ask Unlocked(), and a song
  // still locked would make SelectChar2 request another advertisement.
  song->UnlockSwapCharacter();
  RefreshLock();
  SelectChar2();
  platform::PlatformServices::analytics().NewDesignEvent("SwapCharacter:Unlock:" + song->id);
}

void SwapCharacterSelect::OnUnlockAdFailed() {
  SceneFlowServices::ShowToast(SceneFlowServices::Translate(kNoAdsKey, kNoAdsText));
}

void SwapCharacterSelect::OnUnlockAdSkipped() {
  SceneFlowServices::ShowToast(SceneFlowServices::Translate(kSkippedKey, kSkippedText));
}

}  // namespace game
