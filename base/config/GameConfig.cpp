/*
 * Gives access by name, checked by kind, to the static settings of GameConfig. The macro list is
 * expanded into a table of name, kind and address, and a hash index built over that table finds an
 * entry. The kind asked for is compared with the entry's kind, and the value is then read or
 * written through its address. A write by name is therefore seen at once by code that uses the
 * static member directly, and the other way round. The engine reset hook restores the defaults and
 * then gives the stores their readers again.
 */
#include "base/config/GameConfig.h"

#include <algorithm>
#include <unordered_map>

#include "base/store/StoreConfig.h"
#include "engine/app/Application.h"
#include "engine/objects/EngineStatics.h"

namespace game {

// These words only go into the text of GameConfigKindError, so they can change without affecting
// lookups. The results are string literals, which the caller must not free. A new kind needs a
// case here as well as in the enum.
const char* GameConfigKindName(GameConfigKind kind) {
  switch (kind) {
    case GameConfigKind::Bool: return "bool";
    case GameConfigKind::Int: return "int";
    case GameConfigKind::Float: return "float";
    case GameConfigKind::String: return "text";
    case GameConfigKind::Color: return "colour";
    case GameConfigKind::Vector3: return "vector";
    case GameConfigKind::StringList: return "text list";
    case GameConfigKind::FloatList: return "float list";
    case GameConfigKind::IntGrid: return "int grid";
  }
  // Reached only by a value that is none of the enumerators, such as a number cast to the enum. It
  // also makes every path return a printable string.
  return "?";
}

// The base class is built before the members, so the message has to come from the parameters and
// not from the fields. Asking for MAX_HEALTH as a float gives "GameConfig.MAX_HEALTH is a int
// setting, not a float one". The name and both kinds are also kept as fields, so a handler need
// not parse the text.
GameConfigKindError::GameConfigKindError(const std::string& name_, GameConfigKind actual_, GameConfigKind asked_)
    : std::logic_error("GameConfig." + name_ + " is a " + GameConfigKindName(actual_) + " setting, not a " +
                       GameConfigKindName(asked_) + " one"),
      name(name_),
      actual(actual_),
      asked(asked_) {}

namespace {
// Each fresh engine (a test, a boot) starts from the compiled defaults.
[[maybe_unused]] const int kResetHook = EngineStatics::OnReset([] {
  // The hook is registered while this file's static variables are initialised, and the constant
  // exists only to make that call happen. The values are restored before the readers are linked,
  // so a store that reads through them gets defaults and not values left from an earlier run.
  GameConfig::ResetToDefaults();
  GameConfig::LinkToStores();
});
}  // namespace

// Installs one reader for whole numbers and one for text. Each looks the setting up when it is
// called, so a later SetInt or SetString shows in the next read. The int reader gives 30 for
// MAX_HEALTH while it has its default, and nothing for DEFAULT_GUN_ID, which is text.
void GameConfig::LinkToStores() {
  // A name of another kind is simply not answered: the store keeps its default.
  StoreConfig::SetReaders(
      [](const std::string& name) -> std::optional<int> {
        try {
          // An unknown name already comes back empty from GetInt without an exception, so the
          // catch below deals only with a setting of another kind.
          return GetInt(name);
        } catch (const GameConfigKindError&) {
          return std::nullopt;
        }
      },
      [](const std::string& name) -> std::optional<std::string> {
        try {
          return GetString(name);
        } catch (const GameConfigKindError&) {
          // To the store, a wrong kind and an unknown name look the same. Other exceptions, such
          // as running out of memory while the string is copied, are not caught here and pass on
          // to the caller.
          return std::nullopt;
        }
      });
}

// The address is put together on each call, so a changed prefix or identifier takes effect the
// next time. No separator is added between the two, so the prefix must end exactly where the
// identifier is to begin.
std::string GameConfig::GAME_URL() { return STORE_APP_DETAILS_URL + Application::identifier; }

// The table is built on the first call and is never changed afterwards, so it can be used while
// other files are still initialising their statics, and pointers into it stay valid. The macro
// turns the MAX_HEALTH line into the text "MAX_HEALTH", the kind Int and the address of
// GameConfig::MAX_HEALTH. The names are views of string literals, which last for the whole run.
const std::vector<GameConfigField>& GameConfig::Fields() {
  static const std::vector<GameConfigField> fields = {
#define RB_GC_FIELD(kind, type, name, ...) {#name, GameConfigKind::kind, &GameConfig::name},
      RB_GAME_CONFIG_FIELDS(RB_GC_FIELD)
#undef RB_GC_FIELD
  };
  return fields;
}

// The match is exact and depends on case: request_time_out is found, REQUEST_TIME_OUT gives null.
// The index is built once, on the first lookup, and the entry returned belongs to the table, so
// the caller must not delete it.
const GameConfigField* GameConfig::Find(std::string_view name) {
  static const std::unordered_map<std::string_view, const GameConfigField*> index = [] {
    std::unordered_map<std::string_view, const GameConfigField*> m;
    // The loop must take each entry by reference, because the index keeps its address; the address
    // of a loop copy would dangle. Two settings cannot share a name here, since GameConfig would
    // then declare the same member twice and not compile.
    for (const auto& f : Fields()) m.emplace(f.name, &f);
    return m;
  }();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

namespace {

// The common step of Get and Set: null means an unknown name, and an exception means a known name
// of another kind. T and kind must describe the same type, because the cast at the end cannot
// check it. For the same reason the kind and type columns of the settings list have to agree.
template <class T>
T* Typed(std::string_view name, GameConfigKind kind) {
  const GameConfigField* f = GameConfig::Find(name);
  if (!f) return nullptr;
  // Kinds must be equal; nothing is converted, not even an int to a float. IS_GDPR_ENABLE is
  // declared as Float, so GetInt throws for it although its default is zero. Throwing before the
  // cast keeps the address from being used as the wrong type.
  if (f->kind != kind) throw GameConfigKindError(std::string(name), f->kind, kind);
  return static_cast<T*>(f->address);
}

// Returns a copy, so changing the result does not change the setting. An empty optional means that
// the name is unknown, which keeps it apart from a setting whose value is 0, false or empty text.
template <class T>
std::optional<T> Get(std::string_view name, GameConfigKind kind) {
  if (T* p = Typed<T>(name, kind)) return *p;
  return std::nullopt;
}

// T is deduced from the value, so callers must pass exactly the type that is stored for the kind.
// The value is assigned as it is, with no range check. A wrong kind throws before the assignment,
// which leaves the old value in place.
template <class T>
bool Set(std::string_view name, GameConfigKind kind, const T& value) {
  T* p = Typed<T>(name, kind);
  // False is answered only for an unknown name; writing a value equal to the current one still
  // answers true.
  if (!p) return false;
  *p = value;
  return true;
}

}  // namespace

// clang-format off
std::optional<bool> GameConfig::GetBool(std::string_view n) { return Get<bool>(n, GameConfigKind::Bool); }
// In each of these getters the template type and the kind are paired by hand, and the compiler
// does not check the pair. A mismatch would pass the kind test and then read the memory as the
// wrong type, so change both together.
std::optional<int> GameConfig::GetInt(std::string_view n) { return Get<int>(n, GameConfigKind::Int); }
std::optional<float> GameConfig::GetFloat(std::string_view n) { return Get<float>(n, GameConfigKind::Float); }
std::optional<std::string> GameConfig::GetString(std::string_view n) { return Get<std::string>(n, GameConfigKind::String); }
std::optional<Color> GameConfig::GetColor(std::string_view n) { return Get<Color>(n, GameConfigKind::Color); }
std::optional<Vector3> GameConfig::GetVector3(std::string_view n) { return Get<Vector3>(n, GameConfigKind::Vector3); }
// The return type needs the GameConfig:: prefix because it stands before the qualified method
// name; after that name, StringList is looked up inside the class. The whole list is copied on
// each call, so keep the result when looping over it.
std::optional<GameConfig::StringList> GameConfig::GetStringList(std::string_view n) { return Get<StringList>(n, GameConfigKind::StringList); }
std::optional<GameConfig::FloatList> GameConfig::GetFloatList(std::string_view n) { return Get<FloatList>(n, GameConfigKind::FloatList); }
std::optional<GameConfig::IntGrid> GameConfig::GetIntGrid(std::string_view n) { return Get<IntGrid>(n, GameConfigKind::IntGrid); }

// AUTO_PLAY is a Bool entry, but switches such as IS_SHOW_CHARACTER are Int entries holding 0 or
// 1. Those need SetInt; SetBool throws for them.
bool GameConfig::SetBool(std::string_view n, bool v) { return Set(n, GameConfigKind::Bool, v); }
// SetInt("MAX_HEALTH", 50) makes GameConfig::MAX_HEALTH read 50 everywhere until it is written
// again or the settings are reset, which brings back 30.
bool GameConfig::SetInt(std::string_view n, int v) { return Set(n, GameConfigKind::Int, v); }
bool GameConfig::SetFloat(std::string_view n, float v) { return Set(n, GameConfigKind::Float, v); }
bool GameConfig::SetString(std::string_view n, const std::string& v) { return Set(n, GameConfigKind::String, v); }
// Writing mainColor or brighterOffset does not change brighterColor or darkerColor. Their defaults
// are computed from constants and not from these members, so a new palette has to set each of
// them.
bool GameConfig::SetColor(std::string_view n, const Color& v) { return Set(n, GameConfigKind::Color, v); }
bool GameConfig::SetVector3(std::string_view n, const Vector3& v) { return Set(n, GameConfigKind::Vector3, v); }
// The new list replaces the old one as a whole. To add one entry, get the list, extend the copy
// and set it again. References to elements of the old list may no longer be valid after this.
bool GameConfig::SetStringList(std::string_view n, const StringList& v) { return Set(n, GameConfigKind::StringList, v); }
bool GameConfig::SetFloatList(std::string_view n, const FloatList& v) { return Set(n, GameConfigKind::FloatList, v); }
bool GameConfig::SetIntGrid(std::string_view n, const IntGrid& v) { return Set(n, GameConfigKind::IntGrid, v); }
// clang-format on

void GameConfig::ResetToDefaults() {
// The settings are assigned in place and not created anew, so the addresses held by the table stay
// valid. The store address prefix is not in the macro list, so the expansion does not cover it and
// it gets its own assignment below, whose text must be kept equal to the initial value in the
// header.
#define RB_GC_RESET(kind, type, name, ...) name = type(__VA_ARGS__);
  // Every listed setting is overwritten, whether it was changed by name or directly, so values
  // from a remote configuration must be applied again afterwards.
  RB_GAME_CONFIG_FIELDS(RB_GC_RESET)
#undef RB_GC_RESET
  STORE_APP_DETAILS_URL = "https://store.moonvault.example/apps/details?id=";
}

}  // namespace game
