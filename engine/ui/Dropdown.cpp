/*
 * Keeps the picked index and the caption in step: changes to the pick or through the option
 * methods end in RefreshShownValue. Code that edits options directly has to call it itself.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Set(int v, bool notify) {
  if (options.empty()) return;  // nothing to pick from
  // With three options, 7 becomes 2 and -5 becomes -1. Clamping comes before the comparison, so 7
  // while 2 is picked raises nothing.
  v = std::clamp(v, -1, static_cast<int>(options.size()) - 1);
  if (v == value_) return;
  value_ = v;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  for (const auto& t : more) options.emplace_back(t);
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Back to the first index without raising onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  const OptionData* shown =
      value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<size_t>(value_)] : nullptr;
  if (auto* t = captionText.get()) t->text = shown ? shown->text : std::string();
  if (auto* i = captionImage.get()) {
    i->sprite = shown ? shown->image : nullptr;
    // Without a sprite the image is switched off, not left enabled and empty.
    i->set_enabled(i->sprite != nullptr);
  }
}

void Dropdown::Show() {
  if (IsInteractable()) expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::RemapRefs(const RefRemap& remap) {
  onValueChanged.RemapRefs(remap);
  Selectable::RemapRefs(remap);
  remap(captionText);
  remap(captionImage);
}

}  // namespace engine
