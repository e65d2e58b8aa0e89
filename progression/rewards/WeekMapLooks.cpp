/*
 * Dresses the plain week node template and builds the map around it. BuildWeekMap makes an
 * inactive map object, hangs a horizontal scroll view with an empty content strip under it, and
 * wires both into WeekProgressionUI. It then builds one node as template and passes it to
 * DressWeekNode. WeekProgressionUI later copies that template for each week, so a change of looks
 * made here reaches every node.
 */
#include "progression/rewards/WeekMapLooks.h"

#include "core/play/scene/PanelLooks.h"
#include "engine/ui/ScrollRect.h"
#include "progression/rewards/WeekProgressionUI.h"

namespace game {

using namespace engine;
using Icon = PanelPictures::Icon;

namespace {

// A week node of the map: a card with the week's icon and name, the lock over
// it, the clear star on its corner and a gold frame while selected.
void DressWeekNode(WeekProgressionItem& node) {
  if (Transform* face = node.container.get()) {
    StretchRect(face->gameObject());
    Image* card =
        AddPicture(face, "Face", PanelPictures::Card(170, 170, 26, PanelColors::cardFill, PanelColors::cardRim),
                   Color::white(), true);
    card->raycastTarget = true;  // the node's button hears taps on its card
    PlaceCentred(card->gameObject(), {0, 0}, {170, 170});
    // Index 0 puts the new card before the children the container already has.
    card->transform()->SetSiblingIndex(0);
  }
  if (GameObject* border = node.border.get()) {
    // The fill has alpha 0, so only the gold rim shows. At 190 against the card's 170 it stands 10
    // units out on each side.
    Image* rim = AddPicture(border->transform(), "Rim",
                            PanelPictures::Card(190, 190, 30, Color(0, 0, 0, 0), PanelColors::gold), Color::white());
    rim->raycastTarget = false;
    StretchRect(rim->gameObject());
    PlaceCentred(border, {0, 0}, {190, 190});
  }
  if (Image* icon = node.weekIcon.get()) {
    icon->raycastTarget = false;
    // Centre 14 and height 110 span -41 to 69, which stays clear of the name's -80 to -44.
    PlaceCentred(icon->gameObject(), {0, 14}, {110, 110});
  }
  if (Text* name = node.weekName.get()) {
    StyleLabel(name, 22, TextAnchor::MiddleCenter, Color::white(), true);
    PlaceCentred(name->gameObject(), {0, -62}, {166, 36});
  }
  if (Image* lock = node.lockIcon.get()) {
    lock->sprite = PanelPictures::IconSprite(Icon::Lock);
    lock->color = Color(PanelColors::lavender.r, PanelColors::lavender.g, PanelColors::lavender.b, 1);
    lock->raycastTarget = false;
    PlaceCentred(lock->gameObject(), {0, 14}, {70, 70});
  }
  if (Image* clear = node.clearIcon.get()) {
    clear->sprite = PanelPictures::IconSprite(Icon::Star);
    // Alpha 0 keeps the star unseen until a fade or a state update raises it.
    clear->color = Color(PanelColors::gold.r, PanelColors::gold.g, PanelColors::gold.b, 0);
    clear->raycastTarget = false;
    PlaceCentred(clear->gameObject(), {62, 62}, {54, 54});
  }
}

}  // namespace

WeekProgressionUI* BuildWeekMap(Transform* parent, const std::string& name, Vector2 centre, Vector2 size) {
  GameObject* mapObject = GameObject::CreateUI(name, parent);
  // Switched off before the component is added, so its references are set by the time a screen
  // activates it.
  mapObject->SetActive(false);
  PlaceCentred(mapObject, centre, size);
  auto* map = mapObject->AddComponent<WeekProgressionUI>();
  GameObject* view = GameObject::CreateUI("Viewport", mapObject->transform());
  StretchRect(view);
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  GameObject* content = GameObject::CreateUI("Content", view->transform());
  PlaceRect(content, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  map->scrollRect = scroll;
  map->scrollContent = scroll->content;
  map->weekContainer = content->transform();
  // The template hangs under the map and not under the content, so it takes no place in the strip.
  GameObject* node = GameObject::CreateUI("WeekNode", mapObject->transform());
  WeekProgressionItem::BuildTemplate(*node);
  node->SetActive(false);
  map->weekItemTemplate = node->GetComponent<WeekProgressionItem>();
  DressWeekNode(*map->weekItemTemplate);
  return map;
}

}  // namespace game
