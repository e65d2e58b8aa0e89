/*
 * Builds the map list from the level's songs and carries a tapped row through to a stage standing
 * in the preview area. Start fills the full list, the narrowed list and the search index; recycled
 * rows are then drawn from the narrowed one and marked against previewId and the stored id. A tap
 * ends the running preview and either starts the default one or shows the row's picture with its
 * button. PreviewRoutine loads the map, measures it and fits it, in that order: measured_ keeps
 * the fit from running on sizes not yet taken, and LateUpdate repeats it when the view changes.
 */
#include "ui/selection/MapSelect.h"

#include <algorithm>
#include <cmath>

#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayPictures.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/stage_animation/AtlasFrameDriver.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "progression/economy/CommonUtils.h"
#include "ui/helpers/UIUtility.h"
#include "ui/sceneflow/SmallLoadingUI.h"
#include "ui/selection/MapSelectCell.h"
#include "ui/selection/SongRowUse.h"

namespace game {
using namespace engine;

namespace {
void MapShow(const Ref<GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

std::shared_ptr<Song> MapSelect::MakeDefaultEntry(const std::shared_ptr<Song>& first) {
  // The fields below are written to a copy, so the song that lends its map keeps its own id and
  // names in the level's list.
  std::shared_ptr<Song> entry = first ? Song::MakeCopy(*first) : std::make_shared<Song>();
  entry->id = kDefaultMapId;
  entry->songName = kDefaultMapName;
  entry->singer = kDefaultMapName;
  return entry;
}

// The index counts displayed rows, so it follows the search. With the previewed row at 5 the
// result is 3, which puts rows 3 and 4 above it. Rows 0 and 1, and an id not among the rows (-1),
// all give 0.
int MapSelect::JumpIndex() const {
  int index = -1;
  for (size_t i = 0; i < displayedMaps.size(); ++i)
    if (displayedMaps[i]->id == previewId) {
      index = static_cast<int>(i);
      break;
    }
  return std::max(index - 2, 0);
}

void MapSelect::JumpToSelected() {
  if (scroller) scroller->JumpToDataIndex(JumpIndex());
}

void MapSelect::Start() {
  allMaps.clear();
  if (LevelController* level = LevelController::ins)
    for (const auto& song : level->listSong)
      if (song && song->isSelectBackground) allMaps.push_back(song);
  // With no song to lend its map the list still offers the default alone.
  allMaps.insert(allMaps.begin(), MakeDefaultEntry(allMaps.empty() ? nullptr : allMaps.front()));
  if (RecycledList* list = scroller.get()) {
    // Set before ReloadData below, as the list asks its delegate for the row count, heights and
    // cells.
    list->set_Delegate(this);
    if (list->scrollRect && list->scrollRect->content) tParentIcon = list->scrollRect->content.get();
  }
  // Read before the rows are made: GetCellView and UpdateStateCell compare each row's id with it.
  previewId = Settings::GetString(InUseKey(), kDefaultMapId);
  if (guideText) guideText->text.clear();
  displayedMaps = allMaps;
  search_.Index(allMaps);
  if (scroller) scroller->ReloadData();
  JumpToSelected();
  CharacterSelect::Start();
}

void MapSelect::LoadList() {
  isLoaded = true;
  UnlockDefaults();
  previewId = InUseId();
}

void MapSelect::OnEnable() {
  if (tCharacterShow) tCharacterShow->gameObject()->SetActive(true);
  // The first enable only loads, and Start does the scrolling; later ones bring the list back to
  // the previewed row.
  if (!isLoaded) LoadList();
  else JumpToSelected();
}

void MapSelect::OnDisable() {
  // Leaving the list ends a preview still loading, and takes the map away.
  StopPreview();
  // Emptied after StopPreview, so a load that was still waiting cannot put a new map into the
  // cleared holder.
  if (tCharacterShow) CommonUtils::DestroyChildren(tCharacterShow->gameObject());
  CharacterSelect::OnDisable();
}

void MapSelect::LateUpdate() {
  if (!measured_) return;
  // FitPreview records the view it fitted, so an unchanged view costs one comparison a frame.
  // While there is no view, the last fit stays.
  if (const auto view = CurrentView(); view && view != fittedView_) FitPreview();
}

std::optional<MapSelect::PreviewView> MapSelect::CurrentView() const {
  RectTransform* area = previewArea.get();
  const Camera* cam = Camera::main();
  if (!area || !cam || !area->gameObject()->activeInHierarchy()) return std::nullopt;
  return PreviewView{RectTransformUtility::ScreenRect(area), cam->orthographicSize, cam->transform()->position()};
}

// Sizes are kept relative to the holder: its position is taken off and its scale divided out, so
// they stay true after FitPreview rescales it. With the holder at x 0 and scale 2, a stage drawn
// from -10 to 30 is stored as 20 wide with its middle at 5.
void MapSelect::MeasurePreview(GameObject* map) {
  measured_ = false;
  Transform* stage = tCharacterShow.get();
  const float scale = stage ? stage->localScale.x : 0;
  if (!map || scale <= 0) return;
  // Atlas animations make their pictures when they start: made now, the
  // frame below cuts them too.
  for (AtlasFrameDriver* driver : map->GetComponentsInChildren<AtlasFrameDriver>(true))
    if (MainAnimation* player = driver->player.get(); player && !player->isInitialised()) player->Init();
  // The box round what is drawn under `root`; none when nothing is.
  auto drawnBox = [](GameObject* root, Vector2& lo, Vector2& hi) {
    bool any = false;
    // Inactive objects, disabled renderers and those without a sprite are left out, so hidden
    // parts do not widen the box.
    for (SpriteRenderer* r : root->GetComponentsInChildren<SpriteRenderer>(false)) {
      if (!r->enabled() || !r->sprite) continue;
      const Bounds b = r->bounds();
      const Vector3 l = b.min(), u = b.max();
      lo = any ? Vector2(std::min(lo.x, l.x), std::min(lo.y, l.y)) : Vector2(l.x, l.y);
      hi = any ? Vector2(std::max(hi.x, u.x), std::max(hi.y, u.y)) : Vector2(u.x, u.y);
      any = true;
    }
    // A box without width or height is refused, because FitPreview divides by both.
    return any && hi.x > lo.x && hi.y > lo.y;
  };
  Vector2 lo, hi;
  if (!drawnBox(map, lo, hi)) return;
  const Vector3 at = stage->position();
  auto fromHolder = [&](float x, float y) { return Vector3((x - at.x) / scale, (y - at.y) / scale, 0); };
  stageSize_ = Vector2((hi.x - lo.x) / scale, (hi.y - lo.y) / scale);
  stageMid_ = fromHolder((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
  // The crop keeps the stage's figures in it, not only its middle: each
  // where it is drawn, or where it stands before its first pose.
  stageFocus_ = stageMid_;
  bool anyFigure = false;
  Vector2 figLo, figHi;
  for (AtlasFrameDriver* driver : map->GetComponentsInChildren<AtlasFrameDriver>(true)) {
    Vector2 l, u;
    if (!drawnBox(driver->gameObject(), l, u)) {
      const Vector3 p = driver->transform()->position();
      l = u = Vector2(p.x, p.y);
    }
    figLo = anyFigure ? Vector2(std::min(figLo.x, l.x), std::min(figLo.y, l.y)) : l;
    figHi = anyFigure ? Vector2(std::max(figHi.x, u.x), std::max(figHi.y, u.y)) : u;
    anyFigure = true;
  }
  // Only x follows the figures; the height stays that of the stage's middle. Figures drawn from 2
  // to 6 and from 10 to 14 put the focus at 8.
  if (anyFigure) stageFocus_.x = fromHolder((figLo.x + figHi.x) / 2, 0).x;
  // The frame: what of the stage lies outside the area is not drawn.
  GameObject* frame = GameObject::Create("PreviewFrame", map->transform());
  frame->layer = map->layer;
  frame->AddComponent<SpriteMask>()->sprite = PlayPictures::White();
  // Inactive renderers are included, so a part that is switched on later is cut by the frame too.
  for (SpriteRenderer* r : map->GetComponentsInChildren<SpriteRenderer>(true))
    r->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  previewFrame_ = frame->transform();
  measured_ = true;
  // With no fitted view on record, LateUpdate fits this map as soon as the area can be seen, even
  // if the fit right after measuring found no view.
  fittedView_.reset();
}

// With measured_ off, LateUpdate no longer moves the holder for a map that is being replaced or
// taken away.
void MapSelect::ForgetPreview() {
  measured_ = false;
  previewFrame_ = nullptr;
  fittedView_.reset();
}

// The stage, six times wider than tall or so, would be a thin strip in the
// area whole: it is drawn as large as fills the area, about its figures.
void MapSelect::FitPreview() {
  Transform* stage = tCharacterShow.get();
  const Camera* cam = Camera::main();
  const std::optional<PreviewView> view = CurrentView();
  if (!measured_ || !stage || !cam || !view) return;
  const Rect& pixels = view->pixels;
  const Vector3 a = cam->ScreenToWorldPoint(Vector3(pixels.x, pixels.y, 0));
  const Vector3 b = cam->ScreenToWorldPoint(Vector3(pixels.x + pixels.width, pixels.y + pixels.height, 0));
  const float width = std::fabs(b.x - a.x), height = std::fabs(b.y - a.y);
  // The larger ratio covers the area in both directions and lets the other side overflow. For an
  // area of 8 by 4 and a stage of 24 by 4 the ratios are 0.33 and 1, so k is 1 and the width is
  // cropped.
  const float k = std::max(width / stageSize_.x, height / stageSize_.y);
  const float z = stage->position().z;
  const Vector3 middle((a.x + b.x) / 2, (a.y + b.y) / 2, z);
  // About the figures, as far as the stage reaches beyond the area.
  const float reach = std::max(0.0f, (stageSize_.x * k - width) / 2);
  // The shift toward the figures stops where the stage's edge meets the area's edge. In the case
  // above reach is (24 - 8) / 2 = 8: figures 10 right of the middle move the crop by 8 only, so no
  // empty strip shows.
  const float focusX = stageMid_.x * k + std::clamp((stageFocus_.x - stageMid_.x) * k, -reach, reach);
  stage->localScale = Vector3(k, k, k);
  stage->set_position(Vector3(middle.x - focusX, middle.y - stageMid_.y * k, z));
  if (Transform* frame = previewFrame_.get()) {
    // Placed after the holder has been scaled and moved, since the frame hangs below it and would
    // be carried along.
    frame->set_position(middle);
    const Vector3 held = frame->parent() ? frame->parent()->lossyScale() : Vector3(1, 1, 1);
    // The parent's world scale is divided out, so the frame covers the area whatever k is: a width
    // of 8 under a scale of 2 needs a local 4.
    if (held.x > 0 && held.y > 0) frame->localScale = Vector3(width / held.x, height / held.y, 1);
  }
  fittedView_ = view;
}

void MapSelect::StopPreview() {
  if (previewRoutine.IsSet()) StopCoroutine(previewRoutine);
  // PreviewMap refuses to start while this is set, so clearing it is what allows the next choice a
  // preview.
  previewRoutine = {};
  ForgetPreview();
}

RecycledCellView* MapSelect::GetCellView(RecycledList* list, int dataIndex, int) {
  if (!list || !cellView || dataIndex < 0 || dataIndex >= GetItemCount()) return nullptr;
  auto* cell = dynamic_cast<MapSelectCell*>(list->GetCellView(cellView.get()));
  if (!cell) return nullptr;
  const Song& song = *displayedMaps[static_cast<size_t>(dataIndex)];
  cell->SetInfo(this, song);
  cell->gameObject()->name = cellView->gameObject()->name + ":" + song.id;
  UpdateStateCell(cell);
  // Cells are reused while scrolling, so the reference is renewed each time the previewed row gets
  // a cell.
  if (song.id == previewId) lastCellSelected = cell;
  return cell;
}

void MapSelect::UpdateState() {
  if (scroller) scroller->RefreshActiveCellViews();
}

void MapSelect::UpdateStateCell(CharacterSelectCell* cell) {
  if (!cell) return;
  const std::string& id = cell->characterModel;
  const bool inUse = Settings::GetString(InUseKey(), kDefaultMapId) == id;
  cell->UpdateStatus(!IsUnlocked(id), previewId == id, inUse);
  // Only the first row found in use becomes selectedCell; a choice already made is not replaced by
  // a redraw.
  if (!inUse || selectedCell) return;
  selectedCell = cell;
  if (!autoUsePending) return;
  // Cleared before the click, which may redraw rows and come back here; the automatic use thus
  // happens once.
  autoUsePending = false;
  Ref<CharacterSelectCell> row(cell);
  OnCellClick(row.get());
  // Checked again because the row may be gone after the click.
  if (row) UseCell(row.get());
}

void MapSelect::OnSearchValueChanged() {
  displayedMaps = search_.Find(searchInputField ? searchInputField->text() : std::string());
  if (scroller) scroller->ReloadData();
}

void MapSelect::OnCellClick(CharacterSelectCell* cell) {
  // Must come before the base handling: the selection may call PreviewMap, which does nothing
  // while the former routine is still set.
  StopPreview();
  CharacterSelect::OnCellClick(cell);
}

Routine MapSelect::SelectCellRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  // Set before the base routine waits, so rows redrawn meanwhile already mark this one as
  // previewed.
  previewId = row->characterModel;
  {
    Routine base = CharacterSelect::SelectCellRoutine(row.get());
    co_await std::move(base);
  }
  if (!row) co_return;
  if (guideText)
    guideText->text = row->canUnlockByAds ? std::string() : SceneFlowServices::TranslateContent(kEventOnlyGuide);
  if (row->characterModel == kDefaultMapId) {
    PreviewMap(1);
  } else {
    MapShow(previewContainer, true);
    if (Image* icon = iconChar.get()) {
      icon->sprite = row->image ? row->image->sprite : nullptr;
      UIUtility::FitHeightToSprite(icon);
    }
    if (auto* mapRow = dynamic_cast<MapSelectCell*>(row.get()); textInfo && mapRow && mapRow->text)
      textInfo->text = mapRow->text->text;
    MapShow(buttonPreview, true);
  }
  lastCellSelected = row;
}

// Shows nothing by itself; maps are previewed through PreviewMap, after a delay or from the
// button.
Routine MapSelect::ShowPreviewRoutine(CharacterSelectCell*) { co_await NextFrame(); }

void MapSelect::PreviewMap(float delay) {
  if (previewRoutine.IsSet()) return;
  if (!selectedCell) {
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(kNoPreviewToast));
    return;
  }
  previewRoutine = StartCoroutine(PreviewRoutine(selectedCell, delay));
}

Routine MapSelect::PreviewRoutine(Ref<CharacterSelectCell> cell, float delay) {
  co_await Seconds(delay);
  if (!cell) co_return;
  const std::string id = cell->characterModel;
  GameObject* source = nullptr;
  // Owns the loaded prefab for the whole routine, as source is only a plain pointer into it.
  std::shared_ptr<GameObject> builtIn;
  if (isLoadAsync) {
    LevelController* level = LevelController::ins;
    std::shared_ptr<Song> song = level ? level->GetSong(id) : nullptr;
    // An id the level has no song for is fetched as the default map, marked as included in the
    // build.
    if (!song) {
      song = std::make_shared<Song>();
      song->isIncludeInBuild = true;
      song->singer = kDefaultMapName;
      song->id = kDefaultMapId;
      song->isSelectBackground = true;
    }
    if (SmallLoadingUI* loading = SmallLoadingUI::Instance()) loading->ShowLoading(true);
    Routine download = SceneFlowServices::Downloader()->CheckAndDownloadMap(song, true, true, nullptr);
    co_await std::move(download);
    if (SmallLoadingUI* loading = SmallLoadingUI::instance.get()) loading->HideLoading();
    source = SceneFlowServices::Downloader()->GetMap(*song);
  } else {
    builtIn = Resources::Load<GameObject>(prefabFolder + "/" + id);
    source = builtIn.get();
  }
  if (!source) {
    Debug::LogError("Character selection khong ton tai trong Resources/" + prefabFolder +
                    ". Kiem tra lai id cua nhan vat trong CharacterSelectCell->characterModel");
    co_return;
  }
  // The holder is checked only now, since it may have gone during the waits above.
  if (!tCharacterShow) co_return;
  const Vector3 at = isResetPosition ? Vector3(0, 0, 0) : source->transform()->localPosition;
  GameObject* map = Object::Instantiate(source, tCharacterShow.get(), false);
  // Placed in the stage's own frame, so the screen decides where previews stand.
  map->transform()->localPosition = at;
  map->transform()->localRotation = Quaternion::identity();
  map->SetActive(true);
  MapShow(previewContainer, false);
  MapShow(buttonPreview, false);
  if (auto* data = map->GetComponent<MapData>()) {
    // The play's own characters are hidden before measuring, so their pictures do not count in the
    // stage's box.
    for (Character* c : {data->myPlayer.get(), data->partnerPlayer.get(), data->opPlayer.get()})
      if (c) c->gameObject()->SetActive(false);
    for (SpriteRenderer* r : map->GetComponentsInChildren<SpriteRenderer>(true)) r->sortingOrder += 10;
  }
  Transform* t = map->transform();
  if (isResetPosition) t->set_position(Vector3(0, 0, 0));
  t->localRotation = Quaternion::identity();
  t->localScale = Vector3(t->localScale.x * customScale, t->localScale.y * customScale, t->localScale.z * customScale);
  Resources::UnloadUnusedAssets();
  // Measured last, because the box is read from the world as drawn, with the final position, scale
  // and hidden characters.
  MeasurePreview(map);
  FitPreview();
}

Routine MapSelect::UseCellRoutine(CharacterSelectCell* cell) {
  Ref<CharacterSelectCell> row(cell);
  std::shared_ptr<Song> song;
  // Looked up in the full list, so a search that has since narrowed the rows cannot lose the song.
  for (const auto& s : allMaps)
    if (s->id == row->characterModel) song = s;
  // The default row stands for each song's own map: nothing to fetch.
  Routine use = UseSongRow(Ref<CharacterSelect>(this), row, song, row->characterModel != kDefaultMapId);
  co_await std::move(use);
}

}  // namespace game
