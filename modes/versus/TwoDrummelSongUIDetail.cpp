/*
 * Opens the panel for one song row, keeps the side choice in the level controller's
 * isSelectPlayer1 and hands the play back to that row. Show stores the row that PlaySong later
 * starts. Direct picks and the shuffle both go through Apply, so the flag, the markers and the
 * icon rotations change together. While isShuffling is set, picks, a second shuffle and the play
 * button are ignored.
 */
#include "modes/versus/TwoDrummelSongUIDetail.h"

#include "base/config/GameConfig.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "modes/versus/TwoDrummelSongUI.h"
#include "ui/helpers/UIUtility.h"

namespace game {

void TwoDrummelSongUIDetail::Awake() { ins = engine::Ref<TwoDrummelSongUIDetail>(this); }

void TwoDrummelSongUIDetail::OnDestroy() {
  // Only the registered panel clears ins, so destroying another one leaves the registration in
  // place.
  if (ins.get() == this) ins = engine::Ref<TwoDrummelSongUIDetail>();
}

void TwoDrummelSongUIDetail::Show(TwoDrummelSongUI* entry) {
  currentSongUI = engine::Ref<TwoDrummelSongUI>(entry);
  const Song* song = entry ? entry->song.get() : nullptr;
  if (engine::Image* c = character1.get()) {
    c->sprite = song ? song->myCharacterIcon : nullptr;
    UIUtility::FitHeightToSprite(c);
  }
  if (engine::Image* c = character2.get()) {
    c->sprite = song ? song->opCharacterIcon : nullptr;
    UIUtility::FitHeightToSprite(c);
  }
  // The last visit's choice stays.
  const LevelController* level = LevelController::ins;
  // Without a level controller the panel opens with player 1 on the song's own character.
  Apply(!level || level->isSelectPlayer1);
  if (engine::GameObject* c = container.get()) c->SetActive(true);
}

void TwoDrummelSongUIDetail::Apply(bool player1PlaysOwnCharacter) {
  if (LevelController* level = LevelController::ins) level->isSelectPlayer1 = player1PlaysOwnCharacter;
  if (engine::GameObject* m = selectCharacter1.get()) m->SetActive(player1PlaysOwnCharacter);
  if (engine::GameObject* m = selectCharacter2.get()) m->SetActive(!player1PlaysOwnCharacter);
  // Player 1's character stands upright for player 1, the other one for player 2 across the device.
  const auto upright = engine::Quaternion::identity();
  const auto turned = engine::Quaternion::Euler(0, 0, 180);
  if (engine::Image* c = character1.get()) c->transform()->localRotation = player1PlaysOwnCharacter ? upright : turned;
  if (engine::Image* c = character2.get()) c->transform()->localRotation = player1PlaysOwnCharacter ? turned : upright;
}

void TwoDrummelSongUIDetail::SelectCharacter1() {
  if (!isShuffling) Apply(true);
}

void TwoDrummelSongUIDetail::SelectCharacter2() {
  if (!isShuffling) Apply(false);
}

// The upper bound is exclusive, hence 31 for at most 30 picks.
int TwoDrummelSongUIDetail::ShuffleCount() { return engine::Random::Range(15, 31); }

void TwoDrummelSongUIDetail::SelectRandomCharacter() {
  if (isShuffling) return;
  isShuffling = true;
  StartCoroutine(Shuffle(ShuffleCount()));
}

engine::Routine TwoDrummelSongUIDetail::Shuffle(int picks) {
  for (int i = 0; i < picks; ++i) {
    // The last index is picks - 1: 15 picks end at i = 14, which is even, and 16 end at i = 15 on
    // the other character.
    Apply(i % 2 == 0);
    co_await engine::Seconds(GameConfig::ANIM_TIME);
  }
  // The final pick is held for one more ANIM_TIME before input counts again.
  co_await engine::Seconds(GameConfig::ANIM_TIME);
  isShuffling = false;
}

void TwoDrummelSongUIDetail::PlaySong() {
  if (isShuffling) return;
  if (TwoDrummelSongUI* entry = currentSongUI.get()) entry->StartPlaySong();
}

void TwoDrummelSongUIDetail::Hide() {
  if (engine::GameObject* c = container.get()) c->SetActive(false);
}

}  // namespace game
