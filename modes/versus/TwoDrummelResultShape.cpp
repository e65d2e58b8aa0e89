#include "modes/versus/TwoDrummelResultShape.h"

#include <algorithm>

#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "misc/ads/BannerArea.h"

namespace game {

namespace {
struct Spot {
  const char* path;
  engine::Vector2 tall, wide;
};
// Where each piece's middle stands about the card's, in either shape.
// The players stand high in a tall card to leave the achievement cards a
// band over the buttons; in a wide one the band is between the players.
constexpr Spot kSpots[] = {
    {"txtOutcome", {0, 400}, {0, 150}},         {"FirstPlayer", {-170, 90}, {-410, 0}},
    {"SecondPlayer", {170, 90}, {410, 0}},      {"AnnouncementArea", {0, -201}, {0, 38}},
    {"Buttons/btnReplay", {0, -320}, {0, -80}}, {"Buttons/btnUnlockAndReplay", {0, -320}, {0, -80}},
    {"Buttons/btnHome", {0, -432}, {0, -195}},
};
// Between the two players' columns, which reach 250 units from the middle.
constexpr engine::Vector2 kTallOutcome{640, 90}, kWideOutcome{500, 90};
// Under the players' figures and over REPLAY; wide, under the outcome and
// between the players' columns.
constexpr engine::Vector2 kTallBand{600, 134}, kWideBand{460, 128};
}  // namespace

void TwoDrummelResultShape::Apply() {
  auto* panel = dynamic_cast<engine::RectTransform*>(transform());
  if (!panel) return;
  const int wide = WideFor(engine::Screen::width(), engine::Screen::height()) ? 1 : 0;
  const engine::Vector2 room = panel->rect().size();
  if (wide == wide_ && room.x == room_.x && room.y == room_.y) return;
  const bool turned = wide != wide_;
  wide_ = wide;
  room_ = room;
  // The canvas follows a tall reference, so a wide window has far more units
  // than the card: it is scaled up to the room it stands in, over the banner.
  const float k = wide ? std::max(std::min(room.x / kWideNeeds.x, room.y / kWideNeeds.y), 0.01f) : 1.0f;
  engine::Transform* t = transform();
  for (const Spot& spot : kSpots) {
    auto* r = dynamic_cast<engine::RectTransform*>(t->Find(spot.path));
    if (!r) continue;
    // The buttons stand on a holder over the panel, which takes the scale.
    const bool onHolder = r->parent() != t;
    r->anchoredPosition = (wide ? spot.wide : spot.tall) * (onHolder ? 1.0f : k);
    if (!onHolder) r->localScale = engine::Vector3(k, k, 1);
  }
  if (auto* holder = t->Find("Buttons")) holder->localScale = engine::Vector3(k, k, 1);
  if (auto* outcome = dynamic_cast<engine::RectTransform*>(t->Find("txtOutcome")))
    outcome->sizeDelta = wide ? kWideOutcome : kTallOutcome;
  if (auto* band = dynamic_cast<engine::RectTransform*>(t->Find("AnnouncementArea")))
    band->sizeDelta = wide ? kWideBand : kTallBand;
  if (auto* card = dynamic_cast<engine::RectTransform*>(t->Find("Card"))) {
    card->localScale = engine::Vector3(k, k, 1);
    const engine::Vector2 size = wide ? kWideCard : kTallCard;
    if (auto* image = card->gameObject()->GetComponent<engine::Image>(); image && turned)
      image->sprite = PanelPictures::Card(static_cast<int>(size.x), static_cast<int>(size.y), 36, PanelColors::cardFill,
                                          PanelColors::cardRim);
    card->sizeDelta = size;
  }
  // A tall window's card is scaled down whole where a banner leaves it short;
  // the wide card fits itself to the room above.
  if (auto* fit = GetComponent<BannerFitFrame>(); fit && turned) {
    fit->height = wide ? 0 : kTallNeeds;
    fit->Fit();
  }
}

}  // namespace game
