/*
 * Runs the count-in as a coroutine: it picks the images and sounds from the map's own count-in or
 * the screen one, shows one step per beat, then hides it all. The static hooks supply tempo, map
 * count-in and sound; with the tempo or sound hook unset, objects of the running game are used.
 * introData carries the chosen count-in across the waits and is read again after each, because the
 * object may be destroyed meanwhile.
 */
#include "core/play/countin/GameCountIn.h"

#include <cmath>

#include "core/music/MusicController.h"
#include "core/play/countin/TimeCountDown.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/objects/EngineStatics.h"
#include "engine/resources/Resources.h"
#include "engine/tweens/WidgetTweens.h"
#include "engine/ui/Image.h"
#include "ui/audio/AudioManager2.h"

namespace game {

namespace {
// The constant exists only so that the registration runs during static initialisation; nothing
// reads its value.
[[maybe_unused]] const int kResetHook = engine::EngineStatics::OnReset([] {
  GameCountIn::songBpm = nullptr;
  GameCountIn::mapCountIn = nullptr;
  IntroData::playSfx = nullptr;
  TimeCountDown::translate = nullptr;
});
}  // namespace

// At 120 a beat lasts about 0.5 seconds.
float GameCountIn::BeatLength(int bpm) { return 60.000004f / static_cast<float>(bpm); }

void GameCountIn::StartGameCount() {
  // Stopping the old run first keeps two counts from switching the same images in turn.
  StopCoroutine(countInRoutine);
  countInRoutine = StartCoroutine(RunCountIn());
}

namespace {

int SongBpm() {
  if (GameCountIn::songBpm) return GameCountIn::songBpm();
  auto* music = Object::FindObjectOfType<MusicController>();
  return music != nullptr ? music->bpm : 0;
}

void PlayClip(AudioClip* clip) {
  // A missing clip makes the step silent but not shorter, as the caller does the waiting.
  if (clip == nullptr) return;
  if (IntroData::playSfx)
    IntroData::playSfx(clip, "");
  else if (auto* audio = AudioManager2::Instance())
    audio->PlaySFX(clip, "");
}

}  // namespace

Routine GameCountIn::RunCountIn() {
  // The tempo is read once, so a change during the count does not alter its pace.
  const float beat = BeatLength(SongBpm());
  const MapCountIn map = mapCountIn ? mapCountIn() : MapCountIn{};
  IntroData* intro = nullptr;
  const bool inMap = map.introAsset != nullptr;
  if (!inMap) {
    if (gStartGameCountDown == nullptr) co_return;
    intro = gStartGameCountDown->GetComponent<IntroData>();
    if (intro == nullptr) intro = gStartGameCountDown->AddComponent<IntroData>();
    // The list runs go, set, ready, against the order of showing. A short list gives an empty Ref,
    // and that step then has no image.
    auto image = [this](size_t i) { return i < listCountDown.size() ? listCountDown[i] : Ref<GameObject>(); };
    intro->readySprite = image(2);
    intro->setSprite = image(1);
    intro->goSprite = image(0);
    intro->intro1Clip = Resources::Load<AudioClip>("Audio/intro1");
    intro->intro2Clip = Resources::Load<AudioClip>("Audio/intro2");
    intro->intro3Clip = Resources::Load<AudioClip>("Audio/intro3");
    intro->introGoClip = Resources::Load<AudioClip>("Audio/intro4");
  } else if (map.introAsset->transform()->parent() == nullptr) {
    // A resource not placed in the scene: a fresh copy under the map each time.
    intro = Object::Instantiate(map.introAsset, map.mapNode, false);
  } else {
    intro = map.introAsset;
  }
  if (intro == nullptr) co_return;
  introData = intro;
  intro->gameObject()->SetActive(true);
  if (inMap) {
    intro->transform()->set_position(Vector3(0, 0, 0));
    const float mapScale = map.mapNode != nullptr ? map.mapNode->localScale.x : 1.0f;
    // Dividing cancels the scale of the map node above: originScale 1 under a node scaled 2
    // becomes 0.5 and shows at 1. Starting from originScale keeps repeated counts from scaling an
    // already scaled object.
    intro->transform()->localScale = intro->originScale / mapScale;
  }

  // With a first image the count opens with step 0, a beat with no image or sound, and lasts five
  // beats; without one it lasts four, and step 1 is sound only.
  for (int step = intro->firstSprite != nullptr ? 0 : 1; step <= 4; ++step) {
    intro = introData.get();  // gone while we waited: nothing left to show
    if (intro == nullptr) co_return;
    if (intro->firstSprite != nullptr) intro->firstSprite->SetActive(step == 1);
    if (intro->readySprite != nullptr) intro->readySprite->SetActive(step == 2);
    if (intro->setSprite != nullptr) intro->setSprite->SetActive(step == 3);
    if (intro->goSprite != nullptr) intro->goSprite->SetActive(step == 4);
    GameObject* sprite = nullptr;
    AudioClip* clip = nullptr;
    switch (step) {
      case 1: sprite = intro->firstSprite, clip = intro->intro3Clip.get(); break;
      case 2: sprite = intro->readySprite, clip = intro->intro2Clip.get(); break;
      case 3: sprite = intro->setSprite, clip = intro->intro1Clip.get(); break;
      case 4: sprite = intro->goSprite, clip = intro->introGoClip.get(); break;
      default: break;
    }
    PlayClip(clip);
    if (sprite != nullptr) {
      if (inMap) {
        if (auto* renderer = sprite->GetComponent<SpriteRenderer>()) {
          renderer->color.a = 1;
          Tweens::Fade(renderer, 0, beat)->SetEase(Ease::Linear);
        }
      } else if (auto* image = sprite->GetComponent<Image>()) {
        image->color.a = 1;
        // The fade may end after the image is gone, so the callback holds a Ref and checks it.
        Ref<GameObject> hide(sprite);
        Tweens::Fade(image, 0, beat)->SetEase(Ease::InOutCubic)->OnComplete([hide] {
          if (hide != nullptr) hide->SetActive(false);
        });
      }
    }
    co_await Seconds(beat);
  }
  intro = introData.get();
  if (intro == nullptr) co_return;
  intro->gameObject()->SetActive(false);
  // The images are switched off along with their owner, so activating it again shows no leftover
  // image.
  for (auto* sprite : {&intro->readySprite, &intro->setSprite, &intro->goSprite, &intro->firstSprite})
    if (*sprite != nullptr) (*sprite)->SetActive(false);
}

}  // namespace game
