#include "ui/popups/ToastManager.h"

#include <algorithm>
#include <cmath>

#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {

void Toast::showToast(IToastCache* cache, const std::string& message, std::function<void()> done) {
  onDone = std::move(done);
  owner = cache;
  infoText = message;
  Text* label = GetComponent<Text>();
  if (!label) label = GetComponentInChildren<Text>(false);
  infoLabel = label;
  rect = dynamic_cast<RectTransform*>(transform());
  RectTransform* r = rect.get();
  if (label) {
    label->text = message;
    FitLabel(*label, ScreenWidth());
  }
  FitToText();
  below = nullptr;
  within = nullptr;
  if (r) r->anchoredPosition = Vector2(0, StartY());
  riseFrom_ = r ? r->anchoredPosition.y : 0;
  transform()->SetAsLastSibling();
  Tweens::Kill(gameObject(), false);
  if (!r) return;
  Rise(r->anchoredPosition.y + kRise, kDuration);
}

void Toast::Rise(float to, float duration) {
  riseTop_ = to;
  rise_ = Tweens::AnchorPosY(rect.get(), to, duration, false)
              ->SetEase(Ease::OutQuad)
              ->SetId(gameObject())
              ->OnComplete([self = Ref<Toast>(this)] {
                if (Toast* t = self.get()) t->OnComplete();
              });
}

void Toast::LateUpdate() {
  RectTransform* r = rect.get();
  if (!r) return;
  RectTransform* card = below.get();
  if (card && !card->gameObject()->activeInHierarchy()) card = nullptr;
  RectTransform* band = within.get();
  if (band && !band->gameObject()->activeInHierarchy()) band = nullptr;
  Canvas* canvas = GetComponentInParent<Canvas>();
  Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  const float scale = root ? root->scaleFactor() : 1;
  if (scale <= 0) return;
  if (band) return RiseWithin(RectTransformUtility::ScreenRect(band), scale);
  // Screen pixels, y up. The advertising banner may come up after the toast
  // shows: the plate's foot stays clear of it all the same.
  const Rect plate = RectTransformUtility::ScreenRect(r);
  float banner = std::max(BannerArea::HeightDevideWidth(), 0.0f) * static_cast<float>(Screen::width());
  // The strip drawn is a little taller than the banner's ratio tells.
  BannerArea* area = BannerArea::ins().get();
  if (banner > 0 && area && area->gameObject()->activeInHierarchy())
    if (auto* strip = dynamic_cast<RectTransform*>(area->transform()))
      banner = std::max(banner, RectTransformUtility::ScreenRect(strip).yMax());
  if (card) return KeepClearOf(RectTransformUtility::ScreenRect(card), std::max(banner, 0.0f), scale);
  if (banner <= 0) return;  // without one, a toast keeps its place
  const float shift = (plate.yMin() - banner - kScreenMargin * scale) / scale;
  if (shift >= -0.5f) return;
  Steer(r->anchoredPosition.x, riseFrom_ - shift, riseTop_ - shift);
}

void Toast::KeepClearOf(const Rect& card, float floor, float scale) {
  RectTransform* r = rect.get();
  const auto screenHeight = static_cast<float>(Screen::height());
  const float h = r->sizeDelta.y * scale, rise = kRise * scale;  // the plate as laid out, unshrunk
  const float gap = kCardGap * scale, margin = kScreenMargin * scale;
  // Where it would start, lowered so its rise ends under the card, but not under the floor.
  const float ceiling = card.yMin() - gap;
  float foot = StartY() * scale + screenHeight / 2 - h / 2;
  foot = std::max(std::min(foot, ceiling - h - rise), floor + margin);
  float from = foot + h / 2, to = from + std::min(rise, ceiling - foot - h);
  float fit = 1;
  const float over = card.yMax() + gap, top = screenHeight - margin;
  if (ceiling - foot < h && top - over >= h) {
    // No room for the plate under the card: over it, the screen's top leaving the room.
    from = over + h / 2;
    to = from + std::min(rise, top - over - h);
  } else if (ceiling - foot < h) {
    // Too low either side: it shrinks into the larger room, clear of the card
    // and its margin clear of the banner (or the screen's edge), and stays. A
    // card standing midway between the banner and the top leaves rooms alike
    // but for a pixel's rounding: over it then, away from the banner.
    const float under = ceiling - floor - margin, above = top - over;
    fit = std::clamp(std::max(under, above) / h, kLeastScale, 1.0f);
    from = to = under > above + 1 ? ceiling - h * fit / 2 : over + h * fit / 2;
  }
  if (std::fabs(r->localScale.x - fit) > 0.005f) r->localScale = Vector3(fit, fit, 1);
  Steer(r->anchoredPosition.x, (from - screenHeight / 2) / scale, (to - screenHeight / 2) / scale);
}

