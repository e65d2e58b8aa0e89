#pragma once
// The play controller of one song play: creates note boxes ahead of the
// music, scrolls them to the tap areas, reads touches, judges hits against
// the music clock, keeps score, combo, accuracy and health, changes speed and
// fills the play result.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "content/skins/ImageAnimate.h"
#include "core/music/MusicTimeBar.h"
#include "core/music/SongStreamVideoPlayer.h"
#include "core/notes/INoteHost.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/controller/HealthBarLink.h"
#include "core/play/controller/HealthBarSelection.h"
#include "core/play/controller/LevelLoadServices.h"
#include "core/play/controller/NoteBoxPools.h"
#include "core/play/controller/NoteContainerMotion.h"
#include "core/play/controller/PlayEffectsLink.h"
#include "core/play/controller/PlayHealth.h"
#include "core/play/controller/PlayScreensLink.h"
#include "core/play/controller/PlayServiceSeams.h"
#include "core/play/controller/PlayServices.h"
#include "core/play/controller/PlayState.h"
#include "core/play/controller/PlayWiringAccess.h"
#include "core/play/controller/StageMapMedia.h"
#include "core/play/controller/StageWidthShare.h"
#include "core/play/controller/TouchInput.h"
#include "core/play/level/GameStatic.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/session/PlaySession.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/scoring/HealthBar.h"
#include "core/scoring/PlayOutcome.h"
#include "core/scoring/ScoringPlay.h"
#include "core/stage/MapData.h"
#include "core/taps/TapAreaController.h"
#include "core/timing/BPMTick.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "online/play/MatchRecorder.h"
#include "ui/helpers/SceneObjectPool.h"
#include "ui/settings/SettingController.h"
#include "ui/toolkit/SceneController.h"

