/*
 * Sizes, places and fills UI objects. The InstantiateUnder forms end in PlaceUnder, which sets
 * parent, scale and position. LoadRawImage is a coroutine that fetches bytes, decodes them into a
 * new texture and only then touches the image, so a failed fetch leaves the old picture showing.
 */
#include "ui/helpers/UIUtility.h"

#include "engine/image/Texture2D.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/web/WebRequest.h"
#include "ui/sceneflow/AlphaLoading.h"

namespace game {

using namespace engine;

namespace {

// A picture for a list or a popup: a few megabytes at most, not a slow line held open.
constexpr int kPictureTimeoutSeconds = 30;
constexpr uint64_t kPictureMaxBytes = 16ull << 20;

// Equal within a distance of 0.00001, as the squared distance is compared with 1e-10.
bool SameAnchor(Vector2 a, Vector2 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy < 1e-10f;
}

}  // namespace

void UIUtility::FitHeightToSprite(Image* image) {
  if (!image || !image->sprite) return;
  const Rect box = image->sprite->rect();
  const float ratio = box.width / box.height;
  // A box without a width has no aspect to keep (nor one without either side).
  if (ratio == 0 || ratio != ratio) return;
  auto* rect = dynamic_cast<RectTransform*>(image->transform());
  if (!rect) return;
  const float w = rect->sizeDelta.x;
  // A 200 x 100 sprite in an image 300 wide gives a height of 150.
  rect->sizeDelta = Vector2(w, w * box.height / box.width);
}

GameObject* UIUtility::InstantiateUnder(GameObject* templ, Transform* parent) {
  return InstantiateUnder(templ, Vector3(0, 0, 0), Vector3(1, 1, 1), parent, true);
}

GameObject* UIUtility::InstantiateUnder(GameObject* templ, Vector3 localPosition, Vector3 localScale, Transform* parent,
                                        bool worldPositionStays) {
  if (!templ) return nullptr;
  // Created without a parent; PlaceUnder attaches it.
  GameObject* copy = Object::Instantiate(templ, Vector3(0, 0, 0), Quaternion::identity());
  return PlaceUnder(copy, localPosition, localScale, parent, worldPositionStays);
}

GameObject* UIUtility::PlaceUnder(GameObject* object, Vector3 localPosition, Vector3 localScale, Transform* parent,
                                  bool worldPositionStays) {
  if (!object) return nullptr;
  Transform* t = object->transform();
  // Parenting comes first, since with worldPositionStays it may rewrite the local values that the
  // next lines set.
  t->SetParent(parent, worldPositionStays);
  t->localScale = localScale;
  // For a rectangle, x and y are offsets from its anchors, and only z goes to localPosition.
  if (auto* rect = dynamic_cast<RectTransform*>(t)) {
    rect->anchoredPosition = Vector2(localPosition.x, localPosition.y);
    rect->localPosition.z = localPosition.z;
    if (SameAnchor(rect->anchorMax, Vector2(1, 1)) && SameAnchor(rect->anchorMin, Vector2(0, 0)))
      rect->sizeDelta = Vector2(0, 0);
  } else {
    t->localPosition = localPosition;
  }
  return object;
}

Routine UIUtility::LoadRawImage(RawImage* rawImage, std::string imagePath, std::function<void()> completeCb,
                                std::function<void()> failCb, bool showLoading) {
  // The image may be destroyed during the download; this reference then yields null at the end.
  Ref<RawImage> target(rawImage);
  std::shared_ptr<WebRequest> request = WebRequest::Get(imagePath);
  request->timeout = kPictureTimeoutSeconds;
  request->maxReplyBytes = kPictureMaxBytes;
  if (showLoading)
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(0.5f);
  {
    auto sent = request->Send();
    co_await sent;
  }
  // Comes before the outcome is examined, so a failed fetch takes the overlay down as well.
  if (showLoading)
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(0.5f);
  if (!request->error().empty() || request->result() != WebRequest::Result::Success) {
    if (failCb) failCb();
    co_return;
  }
  auto texture = std::make_shared<Texture2D>(2, 2);
  if (!texture->LoadImage(request->data())) {
    // Bytes that are no picture are a failed fetch too.
    if (failCb) failCb();
    co_return;
  }
  // With the image gone this block is skipped, yet completeCb still runs.
  if (RawImage* image = target.get()) {
    image->texture = texture;
    auto* layout = image->GetComponent<LayoutElement>();
    if (!layout) layout = image->gameObject()->AddComponent<LayoutElement>();
    auto* rect = dynamic_cast<RectTransform*>(image->transform());
    const float w = rect ? rect->sizeDelta.x : 0.0f;
    // Width 200 and a 400 x 100 picture give 200 / 400 * 100 = 50; without a RectTransform the
    // height is 0.
    layout->preferredHeight = w / static_cast<float>(texture->width()) * static_cast<float>(texture->height());
  }
  if (completeCb) completeCb();
}

}  // namespace game
