#pragma once
// The map list: the player picks the song whose stage (with its music) the
// next plays stand on in place of their own. Every song that may lend its
// map is listed under a "Default Map" row (each song keeps its own map); a
// typed text narrows the rows. A tapped row shows its picture and title
// with a preview button, which loads the map onto the stage; the default
// row previews at once. The stage is far wider than its place: the preview
// shows its middle, where the singers stand, filling that place. The choice
// is stored under "MAP-".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/selection/SongSearch.h"

namespace game {

class Song;

class MapSelect : public engine::CopyableComponent<MapSelect, CharacterSelect> {
 public:
  std::string TypeName() const override { return "MapSelect"; }

  static inline const std::string kDefaultMapId = "default-map";
  static inline const std::string kDefaultMapName = "Default Map";
  static inline const std::string kEventOnlyGuide = "This map is received from event only!";
  static inline const std::string kNoPreviewToast = "Can not preview this map, please try again later!";
  static constexpr float kRowHeight = 280;

  std::vector<std::shared_ptr<Song>> displayedMaps;  // allMaps narrowed by the search text
  std::vector<std::shared_ptr<Song>> allMaps;        // the default entry, then every song that lends its map
  engine::Ref<engine::GameObject> previewContainer;  // the chosen row's icon, title and preview button
  engine::Ref<engine::Image> iconChar;
  engine::Ref<engine::Text> textInfo;
  engine::Ref<engine::GameObject> buttonPreview;
  engine::Coroutine previewRoutine;  // stays set after its end: one preview per choice
  // The canvas rect the previewed map fills, cut to it (none: where the
  // stage is placed).
  engine::Ref<engine::RectTransform> previewArea;

  // The default row: a copy of the first song that lends its map, or a bare
  // song when none does.
  static std::shared_ptr<Song> MakeDefaultEntry(const std::shared_ptr<Song>& first);
  // The row the list scrolls to so that the selected one is the third shown.
  int JumpIndex() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  int GetItemCount() override { return static_cast<int>(displayedMaps.size()); }
  float GetCellViewSize(engine::RecycledList*, int) override { return kRowHeight; }
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;
  void UpdateState() override;
  void UpdateStateCell(CharacterSelectCell* cell) override;
  void OnSearchValueChanged() override;
  void OnCellClick(CharacterSelectCell* cell) override;
  // Loads the selected row's map onto the stage after delay seconds, once per choice.
  void PreviewMap(float delay);

 protected:
  void LoadList() override;
  engine::Routine SelectCellRoutine(CharacterSelectCell* cell) override;
  engine::Routine ShowPreviewRoutine(CharacterSelectCell* cell) override;
  engine::Routine UseCellRoutine(CharacterSelectCell* cell) override;

 private:
  engine::Routine PreviewRoutine(engine::Ref<CharacterSelectCell> cell, float delay);
  void StopPreview();
  // The previewed stage's size and middle, taken once when it is made.
  void MeasurePreview(engine::GameObject* map);
  void ForgetPreview();
  // Scales and moves the stage to fill the area, cut by a frame the area's size.
  void FitPreview();
  // Where the area stands and how the camera sees it: the fit is redone
  // when this changes (the window's size with it), not every frame.
  struct PreviewView {
    engine::Rect pixels;
    float cameraSize = 0;
    engine::Vector3 cameraAt;
    bool operator==(const PreviewView&) const = default;
  };
  std::optional<PreviewView> CurrentView() const;
  void JumpToSelected();
  SongSearch search_;
  bool measured_ = false;
  engine::Vector2 stageSize_;  // at a scale of 1 about the stage's holder
  engine::Vector3 stageMid_;   // from the holder's position, at a scale of 1
  // Where the crop is drawn about, from the holder at a scale of 1: the
  // middle of the stage's figures, the stage's own middle without any.
  engine::Vector3 stageFocus_;
  engine::Ref<engine::Transform> previewFrame_;
  std::optional<PreviewView> fittedView_;
};

}  // namespace game
