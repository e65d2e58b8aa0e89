#pragma once
// The panel that opens one of the pick-one lists (characters, notes, maps,
// songs, health bars, touch effects, combo texts, count-ins). Before the
// first list of a panel opens it fetches the selectable collections behind
// the loading overlay, whose skip button lets the player go on at once.
#include <functional>
#include <string>
#include <vector>

#include "content/loading/LoadResults.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "ui/selection/CharacterSelect.h"

namespace game {

class ObjectDisplayController;

class SelectCharacterViewUI : public engine::CopyableComponent<SelectCharacterViewUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SelectCharacterViewUI"; }

  static inline const std::string kSkipQuestion =
      "Skip download data will be missing latest song or character data, are you sure?";

  engine::Ref<ObjectDisplayController> objectDisplayController;
  engine::Ref<engine::GameObject> container;
  engine::Ref<CharacterSelect> listHeroes;
  engine::Ref<CharacterSelect> listCustomCharacter;  // never opened by the panel itself
  engine::Ref<CharacterSelect> listNotes;
  engine::Ref<CharacterSelect> listMaps;
  engine::Ref<CharacterSelect> listSongs;
  engine::Ref<CharacterSelect> listHealthBars;
  engine::Ref<CharacterSelect> listTouchEffect;
  engine::Ref<CharacterSelect> listComboText;
  engine::Ref<CharacterSelect> countDownStartGame;
  bool isDownloadStarted = false;
  // The collection fetches, in order; the selected collections' own by default.
  std::vector<std::function<LoadRoutine()>> downloads;

  void Awake() override;

  // Opens the list a deep link names (the characters by default) and uses the link up.
  void Open();
  void OpenListHeroes();
  void OpenListNotes();
  void OpenListMaps();
  void OpenListSongs();
  void OpenListHealthBars();
  void OpenListTouchEffect();
  void OpenListComboText();
  void OpenListCountDownStartGame();
  void OpenListCustomCharacter();

  // The skip button of the overlay: asks before going on without the data.
  void OnSkipDownload(std::function<void()> open);

 private:
  void OpenList(engine::Ref<CharacterSelect> list, const char* what);
  engine::Routine OpenAfterDownload(std::function<void()> open);
  // The running fetch's state: a confirmed skip already opened the list;
  // the skip question is on screen.
  struct Run {
    bool skipped = false;
    bool questionOpen = false;
    bool otherListOpened = false;  // the player opened a list while it ran: its end leaves that one
  };
  std::shared_ptr<Run> run_;
};

}  // namespace game
