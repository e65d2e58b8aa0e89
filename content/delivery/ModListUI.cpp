/*
 * Shows a catalogue of weeks as a list of rows grouped by mod, and keeps one week selected.
 * displayWeeksInfo is the shared state: BuildModList, ExpandAfter, SearchRows and the closing step
 * in OnClickWeekItem decide which rows it holds, and the recycled list reads it back through
 * GetNumberOfCells and GetCellView. A change to the rows therefore has to be followed by a list
 * reload. Taps arrive in OnClickWeekItem, which opens or closes a mod, reloads, scrolls through
 * UpdateState and then passes the week to the live week screen. Typing replaces the rows with
 * search results until the key is empty again.
 */
#include "content/delivery/ModListUI.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <unordered_set>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelProgress.h"
#include "engine/objects/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/PlatformServices.h"
#include "ui/selection_screens/IWeekSelect.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRowSize = 100;
// Multiplied by the distance in rows to a following week, so a week three rows away gets a line of
// 600.
constexpr float kLineUnit = 200;

// Copies the whole record, since a mod is shown through the first of its weeks. isMainWeek marks
// the row that stays when the mod closes, and isExpand starts false so that the first tap opens
// it.
std::shared_ptr<WeekInfo> ModRow(const WeekInfo& w) {
  auto row = std::make_shared<WeekInfo>(w);
  row->iconMyPlayer = nullptr;
  row->canExpand = true;
  row->isExpand = false;
  row->isMainWeek = true;
  return row;
}

// Carries over only the ids and the opponent icon; the other fields keep their defaults. The row
// counts as expanded although nothing hangs below it: that sends a second tap on it to the closing
// branch of OnClickWeekItem, while isMainWeek being false makes that branch drop it.
std::shared_ptr<WeekInfo> WeekRow(const WeekInfo& w) {
  auto row = std::make_shared<WeekInfo>();
  row->week = w.week;
  row->weekId = w.weekId;
  row->modId = w.modId;
  row->iconOP = w.iconOP;
  row->canExpand = true;
  row->isExpand = true;
  row->isMainWeek = false;
  return row;
}

// The rows are weeks: opened from a mode that keeps no weeks of its own (the
// hub's free play, say), they show the story's locks and stars.
GameMode CurrentMode() {
  const GameMode mode = LevelController::ins ? LevelController::ins->gameMode : GameMode::StoryMode;
  return mode == GameMode::StoryModeNoteUp || mode == GameMode::EventMode ? mode : GameMode::StoryMode;
}

// Without a level controller every week counts as locked.
bool IsUnlocked(int week) { return LevelController::ins && LevelController::ins->IsWeekUnlocked(CurrentMode(), week); }

void HidePopup() {
  if (ICommonPopup* popup = SceneFlowServices::Popup()) popup->Hide();
}

// The store page opens in the store or the browser, nowhere else.
void OpenStorePage() {
  const std::string url = GameConfig::GAME_URL();
  if (!platform::PlatformServices::nativeKit().OpenURL(url, {"https", "market"}))
    engine::Debug::LogWarning("The store page address is not an https or store address");
}

}  // namespace

// Copies the references to the parts of the panel and nothing of its running state: rows, selected
// week, search key and started_ begin at their defaults, so a copy builds its own list in Start.
ModListUI::ModListUI(const ModListUI& other)
    : CopyableComponent(other),
      weekItemTemplate(other.weekItemTemplate),
      weekContainer(other.weekContainer),
      scrollRect(other.scrollRect),
      searchInputField(other.searchInputField),
      scroller(other.scroller),
      requestSongButton(other.requestSongButton) {}

std::string ModListUI::Lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

void ModListUI::Awake() {
  // The listener ignores the text it is handed, because OnSearchValueChanged reads the field
  // itself.
  if (InputField* field = searchInputField.get())
    searchListener_ = field->onValueChanged.AddListener(this, [this](std::string) { OnSearchValueChanged(); });
  if (GameObject* request = requestSongButton.get())
    if (auto* button = request->GetComponent<Button>())
      button->onClick.AddListener(this, [this] { OnClickRequestSongButton(); });
}

// The rows are built before the list gets its delegate, so they are there when it asks for cells.
// The closing OnClickWeekItem then opens the mod of the current week, since all mods start closed.
void ModListUI::Start() {
  ins = this;
  BuildModList();
  LevelController* level = LevelController::ins;
  // The inner max keeps the upper bound from falling below 0, as std::clamp needs its bounds in
  // order even when GetMaxWeek is negative.
  selectedWeek = level ? std::clamp(level->currentWeek, 0, std::max(0, level->GetMaxWeek())) : 0;
  if (RecycledList* list = scroller.get()) list->set_Delegate(this);
  started_ = true;
  OnClickWeekItem(selectedWeek);
}

