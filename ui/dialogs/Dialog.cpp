#include "ui/dialogs/Dialog.h"

#include <cmath>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslator.h"
#include "base/log/DebugLogger.h"
#include "base/settings/StoredSettings.h"
#include "content/skins/ImageAnimate.h"
#include "core/play/controller/GameController.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Str.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/Tweens.h"
#include "ui/toolkit/DelayedCall.h"

namespace game {

// ---------------------------------------------------------------- loading

void Dialog::Load() { Load(dialogTextId, nullptr); }

std::string Dialog::GetLocalizedResourceName(const std::string& base, const std::string& code) {
  return code == "en" ? base : base + "-" + code;
}

int Dialog::GetLineCount() const { return static_cast<int>(entries ? entries->size() : lines.size()); }

std::shared_ptr<TextAsset> Dialog::FindScript(const std::string& name) const {
  const std::string base = dialogTextId.empty() ? name : "maps/" + dialogTextId;
  std::shared_ptr<TextAsset> script;
  if (GameConfig::SETTING_LANGUAGE_ENABLE >= 1) {
    const int language = StoredSettings::CurrentLanguage();
    if (language >= 0 && static_cast<size_t>(language) < listDialogTextAsset.size()) {
      script = listDialogTextAsset[static_cast<size_t>(language)];
    } else {
      script = Resources::Load<TextAsset>(GetLocalizedResourceName(base, StoredSettings::CurrentLanguageCode()));
    }
  }
  if (!script) script = dialogTextAsset;
  if (!script) script = Resources::Load<TextAsset>(base);
  return script;
}

void Dialog::Load(const std::string& name, std::function<void()> onEndAction) {
  if (!ReadScript(name)) {
    Debug::LogError("Error load text assets " + name);
    End();
    return;
  }
  onEnd = std::move(onEndAction);
  ShowNextLine();
  gameObject()->SetActive(true);
}

bool Dialog::ReadScript(const std::string& name) {
  std::shared_ptr<TextAsset> script = FindScript(name);
  if (!script) return false;
  loadedName_ = name;
  loadedLanguage_ = StoredSettings::CurrentLanguageCode();
  if (GameConfig::SETTING_LANGUAGE_ENABLE >= 1 && StoredSettings::CurrentLanguageCode() != "en") {
    // The designed font lacks the other languages' letters; Japanese,
    // Korean and Chinese need a face of their own.
    const std::shared_ptr<Font> face = TextTranslator::FontForLanguage(StoredSettings::CurrentLanguageCode());
    if (Text* t = dialogText.get()) t->font = face;
    if (Text* t = dialogTextBefore.get()) t->font = face;
  }
  if (!defaultPlayerSound) defaultPlayerSound = Resources::Load<AudioClip>(kVoicePath);

  const std::string where = name.empty() ? "maps/" + dialogTextId : name;
  if (DialogScript::IsJsonForm(script->text)) {
    // A script that does not read plays nothing: it ends at once below.
    entries = DialogScript::ReadEntries(script->text, where).value_or(std::vector<DialogEntry>{});
  } else {
    std::vector<std::string> kept = DialogScript::NonBlankLines(script->text);
    hasExpression = DialogScript::HasExpression(kept);
    lines.clear();
    for (std::string& line : kept) {
      if (DialogScript::HasTextPiece(line, hasExpression)) {
        lines.push_back(std::move(line));
      } else {
        Debug::LogWarning("Dialogue " + where + ": a line without text is left out: " + line);
      }
    }
    if (isRandomText && !lines.empty()) {
      // The same pick in every language the box is read in again.
      if (randomPick_ < 0 || randomPick_ >= static_cast<int>(lines.size()))
        randomPick_ = Random::Range(0, static_cast<int>(lines.size()));
      lines = {lines[static_cast<size_t>(randomPick_)]};
    }
  }
  return true;
}

void Dialog::FollowLanguage() {
  const int at = lineIndex;
  // The new words stand as far on as the old had typed: whole when the line
  // had finished, so a box under the pause does not stand empty meanwhile.
  const bool typing = IsTyping();
  const float typed =
      typing && run_.typing && run_.typing->Duration() > 0 ? run_.typing->Elapsed() / run_.typing->Duration() : 1.0f;
  if (!ReadScript(loadedName_)) return;  // no script in the new one: the old words stay
  if (at < 0 || at >= GetLineCount()) return;
  // The line shown before, where the box shows it, then the one on screen,
  // typed again in the new words by the same speaker in the same box.
  if (Text* before = dialogTextBefore.get(); before && at > 0) {
    for (int i = at - 1; i >= 0; --i)
      if (ReadLine(i)) {
        before->text = currentText;
        break;
      }
  }
  lineIndex = at;
  if (!ReadLine(at)) return;
  speakerChanged = false;
  boxStateChanged = false;
  ShowCurrentLine();
  if (!typing) {
    // Killed, not completed: the line's finish (and an autoRun wait) ran already.
    KillTyping();
    if (Text* label = dialogText.get()) label->text = currentText;
    FreezeExpression(GetCurrentPlayer(), expression);
  } else if (run_.typing) {
    run_.typing->Goto(typed * run_.typing->Duration(), true);
  }
}

// ---------------------------------------------------------------- playback

bool Dialog::IsTyping() const {
  // A line held under a paused play still types.
  auto runs = [](const TweenPtr& t) { return t && t->IsActive() && !t->IsComplete(); };
  return runs(run_.typing) || runs(run_.voiceLoop);
}

bool Dialog::PlayPaused() const {
  const GameController* gc = play_.Of(this);
  return gc != nullptr && gc->gameState == GameState::PAUSE;
}

void Dialog::CompleteOrReplace() {
  if (lineIndex >= 0 && !listCustomPlayerBefore.empty()) {
    const std::string before = Str::ToLower(speaker.value_or(""));
    for (const Ref<GameObject>& go : listCustomPlayerBefore)
      if (GameObject* g = go.get()) g->SetActive(Str::ToLower(g->name) == before);
  }
  if (Text* t = dialogTextBefore.get()) t->text = currentText;
}

void Dialog::ShowNextLine() {
  for (;;) {
    if (EndOrCompleteTyping()) return;
    CompleteOrReplace();
    ++lineIndex;
    if (!ReadLine(lineIndex)) continue;
    ShowCurrentLine();
    return;
  }
}

bool Dialog::ReadLine(int index) {
  if (entries) {
    const DialogEntry& e = (*entries)[static_cast<size_t>(index)];
    speakerChanged = !speaker || e.portrait != *speaker;
    speaker = e.portrait;
    expression = e.expression;
    currentText = e.text;
    soundName = e.sound;
    boxStateChanged = e.boxState != boxState;
    boxState = e.boxState;
    isPlayerSpeaking = *speaker == kPlayerSpeaker;
    return true;
  }
  currentText = lines[static_cast<size_t>(index)];
  if (Str::Utf16Length(currentText) <= (hasExpression ? 3u : 2u)) return false;
  std::vector<std::string> pieces = DialogScript::SplitColons(std::string_view(currentText).substr(1));
  speakerChanged = !speaker || pieces[0] != *speaker;
  speaker = pieces[0];
  const size_t textFrom = hasExpression ? 2 : 1;
  expression = hasExpression ? pieces[1] : "";
  std::vector<std::string> rest(pieces.begin() + static_cast<std::ptrdiff_t>(textFrom), pieces.end());
  currentText = Str::Join(":", rest);
  isPlayerSpeaking = *speaker == kPlayerSpeaker;
  return true;
}

// The last line ends the dialogue (even while it types); a line still
// typing is completed instead of replaced.
bool Dialog::EndOrCompleteTyping() {
  if (lineIndex >= GetLineCount() - 1) {
    End();
    return true;
  }
  if (IsTyping()) {
    if (run_.typing) run_.typing->Complete();
    KillTyping();
    return true;
  }
  return false;
}

void Dialog::ShowCurrentLine() {
  DebugLogger::LogInfo("char name " + speaker.value_or("") + " text : " + currentText +
                       " :: expression = " + expression);
  if (isUseCustomCharacter) {
    const std::string who = Str::ToLower(speaker.value_or(""));
    for (const Ref<GameObject>& go : listCustomPlayer) {
      GameObject* g = go.get();
      if (!g) continue;
      const bool match = Str::ToLower(g->name) == who;
      g->SetActive(match);
      if (match) myPlayer = go;
    }
  } else {
    if (GameObject* op = opPlayer.get()) op->SetActive(!isPlayerSpeaking);
    if (GameObject* my = myPlayer.get()) my->SetActive(isPlayerSpeaking);
  }

  KillTyping();
  Text* label = dialogText.get();
  if (label) label->text.clear();
  const float duration = static_cast<float>(Str::Utf16Length(currentText)) * kSecondsPerUnit;
  Ref<Dialog> self(this);
  run_.typing = Tweens::Typewrite(
                    [label = dialogText](const std::string& shown) {
                      if (Text* t = label.get()) t->text = shown;
                    },
                    currentText, duration, true)
                    ->SetEase(Ease::Linear)
                    ->SetId(TweenId(dialogText))
                    ->SetLifeOf(this)
                    ->OnComplete([self] {
                      if (Dialog* d = self.get()) d->OnTypingComplete();
                    });

  GameObject* current = GetCurrentPlayer();
  // A clip without length would loop without end in one frame.
  if (std::shared_ptr<AudioClip> clip = VoiceClip(); clip && clip->length() > 0) {
    auto loop = Tweens::Sequence();
    loop->AppendInterval(clip->length());
    loop->AppendCallback([clip] { PlayEffect(clip.get()); });
    loop->SetLoops(-1);
    loop->SetId(TweenId(dialogText));
    loop->SetLifeOf(this);
    run_.voiceLoop = loop;
  }

  if (Animator* box = animBoxState.get()) {
    // In the dialogue's own units: a stage shrunk into a wide window brings
    // the sides' speakers within the centre's reach in the world, and the box
    // would stay turned towards the last one.
    const float x = current ? transform()->InverseTransformPoint(current->transform()->position()).x : 0.0f;
    const std::string prefix = std::fabs(x) < kCenterWidth ? "center-" : "";
    if (speakerChanged) {
      if (prefix.empty()) box->transform()->localScale = x < 0 ? Vector3(-1, 1, 1) : Vector3(1, 1, 1);
      box->SetTrigger(prefix + boxState + "-open");
      if (dialogCloseSound) PlayEffect(dialogCloseSound.get());
    } else if (boxStateChanged) {
      box->SetTrigger(prefix + boxState);
    }
  }
  PlayExpression(current, expression);
  LineShown().Invoke(this);
}

Event<Dialog*>& Dialog::LineShown() {
  static auto* shown = new Event<Dialog*>;
  return *shown;
}

std::shared_ptr<AudioClip> Dialog::VoiceClip() const {
  if (auto clip = GetSound(soundName)) return clip;
  // The "hero" rule holds with custom speakers too.
  if (isPlayerSpeaking) return myPlayerSound ? myPlayerSound : defaultPlayerSound;
  return opPlayerSound ? opPlayerSound : defaultPlayerSound;
}

void Dialog::OnTypingComplete() {
  if (run_.voiceLoop) run_.voiceLoop->Kill();
  run_.voiceLoop.reset();
  run_.typing.reset();
  FreezeExpression(GetCurrentPlayer(), expression);
  if (autoRun && gameObject()->activeInHierarchy()) {
    Ref<Dialog> self(this);
    StartCoroutine(DelayedCall::After(kAutoRunDelay, [self] {
      if (Dialog* d = self.get()) d->ShowNextLine();
    }));
  }
}

void Dialog::KillTyping() {
  if (run_.typing) run_.typing->Kill();
  if (run_.voiceLoop) run_.voiceLoop->Kill();
  run_.typing.reset();
  run_.voiceLoop.reset();
}

GameObject* Dialog::GetCurrentPlayer() {
  if (!myPlayer && !listCustomPlayer.empty()) myPlayer = listCustomPlayer[0];
  if (!opPlayer && !listCustomPlayer.empty()) opPlayer = listCustomPlayer[0];
  return (isUseCustomCharacter || isPlayerSpeaking ? myPlayer : opPlayer).get();
}

std::shared_ptr<AudioClip> Dialog::GetSound(const std::optional<std::string>& name) const {
  if (!name) return nullptr;
  const std::string wanted = Str::ToLower(*name);
  for (const auto& clip : listCustomSound)
    if (clip && Str::ToLower(clip->name) == wanted) return clip;
  return nullptr;
}

void Dialog::AddSound(const std::shared_ptr<AudioClip>& clip) {
  for (const auto& c : listCustomSound)
    if (c == clip) return;
  listCustomSound.push_back(clip);
}

void Dialog::PlayExpression(GameObject* go, const std::string& expression) {
  if (!go) return;
  if (auto* frames = go->GetComponent<ImageAnimate>()) frames->Play();
  if (auto* animator = go->GetComponent<Animator>()) {
    animator->set_enabled(true);
    auto controller = animator->runtimeAnimatorController();
    if (!controller) return;
    const std::string wanted = Str::ToLower(expression);
    for (const auto& clip : controller->animationClips()) {
      if (!clip || Str::ToLower(Str::Trim(clip->name)) != wanted) continue;
      if (!animator->GetCurrentAnimatorStateInfo(0).IsName(clip->name)) animator->Play(clip->name);
    }
  }
}

void Dialog::FreezeExpression(GameObject* go, const std::string& expression) {
  if (!go) return;
  if (auto* frames = go->GetComponent<ImageAnimate>()) frames->Stop();
  if (auto* animator = go->GetComponent<Animator>()) {
    if (animator->enabled()) {
      if (auto controller = animator->runtimeAnimatorController()) {
        const std::string wanted = Str::ToLower(expression);
        for (const auto& clip : controller->animationClips())
          if (clip && Str::ToLower(Str::Trim(clip->name)) == wanted) animator->Play(clip->name, 0, 0);
      }
    }
    animator->set_enabled(false);
  }
}

void Dialog::PlayEffect(AudioClip* clip) {
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(clip, "");
}

// ---------------------------------------------------------------- ending and taps

void Dialog::End() { EndDialogue(true); }

void Dialog::EndDialogue(bool deactivate) {
  // Hiding runs OnDisable, which ends again from here: the action is taken
  // out before it runs, so it runs once.
  if (deactivate) gameObject()->SetActive(false);
  KillTyping();
  if (auto done = std::move(onEnd)) {
    onEnd = nullptr;
    done();
  }
}

void Dialog::OnDisable() { EndDialogue(false); }

void Dialog::OnDestroy() { EndDialogue(false); }

bool Dialog::PlayAllowsTaps() const {
  const GameController* gc = play_.Of(this);
  return gc == nullptr || gc->canTouchedNote;
}

void Dialog::OnSkip() {
  if (!PlayAllowsTaps()) return;
  ShowNextLine();
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kClickSound, "", 0);
}