namespace game {
using namespace engine;
class Song;
class TimeMusicTrigger;
class LevelData;
class HealthBar;
class HealthBarLink;
class PlayScoringLink;

class GameController : public SceneController,
                       public PlayState,
                       public IRevivalController,
                       public IReplayController,
                       public IGameController,
                       public ISettingsPlay,
                       public INoteHost,
                       public IAutoPlaySkillObject {
 public:
  using RatingLevel = ::game::RatingLevel;

  static constexpr int SCORE_NOTE_SINGLE = 1;
  static constexpr int SCORE_NOTE_BONUS = 5;
  static constexpr int NUMBER_NOTE_BONUS = 150;
  static constexpr int NUMBER_NOTE_GEN_BEFORE = 5;
  static constexpr int TOTAL_NOTE_ABS_PER_SONG = 400;
  static constexpr int NEXT_ROUND_STATE = 1;
  static constexpr int NEXT_BONUS_TIME = 2;
  static constexpr int PREVIEW_MODE = 99;
  static constexpr float DEFAULT_BOX_SIZE_OF_NOTE_SINGLE = 2.8f;
  static constexpr float TIME_CHECK_GEN_NOTE = 0.2f;
  static constexpr float TIME_RESET_DELAY = 0.25f;
  static constexpr int kLanes = 4;
  static constexpr int kFingers = TouchInput::kFingers;
  // Lucky item kind of the lucky star boost (0 is a random item).
  static constexpr int LUCKY_STAR_ITEM_BOOST = 1;

  static constexpr int SCORE_TOUCHED_PERFECT = 3;
  static constexpr int SCORE_TOUCHED_GOOD = 2;
  static constexpr int SCORE_TOUCHED_COOL = 1;
  // The debug switch that keeps the player alive whatever the damage.
  static bool DebugNotDie() { return notDie; }
  static void SetDebugNotDie(bool on) { notDie = on; }
  // The auto play skill runs: the boxes touch the player's notes themselves.
  static bool AutoPlayTriggered() { return TRIGGERED_AUTO_PLAY; }
  // A new run of plays starts with the skill off.
  static void ClearAutoPlayTrigger() { TRIGGERED_AUTO_PLAY = false; }

  GameController();
  // Torn down out of line: each mode's controller and its users would build it again.
  ~GameController() override;
  std::string TypeName() const override { return "GameController"; }

  // --- the scene's wiring ---
  // What the play scene's builder (or a test's or a bench's stand-in for it)
  // hands the play while it builds the scene: only they hold the key that
  // fills it, and the play, its parts and the rest of the game read it.
  struct SceneWiring {
    Ref<Transform> boxsContainer;                   // the note container
    Ref<Transform> topTransform, bottom1Transform;  // where notes enter and leave the field
    Ref<Camera> mainCamera;
    // Stage pieces the camera effects move.
    Ref<Camera> mapCamera;
    Ref<GameObject> hudContainer;
    Ref<GameObject> touchEffectPrefab;  // the play's touch effect when neither the note nor the map has one
    Ref<GameObject> defaultTextScoreBonusEffect;
    Ref<GameObject> gDefaultTapArea;  // the scene's tap-area template
    Ref<Transform> background;        // the stage map goes under it; none: the map is already set
    ISkillContainer* skillContainer = nullptr;
    IPlayScreens* gameUI = nullptr;
    IPlayFeedback* feedback = nullptr;
    // The song time bar; the play lets go of it when a custom time bar replaces it.
    Ref<MusicTimeBar> timeBar;
  };
  const SceneWiring& Wiring() const { return wiring; }
  SceneWiring& WiringToFill(PlayWiringAccess /*key*/) { return wiring; }

  // --- scene references ---
  // The lane anchors the play lays its notes out from; the scene's builder
  // (or a test's or a bench's stand-in for it) sets them.
  const std::vector<Ref<Transform>>& LaneAnchors() const { return defaulBoxPos; }
  void SetLaneAnchors(std::vector<Ref<Transform>> anchors) { defaulBoxPos = std::move(anchors); }
  // The tap area rows as SetUpTapAreas placed them: the first, and the
  // second of a note-up or two-player play (none: one row).
  Transform* TapArea() const { return tTapArea.get(); }
  Transform* SecondTapArea() const { return tTapArea2.get(); }
  // Rows of a test's or a bench's own in place of the placed ones.
  void UseTapAreas(Transform* first, Transform* second) {
    tTapArea = Ref<Transform>(first);
    tTapArea2 = Ref<Transform>(second);
  }
  // The templates the play copies its short and long notes from: the
  // scene's, then the map's or the chosen skin's.
  GameObject* ShortNoteTemplate() const { return boxSquarePrefab.get(); }
  GameObject* LongNoteTemplate() const { return boxSquareLongPrefab.get(); }
  void SetNoteTemplates(GameObject* shortNote, GameObject* longNote) {
    boxSquarePrefab = Ref<GameObject>(shortNote);
    boxSquareLongPrefab = Ref<GameObject>(longNote);
  }
  // The level's map; its note mapping picks the special note templates. The
  // load sets it, or a test or a mode that builds its own stage.
  MapData* StageMap() const { return mapData.get(); }
  void SetStageMap(MapData* map) { mapData = Ref<MapData>(map); }

  // --- services (seams) ---
  // The services beyond the scene (load, outcome, popups, leaderboard); empty
  // ones fall back. The scene's builder (or a test's or a bench's stand-in
  // for it) fills them with its key.
  PlayServiceSeams& ServicesToFill(PlayWiringAccess /*key*/) { return services; }
  // The song record of the play (speed multiples, coin bonuses, PP) and the
  // chart being played (speed offset, note gaps); the load sets both. None:
  // a play fed its chart directly, with a new record's values.
  const std::shared_ptr<Song>& SongRecord() const { return song; }
  void SetSongRecord(std::shared_ptr<Song> record) { song = std::move(record); }
  LevelData* Chart() const { return levelData.get(); }
  // A chart of a test's own in place of the load's.
  void UseChart(LevelData* chart);

  // What the play is (level, song, difficulty, mode, choices); the play
  // scene hands it in, and the play and its parts ask it, not the level.
  const std::shared_ptr<PlaySession>& Session() const { return session; }
  void HandSession(std::shared_ptr<PlaySession> handed) { session = std::move(handed); }

  // --- the play's parts ---
  // The health part; the bar and the lucky items are its own.
  PlayHealth& Health() { return health; }
  const PlayHealth& Health() const { return health; }
  // The note box part: the pools the notes come from and the count taken from the chart.
  NoteBoxPools& Boxes() { return boxes; }
  const NoteBoxPools& Boxes() const { return boxes; }
  // What the play screens and the camera and chart-event effects see of this
  // play; the effects link owns the camera and the chart-event effects.
  PlayScreensLink& Screens() { return screensLink; }
  PlayEffectsLink& Effects() { return effectsLink; }
  // The touch input part: finger lanes, blocked areas and held notes.
  const TouchInput& TouchState() const { return touchInput; }

  // --- creation and configuration ---
  void Awake() override;
  void OnDestroy() override;
  virtual void LoadConfig();
  void LoadTapAreaPositionConfig() override;
  void LoadNoteTimeDelayConfig() override;
  // The tap line's y: the stored height (or the note-up line), raised clear
  // of a bottom banner on the low setting.
  float CalculateTapAreaPositionY() override;
  // How far the tap line stands above the place the 9:16 layout gives it
  // (world units): a window's fit scales the field, its banner and the
  // display's rows raise the line.
  float TapLineShiftFromLayout();
  // Starts the play: PLAYING with the lead-in (what the count-in does).
  virtual void BeginPlay();

  // --- level loading ---
  // The play stands on the chosen song's map, not the level's own; a debug
  // switch or a test puts it there by hand.
  bool UsesCustomMap() const { return isUseCustomMap; }
  void StandOnCustomMap(bool custom) { isUseCustomMap = custom; }
  // The map the stored choice names ("default-map": the level's own).
  void ChooseCustomMap(std::string id) { customMapId = std::move(id); }
  bool CustomCountDownLoaded() const { return isCustomCountDownLoaded; }
  // Seconds between two focus changes of the camera, from the song's beat; 0 keeps the camera's own.
  float FocusChangeInterval() const { return timeChangeFocusCharacter; }
  // The combo text shown at the end of a turn: the map's copy, else the scene's default.
  GameObject* ComboTextEachTurn() const { return comboTextEffectEachTurn.get(); }
  // A template of the play's own in place of the one the load makes.
  void UseComboTextEachTurn(GameObject* text) { comboTextEffectEachTurn = Ref<GameObject>(text); }
  // Debug character switching survives the scene reload it triggers.
  static bool DebugCharacterChanged() { return debugCharacterChanged; }
  static int DebugCharacterIndex() { return debugCharacterIndex; }
  // A new run of plays starts with the play's own characters.
  static void ResetDebugCharacterSwitch() {
    debugCharacterChanged = false;
    debugCharacterIndex = 0;
  }

  // Why the last load stopped short; empty when it did not.
  const std::string& LevelLoadError() const { return levelLoadError; }

  void Start() override;
  virtual void initGame(std::shared_ptr<Song> song, const std::string& name, int flag);
  virtual Routine LoadLevel(std::shared_ptr<Song> song);
  virtual void BeginStartAnimations();
  virtual void ClearStartEndAnimations();
  SceneObjectPool* GetPoolGameObject(const std::string& tag, bool isLong);
  virtual std::shared_ptr<MatchRecorder> CreatePlayResult(const std::string& songId, int week,
                                                          const std::string& weekId, Difficulty difficulty);
  virtual void SetPlayResult(std::shared_ptr<MatchRecorder> record) { playResultRecord = std::move(record); }
  void SendSongStartEvent();
  virtual Routine PreloadVideos();
  virtual void CreateComboTextEachTurn();
  virtual void ApplyCharacterSwap(const Song& song);
  virtual void OnMapLoaded(MapData* /*map*/) {}
  virtual void OnLevelLoaded() {}
  virtual void OnDownloadSongFail(std::shared_ptr<Song> song);
  // The chart or the music cannot be loaded: the failure popup leads home.
  virtual void OnLevelLoadFailed(const std::string& reason);
  // The chart and music of the level: false once it cannot go on (a chart
  // that does not read is handed to `chartFailed`); sets the focus interval.
  bool LoadLevelMusic(Song& playSong, const std::function<void(const std::string&)>& chartFailed);
  virtual Routine LoadMyPlayer(MapData* tMapCharacter);
  virtual Routine LoadPartnerPlayer(MapData* tMapCharacter);
  virtual Routine LoadOPPlayer(MapData* tMapCharacter);
  virtual Routine LoadCustomTouchEffect();
  virtual Routine LoadCustomComboText(MapData* map);
  virtual Routine LoadCustomCountDown(MapData* map);
  virtual void LoadCustomCharacterHealthBar(Character* my, Character* op);
  virtual void DebugSwapCharacter();
  virtual void DebugChangeCharacter();
  Routine OnLoadHeroSuccess(GameObject* loaded);
  Routine OnLoadPartnerSuccess(GameObject* loaded);
  Routine OnLoadOPSuccess(GameObject* loaded);
  // Steps other parts of the play fill in; these are their least forms.
  // Builds the tap areas: from the chosen note skin, else the map's, else
  // the scene's default; coloured, made transparent and placed.
  virtual Routine SetUpTapAreas();
  // A stage animation swaps the tap areas for copies of another design.
  virtual void ChangeTapArea(GameObject* tapAreaTemplate);
  void SetTapAreaTransparent() override;
  virtual bool HasSecondTapArea() { return isNoteDownToUp || isTwoDrummelMode; }
  virtual void ResetTapAreaLayers();
  virtual void UseTapAreaAsPerfectArea() { perfectArea = tTapArea; }
  // The tap area the notes are hit at; the spawn row's distance is measured to it.
  virtual Transform* GetPerfectArea(bool /*rising*/) { return tTapArea.get(); }
  void AlignLaneAnchorDepth(Transform* anchor);
  // The window changed size: the cameras fit again and the tap areas follow;
  // the play itself goes on.
  virtual void OnScreenResized();
  // The first row's tap area controller and press animations by lane, as the
  // tap area placement found them (the scene's feedback gets the same).
  TapAreaController* TapRow() const { return tapAreaController.get(); }
  const std::vector<Ref<ImageAnimate>>& TouchEffects() const { return listTouchEffect; }
  // The tap area the perfect line is drawn from (the first row's, or the second's on a rising play).
  Transform* PerfectLineArea() const { return perfectArea.get(); }
  // Screen fit: the cameras to the real screen's aspect, the play field by
  // the same ratio, and the stage map onto the map camera's layer.
  virtual void FitScreen();
  virtual void OnSizeChange(float oldSize, float newSize);
  // The scene's own hit text, under the stage that the fit scales with the
  // background, keeps the size it has beside the lanes: its scale is the
  // template's over the fit's ratio. It keeps its height above the main row
  // too, raised by as much as the fit moved the row off its layout line. A
  // map's own hit text keeps the stage's size and place.
  void FitHitTextToLanes();
  virtual void UpdateMapLayers();
  void UpdateMapSize();
  // Sets the layer of the object and its descendants; objects in skip, or
  // tagged "LayerSkip", keep theirs (a skipped root keeps its whole tree).
  static void SetLayerRecursively(GameObject* object, const std::string& layerName,
                                  const std::vector<Transform*>* skip);
  // The main camera's size at the last fit and its ratio to the layout's size.
  float MainCameraSize() const { return mainCameraSize; }
  float CameraSizeRatio() const { return cameraSizeRatio; }
  // The banner's size changed: the tap line moves and the notes with it.
  virtual void OnBannerSizeChanged();

  // --- frame ---
  void Update() override;
  void FixedUpdate() override;
  void RearmAtNextFixedStep(BoxBase* box) override;
  bool isPlaying() const override { return gameState == GameState::PLAYING; }
  bool isPreparing() const { return gameState == GameState::PREPARING; }
  // What the notes and the time bar ask beyond the steps named elsewhere here.
  bool IsAutoPlayTriggered() const override { return TRIGGERED_AUTO_PLAY; }
  Transform* NoteContainer() override { return wiring.boxsContainer.get(); }
  void GainHealthFromHold(int extraPieces) override;
  void SetSafePositionY(float y) override { safePositionY = y; }
  float MissNoteDamage() const override { return healthTuning.damageReceivedWhenMissNote; }
  IPlayMusic* GetPlayMusic() override { return musicController; }
  bool IsBotPlay() const override;
  float SongTime() override { return static_cast<float>(songClock.Now()); }
  void DebugSeekToTime(float time) override;
  float PlaySongStart() const override;
  float PlaySongEnd() const override;
  void SkipMusicTo(float time) override;
  void GenerateNotes();
  virtual void MoveBoxes();
  void EndSong();
  virtual void OnEndAnimationsFinished();
  virtual void GoToWinResult();
  virtual void GoToResultScreen(GameResult result);
  void LoadOutcomeScene(const std::string& name);

  // --- boxes, lanes and pools ---
  BoxBase* CreateBox(const BoxBaseData& data, float startTime, float length, float size, bool playerNote, int noteId,
                     bool continuation, bool showNote, const std::string& tag, int midi);
  GameObject* TakeBoxObject(float length, const std::string& tag, int noteId = 0, bool playerNote = true);
  NoteBoxPools::Templates NoteTemplates() const;
  NoteMappingData* NoteMapping() const;
  float DataOffsetTime() const;
  virtual float GetNoteTimeOffset();
  virtual Transform* GetBoxsContainer(bool /*rising*/) { return wiring.boxsContainer.get(); }
  // The lane anchors new notes of a half and side are laid out from (x by lane, y from the first).
  virtual const std::vector<Ref<Transform>>& GetDefaultBoxPos(bool /*rising*/, bool /*opponent*/) {
    return defaulBoxPos;
  }
  Vector3 GetBoxesContainerPosition(bool /*rising*/) override { return boxContainerPosition; }
  Vector3 GetPerfectAreaPosition(bool /*rising*/) override { return tTapAreaPosition; }
  bool IsHasNoteDownToUp() override { return isNoteDownToUp || isTwoDrummelMode; }
  bool IsOpNoteSameWithPlayer() override { return opNoteSameWithPlayer; }
  float AnchorLocalY() const;
  // Where the played notes are judged, in world units.
  float JudgedLineY();
  void SettleTapRows();
  void UpdateBoxPosition(float dy) override;
  void UpdateDistanceMoving();
  void UpdateTimeMoving();
  void countBoxPass(bool playerNote) override;
  // Every in-use box of every note pool (short, special, long).
  template <class F>
  void ForEachLiveBox(F&& f) {
    boxes.ForEachLiveBox(f);
  }
  static Component* NotePoolPart(GameObject* go) { return NoteBoxPools::NotePoolPart(go); }
  static BoxBase* LiveBox(const SceneObjectPool& pool, size_t i) { return NoteBoxPools::LiveBox(pool, i); }
  virtual void PrewarmPools();

  // --- note visuals and events ---
  // The scoring widgets' view of this controller (see PlayScoringLink).
  IScoringPlayController* ScoringController();
  // Makes the scene's bar the play's health: health changes go to it and its
  // death event starts PreGameOver. None unlinks.
  // The widget is then health.healthBarWidget.
  void LinkHealthBar(HealthBar* bar);
  // Overlapping notes of a lane and side get rising draw-order offsets, at the start speed.
  virtual void CalculateNoteSortingOrder(LevelData* chart);
  // The touch effect template of a hit: the box's own, else the map's, else the play's default.
  GameObject* TouchEffectTemplate(BoxBase* box) const;
  // The hit text template of a hit: the box's own, else the map's, else the play's default.
  GameObject* HitTextTemplate(BoxBase* box) const;
  virtual bool GetTouchEffectDirection(BoxBase* /*box*/) { return false; }

  // --- touch and judgement ---
  virtual void HandleTouch();
  virtual int GetLanePress(float x, int side = 0);
  // The boxes a touch reaches, written into `found` (emptied first).
  virtual void FindBoxesAtTouch(Vector3 point, bool longOnly, bool releaseQuery, std::vector<BoxBase*>& found);
  std::vector<BoxBase*> FindBoxesAtTouch(Vector3 point, bool longOnly, bool releaseQuery);
  virtual bool IsBoxUnderTouch(Vector3 p, BoxBase* box, bool longPool, bool releaseQuery);
  virtual bool IsBoxNearTouch(Vector3 p, BoxBase* box, bool longPool, bool releaseQuery);
  virtual Vector3 ProjectOnPerfectLine(Vector3 p) { return {p.x, tTapAreaPosition.y, p.z}; }
  // The field a touch at `point` plays: only its notes answer it, and they
  // come up towards their line when `rising` (a two-player play splits the
  // screen in two such fields).
  struct TouchField {
    bool any = true;  // every note, whichever way it moves
    bool downToUp = false;
  };
  virtual TouchField FieldOfTouch(Vector3 /*point*/) { return {}; }
  virtual void TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch);
  virtual void HoldLongBox(BoxBase* box, int touchIndex, Vector3 projected);
  virtual void ReleaseBox(BoxBase* box, int touchIndex);
  virtual void HandlePressFeedback(Vector2 touch, const std::vector<Ref<GameObject>>& touched, bool slide);
  virtual bool HasPlayerNoteOnScreen();
  bool HasMissedNotePending();
  virtual bool IsInsideColliders(const std::vector<Rect>& colliders, Vector3 p);
  virtual bool CanSlideToLane() { return true; }
  virtual bool IsPressLine(float /*x*/, float y) { return y <= 0; }
  float GetTouchRangeScale() const;
  virtual TextScoreBonusEffect::RatingState JudgeBox(BoxBase* box);
  TextScoreBonusEffect::RatingState PlayBoxTouchedEffectText(BoxBase* box) override;
  void PlayBoxTouchedEffectTextByState(TextScoreBonusEffect::RatingState kind);
  void TruePressButton(bool opponentNote) override;
  void HandleTouchSuccessNote(BoxBase* box) override;
  virtual void HandleEndTouchSuccessNote(BoxBase* /*box*/) {}
  void OnTouchedBox(BoxBase* box) override { onTouchBox.Invoke(box); }
  void MissNote(int lane, int damage, const std::string& tag) override;
  void HandleMissNote(BoxBase* /*box*/) override {}
  virtual void MissPressButton(int lane, bool noteDownToUp);
  bool IsBoxPassTouchArea(BoxBase* box) override;
  virtual bool IsBoxTouchLine(BoxBase* box);
  virtual bool IsBoxOverLine(BoxBase* box, float distance);
  bool isTriggerPerfect(BoxBase* box) override;
  virtual bool isTriggerEnterTop(BoxBase* box) { return topPosition.y >= box->boxPosition.y; }
  virtual bool isTriggerEnterBottom1(BoxBase* box) { return bottom1Position.y >= box->boxPosition.y; }
  bool isTriggerExitBottom1(BoxBase* box) override { return box->sizeY <= bottom1Position.y - box->boxPosition.y; }
  virtual void OnBoxTriggerPrefectLine(BoxBase* box);
  virtual bool IsUnDying();
  void PushObjectPreventTouchDown(const Rect& r);
  void PushObjectPreventTouchUp(const Rect& r);
  void RemoveObjectPreventTouchDown(const Rect& r);
  void RemoveObjectPreventTouchUp(const Rect& r);

