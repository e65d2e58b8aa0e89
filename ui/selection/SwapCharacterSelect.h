#pragma once
// The two-choice selector of a song row: play as the song's own character
// (choice 1) or swapped, as the opponent (choice 2). Choice 2 stays locked
// per song until the configuration, the built-in list or a watched rewarded
// advertisement unlocks it.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class Song;

class SwapCharacterSelect : public engine::CopyableComponent<SwapCharacterSelect, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SwapCharacterSelect"; }

  // Songs whose choice 2 is always open: the tutorial and the first demo song.
  static const std::vector<std::string>& defaultUnlockSongIds();
  static inline const std::string kNoAdsKey = "text_3001";
  static inline const std::string kNoAdsText = "No ads or network is not available, please try again later";
  static inline const std::string kSkippedKey = "text_3002";
  static inline const std::string kSkippedText = "This ad is skipped";

  engine::Ref<engine::Image> char1Image;
  engine::Ref<engine::Image> char2Image;
  engine::Ref<engine::GameObject> gSelect1;
  engine::Ref<engine::GameObject> gSelect2;
  engine::Ref<engine::GameObject> gLockChar2;
  std::shared_ptr<Song> song;
  bool isSwapCharacter = false;

  // The row was filled with this song: back to choice 1.
  void Init(std::shared_ptr<Song> shown);
  void SelectChar1();
  // Choice 2, or a rewarded advertisement while it is locked.
  void SelectChar2();
  void SwapCharacter();
  void RefreshLock();
  void OnUnlockAdRewarded();
  void OnUnlockAdFailed();
  void OnUnlockAdSkipped();

 private:
  bool Unlocked() const;
};

}  // namespace game
