/*
 * Builds interface objects in code: Box makes the rectangle under a label, Fill paints the
 * backdrop of both kinds of screen, and the two language-aware labels are Label plus a translator
 * component. The functions keep no state of their own and return plain pointers to what they
 * created in the scene. GrowWithScreen and OverlayScreen write the same scaler settings, but at
 * different times relative to FitCanvasToScreen, and that order decides which match value lasts.
 */
#include "ui/toolkit/ScreenLayout.h"

#include "base/localisation/TextTranslatorUI.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "ui/toolkit/CanvasFitting.h"

namespace game::layout {
using namespace engine;

RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject* o = GameObject::CreateUI(name, parent);
  // The cast is unchecked and relies on CreateUI giving the object a RectTransform.
  auto* r = static_cast<RectTransform*>(o->transform());
  // With both anchors on one point the parent's size adds nothing, so sizeDelta is the real size:
  // {150, 64} gives 150 by 64 under a parent of any size.
  r->anchorMin = r->anchorMax = anchor;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return r;
}

Image* Fill(RectTransform* r, Color c) {
  // Adds a new Image on every call, so it is meant for a rectangle that has none yet.
  auto* img = r->gameObject()->AddComponent<Image>();
  img->color = c;
  return img;
}

RectTransform* ScreenCanvas(const std::string& name, Color backdrop) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  cameraObject->AddComponent<Camera>();
  GameObject* root = GameObject::CreateUI(name);
  // An OverlayScreen that has to cover this canvas needs a sortingOrder above 100.
  root->AddComponent<Canvas>()->sortingOrder = 100;
  auto* rect = static_cast<RectTransform*>(root->transform());
  rect->anchorMin = Vector2(0, 0);
  rect->anchorMax = Vector2(1, 1);
  rect->sizeDelta = Vector2(0, 0);
  Fill(rect, backdrop);
  return rect;
}

void GrowWithScreen(GameObject* canvas) {
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  if (!scaler) scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(450, 800);
  scaler->matchWidthOrHeight = 0.5f;
}

GameObject* OverlayScreen(Transform* parent, const std::string& name, int sortingOrder, Color backdrop,
                          Transform** area) {
  GameObject* root = GameObject::Create(name, parent);
  GameObject* canvas = GameObject::CreateUI("Canvas", root->transform());
  canvas->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(450, 800);
  // Set before FitCanvasToScreen runs, so the match that call chooses is the one that stays; a
  // caller who wants the even blend kept calls GrowWithScreen on the canvas afterwards.
  scaler->matchWidthOrHeight = 0.5f;
  // Painted on the canvas itself, not on the area inside it, so the backdrop also covers the
  // margins outside the safe area.
  Fill(static_cast<RectTransform*>(canvas->transform()), backdrop);
  Transform* inside = FitCanvasToScreen(canvas);
  if (area) *area = inside;
  return root;
}

Text* Label(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
            Vector2 position, Vector2 box, TextAnchor align) {
  RectTransform* r = Box(name, parent, anchor, position, box);
  auto* t = r->gameObject()->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = align;
  t->color = Color(1, 1, 1, 1);
  return t;
}

Text* TranslatedLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
                      Vector2 position, Vector2 box, TextAnchor align) {
  Text* t = Label(parent, name, text, size, anchor, position, box, align);
  TextTranslatorUI::AddTo(t);
  return t;
}

Text* CodeLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 anchor,
                Vector2 position, Vector2 box, TextAnchor align) {
  Text* t = Label(parent, name, text, size, anchor, position, box, align);
  InScriptTextTranslatorUI::AddTo(t);
  return t;
}

RecycledList* VerticalList(GameObject* view, float spacing) {
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = GameObject::CreateUI("Content", view->transform());
  auto* contentRect = dynamic_cast<RectTransform*>(content->transform());
  contentRect->anchorMin = Vector2(0, 1);
  contentRect->anchorMax = Vector2(1, 1);
  // With the pivot on the top edge, added height moves only the bottom edge; with a centred pivot,
  // 200 more units would push the top up by 100.
  contentRect->pivot = Vector2(0.5f, 1);
  scroll->content = contentRect;
  scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
  auto* list = view->AddComponent<RecycledList>();
  list->scrollRect = scroll;
  list->spacing = spacing;
  return list;
}

}  // namespace game::layout