  // --- feedback ---
  void PlayTouchAnim(int lane, bool secondRow) override;
  virtual void PlayTouchAnimMiss(int lane, bool secondRow);
  void StartLoopTouchAnim(int lane, bool secondRow) override;
  void StopLoopTouchAnime(int lane, bool secondRow) override;
  void addTouchEffect(BoxBase* box, Vector3 localPosition, int lane, bool remember) override;

  // --- auto play ---
  void AutoPlay() override;
  void StopAutoPlay() override;
  virtual void AddTick(MapData* map);
  void RemoveTick(MapData* map);
  // A debug jump in time: marks the play unranked.
  void MarkDebugSkip() { isUnrankedPlay = true; }
  // Jumps the running play forward by seconds (back when negative), or to a
  // music time: the music, the notes, the container, the time triggers and
  // the chart events follow.
  virtual void SkipTime(float seconds);
  void SeekToTime(float time);
  // The debug panel's jumps: unranked; the map's playing videos stop.
  void DebugSkipTime(float seconds);
  static void DebugSkipTimeStatic(float seconds);
  // To just before the next chart event or stage trigger.
  void DebugSkipToNextEvent();
  bool IsTriggerAhead(const TimeMusicTrigger* trigger) const;
  // Replays the stage's time triggers (and the chart events) from the start
  // of the song up to a time: a skip fires those not fired yet, a seek re-arms
  // them and fires those before the time once more.
  void SweepTimeTriggers(float to, bool seek);
  // A stage's mid-song note mapping: the rules of `asset` join the map's
  // run-time rules and the chart's notes not yet released are mapped anew.
  // Nothing on a custom map or a map without a mapping of its own.
  void MappingNote(NoteMappingData* asset);

