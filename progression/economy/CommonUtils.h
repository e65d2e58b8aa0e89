#pragma once
// Shared static helpers: scene-object chores of the screens, text forms
// (JSON, remaining time, ordinals, dates, enum descriptions, storage keys,
// difficulty suffixes), the comparison of the condition filters and the
// local path of a cached download.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Ref.h"
#include "engine/reflect/EnumTable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/DataAsset.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/economy/CompareMode.h"

namespace game {
using namespace engine;

class CommonUtils {
 public:
  // ---- Scene objects ----
  // Under parent, keeping the world pose, then local scale 1.
  static void AttachToParent(Transform* child, Transform* parent);
  // Every child goes at the end of the frame.
  static void DestroyChildren(GameObject* object);
  // The objects carrying a T in object's active subtree (object included)
  // go at the end of the frame, in the order found.
  template <class T>
  static void DestroyChildrenWithComponent(GameObject* object) {
    for (T* c : object->GetComponentsInChildren<T>(false)) Object::Destroy(c->gameObject());
  }
  // Removes the object's T at once.
  template <class T>
  static void RemoveComponent(GameObject* object) {
    if (T* c = object->GetComponent<T>()) Object::DestroyImmediate(c);
  }
  // None for a missing or destroyed object; else its T, added when absent.
  template <class T>
  static T* FindOrAddComponent(const Ref<GameObject>& object) {
    GameObject* go = object.get();
    if (!go) return nullptr;
    if (T* c = go->GetComponent<T>()) return c;
    return go->AddComponent<T>();
  }
  // Scales the renderer's object to (k, k, 1) so its sprite fits the area,
  // k the smaller of the two axis factors; returns k.
  static float FitSpriteInArea(SpriteRenderer* renderer, float width, float height, float unitScale);
  static void ShowInsideMask(SpriteRenderer* renderer);
  // Same colour, new alpha.
  static void SetAlpha(Image* image, float alpha);
  // Turns off the scene-bound click handlers and drops the run-time ones;
  // the button stays visible and interactable.
  static void DisableButtonClicks(Button* button);
  // A copy named like the template. A missing (or destroyed) template is
  // logged and answered with a new default instance of its type.
  template <class T>
  static std::shared_ptr<T> CloneDataAsset(const Ref<T>& source) {
    const T* live = source.get();
    if (!live) {
      Debug::LogError("The " + TypeNameOf<T>() + " template is missing, so a default " + TypeNameOf<T>() +
                      " is returned.");
      return CreateInstance<T>();
    }
    auto copy = InstantiateAsset(*live);
    copy->name = live->name;
    return copy;
  }

  // ---- Text forms ----
  // The record's serialised fields, indented.
  template <class T>
  static std::string ToPrettyJson(const T& record) {
    return Json::ToJson(record, true);
  }
  // "hh:mm:ss" under a day, else "DDd - hh:mm:ss"; negative parts keep their sign.
  static std::string FormatRemainingTime(TimeSpan span);
  // English ordinal ("1st", "2nd", "3rd", "11th", "21st", ...); 0 or less
  // throws std::runtime_error("number N is invalid order").
  static std::string ToOrdinal(int number);
  // The culture's general date and long time.
  static std::string FormatDateTime(const DateTime& date);
  // The description declared for the value's member; "" when the value names
  // no member or the member has none.
  template <class E>
  static std::string GetEnumDescription(E value) {
    for (const auto& e : EnumTable<E>::Entries())
      if (e.value == value) return e.description;
    return "";
  }
  // Only ASCII letters, digits, "_" and "." are kept.
  static std::string ToStorageKey(const std::string& text);
  // easy 0 "-easy", hard 2 "-hard", hell 3 "-hell"; "" for normal and others.
  static std::string DifficultySuffix(int difficulty);
  template <class E>
  requires std::is_enum_v<E>
  static std::string DifficultySuffix(E difficulty) { return DifficultySuffix(static_cast<int>(difficulty)); }

  // ---- Comparison ----
  static bool Compare(CompareMode mode, int value, int threshold);
  // Exact; a value or threshold that is not a number gives false.
  static bool Compare(CompareMode mode, float value, float threshold);
  static std::string CompareModeWords(CompareMode mode);
  // "<", ">" or "=", wrapped in colour markup when a colour is given.
  static std::string CompareModeSymbol(CompareMode mode, const std::string& color);

  // ---- Files ----
  // persistent data folder + "/" + folder + "/" + host + "/" + path, with the
  // file's folder created; "" (and an error line) on any failure, including a
  // folder or host that would lead outside the persistent data folder.
  static std::string PrepareDownloadPath(const std::string& url, const std::string& folder);
};

}  // namespace game
