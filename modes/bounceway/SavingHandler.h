#pragma once
// The hop mode's kept best score, read from the stored settings ("bestScore")
// when the handler is made; SaveData writes it back in the same form.
#include <string>

#include "base/singletons/Singleton.h"

namespace game {

class SavingHandler : public Singleton<SavingHandler> {
 public:
  static constexpr const char* kBestScoreKey = "bestScore";
  std::string TypeName() const override { return "SavingHandler"; }

  int bestScore = 0;

  void Awake() override;
  void LoadData();
  void SaveData();
};

}  // namespace game