  // --- score, accuracy, rating ---
  int GetScoreTouchedBonus(TextScoreBonusEffect::RatingState kind) const override;
  void AddScore(int points) override;
  virtual void updateScore(int newScore);
  float GetAccuracy() const;
  float GetPerfectPercent() const;
  int GetTopPercent() const;
  std::string GetRatingFC() const;
  static RatingLevel GetRatingLevel(int clearPercent, const std::string& ratingFC, bool isWin, bool isBotPlay,
                                    bool isPracticeMode);
  void CheckAndShowComboInTurn(BoxBase* box) override;
  void OnUpdateAccuracy() override;
  int DifficultyValue() const override;

  // --- health ---
  virtual void LoadDifficultyConfig(Difficulty difficulty);
  virtual void ResetHpReduceWhenMissNote(Difficulty difficulty);
  virtual void ResetHPReduceWhenPressWrongNote(Difficulty difficulty);
  void DecreaseHP(float amount, int minRemain);
  virtual void OnUpdateHealthBar();
  // Redraws the scene's bar from its health, without telling the play.
  void RedrawHealthBar();
  virtual void HandleMiss(int lane, int damage, const std::string& tag);
  // The map's config of the current difficulty (hell gets its defaults).
  MapConfig CurrentMapConfig() const;

