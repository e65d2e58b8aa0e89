/*
 * Builds panel widgets from a few shared steps: placing a rect, styling a label, adding a picture
 * that takes no touches. AddPressButton makes the object and its click handling, then DressButton
 * paints the face, adds label and icon and hands both to a ButtonFaceLayout, which arranges them.
 * If the rect is resized later, RefitButtonFaces passes the new size to that layout and has it lay
 * the face out again; ButtonFacesFollowShape triggers this when the window turns between wide and
 * tall. Caption colours and label shadows are both chosen by luminance.
 */
#include "core/play/scene/PanelLooks.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "ui/toolkit/ButtonController.h"

namespace game {

using namespace engine;

namespace {
// Relative luminance as WCAG defines it: channels go from sRGB to linear light before weighting,
// so black gives 0 and white 1. Alpha is ignored, and callers that care must test it themselves.
float Luminance(Color c) {
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
}  // namespace

bool LightInk(Color ink) {
  // Three to one against black and better: a black shadow stands out from it.
  constexpr float kLight = 0.1f;
  // Contrast with black is (L + 0.05) / 0.05, which at 0.1 is exactly 3.
  return Luminance(ink) >= kLight;
}

float BoldWidth(const std::string& text, int size) {
  float em = 0;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes are skipped, so a letter of several bytes is counted once, by its
    // lead byte.
    if ((c & 0xC0) == 0x80) continue;  // inside a longer letter
    em += c == ' ' ? 0.35f : std::isupper(c) ? 0.76f : c == 'i' || c == 'l' || c == 't' || c == 'f' ? 0.4f : 0.66f;
  }
  return em * static_cast<float>(size);
}

// Steps down one size at a time. "Hi" is 0.76 + 0.4 = 1.16 em, so for a width of 40 it stops at 34
// (39.4 wide). At `least` it stops even if the line is still too wide, and a `size` already below
// `least` comes back unchanged.
int FittingSize(const std::string& text, int size, float width, int least) {
  while (size > least && BoldWidth(text, size) > width) --size;
  return size;
}

void PlaceRect(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
  auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
  if (!rt) return;
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  // sizeDelta is added to the span between the anchors: with both at one point it is the size
  // itself, with stretched anchors the growth over the parent.
  rt->sizeDelta = size;
}

void PlaceCentred(GameObject* go, Vector2 offset, Vector2 size) {
  PlaceRect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size);
}

// With the pivot in the middle, growth is shared by both sides: a grow of 10 reaches 5 past each
// edge, and a negative one insets.
void StretchRect(GameObject* go, Vector2 grow) { PlaceRect(go, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, grow); }

Text* StyleLabel(Text* t, int size, TextAnchor alignment, Color color, bool bold) {
  if (!t) return nullptr;
  t->fontSize = size;
  t->alignment = alignment;
  t->color = color;
  t->fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
  t->raycastTarget = false;
  // The dark shadow lifts a light text off a busy face; under a dark text it
  // only doubles the strokes, a smear once it grows past a pixel.
  auto* shadow = t->gameObject()->GetComponent<Shadow>();
  const bool light = LightInk(color);
  if (!shadow && light) {
    shadow = t->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = Color(0, 0, 0, 0.7f);
    shadow->effectDistance = Vector2(2, -2);
  }
  // A shadow already there is switched off rather than removed, so restyling the label in a light
  // colour brings it back.
  if (shadow) shadow->set_enabled(light);
  return t;
}

Text* AddLabel(Transform* parent, const std::string& name, const std::string& text, int size, TextAnchor alignment,
               Color color, bool bold) {
  auto* t = GameObject::CreateUI(name, parent)->AddComponent<Text>();
  t->text = text;
  return StyleLabel(t, size, alignment, color, bold);
}

Image* AddPicture(Transform* parent, const std::string& name, std::shared_ptr<Sprite> sprite, Color color, bool first) {
  GameObject* go = GameObject::CreateUI(name, parent);
  if (first) go->transform()->SetAsFirstSibling();
  auto* image = go->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  image->raycastTarget = false;
  return image;
}

Image* AddRowCard(Transform* row, Vector2 size) {
  constexpr int kCorner = 20;
  Image* card =
      AddPicture(row, "Card", PanelPictures::Button(static_cast<int>(size.x), static_cast<int>(size.y), kCorner),
                 PanelColors::rowFill, true);
  StretchRect(card->gameObject());
  return card;
}

Text* StyleRowName(Text* name) { return StyleLabel(name, 28, TextAnchor::MiddleLeft, Color::white(), true); }

Image* AddDim(GameObject* panel, Color color) {
  Image* dim = AddPicture(panel->transform(), "Dim", nullptr, color, true);
  StretchRect(dim->gameObject());
  // AddPicture switched touches off; without this line taps would pass through the dim.
  dim->raycastTarget = true;
  return dim;
}