void ModListUI::OnEnable() {
  // Before Start has run there is nothing to refresh, as Start builds the rows itself.
  if (!started_ || !needReloadData) return;
  ReloadData();
  OnClickWeekItem(selectedWeek);
}

// Drops a search when the panel is hidden and leaves the rebuild to OnEnable, which brings back
// the mod rows and reopens the selected week's mod.
void ModListUI::OnDisable() {
  if (lastSearchKey.empty()) return;
  // Cleared before the field's text: should the field report that change, OnSearchValueChanged
  // finds the same empty key and returns without rebuilding a hidden list.
  lastSearchKey.clear();
  if (InputField* field = searchInputField.get()) field->set_text("");
  needReloadData = true;
  ShowRequestButton(false);
}

void ModListUI::ShowRequestButton(bool show) {
  if (GameObject* request = requestSongButton.get()) request->SetActive(show);
}

// Starts over with one closed row per mod, placed where the mod's first week stands in the
// controller's order. Mods that were open are closed by this, so callers that need the selected
// week visible must click it again.
void ModListUI::BuildModList() {
  displayWeeksInfo.clear();
  LevelController* level = LevelController::ins;
  if (!level) return;
  std::unordered_set<std::string> mods;
  for (const WeekInfo& w : level->weeksInfo)
    if (mods.insert(w.modId).second) displayWeeksInfo.push_back(ModRow(w));
}

void ModListUI::ReloadData() {
  BuildModList();
  if (RecycledList* list = scroller.get()) list->ReloadData(0);
}

// For changes around the row just tapped: ReloadData(0) goes back to the start, so the position is
// read before it and set again after.
void ModListUI::ReloadKeepingPosition() {
  RecycledList* list = scroller.get();
  if (!list) return;
  const float position = list->scrollPosition();
  list->ReloadData(0);
  list->set_scrollPosition(position);
}

// Returns the first row of that week, or -1 when it has none, as when its mod is closed or a
// search leaves it out.
int ModListUI::IndexOfWeek(int week) const {
  for (size_t i = 0; i < displayWeeksInfo.size(); ++i)
    if (displayWeeksInfo[i]->week == week) return static_cast<int>(i);
  return -1;
}

// The mod's other weeks, in the level controller's order, right after the row.
void ModListUI::ExpandAfter(size_t rowIndex) {
  LevelController* level = LevelController::ins;
  if (!level || rowIndex >= displayWeeksInfo.size()) return;
  std::shared_ptr<WeekInfo> head = displayWeeksInfo[rowIndex];
  head->isExpand = true;
  std::vector<std::shared_ptr<WeekInfo>> rows;
  // The head is skipped by weekId because it already has its row. For a mod with weeks A, B and C
  // whose head is A, rows B and C go in directly below it.
  for (const WeekInfo& w : level->weeksInfo)
    if (w.modId == head->modId && w.weekId != head->weekId) rows.push_back(WeekRow(w));
  displayWeeksInfo.insert(displayWeeksInfo.begin() + static_cast<long>(rowIndex) + 1, rows.begin(), rows.end());
}

// A week with a row is treated as a tap: a closed mod opens, and a tap on the week already
// selected in an open mod closes it. A week without a row is brought into view by opening its mod.
// Search rows have canExpand false, so a tap on one only selects it.
void ModListUI::OnClickWeekItem(int week) {
  const int index = IndexOfWeek(week);
  if (index >= 0) {
    std::shared_ptr<WeekInfo> row = displayWeeksInfo[static_cast<size_t>(index)];
    if (row->canExpand && !row->isExpand) {
      ExpandAfter(static_cast<size_t>(index));
    } else if (row->canExpand && row->isExpand && week == selectedWeek) {
      const std::string mod = row->modId;
      std::vector<std::shared_ptr<WeekInfo>> kept;
      // Removes every row of this mod except the main one and leaves other mods as they are. The
      // tapped week may lose its own row here; it stays selected all the same, and UpdateState
      // then finds no row to scroll to.
      for (auto& r : displayWeeksInfo) {
        if (r->modId != mod) {
          kept.push_back(r);
        } else if (r->isMainWeek) {
          r->isExpand = false;
          kept.push_back(r);
        }
      }
      displayWeeksInfo = std::move(kept);
    }
    selectedWeek = week;
    ReloadKeepingPosition();
  } else {
    // The week has no row, so its mod is looked up in the controller's records. A week unknown
    // there is still selected, but no mod is opened for it.
    LevelController* level = LevelController::ins;
    const WeekInfo* record = nullptr;
    if (level)
      for (const WeekInfo& w : level->weeksInfo)
        if (w.week == week) {
          record = &w;
          break;
        }
    if (record) {
      for (size_t i = 0; i < displayWeeksInfo.size(); ++i)
        if (displayWeeksInfo[i]->modId == record->modId) {
          ExpandAfter(i);
          break;
        }
      selectedWeek = week;
      // The rows below the opened mod have moved, so the old position is not kept; UpdateState
      // scrolls to the week next.
      if (RecycledList* list = scroller.get()) list->ReloadData(0);
    } else {
      selectedWeek = week;
      ReloadKeepingPosition();
    }
  }
  UpdateState(week, 0.5f);
  // Comes last, when selectedWeek is already set. If the week screen reports the same week back
  // through OnSelectWeekItem, the call is dropped there instead of closing the mod as a second tap
  // would.
  if (IWeekSelect* screen = IWeekSelect::live) screen->SelectWeek(week);
}

