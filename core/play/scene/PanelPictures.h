#pragma once
// Pictures of the play's panels and the result screen, drawn in code: the
// rounded boxes buttons and cards are made of, the icons on the buttons and
// the count-in signs. Boxes and icons are white (shaded) so an image's colour
// tints them; each is made once per run and shared, and painted again into
// the same sprite when the window's fineness changes.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/math/Color.h"

namespace game {

class PanelPictures {
 public:
  enum class Icon {
    Pause,
    Play,
    Replay,
    Home,
    Next,
    Heart,
    Advert,
    Skip,
    Lock,
    Star,
    StarHollow,
    Coin,
    Podium,
    Download,
    Ghost
  };

  // Pixels a canvas unit the boxes, discs and rings are painted at: as many
  // as the window shows a unit of the screens' 450 x 800 canvas, the most
  // any canvas shows, so a large window draws them at their size instead of
  // stretching them soft. One at 450 x 800.
  static int Fineness();
  static constexpr int kMostFine = 6;

  // A w x h box (in canvas units, Fineness() pixels each) with rounded
  // corners of `radius`, lighter at the top: a button's face.
  static std::shared_ptr<engine::Sprite> Button(int w, int h, int radius);
  // A panel's card: a flat fill in `fill` with a `rim` border.
  static std::shared_ptr<engine::Sprite> Card(int w, int h, int radius, engine::Color fill, engine::Color rim);
  // A shaded disc and a ring, `size` across.
  static std::shared_ptr<engine::Sprite> Disc(int size);
  static std::shared_ptr<engine::Sprite> Ring(int size, float thickness);
  // 96 x 96 (finer past four pixels a unit: twice at 4K), white on clear.
  static std::shared_ptr<engine::Sprite> IconSprite(Icon icon);
  // The word in the play's block letters (digits and the judgement letters),
  // `fill` inside a dark border: the built-in count-in signs.
  static std::shared_ptr<engine::Sprite> Sign(const std::string& word, engine::Color fill);
};

}  // namespace game