Image* AddCard(GameObject* panel, Vector2 offset, Vector2 size) {
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  Image* card = AddPicture(panel->transform(), "Card",
                           PanelPictures::Card(w, h, 36, PanelColors::cardFill, PanelColors::cardRim), Color::white());
  // Over the dim, under everything else.
  card->transform()->SetSiblingIndex(panel->transform()->Find("Dim") ? 1 : 0);
  PlaceCentred(card->gameObject(), offset, size);
  return card;
}

Color CaptionColor(Color face) {
  // Above this, white stands under 2:1 against the face; a see-through face shows what is behind it instead.
  constexpr float kLight = 0.5f;
  // Gold comes to about 0.71 and takes the dark fill; the advert orange, at about 0.39, keeps
  // white.
  return face.a >= 0.5f && Luminance(face) > kLight ? PanelColors::cardFill : Color::white();
}

Color MarkColor(Color face, Color usual) {
  const Color caption = CaptionColor(face);
  // CaptionColor returns one of two constants, so an exact comparison is enough to tell which was
  // chosen.
  return caption == Color::white() ? usual : caption;
}

// An Image or layout already on the button is reused, while a label and icon are added as new
// children on each call that asks for them.
void DressButton(GameObject* button, const ButtonLook& look) {
  if (!button) return;
  auto* rt = dynamic_cast<RectTransform*>(button->transform());
  if (rt) rt->sizeDelta = look.size;
  const int w = static_cast<int>(look.size.x), h = static_cast<int>(look.size.y);
  auto* face = button->GetComponent<Image>();
  if (!face) face = button->AddComponent<Image>();
  // The corner is half the height up to 30: a face 104 high gets 30, one 40 high gets 20 and so
  // has fully round ends.
  face->sprite = look.shape == ButtonLook::Shape::Round ? PanelPictures::Disc(std::min(w, h))
                                                        : PanelPictures::Button(w, h, std::min(h / 2, 30));
  face->color = look.color;
  face->raycastTarget = true;

  const bool round = look.shape == ButtonLook::Shape::Round, tile = look.shape == ButtonLook::Shape::Tile;
  auto* layout = button->GetComponent<ButtonFaceLayout>();
  if (!layout) layout = button->AddComponent<ButtonFaceLayout>();
  layout->shape = round  ? ButtonFaceLayout::Shape::Round
                  : tile ? ButtonFaceLayout::Shape::Tile
                         : ButtonFaceLayout::Shape::Wide;
  layout->size = Vector2(static_cast<float>(w), static_cast<float>(h));
  layout->fontSize = look.fontSize;
  if (!look.label.empty()) {
    Text* label = AddLabel(button->transform(), "Label", look.label, look.fontSize, TextAnchor::MiddleCenter,
                           CaptionColor(look.color), true);
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    layout->label = label;
  }
  if (look.icon)
    layout->icon =
        AddPicture(button->transform(), "Icon", PanelPictures::IconSprite(*look.icon), CaptionColor(look.color));
  // Comes last because the layout reads the size, font size, label and icon set above.
  layout->Lay();
}

GameObject* AddPressButton(Transform* parent, const std::string& name, const ButtonLook& look, Vector2 at,
                           std::function<void()> onClick) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
  go->AddComponent<ButtonController>();
  DressButton(go, look);
  // Must follow DressButton, which creates the label looked up here.
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceCentred(go, at, look.size);
  return go;
}

void RefitButtonFaces(Transform* root) {
  if (!root) return;
  for (ButtonFaceLayout* layout : root->GetComponentsInChildren<ButtonFaceLayout>(true)) {
    auto* rect = dynamic_cast<RectTransform*>(layout->transform());
    // Faces whose size still matches are skipped, so repeated calls repaint nothing. Inactive
    // buttons are visited too, and so fit when they are next shown.
    if (!rect || (rect->sizeDelta.x == layout->size.x && rect->sizeDelta.y == layout->size.y)) continue;
    layout->size = rect->sizeDelta;
    const int w = static_cast<int>(layout->size.x), h = static_cast<int>(layout->size.y);
    auto* face = layout->GetComponent<Image>();
    // A disc keeps its picture at any size; only its icon and label are laid out again.
    if (face && layout->shape != ButtonFaceLayout::Shape::Round)
      face->sprite = PanelPictures::Button(w, h, std::min(h / 2, 30));
    layout->Lay();
  }
}

void ButtonFacesFollowShape::LateUpdate() {
  // A square window counts as wide. Resizing that does not cross between wide and tall starts no
  // refit.
  const int wide = Screen::width() >= Screen::height() ? 1 : 0;
  // wide_ starts at -1, so the first update counts as a turn and fits the faces once from the
  // start.
  if (wide != wide_) {
    wide_ = wide;
    // Two passes, this frame and the next, catch rects that take their new size only after this
    // update has run.
    frames_ = 2;
  }
  if (frames_ <= 0) return;
  --frames_;
  RefitButtonFaces(transform());
}

}  // namespace game
