#pragma once
// What the scene flow reaches outside itself, behind small replaceable hooks.
// Each has a working default on this machine; tests install recording doubles.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class Song;

// Full-screen advertisements around a scene change or a song start.
class ISceneAds {
 public:
  virtual ~ISceneAds() = default;
  // cb(shown) says whether an advertisement is on screen; cbClose follows
  // when a shown one is closed.
  virtual void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()> cbClose) = 0;
  // A rewarded advertisement: onReward once it was watched to the end,
  // onNoAds when none can be shown, onSkipped when closed before the reward.
  virtual void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onNoAds,
                              std::function<void()> onSkipped, bool hideLoading) = 0;
  // A rewarded interstitial: whether one is loaded (asking also requests a
  // new one), and showing it: onReward once earned, onFail at once without
  // one or when it fails to show, onSkip when closed before the reward.
  virtual bool IsRewardedInterstitialAdReady() = 0;
  virtual void ShowRewardedInterstitialAd(std::function<void()> onReward, std::function<void()> onFail,
                                          std::function<void()> onSkip) = 0;
};

// Fetches a song's chart when it is not installed with the game.
class ISongDownloader {
 public:
  virtual ~ISongDownloader() = default;
  virtual Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset, bool unloadAllLoadedObjects,
                                      std::function<void(float)> onProgress) = 0;
  virtual bool IsLoaded(const Song& song) = 0;
  // The song's map template once fetched; none when there is none.
  virtual engine::GameObject* GetMap(const Song& song) = 0;
  // Why the last download left its song without content; empty when none failed.
  virtual std::string LastFailure() const = 0;
  // The same in the player's words (a key of the translation table); empty when none failed.
  virtual std::string LastFailureShown() const { return ""; }
};

// The game's common popup with an icon and labelled buttons.
class ICommonPopup {
 public:
  using Buttons = std::vector<std::pair<std::string, std::function<void()>>>;
  virtual ~ICommonPopup() = default;
  // Whether there is a popup to show now.
  virtual bool Available() { return true; }
  virtual void ShowWithIcon(const std::string& title, const std::string& message, const Buttons& buttons,
                            bool closeWhenTouchOutside) = 0;
  virtual void Hide() = 0;
  // The plain form, without an icon.
  virtual void Show(const std::string& title, const std::string& message, const Buttons& buttons,
                    bool closeWhenTouchOutside) {
    ShowWithIcon(title, message, buttons, closeWhenTouchOutside);
  }
  // Shows or hides the dimmed background behind the box (Hide shows it again).
  virtual void SetBGEnable(bool enable) = 0;
};

class SceneFlowServices {
 public:
  // The game installs the ad manager's; empty, every call logs an error
  // naming the slot and answers that no advertisement can be shown.
  static inline std::shared_ptr<ISceneAds> ads;
  // The game installs the asset delivery's; empty, every call logs an error
  // naming the slot and no song that is not installed loads.
  static inline std::shared_ptr<ISongDownloader> downloader;
  // The game installs its common popup's (CommonPopup::Link); empty, there
  // is no popup and callers go on without one.
  static inline std::shared_ptr<ICommonPopup> popup;
  // Translation by key with a default, and by content; identity by default.
  static inline std::function<std::string(const std::string& key, const std::string& def)> translateKey;
  static inline std::function<std::string(const std::string& text)> translateContent;
  // The font for the current language given the template's font.
  static inline std::function<std::shared_ptr<Font>(std::shared_ptr<Font>)> fontForLanguage;
  // Plays a named effect; the audio manager when unset.
  static inline std::function<void(const std::string& name)> playSfx;
  // Plays a clip once as an effect; the audio manager when unset.
  static inline std::function<void(AudioClip* clip)> playClip;
  // Shows a short message on the toast layer; a log line when unset.
  static inline std::function<void(const std::string& message)> showToast;
  // The same, rising in a band of the screen (a popup's free strip); the plain
  // toast when unset or without a band.
  static inline std::function<void(const std::string& message, RectTransform* band)> showToastWithin;
  // Applies the stored settings (language default, vibration, quality, frame
  // rate, volume) at start-up and when the settings screen closes; the game
  // installs the settings controller's, and none logs an error naming the slot.
  static inline std::function<void()> applySettings;

  // The installed popup; none when there is none or it has no popup to show
  // (callers then fall back without a popup).
  static ICommonPopup* Popup();
  // The installed advertisements, else the empty slot's answer.
  static ISceneAds& Ads();
  // The installed song downloader, else the empty slot's answer; never none.
  // Held by the caller, so a slot changed while a download runs frees nothing.
  static std::shared_ptr<ISongDownloader> Downloader();
  static std::string Translate(const std::string& key, const std::string& def);
  static std::string TranslateContent(const std::string& text);
  static std::shared_ptr<Font> FontFor(std::shared_ptr<Font> font);
  static void PlaySfx(const std::string& name);
  static void PlayClip(AudioClip* clip);
  static void ShowToast(const std::string& message);
  static void ShowToastWithin(const std::string& message, RectTransform* band);
  static void ApplySettings();
};

}  // namespace game
