#pragma once
// The web-game list screen: fetches the list from its configured address
// (https, or this machine for tests, size-capped), shows one button a game
// and, on a pick, shows an interstitial and opens the web-game scene.
#include <functional>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "modes/webgame/WebGameList.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class WebGameListController : public CopyableComponent<WebGameListController, SceneController> {
 public:
  std::string TypeName() const override { return "WebGameListController"; }

  Ref<Text> statusText;
  Ref<Transform> rows;
  // Makes a row's button: (parent, object name, label, position, on click).
  std::function<void(Transform*, const std::string&, const std::string&, float, std::function<void()>)> makeRow;
  WebGameList list;
  // A game picked as soon as the list has it (the executable's --web-game).
  static inline std::string autoPick;

  void Start() override;
  Routine LoadListRoutine();
  void Show(const WebGameList& loaded);
  void Pick(const Html5GameData& game);
};

}  // namespace game
