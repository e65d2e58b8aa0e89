#pragma once
// The game's messages alone in a scene, for looking at them and trying
// them: a question in the common popup with a notice rising over it when the
// screen opens, and buttons for another question, a toast, the language
// list, the warning panel and the privacy page; Escape asks whether to quit.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class SomethingWentWrong;
class LanguageSettingPopup;

class MessagesDemo : public Behaviour {
 public:
  std::string TypeName() const override { return "MessagesDemo"; }
  Ref<SomethingWentWrong> warning;
  Ref<GameObject> languagePopup;
  bool opensLanguages = false;  // opens on the language list instead of the question
  void Start() override;
  void OnClickQuestion();
  void OnClickToast();
  void OnClickLanguage();
  void OnClickWarning();
};

class MessagesScene {
 public:
  static constexpr const char* kSceneName = "Messages";
  // The same screen opening on the language list.
  static constexpr const char* kLanguagesSceneName = "MessagesLanguages";
  static void Register();
};

}  // namespace game
