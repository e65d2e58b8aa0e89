#pragma once
// The builder's card in the preview's place while its live character draws
// no pose: it says why (the GIFs still coming, not downloaded, or a record
// without animations) instead of leaving an empty stage, and goes once a pose
// has frames. A loaded character brings its colour and any icons after the
// view's refresh has read them, so the card shows them on the view as they
// come.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Text.h"

namespace game {

class CharacterBuilderView;
class CharacterGif;

class GifPreviewNotice : public engine::CopyableComponent<GifPreviewNotice, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "GifPreviewNotice"; }
  enum class State { Posed, Loading, NotDownloaded, NoAnimations };
  // What the preview of `character` has to say; Posed when it has frames.
  static State StateOf(const CharacterGif* character);
  // The English text of a state, empty for Posed.
  static std::string TextOf(State state);

  engine::Ref<CharacterBuilderView> view;
  engine::Ref<engine::GameObject> card;
  engine::Ref<engine::Text> message;

  void LateUpdate() override;
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
