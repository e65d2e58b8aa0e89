#include "ui/sceneflow/SceneFlowServices.h"

#include "engine/objects/EngineStatics.h"
#include "ui/audio/AudioManager2.h"

namespace game {

namespace {
const int kResetHook = EngineStatics::OnReset([] { SceneFlowServices::Reset(); });
}

std::string SceneFlowServices::Translate(const std::string& key, const std::string& def) {
  return translateKey ? translateKey(key, def) : def;
}

std::string SceneFlowServices::TranslateContent(const std::string& text) {
  return translateContent ? translateContent(text) : text;
}

std::shared_ptr<Font> SceneFlowServices::FontFor(std::shared_ptr<Font> font) {
  return fontForLanguage ? fontForLanguage(std::move(font)) : font;
}

void SceneFlowServices::PlaySfx(const std::string& name) {
  if (playSfx) {
    playSfx(name);
    return;
  }
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", -1);
}

void SceneFlowServices::PlayClip(AudioClip* clip) {
  if (!clip) return;
  if (playClip) {
    playClip(clip);
    return;
  }
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(clip, "");
}

void SceneFlowServices::Reset() {
  (void)kResetHook;
  ads.reset();
  downloader.reset();
  popup.reset();
  translateKey = nullptr;
  translateContent = nullptr;
  fontForLanguage = nullptr;
  playSfx = nullptr;
  playClip = nullptr;
}

}  // namespace game