  // --- speed ---
  float GetStartSpeed() const;
  void resetSpeed();
  void ChangeSpeed(float speed);
  virtual void ChangeScrollSpeed(float multiplier, float duration);
  void AddScrollSpeed(float delta, float duration);
  virtual void RelayoutBoxes();
  float GetSpeedRate() const;
  float GetMaxSpeedRate() const;
  bool changeGameSpeed(float speed);
  int GetScoreBonusBySpeed() const;
  int GetScoreBonusByGameSpeed() const;
  virtual void StartSlowMotion();
  virtual void FinishSlowMotion();
  void SetSlowMotionInTime(float seconds);
  float SpeedMultipleOfDifficulty() const;
  // The song as the music player reports it; 0 before it has loaded.
  float MusicLength() const override;

  // --- result ---
  virtual std::shared_ptr<MatchRecorder> playResult() { return playResultRecord; }
  void FillPlayResult();
  virtual void SaveGameResult(GameResult result);
  virtual void GrantCoinBonus(GameResult result);
  // A won play earns items for every active gacha, listed for the result.
  virtual void GrantGachaItemRewards(GameResult result);
  virtual int GetCoinBonus(GameResult result);
  virtual int GetDefaultCoinBonus(Difficulty difficulty);
  virtual void SubmitPlayerPP(GameResult result);
  // A lost challenge play: the record refreshed, its won flag cleared and a
  // lost-game activity pushed with it.
  virtual void RecordChallengeBroken();
  // A finished play announced to the activity centre (the challenge and the
  // versus plays, which open their result when it is handled).
  void PushFinishedGameActivity();

