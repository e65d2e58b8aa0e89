#pragma once
// The screen behind every pick-one list: it keeps the cells' locked, selected
// and in-use marks from the stored settings under keys that start with
// selectId. Lists fed by a recycled scroll list answer its data-source
// questions through GetItemCount, GetCellViewSize and GetCellView.
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "ui/selection/CharacterSelectCell.h"

namespace game {

class CharacterSelect : public engine::CopyableComponent<CharacterSelect, engine::Behaviour>,
                        public engine::IRecycledListDataSource {
 public:
  std::string TypeName() const override { return "CharacterSelect"; }

  std::string selectId;                        // key prefix: "" hero, "PT-" partner, "OP-" opponent, ...
  std::vector<std::string> listSpriteDefault;  // unlocked from the start; entry 0 is the default in use
  engine::Ref<engine::Transform> tParentIcon;  // parent of the cells of a list without a scroller
  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<CharacterSelectCell> cellView;          // template the scroller copies
  engine::Ref<CharacterSelectCell> lastCellSelected;  // the cell of the entry last previewed or in use
  engine::Ref<CharacterSelectCell> selectedCell;
  std::string previewId;  // the entry selected on the screen
  bool isLoaded = false;
  engine::Ref<engine::Text> guideText;            // how a locked entry is had; may be unset
  engine::Ref<engine::Transform> tCharacterShow;  // parent of the preview
  bool isResetPosition = false;                   // a copied preview stands at the origin
  engine::Ref<engine::GameObject> loadedObject;   // the preview on show
  bool autoUsePending = true;                     // the first refresh selects the entry in use

  // Shows the list; the first time also loads its state.
  void Open();
  virtual void OnCellClick(CharacterSelectCell* cell);
  virtual void UpdateState();
  virtual void UpdateStateCell(CharacterSelectCell* cell);

  // The stored id in use (default: the first default entry) and the unlock flags.
  std::string InUseKey() const { return selectId + "InUseCharacter"; }
  std::string InUseId() const;
  bool IsUnlocked(const std::string& id) const;

  int GetNumberOfCells(engine::RecycledList*) override { return GetItemCount(); }
  float GetCellViewSize(engine::RecycledList* list, int dataIndex) override;
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;
  virtual int GetItemCount() { return 0; }

  // Makes the cell's entry the one in use, stopping a use still running.
  void UseCell(CharacterSelectCell* cell);
  // Forgets the entry in use (the default counts again).
  virtual void Reset();
  // After the previewed entry was bought: unlocked for this list's role, then used.
  virtual void UnlockPreviewed();

 protected:
  virtual void LoadList();
  virtual void SelectCellRoutine(CharacterSelectCell* cell) { (void)cell; }
  // Stores the cell's id as the one in use and redraws the marks.
  virtual engine::Routine UseCellRoutine(CharacterSelectCell* cell);
  engine::Coroutine useRoutine;
  void UnlockDefaults() const;
};

}  // namespace game
