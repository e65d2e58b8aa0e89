#pragma once
// The stage of one song: the singers of each side, the charts per difficulty,
// the voice chart, the clips and templates of the play and the health and
// damage settings. At play time it answers which characters sing a note,
// swaps or replaces characters, and remembers who sang last on each side.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/notes/BoxBaseData.h"
#include "core/notes/NoteMappingData.h"
#include "core/stage/StageChart.h"
#include "core/stage/SubCharacter.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/render/Animator.h"
#include "engine/resources/TextAsset.h"
#include "engine/video/VideoPlayer.h"

namespace game {

class Character;
struct Food;
class MapData;

// Per-difficulty settings; -1 marks a value as not set.
struct MapDataConfig {
  float heroDamageReceivedRatioEasy = 0, heroDamageReceivedRatioNormal = 1, heroDamageReceivedRatioHard = 1,
        heroDamageReceivedRatioHell = 1;
  float minTimeBetweenTwoNoteEasy = 0.2f, minTimeBetweenTwoNoteNormal = -1, minTimeBetweenTwoNoteHard = -1,
        minTimeBetweenTwoNoteHell = -1;
  float minTimeBetweenTwoSpecialNoteEasy = -1, minTimeBetweenTwoSpecialNoteNormal = -1,
        minTimeBetweenTwoSpecialNoteHard = -1, minTimeBetweenTwoSpecialNoteHell = -1;
  float maxHealthEasy = -1, maxHealthNormal = -1, maxHealthHard = -1, maxHealthHell = -1;
  float damageReceivedWhenMissNoteEasy = -1, damageReceivedWhenMissNoteNormal = -1, damageReceivedWhenMissNoteHard = -1,
        damageReceivedWhenMissNoteHell = -1;
  float damageReceivedWhenPressWrongNoteEasy = -1, damageReceivedWhenPressWrongNoteNormal = -1,
        damageReceivedWhenPressWrongNoteHard = -1, damageReceivedWhenPressWrongNoteHell = -1;
};

struct MapConfig {
  float enemyDamage = -1;
  int minHPRemainWhenEnemyDamage = -1;
  float minSpeed = -1;  // read by the play's start speed, never copied
  void ApplyTo(MapData& map) const;
};

struct MapDataConfigV2 {
  std::vector<MapConfig> difficultyConfigs;  // by difficulty
  // The config of the current difficulty; hell gets its defaults written in.
  MapConfig GetCurrentMapConfig();
};

class MapData : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "MapData"; }

  engine::Ref<Character> myPlayer;
  engine::Ref<Character> opPlayer;
  engine::Ref<Character> partnerPlayer;
  std::vector<engine::Ref<Character>> myPlayers;
  std::vector<engine::Ref<Character>> opPlayers;
  std::vector<engine::Ref<Character>> partnerPlayers;
  // Shadow copies by the object name of the character they copy.
  std::unordered_map<std::string, engine::Ref<engine::GameObject>> subCharactersHash;
  engine::Ref<engine::GameObject> textScoreBonusEffect;
  engine::Ref<engine::GameObject> comboTextEachTurnEffect;
  std::vector<engine::Ref<engine::GameObject>> listStartAnimation;
  std::vector<engine::Ref<engine::GameObject>> listEndAnimation;
  std::vector<engine::Ref<engine::GameObject>> listLoseAnimation;
  std::vector<engine::Ref<engine::GameObject>> listTick;
  engine::Ref<engine::GameObject> tapArea;
  engine::Ref<engine::GameObject> perfectArea;
  engine::Ref<engine::GameObject> shortNote;
  engine::Ref<engine::GameObject> longNote;
  engine::Ref<engine::GameObject> tapEffect;
  engine::Ref<engine::AudioClip> backgroundMusicStart;
  engine::Ref<engine::AudioClip> backgroundMusicEnd;
  engine::Ref<engine::AudioClip> musicInst;
  engine::Ref<engine::AudioClip> musicVoice;
  std::vector<StageChart> noteDatas;  // 0 easy, 1 normal, 2 hard, 3 hell; each read when played
  engine::Ref<engine::TextAsset> voiceData;
  float voiceBpmDeltaBefore = -1;  // beats; 0 or below picks the configured default
  float voiceBpmDeltaAfter = -1;
  float voiceBpmMaxTime = 2;
  engine::Ref<NoteMappingData> noteMappingData;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  bool isStreamVideoOnly = false;
  float enemyDamage = 0;
  int minHPRemainWhenEnemyDamage = 0;
  int hpReduceWhenPressWrong = 1;
  int maxHealth = 0;
  bool isAllowChangeCharacter = true;
  bool hasCharacterShadow = true;
  engine::Ref<engine::Animator> animCustomGameOver;
  engine::Ref<engine::GameObject> allModLoader;
  engine::Ref<engine::GameObject> healthBarCustom;
  engine::Ref<engine::GameObject> timeBarCustom;
  MapDataConfig mapDataConfig;
  MapDataConfigV2 mapDataConfigV2;
  std::shared_ptr<Food> food;  // the dish the food minigame serves for this map; none: one is chosen
  bool isShowOpNote = true;
  bool isUsePartnerSection = false;
  engine::Vector3 videoDefaultPosition;
  float cameraWidth = -1;
  // Filled on start with the components of those kinds below the map.
  std::vector<engine::Ref<engine::Component>> listGameAccuracyChangeHandlers;
  std::vector<engine::Ref<engine::Component>> listGameHealthChangeHandlers;
  engine::Ref<Character> currentMyPlayer;
  engine::Ref<Character> currentOpPlayer;
  engine::Ref<Character> currentPartnerPlayer;
  engine::Ref<engine::GameObject> introAsset;
  std::string streamVideoUrl;
  int startStreamVideoTime = 0;
  int endStreamVideoTime = 0;
  int bpm = 100;

  Character* CurrentMyPlayer() const { return currentMyPlayer ? currentMyPlayer.get() : myPlayer.get(); }
  Character* CurrentOpPlayer() const { return currentOpPlayer ? currentOpPlayer.get() : opPlayer.get(); }
  Character* CurrentPartnerPlayer() const {
    return currentPartnerPlayer ? currentPartnerPlayer.get() : partnerPlayer.get();
  }
  bool HasVoicePlayer() const;
  bool HasBothVoicePlayer() const;
  float VoiceBpmBefore() const;
  float VoiceBpmAfter() const;
  float DataOffsetTime() const { return noteMappingData ? noteMappingData->dataOffsetTime : 0.0f; }
  float CameraWidth() const;
  bool HasHellDifficulty() const { return noteDatas.size() > 3; }

  // The side's characters carrying the tag, else the side's main one alone
  // (an absent main character gives one empty entry).
  std::vector<Character*> GetMyPlayer(const std::string& tag) const;
  std::vector<Character*> GetOpPlayer(const std::string& tag) const;
  std::vector<Character*> GetPartnerPlayer(const std::string& tag) const;
  std::vector<Character*> GetPlayer(const std::string& tag) const;
  // The characters that sing a note; records the side's last singer.
  std::vector<Character*> GetPlayers(const BoxBaseData& note);
  // Each shadowed character replaced by its shadow copy (made on first use).
  std::vector<Character*> GetSubPlayers(const std::vector<Character*>& characters);
  // The same lists written into `out` (emptied first), for the per-note
  // paths that keep one list and reuse its room.
  void GetMyPlayer(const std::string& tag, std::vector<Character*>& out) const;
  void GetOpPlayer(const std::string& tag, std::vector<Character*>& out) const;
  void GetPartnerPlayer(const std::string& tag, std::vector<Character*>& out) const;
  void GetPlayers(const BoxBaseData& note, std::vector<Character*>& out);
  // The first entry of GetMyPlayer, GetOpPlayer, GetPartnerPlayer and GetPlayer.
  Character* FirstMyPlayer(const std::string& tag) const { return SideFirst(myPlayers, myPlayer, tag); }
  Character* FirstOpPlayer(const std::string& tag) const { return SideFirst(opPlayers, opPlayer, tag); }
  Character* FirstPartnerPlayer(const std::string& tag) const { return SideFirst(partnerPlayers, partnerPlayer, tag); }
  Character* FirstPlayer(const std::string& tag) const { return FirstMyPlayer(tag); }

  void SwapCharacter();
  void SwapCharacter(Character* first, Character* second, bool useSelectionScale);
  void ChangeMyPlayerInMap(engine::GameObject* object);
  void ChangeOpPlayerInMap(engine::GameObject* object);
  void ChangePartnerInMap(engine::GameObject* object);
  Character* ChangeCharacterInfo(Character* current, Character* replacement, CharacterType side);
  bool IsValidCharacterFormat(Character* character) const;
  void DisableAllInGameTextAnimation();
  void ResetVideoPlayerPositionToDefault();

  void Start() override;
  // Copies of a stage keep their lists pointing at their own characters and objects.
  void RemapRefs(const engine::RefRemap& remap) override;

  // The colour asset of every shadow copy.
  static inline const std::string SUB_CHARACTER_COLOR_PATH = "maps/ColorSubCharacter";

 private:
  static bool MatchesTag(const Character* c, const std::string& tag);
  static void SideSearch(const std::vector<engine::Ref<Character>>& list, const engine::Ref<Character>& main,
                         const std::string& tag, std::vector<Character*>& out);
  static Character* SideFirst(const std::vector<engine::Ref<Character>>& list, const engine::Ref<Character>& main,
                              const std::string& tag);
  // Replaces each shadowed character of the list by its shadow copy.
  void ToSubPlayers(std::vector<Character*>& characters);
  SubCharacter* MakeShadow(Character* character);
  void ChangeSideMain(engine::GameObject* object, bool heroSide);
};

}  // namespace game