  // --- reset ---
  virtual void ResetPlayState();
  virtual void ResetNotes(bool destroy);

  // --- start, pause and resume ---
  IPreGameOverSequence* PreGameOverSequence();
  // No start animation holds the play back.
  bool AnimationsFinished() const { return isAnimationFinished; }
  // The start animations are playing: the count-in waits for their end.
  void AwaitStartAnimations() { isAnimationFinished = false; }
  // The count-in has begun: the bars and tap areas show as they are made.
  bool GameStarted() const { return isGameStarted; }
  void MarkGameStarted(bool started) { isGameStarted = started; }
  // The last load ran to its end (true before any load).
  bool LevelLoaded() const { return isLevelLoaded; }
  // Count-ins begun in this play.
  int StartGameCount() const { return startGameCountCalls_; }
  void startGame(int mode);
  Routine StartGameRoutine(bool isPause);
  Routine WaitAndPlayMusic(float delay, bool isPause);
  // The opening camera zoom, once per play.
  virtual Routine PlayStartZoom();
  virtual void PlayMapMedia();
  virtual void PauseGame();
  virtual void ResumeGame();
  void PauseTutorial();
  void ResumeTutorial();
  virtual void ResumeGameAndGetReward();
  void ContinueAfterReward();
  // Notes back by the rollback time plus the lead-in; damage off for a while.
  void Rollback();
  virtual void OnAudioConfigurationChanged(bool deviceChanged);
  void RollbackAfterAudioChange();
  void OnAudioChangedPopupOk();
  virtual void OnStartAnimationsFinished();

