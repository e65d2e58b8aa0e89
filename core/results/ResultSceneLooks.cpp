#include "core/results/ResultSceneLooks.h"

#include <memory>

#include "core/results/KezGameResult.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

namespace {

// Canvas units of a 720 x 1280 screen, from the top edge down.
void Row(Text* t, float top, float height, int size, TextAnchor alignment, float width = 660) {
  if (!t) return;
  auto* rt = dynamic_cast<RectTransform*>(t->transform());
  if (!rt) return;
  rt->anchorMin = rt->anchorMax = Vector2(0.5f, 1);
  rt->pivot = Vector2(0.5f, 1);
  rt->anchoredPosition = Vector2(0, -top);
  rt->sizeDelta = Vector2(width, height);
  t->fontSize = size;
  t->alignment = alignment;
  t->raycastTarget = false;
  auto* shadow = t->gameObject()->AddComponent<Shadow>();
  shadow->effectColor = Color(0, 0, 0, 0.75f);
  shadow->effectDistance = Vector2(2, -2);
}

}  // namespace

void DressResultScreen(KezGameResult& screen) {
  GameObject* panel = screen.gameObject();
  auto* canvas = panel->AddComponent<Canvas>();
  canvas->sortingOrder = 10;
  auto* scaler = panel->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;

  GameObject* back = GameObject::CreateUI("Backdrop", panel->transform());
  back->transform()->SetAsFirstSibling();
  if (auto* rt = dynamic_cast<RectTransform*>(back->transform())) {
    rt->anchorMin = Vector2(0, 0);
    rt->anchorMax = Vector2(1, 1);
    rt->sizeDelta = Vector2(0, 0);
  }
  auto* image = back->AddComponent<Image>();
  image->color = Color(0.09f, 0.05f, 0.18f, 1);
  image->raycastTarget = false;

  Row(screen.gameResultText.get(), 110, 110, 76, TextAnchor::MiddleCenter);
  if (Text* title = screen.gameResultText.get()) title->fontStyle = FontStyle::Bold;
  Row(screen.txtSongName.get(), 230, 56, 32, TextAnchor::MiddleCenter);
  Row(screen.txtScore.get(), 300, 96, 64, TextAnchor::MiddleCenter);
  if (Text* score = screen.txtScore.get()) score->fontStyle = FontStyle::Bold;
  // The judgement table lines its numbers up with spaces: an even-width face.
  Row(screen.txtResult.get(), 430, 560, 30, TextAnchor::UpperLeft, 560);
  if (Text* table = screen.txtResult.get()) {
    table->font = std::make_shared<Font>("DejaVu Sans Mono");
    table->lineSpacing = 1.15f;
  }
  Row(screen.accuracyNumberRunning.get(), 1030, 60, 30, TextAnchor::MiddleCenter);
}

}  // namespace game
