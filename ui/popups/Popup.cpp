/*
 * Moves a panel between a shown and a hidden place and keeps a flag for which of the two holds.
 * Hiding only moves the panel and leaves it active, so a caller that wants it inactive must do
 * that itself.
 */
#include "ui/popups/Popup.h"

#include "engine/objects/GameObject.h"

namespace game {

void Popup::Start() {
  init();
  if (popup == nullptr) popup = gameObject();
}

void Popup::init() {
  panelRect = dynamic_cast<RectTransform*>(transform());
  shown = false;
}

void Popup::showPopup() {
  if (GameObject* p = popup.get(); p && !p->activeSelf()) p->SetActive(true);
  MoveToShowPos();
  shown = true;
}

void Popup::MoveToShowPos() {
  // A show can come before Start, so the panel is looked up here if init has not done it.
  if (panelRect == nullptr) panelRect = dynamic_cast<RectTransform*>(transform());
  RectTransform* panel = panelRect.get();
  RectTransform* place = showPos.get();
  if (panel && place) panel->anchoredPosition = place->anchoredPosition;
}

void Popup::hidePopup() {
  RectTransform* panel = panelRect.get();
  RectTransform* place = hidePos.get();
  if (panel && place) panel->anchoredPosition = place->anchoredPosition;
  shown = false;
}

void Popup::ReShow() { StartCoroutine(ReShowRoutine()); }

Routine Popup::ReShowRoutine() {
  // isShow answers false during the 0.2 second gap.
  hidePopup();
  co_await Seconds(kReShowGap);
  showPopup();
}

void Popup::MoveGuiElement(Vector2 position) {
  if (RectTransform* panel = panelRect.get()) {
    panel->anchoredPosition = position;
    panel->localPosition.z = 0;
  }
}

}  // namespace game
