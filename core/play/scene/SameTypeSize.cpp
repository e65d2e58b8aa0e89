/*
 * Keeps a group of button labels at one type size by laying every face out twice, first to find
 * the smallest size and then to apply it. LateUpdate compares the labels with the sizes recorded
 * by the last Apply and runs it again only on a difference.
 */
#include "core/play/scene/SameTypeSize.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace game {

namespace {
bool Shown(const ButtonFaceLayout& face) { return face.gameObject()->activeSelf(); }

int LabelSize(const engine::Ref<ButtonFaceLayout>& face) {
  const ButtonFaceLayout* f = face.get();
  const engine::Text* label = f ? f->label.get() : nullptr;
  if (!label) return 0;
  return Shown(*f) ? label->fontSize : -1;
}
}  // namespace

void SameTypeSize::LateUpdate() {
  bool same = given_.size() == faces.size();
  for (size_t i = 0; same && i < faces.size(); ++i) same = LabelSize(faces[i]) == given_[i];
  if (!same) Apply();
}

void SameTypeSize::Apply() {
  int smallest = 0;
  for (engine::Ref<ButtonFaceLayout>& face : faces) {
    ButtonFaceLayout* f = face.get();
    if (!f || !f->label.get()) continue;
    f->Lay();
    if (!Shown(*f)) continue;
    const int laid = f->label->fontSize;
    // Zero means no size found yet. If it stays zero, the second pass lays nothing out.
    smallest = smallest == 0 ? laid : std::min(smallest, laid);
  }
  given_.clear();
  for (engine::Ref<ButtonFaceLayout>& face : faces) {
    ButtonFaceLayout* f = face.get();
    if (f && f->label.get() && smallest > 0) {
      // Laid again at that size: the face places its label for the size it is set at.
      const int designed = f->fontSize;
      f->fontSize = std::min(designed, smallest);
      f->Lay();
      // Restored so the next Apply starts from the designed size and labels can grow back when a
      // long word goes.
      f->fontSize = designed;
    }
    given_.push_back(LabelSize(face));
  }
}

}  // namespace game
