#pragma once
// The note-theme list: the looks of the notes and tap areas in play. The
// chosen theme stands on the stage; every theme but the default one opens
// the colour picker, where the player tints that theme's lanes, with the
// stage hidden while the picker is open.
#include <memory>
#include <string>

#include "content/resources/ListNoteResourceCollection.h"
#include "content/resources/NoteThemeData.h"
#include "ui/toolkit/BaseObjectListController.h"
#include "ui/toolkit/ColorPicker.h"

namespace game {

class ListNoteSelect
    : public engine::CopyableComponent<ListNoteSelect,
                                       BaseObjectListController<ListNoteResourceCollection, NoteThemeDataResource>> {
 public:
  std::string TypeName() const override { return "ListNoteSelect"; }

  static inline const std::string kDefaultNoteId = "default-note";
  static inline const std::string kEventOnlyNoteGuide = "This note theme is received from event only!";
  static constexpr float kRowSize = 270;
  // How far over their targets the lanes' strips reach in the preview (the tap area's units).
  static constexpr float kPreviewLaneRise = 0.7f;

  engine::Ref<ColorPicker> colorPicker;
  engine::Ref<NoteThemeData> previewTheme;  // the shown theme's notes; none without a preview

  float GetCellViewSize(engine::RecycledList*, int) override { return kRowSize; }
  void OpenColorPicker();
  void CloseColorPicker();

 protected:
  std::shared_ptr<ListNoteResourceCollection> GetCollection() override;
  engine::Routine SelectCellRoutine(CharacterSelectCell* cell) override;
  void OnPreviewCreated(engine::GameObject* preview) override;
};

}  // namespace game
