#pragma once
// Puts the operators' values over the game's settings: each remote key that
// the configuration holds replaces its GameConfig field, at start-up and each
// time configuration arrives. A key the configuration lacks, or an integer
// that does not parse, leaves its field as it is.
#include <string>
#include <vector>

namespace game {

class RemoteConfig {
 public:
  enum class Kind { Int, Text };
  struct Key {
    const char* remoteKey;  // at most twelve characters
    const char* field;      // the GameConfig field it replaces
    Kind kind;
  };
  // The keys the selection, settings and message screens read.
  static const std::vector<Key>& Keys();

  static void LoadNewConfig();
  // Loads now and again on every arrival of configuration; once per
  // configuration service, however often the game registers.
  static void Start();
};

}  // namespace game
