#pragma once
// Pieces the play's panels and the result screen are dressed with: placing
// a widget on its canvas, labels, dims and cards behind a panel, and button
// faces with an icon and a label. Sizes are canvas units of the 720 x 1280
// screen the play is laid out for.
#include <functional>
#include <optional>
#include <string>

#include "core/play/scene/PanelPictures.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The panels' colours, matched to the play screen's lanes and backdrop.
struct PanelColors {
  static inline const engine::Color go{0.18f, 0.7f, 0.34f, 1};         // resume, next, free revival
  static inline const engine::Color replay{0.16f, 0.52f, 0.92f, 1};    // replay, retry
  static inline const engine::Color home{0.55f, 0.3f, 0.78f, 1};       // home, exit
  static inline const engine::Color advert{0.93f, 0.58f, 0.12f, 1};    // anything paid by an advert or coins
  static inline const engine::Color muted{0.34f, 0.3f, 0.46f, 1};      // decline, skip
  static inline const engine::Color cardFill{0.11f, 0.06f, 0.22f, 1};  // opaque: a popup hides what is under it
  static inline const engine::Color cardRim{0.62f, 0.52f, 0.95f, 1};
  static inline const engine::Color lavender{0.85f, 0.8f, 1, 1};
  static inline const engine::Color gold{1, 0.85f, 0.3f, 1};
  static inline const engine::Color danger{1, 0.26f, 0.32f, 1};
  static inline const engine::Color rowFill{0.2f, 0.16f, 0.36f, 1};  // a list row's card
};

void PlaceRect(engine::GameObject* go, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 pivot,
               engine::Vector2 position, engine::Vector2 size);
// Centred on the parent's centre, moved by `offset` (y up).
void PlaceCentred(engine::GameObject* go, engine::Vector2 offset, engine::Vector2 size);
void StretchRect(engine::GameObject* go, engine::Vector2 grow = {});

// Whether a text of this colour reads over a dark shadow (white, gold); a dark one does not.
bool LightInk(engine::Color ink);
// Font size, alignment, colour, weight and, for a light text, a drop shadow; labels take no touches.
engine::Text* StyleLabel(engine::Text* text, int size, engine::TextAnchor alignment,
                         engine::Color color = engine::Color::white(), bool bold = false);
engine::Text* AddLabel(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                       engine::TextAnchor alignment, engine::Color color = engine::Color::white(), bool bold = false);
// A picture under `parent`; `first` puts it behind its siblings.
engine::Image* AddPicture(engine::Transform* parent, const std::string& name, std::shared_ptr<engine::Sprite> sprite,
                          engine::Color color, bool first = false);

// The look of a row in the game's lists (the mods and weeks, the song
// previews): its card, a rounded face of the rows' fill stretched across
// `row` (laid out `size` canvas units) behind the row's other parts, taking
// no taps; and its name's type.
engine::Image* AddRowCard(engine::Transform* row, engine::Vector2 size);
engine::Text* StyleRowName(engine::Text* name);

// What covers the screen under a panel: dims the play and keeps touches from it.
engine::Image* AddDim(engine::GameObject* panel, engine::Color color);
// A card behind a panel's contents, centred on the panel moved by `offset`.
engine::Image* AddCard(engine::GameObject* panel, engine::Vector2 offset, engine::Vector2 size);

struct ButtonLook {
  enum class Shape {
    Wide,   // icon on the left of the label
    Tile,   // icon above the label
    Round,  // icon alone on a disc
  };
  std::string label;
  engine::Color color = PanelColors::go;
  std::optional<PanelPictures::Icon> icon;
  engine::Vector2 size{420, 104};
  Shape shape = Shape::Wide;
  int fontSize = 36;
};

// About how wide a line of the labels' bold face runs at that size, in canvas units.
float BoldWidth(const std::string& text, int size);
// The largest size up to `size` (and at least `least`) at which the line fits `width`.
int FittingSize(const std::string& text, int size, float width, int least);

// The type a caption (and the icon beside it) takes on a face of that
// colour: white, but on a face as light as gold, where white reads only by
// its shadow, the cards' dark fill.
engine::Color CaptionColor(engine::Color face);
// The tint of a mark a button's face carries beside its caption (a lock):
// `usual`, but the caption's dark on a face as light as gold.
engine::Color MarkColor(engine::Color face, engine::Color usual);

// Gives a button its face (the image touches land on), icon and label, and its size.
void DressButton(engine::GameObject* button, const ButtonLook& look);
// A pressable button under `parent`, centred at `at`: the face of `look`, its
// label translated, the standard click sound, `onClick` on a press.
engine::GameObject* AddPressButton(engine::Transform* parent, const std::string& name, const ButtonLook& look,
                                   engine::Vector2 at, std::function<void()> onClick);

// Refits each button face under `root` whose rect no longer has the size
// it was dressed for: its face picture and its label's size and lines.
void RefitButtonFaces(engine::Transform* root);

// Buttons a wide window resizes keep their faces fitted: for a frame or two
// after each turn of the window (once the places have followed it) the
// faces under this object are refitted.
class ButtonFacesFollowShape : public engine::CopyableComponent<ButtonFacesFollowShape, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ButtonFacesFollowShape"; }
  void LateUpdate() override;

 private:
  int wide_ = -1;
  int frames_ = 0;
};

}  // namespace game
