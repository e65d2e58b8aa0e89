#pragma once
// Small helpers of the screens: an image's height following its sprite's
// aspect at the image's width, a template copied and placed under a parent
// (a rectangle stretched over its parent fills it exactly), and a picture
// fetched from an address into a raw image.
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"

namespace game {

class UIUtility {
 public:
  // The image's height becomes width x sprite height / sprite width; no
  // sprite, or a sprite box without width (or with neither side), leaves it.
  static void FitHeightToSprite(engine::Image* image);

  static engine::GameObject* InstantiateUnder(engine::GameObject* templ, engine::Transform* parent);
  static engine::GameObject* InstantiateUnder(engine::GameObject* templ, engine::Vector3 localPosition,
                                              engine::Vector3 localScale, engine::Transform* parent,
                                              bool worldPositionStays);
  template <class T>
  static T* InstantiateUnder(engine::GameObject* templ, engine::Transform* parent, bool worldPositionStays) {
    return InstantiateUnder<T>(templ, engine::Vector3(0, 0, 0), engine::Vector3(1, 1, 1), parent, worldPositionStays);
  }
  template <class T>
  static T* InstantiateUnder(engine::GameObject* templ, engine::Vector3 localPosition, engine::Transform* parent,
                             bool worldPositionStays) {
    return InstantiateUnder<T>(templ, localPosition, engine::Vector3(1, 1, 1), parent, worldPositionStays);
  }
  template <class T>
  static T* InstantiateUnder(engine::GameObject* templ, engine::Vector3 localPosition, engine::Vector3 localScale,
                             engine::Transform* parent, bool worldPositionStays) {
    engine::GameObject* copy = InstantiateUnder(templ, localPosition, localScale, parent, worldPositionStays);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  static engine::GameObject* PlaceUnder(engine::GameObject* object, engine::Vector3 localPosition,
                                        engine::Vector3 localScale, engine::Transform* parent, bool worldPositionStays);

  // Not started: the caller runs it on a component of its own. Fetches the
  // picture (http(s), or a file inside the data folders; with a time-out
  // and a size cap), shows it in the raw image and sizes the image's layout
  // element to its aspect, then calls completeCb; a failed fetch calls
  // failCb only. With showLoading the loading overlay is up meanwhile and
  // goes before either callback. A raw image without a layout element gets one.
  static engine::Routine LoadRawImage(engine::RawImage* rawImage, std::string imagePath,
                                      std::function<void()> completeCb, std::function<void()> failCb, bool showLoading);
};

}  // namespace game