  // --- hosts of the play screens ---
  // Adapters the scene plugs into the seams; they live as long as the controller.
  void KeepSceneLinks(std::vector<std::shared_ptr<void>> links) { sceneLinks_ = std::move(links); }
  // The chart's "Focus Character" listener: "player", "opponent" or "partner".
  void FocusCharacter(const std::string& side);
  // The note-driven focus rule, as a note reaches the perfect line.
  virtual void CheckFocusCharacterChange(BoxBase* box);
  // What the screens and the effects forward to this play.
  bool IsTwoDrummelPlay() override { return isTwoDrummelMode; }
  void UpdateTapAreaPosition(float duration) override;
  // The rows' local y, the first raised over the display's foot and the
  // second lowered under its top as far as their arrows need.
  virtual void KeepRowsClearOfDisplay(float& mainY, float& secondY);
  // The rows' lane strips grown with a view taller than 9:16, so they still
  // run from the stage's foot to the screen's foot (the rows' local y given).
  void FitLaneStrips(float mainY, float secondY);
  // A custom tap-area height (screen pixels) as the layout's line y at the
  // cameras' fit; the stored conversion until the first fit.
  float CustomTapLineY(float stored);
  MapData* GetMapData() override { return mapData.get(); }
  virtual void SetVolume(bool isVoice, float factor);
  virtual bool IsCameraEffectEnable() const;
  virtual float GetMapZoomSetting(const std::string& id) const;
  virtual bool IsShowNoteSplash() const;
  virtual int CurrentLanguage() const;
  virtual float timePerBeat() const;
  virtual float bpm() const;
  virtual bool isSwapCharacter() const;

  // --- game over and revival ---
  virtual void PreGameOver();
  void LogLevelFail();
  void StartPreGameOverSequence();
  void OnPreGameOverFinished();
  virtual void PlayLose();
  void OnLoseAnimationsFinished();
  virtual void ShowGameOver();
  virtual void CheckAndShowRevivalPopup();
  void gameOver() override;
  void Revival(bool halfHealth) override;
  void ContinueAfterRevival();
  void DebugGameOver();

  // --- replay, next level and leaving ---
  // The next level's scene, loading behind the result until it is let in.
  SceneLoadOperation* NextSceneOperation() const { return nextSceneOperation.get(); }
  void StartLoadNextLevel() override;
  void AllowActiveScene() override;
  void NextLevelCorFinish() { AllowActiveScene(); }
  void ReplayLevel() override;
  Routine LoadReplayScene();
  void replay();
  virtual void NextLevel();
  void LogLevelComplete();
  void PreviousLevel();
  void OnBtnNextClick();
  void OnBtnClearWeekClick();
  virtual void GoToHome();
  virtual Routine GoToHomeRoutine();
  // Offers a full-screen advertisement and loads the scene when none shows or it closes.
  void LoadAfterAdvert(const std::string& target);
  void ReloadScene() override;
  // Debug: replays the current song in another game mode.
  void DebugSwitchMode(GameMode mode);
  void DebugFreePlayGame() { DebugSwitchMode(GameMode::FreePlay); }
  void DebugNoteUpGame() { DebugSwitchMode(GameMode::FreePlayNoteUp); }
  void DebugShootingGame() { DebugSwitchMode(GameMode::FreePlayShottingGame); }
  void DebugTwoDrummelGame() { DebugSwitchMode(GameMode::TwoDrummel); }
  void DebugLandscapeGame() { DebugSwitchMode(GameMode::FreePlayLandscape); }

  // --- stage animations and bars ---
  // The start list in use (the map's, or a downloaded one), the list that is
  // playing and its finishing step, which the skip button also reaches.
  const std::vector<Ref<GameObject>>& StartAnimations() const { return listStartAnimation; }
  // A start list of the play's own in place of the map's.
  void SetStartAnimations(std::vector<Ref<GameObject>> list) { listStartAnimation = std::move(list); }
  const std::vector<Ref<GameObject>>& PlayingAnimations() const { return currentAnimationList; }
  bool AnimationListStarted() const { return animationRoutine.IsSet(); }
  // Only while a list's streamed video plays.
  SongStreamVideoPlayer* AnimationVideo() const { return animationVideoPlayer.get(); }
  virtual Routine PlayStartAnimations();
  virtual Routine PlayEndAnimations();
  virtual Routine PlayLoseAnimations();
  Routine PlayAnimation(Ref<GameObject> anim);
  virtual void SkipAnimation();
  Routine PlayRemainingAnimations();
  void SkipAnimationOld();
  // A load that failed: the start list stops where it stands and hides, its
  // skip button with it; the play it leads to will not come.
  void StopStartAnimations();
  void DestroyStartAnimations();
  // Marks a list as playing: not finished, its routine started and kept.
  void StartAnimationList(Routine routine, const std::vector<Ref<GameObject>>& list);
  void FocusNoCharacter();
  // The latency advice offered once to a player on a wireless audio output,
  // appended to the end list before it starts.
  void AddLatencyDialogToEndList(MapData* map);
  // The first play after installation ends with the tutorial's dialogue
  // (the template) appended to the list, then goes home: false, adding
  // nothing, for any other play.
  bool AddFirstTutorialDialog(MapData* map, std::vector<Ref<GameObject>>& list, const std::string& templateName);
  virtual Routine LoadCustomHealthBar(MapData* map);
  virtual void ApplyCustomTimeBar();
  // R takes over O's anchors, scale, place (or show animation default) and sibling index.
  static void TakeOverPlace(GameObject* replaced, GameObject* replacement);

 protected:
  static inline bool notDie = false;
  // Set by the auto play skill.
  static inline bool TRIGGERED_AUTO_PLAY = false;
  static inline bool debugCharacterChanged = false;
  static inline int debugCharacterIndex = 0;

