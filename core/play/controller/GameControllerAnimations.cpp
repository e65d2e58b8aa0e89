// The stage's start, end and lose animation lists: one object after the
// other with the list's music and the skip button.
#include <memory>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/AudioDeviceUtils.h"
#include "core/stage_animation/InGameAnimationControl.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Routines.h"
#include "engine/settings/Settings.h"
#include "engine/video/VideoPlayer.h"
#include "platform/video/StreamedVideoPlayer.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/TutorialController.h"

namespace game {

// ---------------------------------------------------------------- lists

void GameController::StartAnimationList(Routine routine, const std::vector<Ref<GameObject>>& list) {
  // SkipAnimation works from what is stored here: it stops the routine in animationRoutine and
  // plays what is left of currentAnimationList. The list handed in therefore has to be the one the
  // routine plays.
  isAnimationFinished = false;
  currentAnimationList = list;
  animationRoutine = StartCoroutine(std::move(routine));
}

// The callback is optional. With none set, the focus stays as it is.
void GameController::FocusNoCharacter() {
  if (effectsLink.releaseCharacterFocus) effectsLink.releaseCharacterFocus();
}

// True means that a tutorial play was found and its flag used up, so a second call returns false
// until the flag is raised again. It does not promise a dialog: when the template cannot be
// loaded, the error is logged, the list stays as it was and the result is still true.
bool GameController::AddFirstTutorialDialog(MapData* map, std::vector<Ref<GameObject>>& list,
                                            const std::string& templateName) {
  if (!map || !PlayerDataStore::ThisRun().tutorialPlay) return false;
  PlayerDataStore::ThisRun().tutorialPlay = false;
  isTutorialDialogShown = true;
  if (auto templ = Resources::Load<GameObject>(templateName))
    list.emplace_back(Instantiate(templ.get(), map->transform()));
  else Debug::LogError("No template " + templateName);
  return true;
}

// Has to run before PlayEndAnimations, which copies the map's end list at its call. The stored key
// is set only once the dialog is in the list, so a missing template leaves the dialog to be
// offered after a later play.
void GameController::AddLatencyDialogToEndList(MapData* map) {
  static const std::string kShownKey = "is-show-dialog-adjust-latency-audio";
  if (!map || GameConfig::ADJUST_LATENCY_ENABLE <= 0 || Settings::GetInt(kShownKey, 0) > 0) return;
  // As the note delay reads it: the device's own answer unless the play was given another.
  const bool wireless =
      services.isBluetoothConnected ? services.isBluetoothConnected() : AudioDeviceUtils::IsBluetoothOutputConnected();
  if (!wireless || songID == "tutorial") return;
  if (!session->CanRecommendLatencyCheck()) return;
  auto templ = Resources::Load<GameObject>("maps/TutorialAdjustLatencyAudioCanvas");
  if (!templ) return;
  GameObject* dialog = Instantiate(templ.get(), map->transform());
  map->listEndAnimation.emplace_back(dialog);
  Settings::SetInt(kShownKey, 1);
}

// This is a plain function, not a coroutine: the map and clip are read at the call, and the
// routine returned carries the list and clip with it. The finishing step captures this controller,
// which must outlive the routine.
Routine GameController::PlayStartAnimations() {
  MapData* map = mapData.get();
  AudioClip* music = map ? map->backgroundMusicStart.get() : nullptr;
  return PlayAnimationList(listStartAnimation, false, music, [this] { OnStartAnimationsFinished(); });
}

Routine GameController::PlayEndAnimations() {
  MapData* map = mapData.get();
  std::vector<Ref<GameObject>> list = map ? map->listEndAnimation : std::vector<Ref<GameObject>>{};
  return PlayAnimationList(std::move(list), true, map ? map->backgroundMusicEnd.get() : nullptr,
                           [this] { OnEndAnimationsFinished(); });
}

// The lose list shares the end list's music clip. Without a map the list is empty, yet the routine
// still runs through to OnLoseAnimationsFinished, so the flow does not stop here.
Routine GameController::PlayLoseAnimations() {
  MapData* map = mapData.get();
  std::vector<Ref<GameObject>> list = map ? map->listLoseAnimation : std::vector<Ref<GameObject>>{};
  return PlayAnimationList(std::move(list), true, map ? map->backgroundMusicEnd.get() : nullptr,
                           [this] { OnLoseAnimationsFinished(); });
}

Routine GameController::PlayAnimationList(std::vector<Ref<GameObject>> list, bool endOrLose, AudioClip* music,
                                          std::function<void()> finish) {
  if (endOrLose) PlayScreenServices::Ads().showBannerView(false);
  if (wiring.gameUI) wiring.gameUI->StartAnimation();
  // Stored before the first wait, so that a skip at any later point of the list can run the same
  // finishing step.
  skipAnimationAction = finish;
  if (endOrLose) FocusNoCharacter();
  // The end and lose lists always ask for the end clip; the start list plays
  // silently without its own.
  if (endOrLose || music) PlayScreenServices::PlayBGMusicTemp(music);
  if (endOrLose) co_await Seconds(GameConfig::ANIM_TIME);
  for (const Ref<GameObject>& anim : list) {
    // The wait lasts until the object's own routine is over, so the next object does not start
    // before the last one has ended.
    Routine one = PlayAnimation(anim);
    co_await std::move(one);
  }
  if (finish) finish();
}

// ---------------------------------------------------------------- one object

Routine GameController::PlayAnimation(Ref<GameObject> anim) {
  // The components are tried in a fixed order: Animator, Dialog, SongStreamVideoPlayer,
  // VideoPlayer. An object with both an Animator and a VideoPlayer is timed by its Animator. The
  // raw pointer serves only up to the first wait of a branch; after that the Ref is tested again,
  // since the object may have been destroyed meanwhile.
  GameObject* go = anim.get();
  if (go == nullptr) {
    Debug::LogError("Co animation null hoac khong hop le");
    co_return;
  }
  Animator* animator = go->GetComponent<Animator>();
  if (!InGameAnimationControl::BeginShow(go)) co_return;  // an object plays once

  if (animator) {
    go->SetActive(true);
    // Only the first clip counts, divided by the state's speed: a 3 second clip at speed 1.5 is
    // held for 2 seconds, and at speed 0 for the full 3. Without a controller or clip the time
    // stays 0.
    float duration = 0;
    if (auto controller = animator->runtimeAnimatorController()) {
      auto clips = controller->animationClips();
      if (!clips.empty() && clips[0]) duration = clips[0]->length;
    }
    // A state standing still would hold the list for ever: it plays once at speed 1.
    const float speed = animator->GetCurrentAnimatorStateInfo(0).speed;
    if (speed > 0) duration /= speed;
    co_await Seconds(duration);
    if (anim) anim->SetActive(false);
    co_return;
  }

  if (Dialog* dialog = go->GetComponent<Dialog>()) {
    MapData* map = mapData.get();
    // An empty id and "default-map" both count as no map of the player's own. With customMapId
    // "beach" on a map that allows changing characters the dialogue is "maps/beachDialogue"; in
    // the other cases songID takes its place in the name.
    const bool ownMap = !customMapId.empty() && customMapId != "default-map" && map && map->isAllowChangeCharacter;
    dialog->Load("maps/" + (ownMap ? customMapId : songID) + "Dialogue");
    // Closing may destroy the dialog or just switch it off, so either one ends the wait.
    auto closed = Until([anim] { return anim == nullptr || !anim->activeSelf(); });
    co_await closed;
    co_return;
  }

  if (auto* stream = go->GetComponent<SongStreamVideoPlayer>()) {
    Ref<SongStreamVideoPlayer> player(stream);
    animationVideoPlayer = player;
    go->SetActive(true);
    stream->Preload();
    // Without the streaming component it can never get ready: a failed load.
    if (!stream->streamPlayer) stream->OnPreloadError("No streamed-video player");
    {
      // The error flag is not part of this wait, so a failed load has to raise both flags too. The
      // error is looked at only afterwards, where it leaves out the playback.
      auto ready = Until([player] {
        return player == nullptr || (player->isStreamReadyToStart && player->isVideoPlayerSeekComplete);
      });
      co_await ready;
    }
    if (player != nullptr && !player->isStreamLoadError) {
      player->Play();
      co_await Seconds(player->GetLength());
    }
    if (player != nullptr) {
      player->Pause();
      player->gameObject()->SetActive(false);
    }
    animationVideoPlayer = Ref<SongStreamVideoPlayer>();
    co_return;
  }

  if (auto* video = go->GetComponent<VideoPlayer>()) {
    Ref<VideoPlayer> vp(video);
    go->SetActive(true);
    video->targetCamera = Ref<Object>(wiring.mainCamera.get());
    // A clip's length is known at once, so no preparing is needed: a 5.5 second clip is held for
    // 6.5 seconds, a missing one for 1.
    if (video->source == VideoSource::VideoClip) {
      video->Play();
      co_await Seconds((video->clip ? static_cast<float>(video->clip->length) : 0.0f) + 1.0f);
    } else {
      // A failing address must not hold the list: its error ends the wait.
      auto failed = std::make_shared<bool>(false);
      // The listener is added before Prepare, so an error raised during that call is caught as
      // well. Listener and wait share the flag through a shared_ptr, which keeps it alive for the
      // listener even if this routine is stopped before Remove.
      const int listener =
          video->errorReceived.Add(this, [failed](VideoPlayer*, const std::string&) { *failed = true; });
      video->Prepare();
      {
        auto prepared = Until([vp, failed] { return vp == nullptr || *failed || vp->isPrepared(); });
        co_await prepared;
      }
      if (vp != nullptr && !*failed) {
        vp->Play();
        co_await Seconds(static_cast<float>(vp->length()) + 1.0f);
      }
      if (vp != nullptr) vp->errorReceived.Remove(listener);
    }
    if (vp != nullptr) {
      vp->Stop();
      vp->gameObject()->SetActive(false);
    }
    co_return;
  }

  Debug::LogError("Co animation null hoac khong hop le");
}

// ---------------------------------------------------------------- skip

void GameController::SkipAnimation() {
  // A list that has ended already ran its finishing step; a second run
  // would start the play or open the result twice.
  if (!animationRoutine.IsSet() || !animationRoutine.IsRunning()) return;
  // The whole list is passed to SkipUnplayed before the new routine asks ShouldShowInSequence
  // about each object. The new routine goes into the same handle, so another skip while it runs is
  // accepted and starts over with what is left by then.
  InGameAnimationControl::SkipUnplayed(currentAnimationList);
  StopCoroutine(animationRoutine);
  animationRoutine = StartCoroutine(PlayRemainingAnimations());
}

Routine GameController::PlayRemainingAnimations() {
  // A copy, since StartAnimationList may replace the member while this routine waits on an object.
  const std::vector<Ref<GameObject>> list = currentAnimationList;
  for (const Ref<GameObject>& anim : list) {
    if (InGameAnimationControl::ShouldShowInSequence(anim.get())) {
      Routine one = PlayAnimation(anim);
      co_await std::move(one);
    } else if (anim) {
      // An object cut off by the skip never reached its own hiding step, because that stopped with
      // the old routine.
      anim->SetActive(false);
    }
  }
  if (wiring.gameUI) wiring.gameUI->EndAnimation();
  if (skipAnimationAction) {
    // The finishing step may clear or replace skipAnimationAction, which would destroy the
    // function while it runs. The local copy prevents that.
    auto finish = skipAnimationAction;
    finish();
  }
}

// Unlike SkipAnimation, nothing left in the list gets a chance to play. The start, end and lose
// lists are all hidden, whichever of them was running.
void GameController::SkipAnimationOld() {
  if (skipAnimationAction) {
    auto finish = skipAnimationAction;
    finish();
  }
  if (animationRoutine.IsRunning()) StopCoroutine(animationRoutine);
  auto hide = [](const std::vector<Ref<GameObject>>& list) {
    for (const Ref<GameObject>& go : list)
      if (go && go->activeSelf()) go->SetActive(false);
  };
  hide(listStartAnimation);
  if (MapData* map = mapData.get()) {
    hide(map->listEndAnimation);
    hide(map->listLoseAnimation);
  }
  if (wiring.gameUI) wiring.gameUI->EndAnimation();
}

// Ends the start list without its finishing step: the action is dropped, not called, so a skip
// after this has nothing to run.
void GameController::StopStartAnimations() {
  if (animationRoutine.IsRunning()) StopCoroutine(animationRoutine);
  skipAnimationAction = nullptr;
  for (const Ref<GameObject>& go : listStartAnimation)
    if (go && go->activeSelf()) go->SetActive(false);
  if (wiring.gameUI) wiring.gameUI->StopAnimation();
}

void GameController::DestroyStartAnimations() {
  MapData* map = mapData.get();
  if (!map) return;
  // The controller's list may not have been filled yet; taking the map's entries makes sure its
  // start objects are destroyed in that case too. Only the controller's list is emptied
  // afterwards.
  if (listStartAnimation.empty()) listStartAnimation = map->listStartAnimation;
  for (const Ref<GameObject>& go : listStartAnimation)
    if (go) Destroy(go.get());
  listStartAnimation.clear();
}

}  // namespace game
