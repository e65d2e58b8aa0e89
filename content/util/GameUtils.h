#pragma once
// Small shared operations of the screens and controllers: a template cache
// over the built-in resources, seconds since 1970, date and number texts,
// hierarchy searches, callbacks and delayed callbacks, field copies, enum
// parsing and a few path and text operations.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/objects/GameObject.h"
#include "engine/reflect/EnumTable.h"
#include "engine/reflect/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/text/DateTime.h"

namespace engine {
class Animator;
}

namespace game {
using namespace engine;

class GameUtils {
 public:
  // ---- Template cache (built-in resources) ----
  static void ClearTemplateCache();
  // Adds an entry for the path once, holding nothing when the path does not
  // load as an object template; later calls for it never load again.
  static void PreloadTemplate(const std::string& path);
  // The cache's entry when there is one; otherwise a fresh load that the
  // cache does not keep.
  static GameObject* GetTemplate(const std::string& path);
  // A copy of GetTemplate(path) at the root of the scene; a path without a
  // template fails with the engine's error for placing nothing.
  static GameObject* InstantiateTemplate(const std::string& path, Vector3 position, Quaternion rotation);

  // ---- Seconds since 1970-01-01 00:00:00, counted on the value's own clock ----
  static int64_t DayStartUnixSeconds(const DateTime& date);
  static int64_t ToUnixSecondsWhole(const DateTime& date);
  static DateTime FromUnixSeconds(double seconds);  // marked UTC
  static double ToUnixSeconds(const DateTime& date);

  // ---- Date and number texts (current culture) ----
  // A text that does not parse is logged and gives DateTime::MinValue.
  static DateTime ParseDate(const std::string& text);
  static std::string FormatDateSlashed(const std::string& text);              // yyyy/MM/dd
  static std::string FormatDateYmdMarked(const std::string& text);            // yyyy年MM月dd日
  static std::string FormatMonthDayMarked(const std::string& text);           // MM月dd日
  static std::string FormatMonthDayMarkedShort(const std::string& text);      // M月d日
  static std::string FormatMonthDayTimeMarked(const std::string& text);       // MM月dd日HH:mm
  static std::string FormatMonthDayTimeMarkedShort(const std::string& text);  // M月d日H:mm
  // "{0:n0}": the culture's grouping, no decimals.
  static std::string FormatThousands(int value);
  static std::string FormatThousands(int64_t value);
  // "+5" for 1 or more, the plain number otherwise.
  static std::string SignedNumberText(int value);

  // ---- Hierarchy ----
  // Root included, inactive objects included, first in hierarchy order.
  static GameObject* FindChildByName(GameObject* root, const std::string& name);
  template <class T>
  static T* FindComponentInChildren(GameObject* root) {
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }
  // Scale 1, position 0 and both rectangle corner offsets 0.
  static void ResetLayout(GameObject* uiObject);

  static bool IsInternetReachable();

  // ---- Callbacks ----
  static void InvokeIfSet(const std::function<void()>& callback);
  static void InvokeIfSet(const std::function<void(const std::string&)>& callback, const std::string& text);
  // Routines for the caller's runner: wait time seconds of game time (or one
  // frame), then call action when it is set.
  static Routine RunAfterDelay(std::function<void()> action, float time);
  static Routine RunNextFrame(std::function<void()> action);

  // Every public field of the source's actual type, by reference; throws
  // FieldError when the target lacks one (fields copied before stay).
  template <class T>
  static void CopyPublicFields(const T& source, T& target) {
    engine::CopyPublicFields(source, target);
  }

  // Name (any case) or number; an empty or unknown text gives the fallback.
  template <class E>
  static E ParseEnum(const std::string& text, E fallback) {
    if (text.empty()) return fallback;
    return EnumTable<E>::Parse(text, fallback, true);
  }

  // ---- Paths and texts ----
  static std::string FileNameWithoutExtension(const std::string& path);
  static std::string FolderPart(const std::string& path);
  // By 16-bit unit, so a character of two units is split.
  static std::string ReverseText(const std::string& text);
  // The branch named by the development checkout's HEAD file, with "/" and
  // "\" turned into "."; "default.branch" when there is none.
  static std::string GetSourceBranchName();

  // ---- Stage-animation helpers ----
  // HasAnimatorParameter, case-insensitive contains, FormatClock and
  // FormatDuration are added here with the character stage animation.

  // ---- Animator probe, membership and clock texts ----
  // True when the animator is present and has a parameter of exactly this name.
  static bool HasAnimatorParameter(const std::string& name, const Animator* animator);
  static bool ContainsIgnoreCase(const std::vector<std::string>& list, const std::string& value);
  // "1:02:05"-style clock; minutes that are zero are left out.
  static std::string FormatClock(int seconds);
  // "1h 2m 5sec"-style duration.
  static std::string FormatDuration(int seconds);
};

}  // namespace game