  const PlayServiceSeams& Services() const { return services; }
  // A mode's own tap-area template in place of the scene's.
  void UseDefaultTapArea(GameObject* tapArea) { wiring.gDefaultTapArea = Ref<GameObject>(tapArea); }

  // --- the play's parts and what it is ---
  std::shared_ptr<PlaySession> session = std::make_shared<PlaySession>();
  PlayHealth health;
  NoteBoxPools boxes{this};
  PlayScreensLink screensLink{*this};
  PlayEffectsLink effectsLink{*this};

  // --- state of the play's steps, the modes' own to change ---
  bool isLevelLoaded = true;
  Ref<GameObject> comboTextEffectEachTurn;
  bool isUseCustomMap = false;
  // The custom intro replaced the map's once; later loads keep it.
  bool isCustomCountDownLoaded = false;
  Vector3 textScoreBonusEffectPosition, textScoreBonusEffectScale;
  float timeChangeFocusCharacter = 0;
  std::vector<Ref<Transform>> defaulBoxPos;
  Ref<LevelData> levelData;
  Ref<Transform> tTapArea, tTapArea2;  // tTapArea2 none: one row of tap areas
  Ref<TapAreaController> tapAreaController, tapAreaController2;
  Ref<GameObject> boxSquarePrefab, boxSquareLongPrefab;
  std::vector<Ref<ImageAnimate>> listTouchEffect, listNoteTargetEffect;
  Ref<Transform> perfectArea;
  float mainCameraSize = 0;
  float cameraSizeRatio = 1;
  bool isAnimationFinished = true;
  bool isGameStarted = false;
  Coroutine musicStartRoutine;
  std::shared_ptr<SceneLoadOperation> nextSceneOperation;
  std::vector<Ref<GameObject>> listStartAnimation;
  std::vector<Ref<GameObject>> currentAnimationList;
  Coroutine animationRoutine;
  std::function<void()> skipAnimationAction;
  Ref<SongStreamVideoPlayer> animationVideoPlayer;  // only while a list's streamed video plays
  std::string customMapId = "default-map";

 private:
  SceneWiring wiring;
  PlayServiceSeams services;
  Ref<MapData> mapData;
  std::shared_ptr<Song> song;

 protected:
  // Where the note container stands (the scroll clock, the speed and the moves apart from them).
  NoteContainerMotion containerMotion{wiring.boxsContainer, boxes, songClock.scroll, speed.boxSpeed};
  TouchInput touchInput{MakeTouchHost(*this)};
  Coroutine levelLoadRoutine;
  std::string levelLoadError;
  // The map's media during a pause, a loss and a rollback.
  StageMapMedia mapMedia{mapData};
  std::unique_ptr<StoredHealthBarSelection> storedHealthBarSelection_;
  Routine PlayAnimationList(std::vector<Ref<GameObject>> list, bool endOrLose, AudioClip* music,
                            std::function<void()> finish);

  // The touch part's view of this controller's touch steps.
  static std::unique_ptr<ITouchInputHost> MakeTouchHost(GameController& controller);
  void ApplySpeed(float v);
  void StartSpeedTransition(float target, float duration, bool setsFlag);
  Routine SpeedTransition(float from, float to, float duration, bool setsFlag);
  void ReleaseNotesOnScreen();
  void MoveNoteContainer(float seconds);
  void ScaleMapCamera(float ratio);
  // The world y of the map camera's top edge at zoom 1.
  float MapViewTop();
  // The cameras and the play field to the screen's aspect; false, changing
  // nothing, while there is no main camera or no aspect. `playing`: the
  // first fit comes with a resize after the load.
  bool FitSizes(bool playing);

  std::vector<BoxBase*> scratch_;
  std::vector<Character*> characterScratch_;
  // The stage's own hero as it stood before the chosen one took its place:
  // the partner takes it when the chosen hero is the stage's partner.
  Ref<Character> stageHeroLook_;
  std::shared_ptr<PlayScoringLink> scoringLink_;
  std::shared_ptr<HealthBarLink> healthBarLink_;
  int healthBarDieListener_ = 0;
  int audioChangedListener_ = 0;
  int bannerListener_ = 0;
  float lastFitAspect_ = 0;        // the aspect the cameras were fitted to
  float fitLayoutSize_ = 0;        // the main camera's size as the scene laid it out, before the first fit
  StagePictureRest stagePicture_;  // the stage's picture as laid out, which each fit grows
  float laidOutTapLineY_ = 0;      // the tap line's height before a banner raises it, as last placed
  // The display's room for the tap rows, measured at each fit to the screen:
  // the rows' later moves (the count-in's slide, a banner) keep to the same.
  IPlayScreens::TapRowRoom tapRowRoom_;
  void MeasureTapRowRoom();
  // World units the main row stands above its layout line after the last fit.
  float tapRowLift_ = 0;

 private:
  // The running play: set by Awake, cleared when it goes; RunningPlay is its one reader.
  friend class RunningPlay;
  static inline Ref<GameController> THIS;
  int startGameCountCalls_ = 0;
  std::vector<std::shared_ptr<void>> sceneLinks_;
};

}  // namespace game
