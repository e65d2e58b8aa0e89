#pragma once
// The screen behind every pick-one list: it keeps the cells' locked, selected
// and in-use marks from the stored settings under keys that start with
// selectId, shows the selected cell in a details panel and on a preview
// stage, and unlocks an item by coins, a rewarded advertisement or an event.
// Lists fed by a recycled scroll list answer its data-source questions
// through GetItemCount, GetCellViewSize and GetCellView.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/selection/CharacterSelectCell.h"

namespace game {
enum class CharacterSlot;
}

namespace game {

class TabHeader;

class CharacterSelect : public engine::CopyableComponent<CharacterSelect, engine::Behaviour>,
                        public engine::IRecycledListDataSource {
 public:
  // Made, copied and torn down out of line: many batches add or copy one.
  CharacterSelect();
  CharacterSelect(const CharacterSelect&);
  ~CharacterSelect() override;
  std::string TypeName() const override { return "CharacterSelect"; }

  // A use waits this long for its item's content before it gives up.
  static constexpr float kUseWaitSeconds = 20;
  static constexpr int kPreviewBpm = 100;
  static constexpr float kTouchEffectPreviewSeconds = 1.5f;
  static constexpr float kReshowDelay = 0.6f;
  static inline const std::string kNoAdsKey = "text_3001";
  static inline const std::string kNoAdsText = "No ads or network is not available, please try again later";
  // The coin displays of the player profile (installed with the profile).
  static inline std::function<void()> updatePlayerCoin;

  std::string selectId;                // key prefix: "" hero, "PT-" partner, "OP-" opponent, ...
  std::string prefabFolder = "chars";  // built-in folder of the preview templates
  bool isResetPosition = true;         // a copied preview stands at stageOffset on the stage
  engine::Vector3 stageOffset;         // from the stage's origin
  bool isLoadAsync = true;
  float customScale = 1;
  std::vector<std::string> listSpriteDefault;     // unlocked from the start; entry 0 is the default in use
  engine::Ref<engine::Transform> tParentIcon;     // parent of the cells of a list without a scroller
  engine::Ref<engine::Transform> tCharacterShow;  // the preview stage
  engine::Ref<engine::GameObject> gButtonUse;
  engine::Ref<engine::GameObject> gButtonUnlockAds;  // holds a label and a child "InUse"
  engine::Ref<engine::GameObject> gButtonUnlockCoin;
  engine::Ref<engine::GameObject> gButtonVoice;  // optional, carries a CharacterVoiceButton
  engine::Ref<engine::Text> tCoinNumber;
  // The coin and its price, where they stand apart from BUY: shown with BUY only.
  engine::Ref<engine::GameObject> pricePill;
  engine::Ref<engine::Text> tName;
  engine::Ref<engine::Text> tDescription;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<TabHeader> tabCharacter;
  std::vector<engine::Ref<engine::GameObject>> listDisable;  // hidden while the list is open
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Text> guideText;                // how a locked entry is had; may be unset
  engine::Ref<CharacterSelectCell> lastCellSelected;  // re-selected when the list comes back
  engine::Ref<CharacterSelectCell> selectedCell;
  engine::Ref<CharacterSelectCell> usedCell;  // the cell last put in use
  bool isLoaded = false;
  bool autoUsePending = true;  // the first refresh selects and uses the entry in use
  std::function<void()> onNext;
  engine::SceneEvent<> onCharacterChange;  // raised before the item in use changes
  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<engine::Slider> sliderBar;
  engine::Ref<CharacterSelectCell> cellView;  // template the scroller copies
  std::string previewId;                      // the entry previewed on the stage
  engine::Ref<engine::GameObject> loadedObject;
  engine::Ref<engine::InputField> searchInputField;
  engine::Coroutine selectRoutine;
  engine::Coroutine useRoutine;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Shows the list; the first time also loads its state. The first form
  // keeps the next action and shows the next button.
  void Open(std::function<void()> next);
  void Open();
  // Hides the list, offers a full-screen advertisement and shows what it hid.
  void Close();
  virtual void OnCellClick(CharacterSelectCell* cell);
  virtual void UpdateState();
  virtual void UpdateStateCell(CharacterSelectCell* cell);
  void OnUnlockWithCoin();
  void OnPreviewUnlockWithAds();
  virtual void OnPreviewUse();
  void OnSelectLastCell();
  void OnScrollRect(engine::Vector2 position);
  void OnVerticalSlide(float value);
  virtual void OnSearchValueChanged() {}

  // The stored id in use (default: the first default entry) and the unlock flags.
  std::string InUseKey() const { return selectId + "InUseCharacter"; }
  std::string InUseId() const;
  // The stage role of a character list's selection; none for other lists.
  std::optional<CharacterSlot> RoleSlot() const;
  // Lists of a role's whole collection show its default character in use
  // while the stored one is a character the role does not know.
  virtual bool ShowsDefaultForUnknown() const { return false; }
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
  // A beat ticker at the preview tempo driving the object.
  static void AddBeatTicker(engine::GameObject* object);

  bool IsPlayerList() const { return selectId.empty(); }
  bool IsPartnerList() const { return selectId == "PT-"; }
  bool IsOpponentList() const { return selectId == "OP-"; }

 protected:
  virtual void LoadList();
  virtual engine::Routine SelectCellRoutine(CharacterSelectCell* cell);
  // The tapped cell's details: its unlock or use button, price, name and description.
  void ShowCellDetails(CharacterSelectCell& cell);
  // Stores the cell's id as the one in use and redraws the marks.
  virtual engine::Routine UseCellRoutine(CharacterSelectCell* cell);
  // Copies the cell's template onto the stage; stagedObject is the copy.
  virtual engine::Routine LoadPreviewRoutine(CharacterSelectCell* cell);
  virtual engine::Routine ShowPreviewRoutine(CharacterSelectCell* cell);
  virtual void OnPreviewCreated(engine::GameObject* preview) { (void)preview; }
  void CacheLoadedObject();
  void UnlockDefaults() const;
  // The id a purchase or use acts on: the previewed entry, else the selected cell's.
  std::string TargetId() const;
  engine::Ref<engine::GameObject> stagedObject;

 private:
  engine::Routine ReshowRoutine();
  engine::Routine TouchEffectLoop(engine::Ref<engine::GameObject> preview);
  void ShowUseButtons(const CharacterSelectCell& cell, bool eventTest);
};

}  // namespace game
