#pragma once
// The panel where the player tints each lane of a note theme: one icon per
// lane drawn with the theme's note picture, three sliders for red, green and
// blue. Every slider movement retints the lane's icon and stores the colour.
#include <string>
#include <vector>

#include "content/resources/NoteThemeData.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

class ColorPicker : public engine::CopyableComponent<ColorPicker, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ColorPicker"; }

  engine::Ref<engine::Slider> rSlider, gSlider, bSlider;
  engine::Ref<engine::GameObject> container;
  std::vector<engine::Ref<engine::Image>> listNotesIcon;
  std::vector<engine::Ref<engine::GameObject>> listNotesSelected;
  int selectedNoteIndex = 0;
  engine::Ref<NoteThemeData> noteThemeData;
  std::string noteThemeId;

  void OpenCustomNoteColorDetail(NoteThemeData* theme, const std::string& themeId);
  void CloseCustomNoteColorDetail();
  void OnSelectNote(int lane);
  void SetDefaultColor(const engine::Color& color);
  void OnColorChangedSlider();

  // The stored-colour id of one lane of a theme: theme id, "_", lane.
  static std::string LaneColorId(const std::string& themeId, int lane);
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
