#pragma once
// The small player of the song lists: a panel sliding in from the left that
// streams the songs' short preview recordings (never their music files),
// with play, pause, next, previous, random and repeat over the level
// controller's song list. The random flag and the repeat mode are stored
// settings, read afresh at every use.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class Song;
class LevelController;

class MusicPlayerScreen : public CopyableComponent<MusicPlayerScreen, Behaviour> {
 public:
  std::string TypeName() const override { return "MusicPlayerScreen"; }

  static inline Ref<MusicPlayerScreen> ins;

  // The level whose song list the player plays through; handed in by the scene's wiring.
  Ref<LevelController> level;
  Ref<GameObject> container;
  Ref<AudioSource> audioSource;
  Ref<GameObject> btnPlay;
  Ref<GameObject> btnPause;
  Ref<Image> btnRandomImage;
  Ref<Image> btnRepaeatImage;
  Ref<Text> repeatTypeTxt;
  Ref<Text> songNameTxt;
  Ref<Text> songTimeTxt;
  Ref<Slider> songPlayProgress;
  std::shared_ptr<Song> currentSong;
  bool isPlaying = false;
  Coroutine loadRoutine;
  Color disabledColor{0.5f, 0.5f, 0.5f, 1};
  static constexpr int PLAY_REPEAT_ALL = 2;

  // A preview that has not arrived by then counts as failed.
  int previewTimeoutMs = 15000;

  bool IsPlaying() const { return isPlaying; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void Play(std::shared_ptr<Song> song);
  void ChangeVolume(float volume);
  void OnClickButtonShow();
  void OnClickButtonHide();
  void Hide();
  void OnClickButtonPlay();
  void OnClickButtonPause();
  void OnClickButtonNext(bool showAd);
  void OnClickButtonPrevious();
  void OnClickButtonRandomMusic();
  void OnClickButtonRepeatMusic();
  void OnSongProgressChanged(float value);

  // What a song list's preview button does with its song: the advert, the
  // panel, then the preview. Nothing for a song without a preview address.
  static void PreviewFromList(std::shared_ptr<Song> song);

  // Where a preview address is read from: a web address as it is, a relative
  // path as a file of the shipped assets; none for anything else.
  static std::optional<std::string> PreviewAddress(const std::string& url);
  // Whole seconds of a position as "mm:ss", the minutes within the hour.
  static std::string FormatTime(float seconds);
  // Moves the panel to x (its left edge) over that many seconds, at once for 0.
  void SlideTo(float x, float duration);

 private:
  static constexpr int PLAY_REPEAT_NONE = 0;
  static constexpr int PLAY_REPEAT_ONE = 1;
  static constexpr float kEndMargin = 0.2f;
  static constexpr float kSeekMargin = 0.4f;
  static constexpr float kSlideTime = 0.3f;

  void ShowSongInfo(const Song& song);
  Routine LoadPreviewAudio(std::string url);
  void OnLoadFailed(const std::string& error);
  void OnSongEnded();
  void ShowRepeatType(int type);
  void ShowRandom();
  float HiddenX() const;
  static void ShowAd();

  bool HasPreviewUrl(const Song* s) const;
  bool IsOtherPreviewSong(const Song* s) const;
  const std::vector<std::shared_ptr<Song>>& Songs() const;
  bool IsCurrentSong(const Song* s) const { return s != nullptr && s == currentSong.get(); }
  // The song next (step 1) or previous (-1) to the current one; none without previews.
  std::shared_ptr<Song> Neighbour(int step) const;

  std::shared_ptr<AudioClip> clip_;
};

}  // namespace game
