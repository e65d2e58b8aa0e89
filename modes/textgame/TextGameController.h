#pragma once
// The letter game over a song play: the stage's clip asks for it with the
// longest time it may take; a weighted draw picks a text whose time fits,
// the letters wait under covers in order and shuffled on buttons, and a
// countdown runs. Right taps uncover the next letter; a wrong tap or the end
// of the countdown ends the game; the last right tap completes it.
#include <memory>
#include <string>
#include <vector>

#include "content/skins/ImageAnimate.h"
#include "core/play/countin/TimeCountDown.h"
#include "engine/image/Sprite.h"
#include "engine/math/Random.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/ui/Text.h"

namespace game {

struct TextGameTextList {
  float time = 0;     // the countdown, and the longest the caller must allow
  float percent = 0;  // weight in the draw
  std::vector<std::string> listText;
};

class TextGameController : public engine::CopyableComponent<TextGameController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "TextGameController"; }

  static constexpr const char* kFallbackText = "HAHA";
  static constexpr int kFallbackSeconds = 12;

  static inline engine::Ref<TextGameController> ins;
  std::vector<TextGameTextList> dataConfig;
  engine::Ref<TimeCountDown> timeCountDown;
  std::vector<std::shared_ptr<engine::Sprite>> missingAlphaBet;
  std::vector<engine::Ref<ImageAnimate>> missingTextList;
  std::vector<engine::Ref<engine::Text>> textList;
  engine::SceneEvent<> onCompleteText;
  engine::SceneEvent<> onOutOfTime;
  engine::SceneEvent<> onWrongText;
  engine::SceneEvent<> onTrueText;
  engine::SceneEvent<> onClose;
  int progress = 0;
  int countdownSeconds = 0;
  std::string answer = "TEST";
  // The draws come from the game's own generator, so a play's other chances stay as they were.
  void Seed(int seed) { random_ = engine::SystemRandom(seed); }

  void Start() override;
  void OnDestroy() override;
  void Play(int seconds);
  std::string RandomText(float maxTime);
  void OnLetterTapped(engine::Text* button);
  void HandleTimeUp(bool finished);
  void Close();
  bool isPlaying() const { return playing_; }

  // Entries without texts are configuration faults: they are dropped, logged.
  static std::vector<TextGameTextList> Usable(const std::vector<TextGameTextList>& lists);
  // What shows and hides for a letter: its text's object, or the button it labels.
  static engine::GameObject* LetterObject(engine::Text* text);

 private:
  engine::GameObject* Panel() const;
  bool playing_ = false;
  engine::SystemRandom random_{1};
};

}  // namespace game