void Dialog::Update() {
  // A language chosen while the box stands (the pause's settings) shows at once.
  if (lineIndex >= 0 && GameConfig::SETTING_LANGUAGE_ENABLE >= 1 &&
      StoredSettings::CurrentLanguageCode() != loadedLanguage_)
    FollowLanguage();
  // A paused play holds its line, also once Resume is pressed while the
  // advert it brings (and the offer before it) stands over the box.
  const bool held = PlayPaused();
  for (const TweenPtr& t : {run_.typing, run_.voiceLoop})
    if (t && t->IsActive()) held ? t->Pause() : t->Play();
  // A focused text field has had these keys already.
  if (!Input::GetKeyDown(KeyCode::Return) && !Input::GetKeyDown(KeyCode::Space)) return;
  Input::UseKeyDown(KeyCode::Return);
  Input::UseKeyDown(KeyCode::Space);
  OnSkip();
}

void Dialog::OnPointerDown(PointerEventData&) { run_.pressed = true; }

void Dialog::OnPointerUp(PointerEventData&) {
  if (!run_.pressed) return;
  run_.pressed = false;
  OnSkip();
}

void Dialog::RemapRefs(const RefRemap& remap) {
  for (auto* list : {&listCustomPlayer, &listCustomPlayerBefore})
    for (auto& go : *list) remap(go);
}

Dialog::Dialog() = default;
Dialog::Dialog(const Dialog&) = default;
Dialog::~Dialog() = default;

}  // namespace game
