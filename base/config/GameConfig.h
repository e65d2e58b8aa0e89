#pragma once
// The game's table of settings. Every setting is a public static value read
// and written directly (GameConfig::MAX_HEALTH); the registry below reaches
// the same values by name, for remote configuration and scene data.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/config/GameConfigFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace game {
using namespace engine;

// Kind of a setting, as the registry reports and checks it.
enum class GameConfigKind { Bool, Int, Float, String, Color, Vector3, StringList, FloatList, IntGrid };

const char* GameConfigKindName(GameConfigKind kind);

// A setting was reached by name with the wrong kind (a data error in the
// caller: the value is neither read nor written).
class GameConfigKindError : public std::logic_error {
 public:
  GameConfigKindError(const std::string& name, GameConfigKind actual, GameConfigKind asked);
  std::string name;
  GameConfigKind actual;
  GameConfigKind asked;
};

struct GameConfigField {
  std::string_view name;
  GameConfigKind kind;
  void* address;
};

namespace GameConfigDefaults {
constexpr Color Rgb255(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }
constexpr Color MainColor() { return Rgb255(160, 221, 255); }
constexpr Vector3 BrighterOffset() { return Vector3(140 / 255.0f, 70 / 255.0f, 110 / 255.0f); }
// Channels may leave 0..1: the derived colours are not clamped.
constexpr Color BrighterColor() {
  return Color(MainColor().r + BrighterOffset().x, MainColor().g + BrighterOffset().y,
               MainColor().b + BrighterOffset().z, 1.0f);
}
constexpr Color DarkerColor() {
  return Color(MainColor().r - BrighterOffset().x, MainColor().g - BrighterOffset().y,
               MainColor().b - BrighterOffset().z, 1.0f);
}
// Debug commands stay closed in release builds.
#ifdef NDEBUG
constexpr int kDebugModeEnable = 0;
#else
constexpr int kDebugModeEnable = 1;
#endif
}  // namespace GameConfigDefaults

class GameConfig {
 public:
  using StringList = std::vector<std::string>;
  using FloatList = std::vector<float>;
  using IntGrid = std::vector<std::vector<int>>;

#define RB_GC_DECLARE(kind, type, name, ...) static inline type name = type(__VA_ARGS__);
  RB_GAME_CONFIG_FIELDS(RB_GC_DECLARE)
#undef RB_GC_DECLARE

  // The app's page in the platform store, for the identifier the app runs under.
  static std::string GAME_URL();
  // Address prefix of that page; a setting so operators can move it.
  static inline std::string STORE_APP_DETAILS_URL = "https://store.moonvault.example/apps/details?id=";

  // Every setting in declaration order.
  static const std::vector<GameConfigField>& Fields();
  static const GameConfigField* Find(std::string_view name);
  static bool Has(std::string_view name) { return Find(name) != nullptr; }

  // By-name access. Getters give nothing for an unknown name; setters answer
  // false for one. A known name of another kind throws GameConfigKindError.
  static std::optional<bool> GetBool(std::string_view name);
  static std::optional<int> GetInt(std::string_view name);
  static std::optional<float> GetFloat(std::string_view name);
  static std::optional<std::string> GetString(std::string_view name);
  static std::optional<Color> GetColor(std::string_view name);
  static std::optional<Vector3> GetVector3(std::string_view name);
  static std::optional<StringList> GetStringList(std::string_view name);
  static std::optional<FloatList> GetFloatList(std::string_view name);
  static std::optional<IntGrid> GetIntGrid(std::string_view name);

  static bool SetBool(std::string_view name, bool value);
  static bool SetInt(std::string_view name, int value);
  static bool SetFloat(std::string_view name, float value);
  static bool SetString(std::string_view name, const std::string& value);
  static bool SetColor(std::string_view name, const Color& value);
  static bool SetVector3(std::string_view name, const Vector3& value);
  static bool SetStringList(std::string_view name, const StringList& value);
  static bool SetFloatList(std::string_view name, const FloatList& value);
  static bool SetIntGrid(std::string_view name, const IntGrid& value);

  // Lets the player stores read these settings by name.
  static void LinkToStores();

  // Back to the compiled defaults (start of a run; tests).
  static void ResetToDefaults();
};

}  // namespace game
