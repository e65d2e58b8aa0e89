#pragma once
// A dialogue box: finds a script for the player's language, then shows it
// line by line. Each line switches the speaker's portrait on, types its text
// while a voice clip repeats, turns and opens the box towards the speaker and
// plays the speaker's expression. A tap (or Return, or Space) completes a
// typing line or moves on;
// after the last line the box hides and runs its end action, once, however
// it ends (last tap, a caller, or the box being disabled or destroyed).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/render/Animator.h"
#include "engine/resources/TextAsset.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogScript.h"

namespace game {
using namespace engine;

class GameController;

class Dialog : public CopyableComponent<Dialog, Behaviour>, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // Made, copied and torn down out of line: many batches add or copy one.
  Dialog();
  Dialog(const Dialog&);
  ~Dialog() override;
  std::string TypeName() const override { return "Dialog"; }

  // Seconds of typing per 16-bit text unit, and the wait of autoRun.
  static constexpr float kSecondsPerUnit = 0.05f;
  static constexpr float kAutoRunDelay = 1.0f;
  // A speaker nearer the middle than this (world x) talks from the centre.
  static constexpr float kCenterWidth = 2.0f;
  static inline const std::string kPlayerSpeaker = "hero";
  static inline const std::string kVoicePath = "Audio/pixelText";
  static inline const std::string kClickSound = "clickText";

  // Configuration (set on the box object or its template).
  Ref<GameObject> opPlayer;
  Ref<GameObject> myPlayer;
  bool isUseCustomCharacter = false;
  std::vector<Ref<GameObject>> listCustomPlayer;
  std::vector<Ref<GameObject>> listCustomPlayerBefore;
  Ref<Text> dialogText;
  Ref<Text> dialogTextBefore;
  std::string dialogTextId;
  std::shared_ptr<TextAsset> dialogTextAsset;
  std::vector<std::shared_ptr<TextAsset>> listDialogTextAsset;  // by language index; a slot may be empty
  bool isRandomText = false;
  std::vector<std::shared_ptr<AudioClip>> listCustomSound;
  std::shared_ptr<AudioClip> opPlayerSound;
  bool isOpPlayerSoundLoop = true;
  std::shared_ptr<AudioClip> myPlayerSound;
  std::shared_ptr<AudioClip> defaultPlayerSound;
  std::shared_ptr<AudioClip> dialogCloseSound;
  bool autoRun = false;
  bool hasExpression = false;
  Ref<Animator> animBoxState;

  // Run-time state.
  std::vector<std::string> lines;
  std::optional<std::vector<DialogEntry>> entries;
  int lineIndex = -1;
  std::function<void()> onEnd;
  std::optional<std::string> speaker;
  std::string currentText;
  bool isPlayerSpeaking = false;
  std::string boxState;
  std::optional<std::string> soundName;
  std::string expression;
  bool speakerChanged = false;
  bool boxStateChanged = false;

  // Loading: the script named by dialogTextId, or by `name` when that is empty.
  void Load();
  void Load(const std::string& name, std::function<void()> onEnd = nullptr);
  int GetLineCount() const;
  static std::string GetLocalizedResourceName(const std::string& base, const std::string& code);

  // Playback.
  void ShowNextLine();
  void End();
  GameObject* GetCurrentPlayer();
  std::shared_ptr<AudioClip> GetSound(const std::optional<std::string>& name) const;
  void AddSound(const std::shared_ptr<AudioClip>& clip);
  void OnSkip();
  // Whether the shown line still types (its typing or its voice runs).
  bool IsTyping() const;

  // Return or Space continue the dialogue as a tap on the box does.
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void RemapRefs(const RefRemap& remap) override;

  // The play's say on taps: none running, or one allowing note touches.
  bool PlayAllowsTaps() const;
  // The play above stands paused (its pause screen, or the advert its Resume waits for).
  bool PlayPaused() const;

  // Told whenever a box starts showing a line, so a reader that taps
  // through the dialogue need not look for boxes itself.
  static Event<Dialog*>& LineShown();

 private:
  // The play above, asked at each tap and kept between them.
  Dependency<GameController> play_;
  std::shared_ptr<TextAsset> FindScript(const std::string& name) const;
  // Reads the script for the player's language into lines or entries; false
  // when there is none.
  bool ReadScript(const std::string& name);
  // Reads the script again in the language chosen since, the line on screen
  // kept and shown in the new words.
  void FollowLanguage();
  // Takes the speaker, expression and text of line `index`; false for a
  // plain line too short to show.
  bool ReadLine(int index);
  bool EndOrCompleteTyping();
  void CompleteOrReplace();
  void ShowCurrentLine();
  void OnTypingComplete();
  void KillTyping();
  void EndDialogue(bool deactivate);
  std::shared_ptr<AudioClip> VoiceClip() const;
  static void PlayExpression(GameObject* go, const std::string& expression);
  static void FreezeExpression(GameObject* go, const std::string& expression);
  static void PlayEffect(AudioClip* clip);

  // What one box runs now; a copy of the box starts without it.
  struct Running {
    TweenPtr typing;
    TweenPtr voiceLoop;
    bool pressed = false;
    Running() = default;
    Running(const Running&) {}
    Running& operator=(const Running&) = delete;
  };
  Running run_;
  // The script's name and the language it was read in.
  std::string loadedName_;
  std::string loadedLanguage_;
  int randomPick_ = -1;
};

}  // namespace game