void ModListUI::OnSelectWeekItem(int week) {
  if (week != selectedWeek) OnClickWeekItem(week);
}

// Keeps two rows ahead of the selected one, but stops five rows before the end and never goes
// below 0. With 10 rows, row 4 gives 2, row 9 gives 7 cut to 5, and row 1 gives -1 raised to 0;
// with 3 rows the result is 0 throughout.
int ModListUI::ScrollTarget(int rowIndex, int rowCount) {
  int target = rowIndex - 2;
  target = std::min(target, rowCount - 5);
  return std::max(target, 0);
}

void ModListUI::UpdateState(int week, float time) {
  selectedWeek = week;
  // A week without a row stays selected, but there is nothing to scroll to and no line to draw.
  const int index = IndexOfWeek(week);
  if (index < 0) return;
  if (RecycledList* list = scroller.get())
    list->JumpToDataIndex(ScrollTarget(index, static_cast<int>(displayWeeksInfo.size())), 0, 0, true,
                          RecycledList::TweenType::easeOutBack, time);
  RedrawWeekLines();
}

std::vector<std::shared_ptr<WeekInfo>> ModListUI::SearchRows(const std::vector<std::shared_ptr<Song>>& songs,
                                                             const std::string& key) {
  std::vector<std::shared_ptr<WeekInfo>> rows;
  std::unordered_set<std::string> weeks;
  // Shared by all the calls of matches, so its storage is reused instead of allocated anew for
  // each text of each song.
  std::string lowered;
  auto matches = [&](const std::string& text) {
    if (text.size() < key.size()) return false;
    lowered.assign(text);
    for (auto& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered.find(key) != std::string::npos;
  };
  for (const auto& song : songs) {
    if (!song) continue;
    if (!(matches(song->songName) || matches(song->singer) || matches(song->id) || matches(song->modName) ||
          matches(song->modId)))
      continue;
    // One row per week, made from its first matching song. That song's singer becomes the row's
    // name, so the order of the songs decides which name a week with several matches shows.
    if (!weeks.insert(song->weekId).second) continue;
    auto row = std::make_shared<WeekInfo>();
    row->week = song->week;
    row->weekId = song->weekId;
    row->modId = song->modId;
    row->weekName = song->singer;
    row->modName = song->modName;
    row->iconOP = song->opCharacterIcon;
    row->canExpand = false;
    row->isExpand = false;
    row->isMainWeek = true;
    rows.push_back(std::move(row));
  }
  // Stable, so rows with equal week numbers keep the order in which their songs were found.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->week < b->week; });
  return rows;
}

void ModListUI::OnSearchValueChanged() {
  const std::string key = Lower(searchInputField ? searchInputField->text() : std::string());
  // A change of letter case alone gives the same key and leaves the list as it is.
  if (key == lastSearchKey) return;
  lastSearchKey = key;
  if (key.empty()) {
    BuildModList();
  } else {
    LevelController* level = LevelController::ins;
    displayWeeksInfo = level ? SearchRows(level->listSong, key) : std::vector<std::shared_ptr<WeekInfo>>{};
  }
  // Offered only when the rows come out empty, which includes a search made without a level
  // controller.
  ShowRequestButton(displayWeeksInfo.empty());
  if (RecycledList* list = scroller.get()) list->ReloadData(0);
}

void ModListUI::OnClickRequestSongButton() {
  ICommonPopup* popup = SceneFlowServices::Popup();
  if (!popup) return;
  popup->Show("",
              SceneFlowServices::TranslateContent(
                  "Please rate 5 star and add your mod name in review. We will try to add as soon as possible!"),
              {{SceneFlowServices::TranslateContent("Yes"),
                [] {
                  // The page is opened before the popup is hidden; both answers end by hiding it.
                  OpenStorePage();
                  HidePopup();
                }},
               {SceneFlowServices::TranslateContent("No"), [] { HidePopup(); }}},
              true);
}

int ModListUI::GetNumberOfCells(RecycledList*) { return static_cast<int>(displayWeeksInfo.size()); }

float ModListUI::GetCellViewSize(RecycledList*, int) { return kRowSize; }

RecycledCellView* ModListUI::GetCellView(RecycledList* list, int dataIndex, int) {
  // The index is checked against the rows as they are now, so a request from before a change of
  // rows yields no cell instead of reading past the end.
  if (!list || !weekItemTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(displayWeeksInfo.size()))
    return nullptr;
  auto* view = dynamic_cast<WeekProgressionItem*>(list->GetCellView(weekItemTemplate.get()));
  if (!view) return nullptr;
  const std::shared_ptr<WeekInfo>& row = displayWeeksInfo[static_cast<size_t>(dataIndex)];
  view->SetInfo(*row, IsUnlocked(row->week), LevelProgress::IsWeekCompleted(CurrentMode(), row->weekId));
  const bool selected = row->week == selectedWeek;
  // Cells are reused for other rows, so scale, selection mark and lines are set for unselected
  // rows too; otherwise a cell would keep the look of the row it showed before.
  view->SetScale(selected ? 1.1f : 1.0f);
  view->SetWeekSelected(selected);
  view->DisableAllLine();
  if (selected) DrawLinesOf(*view, dataIndex);
  return view;
}

// Touches just the cells now in use, without a reload. Lines are cleared on each of them first,
// since the week selected earlier may still have its own.
void ModListUI::RedrawWeekLines() {
  RecycledList* list = scroller.get();
  if (!list) return;
  for (RecycledCellView* cell : list->ActiveCellViews()) {
    auto* view = dynamic_cast<WeekProgressionItem*>(cell);
    if (!view) continue;
    view->DisableAllLine();
    if (view->week == selectedWeek) DrawLinesOf(*view, view->dataIndex);
  }
}

// Draws one line from the row at index own to each following week that has a row; following weeks
// without one are skipped.
void ModListUI::DrawLinesOf(WeekProgressionItem& view, int own) {
  LevelController* level = LevelController::ins;
  if (!level) return;
  const WeekRelationship* relation = nullptr;
  for (const auto& r : level->listWeekRelationships)
    if (r.weekId == view.weekId) {
      relation = &r;
      break;
    }
  if (!relation) return;
  int variant = -1;
  for (const std::string& next : relation->nextWeeksId) {
    int found = -1;
    for (size_t i = 0; i < displayWeeksInfo.size(); ++i)
      if (displayWeeksInfo[i]->weekId == next) {
        found = static_cast<int>(i);
        break;
      }
    if (found < 0) continue;
    const int distance = std::abs(found - own);
    // Chosen by the first following week that has a row and then kept for the rest. With the
    // selected week at row 2 and the next ones at rows 3 and 5, the distances are 1 and 3: both
    // lines use variant 0, with lengths 200 and 600.
    if (variant < 0) variant = distance > 1 ? 1 : 0;
    view.DrawLine(static_cast<float>(distance) * kLineUnit, variant,
                  IsUnlocked(displayWeeksInfo[static_cast<size_t>(found)]->week));
  }
}

void ModListUI::RegisterTemplate() { Templates::Register(kTemplateName, BuildPanel); }

// Awake reads the search field and the request button, which are set here only after the component
// has been added. The root should therefore be inactive during the build, as the mod list's own
// screen has it.
void ModListUI::BuildPanel(GameObject& root) {
  {
    auto* panel = root.AddComponent<ModListUI>();
    GameObject* search = GameObject::CreateUI("SearchInput", root.transform());
    panel->searchInputField = search->AddComponent<InputField>();
    GameObject* view = GameObject::CreateUI("Scroll", root.transform());
    if (auto* rect = dynamic_cast<RectTransform*>(view->transform())) rect->sizeDelta = Vector2(320, 600);
    panel->scrollRect = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::CreateUI("Content", view->transform());
    panel->scrollRect->content = dynamic_cast<RectTransform*>(content->transform());
    panel->scrollRect->viewport = dynamic_cast<RectTransform*>(view->transform());
    panel->weekContainer = content->transform();
    auto* list = view->AddComponent<RecycledList>();
    list->scrollRect = panel->scrollRect;
    panel->scroller = list;
    GameObject* row = GameObject::CreateUI("WeekItem", root.transform());
    WeekProgressionItem::BuildTemplate(*row);
    // The template is only a source for the list's cells, so it stays inactive and does not show
    // as a row itself.
    row->SetActive(false);
    panel->weekItemTemplate = row->GetComponent<WeekProgressionItem>();
    GameObject* request = GameObject::CreateUI("RequestSongButton", root.transform());
    request->AddComponent<Button>();
    request->AddComponent<Text>()->text = "Request a mod";
    request->SetActive(false);
    panel->requestSongButton = request;
  }
}

}  // namespace game
