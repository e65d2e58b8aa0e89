#pragma once
// A pick from a list of options; the caption shows the picked one.
#include <memory>
#include <string>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;
class Image;

class Dropdown : public CopyableComponent<Dropdown, Selectable> {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
    OptionData() = default;
    OptionData(std::string t) : text(std::move(t)) {}
    OptionData(std::string t, std::shared_ptr<Sprite> i) : text(std::move(t)), image(std::move(i)) {}
  };

  std::vector<OptionData> options;
  SceneEvent<int> onValueChanged;
  Ref<Text> captionText;
  Ref<Image> captionImage;

  int value() const { return value_; }
  // Clamped to -1 (nothing picked) .. the last option; a change refreshes the
  // caption and raises onValueChanged. Ignored while there are no options.
  void set_value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }

  void AddOptions(const std::vector<OptionData>& more);
  void AddOptions(const std::vector<std::string>& more);
  void ClearOptions();
  // Writes the picked option (or nothing) into the caption.
  void RefreshShownValue();

  bool isExpanded() const { return expanded_; }
  void Show();
  void Hide();

  void RemapRefs(const RefRemap& remap) override;

 private:
  void Set(int v, bool notify);
  int value_ = 0;
  bool expanded_ = false;
};

}  // namespace engine
