/*
 * Keeps the sliders, the lane icons and the stored colours in step, with LaneColorId as the key
 * for both reading and writing. Opening a theme records its id, paints the icons from the store
 * and reselects the last lane, which loads that lane's colour into the sliders. Slider changes go
 * the other way, through OnColorChangedSlider to the icon and the store.
 */
#include "ui/toolkit/ColorPicker.h"

#include "base/store/PlayerDataStore.h"
#include "core/notes/box/BoxBase.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/RefRemap.h"

namespace game {
using namespace engine;

// Lane 2 of a theme "neon" gives "neon_2". Saved colours are found by this text, so a new format
// would lose touch with them.
std::string ColorPicker::LaneColorId(const std::string& themeId, int lane) {
  return themeId + "_" + std::to_string(lane);
}

void ColorPicker::OpenCustomNoteColorDetail(NoteThemeData* theme, const std::string& themeId) {
  noteThemeData = theme;
  noteThemeId = themeId;
  if (GameObject* c = container.get()) c->SetActive(true);
  BoxBase* box = nullptr;
  if (theme)
    if (GameObject* note = theme->shortNote.get()) box = note->GetComponent<BoxBase>();
  if (!box) Debug::LogError("ColorPicker: the theme '" + themeId + "' has no short note picture");
  for (size_t i = 0; i < listNotesIcon.size(); ++i) {
    Image* icon = listNotesIcon[i].get();
    if (!icon) continue;
    // Icons beyond the theme's sprite list keep their present picture but are still tinted.
    if (box && i < box->iconSpriteList.size()) icon->sprite = box->iconSpriteList[i];
    icon->color = PlayerDataStore::GetNoteColor(LaneColorId(themeId, static_cast<int>(i)));
  }
  OnSelectNote(selectedNoteIndex);
}

void ColorPicker::CloseCustomNoteColorDetail() {
  if (GameObject* c = container.get()) c->SetActive(false);
}

void ColorPicker::OnSelectNote(int lane) {
  if (lane < 0 || lane >= static_cast<int>(listNotesIcon.size())) return;
  // Set before the sliders move, because OnColorChangedSlider writes to whichever lane this index
  // names.
  selectedNoteIndex = lane;
  for (size_t i = 0; i < listNotesIcon.size() && i < listNotesSelected.size(); ++i)
    if (GameObject* mark = listNotesSelected[i].get()) mark->SetActive(static_cast<int>(i) == lane);
  SetDefaultColor(PlayerDataStore::GetNoteColor(LaneColorId(noteThemeId, lane)));
}

void ColorPicker::SetDefaultColor(const Color& color) {
  if (Slider* s = rSlider.get()) s->set_value(color.r);
  if (Slider* s = gSlider.get()) s->set_value(color.g);
  if (Slider* s = bSlider.get()) s->set_value(color.b);
}

void ColorPicker::OnColorChangedSlider() {
  if (!rSlider || !gSlider || !bSlider) return;
  if (selectedNoteIndex < 0 || selectedNoteIndex >= static_cast<int>(listNotesIcon.size())) return;
  // The sliders carry no alpha, so a stored lane colour is always opaque.
  const Color color(rSlider->value(), gSlider->value(), bSlider->value(), 1);
  if (Image* icon = listNotesIcon[static_cast<size_t>(selectedNoteIndex)].get()) icon->color = color;
  PlayerDataStore::SetNoteColor(LaneColorId(noteThemeId, selectedNoteIndex), color);
}

void ColorPicker::RemapRefs(const RefRemap& remap) {
  Behaviour::RemapRefs(remap);
  for (auto& i : listNotesIcon) remap(i);
  for (auto& m : listNotesSelected) remap(m);
}

}  // namespace game