void Toast::RiseWithin(const Rect& band, float scale) {
  RectTransform* r = rect.get();
  const float height = r->sizeDelta.y * scale, width = r->sizeDelta.x * scale;
  if (height <= 0 || width <= 0) return;
  const float fit = std::clamp(std::min({1.0f, band.height / height, band.width / width}), kLeastScale, 1.0f);
  if (std::fabs(r->localScale.x - fit) > 0.005f) r->localScale = Vector3(fit, fit, 1);
  const float h = height * fit, rise = std::max(std::min(kRise * fit * scale, band.height - h), 0.0f);
  // The rise in the band's middle: as much room under its start as over its end.
  const float from = band.yMin() + (band.height - h - rise) / 2 + h / 2;
  const float x = (band.center().x - static_cast<float>(Screen::width()) / 2) / scale;
  const float half = static_cast<float>(Screen::height()) / 2;
  Steer(x, (from - half) / scale, (from + rise - half) / scale);
}

void Toast::Steer(float x, float from, float to) {
  RectTransform* r = rect.get();
  if (std::fabs(from - riseFrom_) <= 0.5f && std::fabs(to - riseTop_) <= 0.5f &&
      std::fabs(x - r->anchoredPosition.x) <= 0.5f)
    return;
  // As far along the new rise as along the old one.
  const float left = rise_ ? std::max(rise_->Duration() - rise_->Elapsed(), 0.0f) : 0;
  const float span = riseTop_ - riseFrom_;
  const float along =
      std::fabs(span) > 0.01f ? std::clamp((r->anchoredPosition.y - riseFrom_) / span, 0.0f, 1.0f) : 0.0f;
  Tweens::Kill(gameObject(), false);
  r->anchoredPosition = Vector2(x, from + (to - from) * along);
  riseFrom_ = from;
  Rise(to, left);
}

float Toast::StartY() const {
  Canvas* canvas = GetComponentInParent<Canvas>();
  Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  const float scale = root ? root->scaleFactor() : 1;
  const RectTransform* r = rect.get();
  if (!r || scale <= 0) return startPosition;
  // The plate's foot stays clear of the advertising banner at the bottom,
  // which would hide it and which it would hide.
  const float banner = std::max(BannerArea::HeightDevideWidth(), 0.0f) * ScreenWidth();
  if (banner <= 0) return startPosition;
  const float height = static_cast<float>(Screen::height()) / scale;
  const float lowest = banner + kScreenMargin + r->sizeDelta.y / 2 - height / 2;
  return std::max(startPosition, lowest);
}

float Toast::ScreenWidth() const {
  Canvas* canvas = GetComponentInParent<Canvas>();
  Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  const float scale = root ? root->scaleFactor() : 1;
  return scale > 0 ? static_cast<float>(Screen::width()) / scale : 0;
}

void Toast::FitLabel(Text& label, float screenWidth) {
  // A message the fonts measure wider than the screen goes on lines of about
  // one length, each with the window's margin.
  // The label is laid a shade wider than measured, and its plate wider still.
  const float room = screenWidth - 2 * (kPaddingX + kScreenMargin) - kLabelPadding - 1;
  if (screenWidth > 0 && label.preferredWidth() * kLabelRoom > room) label.text = BreakToWidth(label, room, kLabelRoom);
  // Sized to its text at once, a shade wider than measured: the window
  // draws the font at the screen's whole pixel sizes, a little wider or
  // narrower than the canvas's measure.
  // Lines under one another stand further apart than the type's size.
  const bool lines = label.text.find('\n') != std::string::npos;
  if (auto* labelRect = dynamic_cast<RectTransform*>(label.transform()))
    labelRect->sizeDelta = Vector2(std::ceil(label.preferredWidth() * kLabelRoom) + kLabelPadding,
                                   std::ceil(label.preferredHeight() * (lines ? kLineRoom : kLabelRoom)) + 4);
}

