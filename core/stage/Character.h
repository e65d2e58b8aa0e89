#pragma once
// A singer on stage (the player's character, the opponent or the partner):
// turns gameplay calls into animator triggers, keeps the miss look, idles or
// dances on the beat, carries the sound-font voice and the framing points the
// camera and effects read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/CharacterSkill.h"
#include "content/soundfont/SoundFontData.h"
#include "core/music/INotePlayer.h"
#include "core/stage/KezColor.h"
#include "core/timing/ITickable.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TextAsset.h"
#include "engine/routines/Routine.h"

namespace game {

class BoxBaseData;
class LevelData;

enum class CharacterType : int { Hero = 0, Opponent = 1, Partner = 2 };

// The pose interface the notes and the play controller drive.
class ISingTarget {
 public:
  virtual ~ISingTarget() = default;
  virtual void Sing(int direction) = 0;
  virtual void SingLongStart(int direction) = 0;
  virtual void SingLongEnd(int direction) = 0;
  virtual void MissNote(int direction) = 0;
};

// The beat ticker's listener contract is the shared one.
using IBeatListener = ITickable;

// The selected character a stage object was loaded for; it answers the
// player's voice switch for that character.
class ISelectedCharacterVoice {
 public:
  virtual ~ISelectedCharacterVoice() = default;
  virtual bool IsVoiceEnabled() const = 0;
  // The skills the player's choice for the slot brings into a play.
  virtual CharacterSkills Skills() const { return {}; }
};

// The character's data, kept apart so a replacement's look can be copied
// over field by field without touching the component's engine state.
struct CharacterFields {
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

  // Made, copied and torn down out of line: every batch that places a
  // character would otherwise build all of its fields.
  CharacterFields();
  CharacterFields(const CharacterFields&);
  CharacterFields(CharacterFields&&) noexcept;
  CharacterFields& operator=(const CharacterFields&);
  CharacterFields& operator=(CharacterFields&&) noexcept;
  ~CharacterFields();

