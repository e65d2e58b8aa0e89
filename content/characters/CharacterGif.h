#pragma once
// A character drawn from animated GIFs (user-made or downloaded): each
// animation of its description is fetched through the download cache (all
// of them at once, an address once), decoded once into frames by the
// shared GIF player and shown on a child
// sprite object of its own. Showing a pose hides the child on screen and
// restarts the child of the pose; nothing decodes after loading.
#include <map>
#include <memory>
#include <string>

#include "content/characters/CharacterGifData.h"
#include "core/stage/Character.h"
#include "engine/objects/GameObject.h"
#include "platform/gif/GifPlayer.h"

namespace game {

class CharacterGif : public engine::CopyableComponent<CharacterGif, Character> {
 public:
  // The object template the play copies for a GIF character.
  static constexpr const char* kTemplate = "characters/CharacterGif";
  static void RegisterTemplate();
  static void RegisterTemplate(const std::string& name);
  // The template carrying `data`, ready to be copied.
  static engine::GameObject* TemplateFor(std::shared_ptr<CharacterGifData> data);
  // A template of the description's id alone, so two GIF characters on one
  // stage keep their own descriptions; the id must be a plain name.
  static engine::GameObject* TemplateOfId(std::shared_ptr<CharacterGifData> data);

  std::string TypeName() const override { return "CharacterGif"; }

  std::shared_ptr<CharacterGifData> characterData;
  bool isLoaded = false;
  platform::GifHandle gifPlayer;
  engine::Ref<engine::GameObject> currentGifObject;

  // Whether any animation downloaded and decoded: a pose can be shown.
  bool HasFrames() const { return !own_.byKey.empty(); }
  // id + "_" + animation name: the player key and the child object's name.
  std::string KeyOf(const std::string& animationName) const;

  void Sing(int direction) override;
  void SingLongStart(int direction) override;
  void SingLongEnd(int direction) override;
  void MissNote(int direction) override;
  void PlayAnimationByName(const std::string& name) override;
  // The named pose for `seconds`, then back to idle.
  void PlayAnimationByName(const std::string& name, float seconds);
  void Idle(int bpm) override;
  // Fits one loop of the idle GIF to danceEveryNumBeats beats.
  void UpdateAnimationSpeeds(float bpm) override;
  void SetSortingOrder(int order) override;
  using Character::SetColor;
  void SetColor(engine::Color c) override;
  bool HasParameter(const std::string& name) const override;
  bool HasAnimation(const std::string& name) const override;
  void SetTrigger(const std::string& name) override;
  engine::Routine LoadCharacterResource() override;

  engine::Routine DownloadAllGif();
  void RefreshGif();
  // Releases this character's players and hides every animation object.
  void ClearOldGif();
  void ClearGifPlayer();

  void OnDestroy() override;

 private:
  // Players this object started; a copy starts with none of its own.
  struct OwnPlayers {
    OwnPlayers() = default;
    OwnPlayers(const OwnPlayers&) {}
    OwnPlayers& operator=(const OwnPlayers&) { return *this; }
    std::map<std::string, platform::GifHandle> byKey;
  };
  OwnPlayers own_;

  void ScheduleIdle(float seconds, bool endsNamedAnimation = false);
  void CancelDelayedCalls();
  engine::GameObject* FindOrMakeChild(const std::string& key);
  void ReleaseOwn(const std::string& key);
  static engine::Routine LoadRoutine(engine::Ref<CharacterGif> self);
  static engine::Routine DownloadRoutine(engine::Ref<CharacterGif> self);
};

}  // namespace game
