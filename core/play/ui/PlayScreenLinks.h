#pragma once
// What the in-play display, the end-of-play panels and the lose sequence
// need of the running play and of services that live elsewhere. The play
// scene hands down the objects that answer for its play; the service slots
// are filled with named services (the sounds by the play scene's
// registration, InstallPlayScreenSounds below; the adverts by the ad manager;
// the translator and the common popup by the message services), and tests put
// recording doubles there instead. A call on a slot left empty logs an error
// naming it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/math/Vector.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/ads/AdsService.h"

namespace game {
using namespace engine;

class MapData;

// The play controller as the in-play display and its panels use it.
class IGameUIHost {
 public:
  virtual ~IGameUIHost() = default;
  struct ScoreInfo {
    int score = 0;
    int missCount = 0;
    float accuracy = 0;
    float speedRate = 1;
    std::string ratingFC;
    // An auto-play skill took over this play: the score line says so.
    bool autoPlayTriggered = false;
  };
  virtual ScoreInfo GetScoreInfo() = 0;
  virtual bool IsTwoDrummelPlay() = 0;
  // 0: tTapArea, 1: tTapArea2 (none when the play has no second one).
  virtual Transform* GetTapArea(int index) = 0;
  virtual void UpdateTapAreaPosition(float duration) = 0;
  virtual MapData* GetMapData() = 0;
  // Tempo of the music controller, beats per minute.
  virtual int GetBpm() = 0;
  // Both tracks of the music player at the volume setting times factor.
  virtual void SetVolume(bool isVoice, float factor) = 0;
  virtual void PauseGame() = 0;
  virtual void ResumeGame() = 0;
  virtual void GoToHome() = 0;
  virtual void CheckAndShowRevivalPopup() = 0;
};

// What a note of the play tells the lose sequence.
struct PreGameOverNoteInfo {
  int lane = 0;
  bool isNoteDownToUp = false;
  float length = 0;
  SpriteRenderer* icon = nullptr;
};

// The play controller as the lose sequence uses it.
class IPreGameOverHost {
 public:
  virtual ~IPreGameOverHost() = default;
  virtual void StartSlowMotion() = 0;
  virtual void FinishSlowMotion() = 0;
  virtual Vector3 GetPerfectAreaPosition(bool downToUp) = 0;
  // World positions of the lane anchors.
  virtual std::vector<Vector3> GetDefaultBoxPositions() = 0;
  // Sprites of each lane's touch effect.
  virtual std::vector<std::vector<std::shared_ptr<Sprite>>> GetTouchEffectSprites() = 0;
  virtual bool IsNoteDownToUp() = 0;
  virtual Transform* ControllerNode() = 0;
  // A plain tap note of the player's on a lane from the square note template,
  // bound to the controller and scaled by the configured note scale.
  virtual GameObject* CreateSquareNote(int lane) = 0;
  virtual PreGameOverNoteInfo DescribeNote(GameObject* note) = 0;
  // The health bar redrawn from the current health.
  virtual void UpdateHealthBar(float duration) = 0;
  // The player character's miss animation for a lane (none without a character).
  virtual void PlayerMissNote(int lane) = 0;
};

// The adverts of the play screens.
class IPlayScreenAds {
 public:
  virtual ~IPlayScreenAds() = default;
  virtual void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown, std::function<void()> onClosed) = 0;
  virtual void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                              std::function<void()> onSkipped, bool hideLoading) = 0;
  // Asks for one when none is ready.
  virtual bool IsRewardedInterstitialAdReady() = 0;
  virtual void showBannerView(bool inPlayCheck) = 0;
  virtual void hideBannerView(bool inPlayCheck) = 0;
};

// Adverts from the platform's ad service; the banner is not part of this
// layer yet, so its calls do nothing.
class PlatformPlayScreenAds : public IPlayScreenAds {
 public:
  std::string rewardedUnitId = "revival-rewarded";
  std::string rewardedInterstitialUnitId = "revival-rewarded-interstitial";
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> onShown, std::function<void()> onClosed) override;
  void ShowRewardedAd(std::function<void()> onSuccess, std::function<void()> onFailed, std::function<void()> onSkipped,
                      bool hideLoading) override;
  bool IsRewardedInterstitialAdReady() override;
  void showBannerView(bool) override {}
  void hideBannerView(bool) override {}

 private:
  std::shared_ptr<platform::FullScreenAd> showing_;
  std::shared_ptr<platform::FullScreenAd> readyRewardedInterstitial_;
  bool requesting_ = false;
};

struct PlayScreenServices {
  static inline IPlayScreenAds* ads = nullptr;
  static inline std::function<void(AudioClip*)> playSfxClip;
  static inline std::function<void(const std::string& name, float volume)> playSfx;
  static inline std::function<void(AudioClip*)> playBgmTemp;
  // Translator lookups; none: the text as given.
  static inline std::function<std::string(const std::string&)> translateContent;
  static inline std::function<std::string(const std::string& key, const std::string& def)> translateKey;
  // The common popup with one button, closed by the button or a touch outside
  // it (onButton runs after it hides).
  static inline std::function<void(const std::string& title, const std::string& message, const std::string& button,
                                   std::function<void()> onButton)>
      showCommonPopup;
  // Hides the message box while it still shows that message; another's stays.
  static inline std::function<void(const std::string& message)> hideCommonPopup;
  // The frame-rate overlay, which the play scene builds; none: absent.
  static inline std::function<void(bool)> showFpsCounter;

  // Left empty: no advert is shown, no banner.
  static IPlayScreenAds& Ads();
  static void PlaySFX(AudioClip* clip);
  static void PlaySFX(const std::string& name, float volume);
  static void PlayBGMusicTemp(AudioClip* clip);
  static std::string TranslateContent(const std::string& text);
  static std::string TranslateKey(const std::string& key, const std::string& def);
  static void ShowCommonPopup(const std::string& title, const std::string& message, const std::string& button,
                              std::function<void()> onButton);
  static void HideCommonPopup(const std::string& message);
  // The play's hosts above a screen, as the play scene hands them down; none
  // without a play.
  static IGameUIHost* HostAbove(const engine::Component& screen);
  static IPreGameOverHost* PreGameOverHostAbove(const engine::Component& screen);
};

// The play screens' sounds through the audio manager.
void PlayScreenClip(AudioClip* clip);
void PlayScreenSound(const std::string& name, float volume);
// The lose sequence's music, played in place of the song's.
void PlayScreenMusicInstead(AudioClip* clip);
// Fills the empty sound slots with the three above; a slot a test filled
// keeps its double.
void InstallPlayScreenSounds();

}  // namespace game