void Toast::FitToText() {
  RectTransform* r = rect.get();
  Text* label = infoLabel.get();
  if (!r || !label) return;
  auto* labelRect = dynamic_cast<RectTransform*>(label->transform());
  if (!labelRect) return;
  const Vector2 size(std::ceil(std::max(labelRect->rect().width + 2 * kPaddingX, kLeastWidth)),
                     std::ceil(labelRect->rect().height + 2 * kPaddingY));
  r->sizeDelta = size;
  // The plate's picture is drawn for its size: the rim and the corners keep their width.
  if (auto* plate = GetComponent<Image>())
    plate->sprite = PanelPictures::Card(static_cast<int>(size.x), static_cast<int>(size.y), kPlateRadius,
                                        PanelColors::cardFill, PanelColors::cardRim);
}

void Toast::OnComplete() {
  // Taken first: a toast shown from onDone may reuse this object.
  std::function<void()> done = std::move(onDone);
  onDone = nullptr;
  gameObject()->SetActive(false);
  if (owner) owner->backToCache(gameObject());
  if (done) done();
}

void ToastManager::showToast(const std::string& message, int unused, std::function<void()> onDone) {
  (void)unused;
  Show(message, std::move(onDone));
}

void ToastManager::showToastBelow(const std::string& message, RectTransform* card) {
  if (Toast* toast = Show(message, nullptr)) toast->below = card;
}

void ToastManager::showToastWithin(const std::string& message, RectTransform* band) {
  if (Toast* toast = Show(message, nullptr)) toast->within = band;
}

Toast* ToastManager::Show(const std::string& message, std::function<void()> onDone) {
  if (toastHolder == nullptr) {
    if (GameObject* source = Templates::Has(kHolderTemplate) ? Templates::Get(kHolderTemplate) : nullptr) {
      toastHolder = Object::Instantiate(source);
      Object::DontDestroyOnLoad(toastHolder.get());
    }
  }
  if (toastHolder == nullptr) {
    Debug::LogError("[Toast] no holder template; not shown: " + message);
    return nullptr;
  }
  GameObject* item = toastPool.Get(true);
  if (!item) {
    item = CreateToast();
    if (!item) return nullptr;
    toastPool.AddInUse(item);
  }
  item->SetActive(true);
  item->transform()->SetParent(toastHolder->transform(), true);
  item->transform()->localScale = Vector3(1, 1, 1);
  item->transform()->set_position(Vector3(0, 0, 0));
  Toast* toast = item->GetComponent<Toast>();
  if (toast) toast->showToast(this, message, std::move(onDone));
  return toast;
}

GameObject* ToastManager::CreateToast() {
  GameObject* source = Templates::Has(kToastTemplate) ? Templates::Get(kToastTemplate) : nullptr;
  if (!source || !source->GetComponent<Toast>()) {
    Debug::LogError("[Toast] the toast template is missing or has no toast");
    return nullptr;
  }
  return Object::Instantiate(source);
}

void ToastManager::backToCache(GameObject* toastObject) { toastPool.Return(toastObject); }

// ---------------------------------------------------------------- templates

namespace {

// Above the common popup (1002): a notice stays readable over a question.
constexpr int kToastSortingOrder = 1100;

void BuildHolder(GameObject& root) {
  root.AddComponent<Canvas>()->sortingOrder = kToastSortingOrder;
  auto* scaler = root.AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(1080, 1920);
  scaler->matchWidthOrHeight = 1;
  // A wide window turns the reference as the common popup's does: the start
  // falls under the popup's card and its buttons, and the text stays readable.
  root.AddComponent<ReferenceFollowsAspect>()->portrait = Vector2(1080, 1920);
}

void BuildToast(GameObject& root) {
  auto* rect = static_cast<RectTransform*>(root.transform());
  rect->anchorMin = rect->anchorMax = Vector2(0.5f, 0.5f);
  rect->sizeDelta = Vector2(420, 70);
  // A notice, never a cover: a press where it stands goes to what is under it.
  auto* plate = root.AddComponent<Image>();
  plate->color = Color::white();
  plate->raycastTarget = false;
  root.AddComponent<Toast>();
  // The toast sizes its label, and its plate round it, to each message.
  Text* label =
      layout::Label(rect, "InfoText", "", Toast::kTypeSize, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 60));
  StyleLabel(label, Toast::kTypeSize, TextAnchor::MiddleCenter, PanelColors::lavender, true);
  label->horizontalOverflow = HorizontalWrapMode::Overflow;
}

}  // namespace

void RegisterToastTemplates() {
  Templates::RegisterUI(ToastManager::kHolderTemplate, BuildHolder);
  Templates::RegisterUI(ToastManager::kToastTemplate, BuildToast);
}

}  // namespace game