  engine::Ref<engine::Animator> animator;
  std::shared_ptr<engine::AnimationClip> idleClip;
  std::vector<std::shared_ptr<engine::AnimationClip>> singLongClip;
  float idleSpeedScale = 1;
  int danceEveryNumBeats = 2;
  int beatsPerIdle = 2;
  std::shared_ptr<engine::Sprite> icon, iconDie, iconFull;
  // Lists may be shared between the three (see PrepareCharacterIcon).
  std::shared_ptr<Sprites> iconAnimated = std::make_shared<Sprites>();
  std::shared_ptr<Sprites> iconDieAnimated = std::make_shared<Sprites>();
  std::shared_ptr<Sprites> iconFullAnimated = std::make_shared<Sprites>();
  float offsetShowCam = 1;
  engine::Ref<engine::Transform> footTranform;
  engine::Ref<engine::Transform> focusCameraTranform;
  bool isHeroPrefab = false;
  float characterSelectionScale = 1;
  float focusScale = 1;
  std::shared_ptr<KezColor> color;
  engine::Color colorChangeWhenMiss{0.33333334f, 0.15686275f, 0.75686276f, 1};
  bool isSwapCharacter = false;
  std::string tag;
  std::vector<std::string> tags;
  bool isCustomHealthBarColor = false;
  engine::Color healthBarColor;
  engine::Ref<engine::AudioClip> SoundFontClip;
  engine::Ref<engine::TextAsset> SoundFontTextAsset;
  int soundFontSampleRate = 48000;
  std::shared_ptr<game::SoundFontData> SoundFontData;
  bool voiceForced = false;
  float idleSpeed = 1;
  float lastBpm = 0;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  bool isPlayingNamedAnimation = false;
  std::shared_ptr<ISelectedCharacterVoice> characterResource;
  // Whose look this is: the character file's name, or the id the player
  // chose; it goes with the look when another character takes it over.
  std::string characterId;
  bool isSingingLong = false;
  float singLongTimer = 0;
  float singDuration = 4;
  float singTimeCache = 0;
  int singLongDirection = 0;
  bool danced = false;
  std::string idleSuffix;
  bool danceIdle = false;
  bool isSkeletonCharacter = false;
  std::string curAnim;
  std::string animComboName = "Hey";
  bool hasShadow = true;
  std::shared_ptr<engine::Material> materialMiss;
  std::shared_ptr<engine::Material> materialNormal;
};

class Character : public engine::CopyableComponent<Character, engine::Behaviour>,
                  public CharacterFields,
                  public ISingTarget,
                  public IBeatListener {
 public:
  Character() = default;
  Character(const Character&) = default;
  // Every data field of another character (CopyPublicFields).
  void CopyFieldsFrom(const Character& other) { static_cast<CharacterFields&>(*this) = other; }
  std::string TypeName() const override { return "Character"; }
  // The chart's tag of this singer (the object's own tag stays reachable through gameObject()).
  using CharacterFields::tag;

  // ---- Poses ----
  void Sing(int direction) override;
  void SingLongStart(int direction) override;
  void SingLongEnd(int direction) override;
  void MissNote(int direction) override;
  void Tick(int32_t bpm) override;
  virtual void Idle(int bpm);
  virtual int MapDirection(int direction) const;
  virtual void SetTrigger(const std::string& name);
  // Clears a trigger the animator has; nothing for one it lacks.
  void ResetTrigger(const std::string& name);
  virtual bool HasParameter(const std::string& name) const;
  virtual bool HasAnimation(const std::string& name) const;
  void ResetSingLongTriggers();
  void ResetAllTriggers();
  virtual void UpdateAnimationSpeeds(float bpm);
  virtual void PlayAnimationByName(const std::string& name);
  void PlayAnimation(const std::shared_ptr<engine::AnimationClip>& clip);
  void EndNamedAnimation() { isPlayingNamedAnimation = false; }
  void ChangeAnimator(std::shared_ptr<engine::AnimatorController> controller);
  float SingTime() const;
  float GetStepDuration() const;
  // Subclasses load their look here; the base waits one frame.
  virtual engine::Routine LoadCharacterResource();

  // ---- Look on miss ----
  virtual void SetMaterial(const std::shared_ptr<engine::Material>& m);
  static bool CompareMaterial(const std::shared_ptr<engine::Material>& a, const std::shared_ptr<engine::Material>& b);
  void SetMissMaterial(std::shared_ptr<engine::Material> m) { materialMiss = std::move(m); }
  void ChangeColorWhenMiss(engine::Color c) { colorChangeWhenMiss = c; }

  // ---- Voice ----
  bool HasVoiceData() const { return SoundFontClip && SoundFontTextAsset; }
  bool IsVoiceEnabled() const;
  void InitSoundFont(const LevelData* level, bool forceVoice);
  void Sing(BoxBaseData& note);
  // This character as the note player sees a singer.
  ISoundFontSinger* Singer() {
    singer_.c_ = this;  // a copied character must not answer for its source
    return &singer_;
  }

  // ---- Placement and look ----
  void LoadSpriteRenderer();
  std::shared_ptr<engine::Sprite> GetSprite();
  void ResetSpritePosition();
  virtual void SetColor(const std::shared_ptr<KezColor>& c);
  virtual void SetColor(engine::Color c);
  virtual void SetAlpha(float a);
  virtual float GetAlpha() const;
  virtual void SetSortingOrder(int order);
  virtual int GetSortingOrder() const;
  virtual engine::Vector3 GetCenterPosition() const;
  engine::Vector3 GetTopPosition() const;
  virtual engine::Vector3 GetBottomPosition() const;
  virtual engine::Vector3 GetLeftPosition() const;
  virtual engine::Vector3 GetRightPosition() const;
  virtual engine::Vector3 GetFootPosition() const;
  virtual void SetPosition(const Character& other);
  virtual void SetPosition(engine::Vector3 p);
  void SetFootTransform(engine::Transform* templ);
  virtual engine::Transform* GetFocusTransform() const { return focusCameraTranform.get(); }
  void SetFocusTransform(engine::Transform* t) { focusCameraTranform = t; }
  virtual engine::Vector3 GetFocusScale() const;
  void ResetScale(bool flip);
  void SetSwapDirection(CharacterType type);
  static CharacterType GetCharacterType(const std::string& text);
  static std::string GetCharacterName(const std::string& text);
  void PrepareCharacterIcon();

  // ---- Engine callbacks ----
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  // A copy's renderer list names the copy's own renderers.
  void RemapRefs(const engine::RefRemap& remap) override {
    for (auto& r : spriteRenderers) remap(r);
  }

 protected:
  class SingerView : public ISoundFontSinger {
   public:
    SingerView() = default;
    game::SoundFontData* soundFont() override { return c_->SoundFontData.get(); }
    engine::AudioClip* SoundFontClip() override { return c_->SoundFontClip.get(); }
    bool IsVoiceEnabled() const override { return c_->IsVoiceEnabled(); }
    Character* c_ = nullptr;
  };
  SingerView singer_;

  // The state names that count as idle on layer 0.
  static bool IsIdleStateName(const std::string& name);
  std::string CurrentStateName() const;
};

}  // namespace game
