#pragma once
// The mod list beside the week selection screen: one row per mod (the song
// pack its weeks belong to) that opens into the mod's other weeks, a search
// that lists the weeks of the songs whose texts match, and a button that
// asks the player to request a missing mod in a store review. Selecting a
// row makes its week the week screen's current one; the week screen tells
// the panel its week back. The panel keeps no storage of its own.
#include <memory>
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "ui/selection_screens/WeekProgressionItem.h"

namespace game {

class Song;

class ModListUI : public engine::CopyableComponent<ModListUI, engine::Behaviour>,
                  public engine::IRecycledListDataSource {
 public:
  static constexpr const char* kTemplateName = "ModListPanel";
  std::string TypeName() const override { return "ModListUI"; }

  static inline engine::Ref<ModListUI> ins;

  engine::Ref<WeekProgressionItem> weekItemTemplate;
  engine::Ref<engine::Transform> weekContainer;
  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<engine::Ref<WeekProgressionItem>> listWeekItem;
  std::vector<std::shared_ptr<WeekInfo>> displayWeeksInfo;
  int selectedWeek = 0;
  std::string lastSearchKey;
  engine::Ref<engine::InputField> searchInputField;
  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<engine::GameObject> requestSongButton;
  bool needReloadData = false;

  ModListUI() = default;
  ModListUI(const ModListUI& other);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void ReloadData();
  void OnClickWeekItem(int week);
  void OnSelectWeekItem(int week);
  void ScrollToWeek(int week, float time) { UpdateState(week, time); }
  void UpdateState(int week, float time);
  void OnSearchValueChanged();
  void OnClickRequestSongButton();

  int GetNumberOfCells(engine::RecycledList* list) override;
  float GetCellViewSize(engine::RecycledList* list, int dataIndex) override;
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;

  // The list position the selected row scrolls to: third from the leading edge.
  static int ScrollTarget(int rowIndex, int rowCount);
  // Rows for a search of `key` (lower case) over the songs, by week.
  static std::vector<std::shared_ptr<WeekInfo>> SearchRows(const std::vector<std::shared_ptr<Song>>& songs,
                                                           const std::string& key);
  static std::string Lower(std::string text);

  // The panel's layout (search field, list, request button, row template).
  static void RegisterTemplate();
  // The same layout built on `root` (a screen's own panel).
  static void BuildPanel(engine::GameObject& root);

 private:
  void BuildModList();
  int IndexOfWeek(int week) const;
  void ExpandAfter(size_t rowIndex);
  void ReloadKeepingPosition();
  void RedrawWeekLines();
  void DrawLinesOf(WeekProgressionItem& view, int own);
  void ShowRequestButton(bool show);

  bool started_ = false;
  int searchListener_ = 0;
};

}  // namespace game
