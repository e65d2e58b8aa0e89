#pragma once
// The custom song page: every song of the catalogue under a "Default Song"
// row, from which the player picks the song whose music and notes the next
// play uses in place of its own. The choice is stored under "SONG-".
#include <memory>
#include <string>
#include <vector>

#include "ui/selection/CharacterSelect.h"
#include "ui/selection/SongSearch.h"

namespace game {

class ListSongSelectController : public engine::CopyableComponent<ListSongSelectController, CharacterSelect> {
 public:
  std::string TypeName() const override { return "ListSongSelectController"; }

  static inline const std::string kDefaultSongId = "default-song";
  static inline const std::string kGuide = "Use custom song will not submit score to leaderboard";
  static constexpr float kRowHeight = 280;

  std::vector<std::shared_ptr<Song>> listSongsFiltered;
  std::vector<std::shared_ptr<Song>> listSongsAll;

  void Start() override;
  void OnEnable() override;
  int GetItemCount() override { return static_cast<int>(listSongsFiltered.size()); }
  float GetCellViewSize(engine::RecycledList*, int) override { return kRowHeight; }
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;
  void UpdateState() override;
  void UpdateStateCell(CharacterSelectCell* cell) override;
  void OnSearchValueChanged() override;
  // The row whose id is previewed; 0 when none is.
  int PreviewIndex() const;

 protected:
  void LoadList() override;
  engine::Routine SelectCellRoutine(CharacterSelectCell* cell) override;
  engine::Routine ShowPreviewRoutine(CharacterSelectCell* cell) override;
  engine::Routine UseCellRoutine(CharacterSelectCell* cell) override;

 private:
  void SetGuide();
  void JumpToPreviewed();
  SongSearch search_;
};

}  // namespace game
