#pragma once
// The hub's strip of the game's own promotional banners: the song data's
// banner records, then one banner per running event. It pages through them;
// a tap opens the screen or event a banner names inside the game, or an
// https or store link. Hidden when local banners are off or none is there.
// A banner's icon is its own picture or, without one, the opponent's icon of
// the song its screen names.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "online/ads/CloudAdsBanner.h"
#include "ui/toolkit/ImageLoader.h"

namespace game {

class ModeSelectController;
class Song;

class LocalAdsBannerController : public engine::CopyableComponent<LocalAdsBannerController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "LocalAdsBannerController"; }
  static constexpr const char* kEventScreenType = "event_REGULAR";
  // What a shown icon takes of the texts' width.
  static constexpr float kIconRoom = 100;
  // How much wider than measured a description's line may be drawn.
  static constexpr float kLinesRoom = 1.05f;

  engine::Ref<engine::Text> content;
  engine::Ref<engine::Text> description;
  Ref<ImageLoader> iconLoader;
  engine::Ref<engine::GameObject> btnNext;
  engine::Ref<engine::GameObject> btnPrev;
  engine::Ref<ModeSelectController> hub;
  std::vector<std::shared_ptr<CloudAdsBanner>> banners;
  int current = 0;

  void Start() override;
  // The list: records first, then running events, in their orders.
  static std::vector<std::shared_ptr<CloudAdsBanner>> Assemble();
  void Show(int index);
  void OnNext();
  void OnPrev();
  // A banner that names a screen opens it (an event's banner its event) and
  // is not counted as a click; one that names none opens its link.
  void OnClick();
  // The song a banner's screen id names, by mod or week id; none when no song has it.
  static std::shared_ptr<Song> SongOfScreen(const std::string& screenId);

 private:
  // The description's own type size, the largest its lines are set at.
  int linesType_ = -1;
  // The icon the banner shows; none hides the icon and gives its room to the texts.
  void ShowIcon(const CloudAdsBanner& b);
  float textWidth_ = -1;  // the texts' width as built, across the strip
};

}  // namespace game
