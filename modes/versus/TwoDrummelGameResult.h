#pragma once
// The versus result panel: the winner (or a draw) and both players'
// figures, revealed step by step, then the buttons: a replay, or, while the
// song is still locked for the versus mode, an unlock by an advert first.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/versus/TwoDrummelGamePlay.h"

namespace game {

class TwoDrummelGameResult : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "TwoDrummelGameResult"; }

  engine::Ref<engine::GameObject> firstPlayerContainer, secondPlayerContainer, buttonContainer;
  engine::Ref<engine::Text> firstPlayerGameInformation, secondPlayerGameInformation;
  engine::Ref<engine::Text> gameResult;
  engine::Ref<engine::Image> firstPlayerIcon, secondPlayerIcon;
  engine::Ref<engine::GameObject> btnReplay, btnUnlockAndReplay;
  engine::Ref<engine::Text> txtFirstPlayerTag, txtSecondPlayerTag;
  float animTime = 0.5f;
  // The reveal has shown the buttons.
  bool isResultShown = false;

  // None: the panel shows nothing (a result scene opened without a play).
  void Show(const ITwoDrummelGamePlay* play);
  void OnClickBtnReplay();
  void OnClickBtnUnlockAndReplay();

  // "WIN: P2", or the draw text.
  static std::string OutcomeLine(const ITwoDrummelGamePlay& play);
  // Score, Perfect, Good, Cool, Bad and Miss, one "name: value" a line.
  static std::string FiguresText(const ITwoDrummelPlayerScore& player);

 private:
  engine::Routine Reveal(const ITwoDrummelGamePlay* play);
  engine::Routine Replay();
};

}  // namespace game
