#include "core/play/scene/PlayScene.h"

#include <memory>
#include <optional>

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "content/charts/SideNoteStats.h"
#include "content/delivery/AssetDeliveryDownload.h"
#include "content/resources/NoteThemeData.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/skins/ImageAnimate.h"
#include "core/events/EventHandler.h"
#include "core/events/IChartEventTarget.h"
#include "core/music/DebugMusicTimebar.h"
#include "core/music/MusicController.h"
#include "core/music/MusicPlayer.h"
#include "core/music/MusicTimeBar.h"
#include "core/notes/INoteHost.h"
#include "core/play/chart/SongPlayableProbe.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/MusicControllerLink.h"
#include "core/play/controller/PlayHostInstall.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/countin/IntroData.h"
#include "core/play/countin/TimeCountDown.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "core/play/revive/PauseGameUI.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/revive/ReplayGame.h"
#include "core/play/scene/BuiltInHealthBars.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PlayControllerChoice.h"
#include "core/play/scene/PlayHudNumbers.h"
#include "core/play/scene/PlayPictures.h"
#include "core/play/scene/PlaySceneLinks.h"
#include "core/play/scene/PlaySceneLooks.h"
#include "core/play/scene/PlayTemplates.h"
#include "core/play/scene/ScreenSizeWatch.h"
#include "core/play/scene/ServedComboTexts.h"
#include "core/play/scene/ServedCountIns.h"
#include "core/play/scene/ServedNoteThemes.h"
#include "core/play/scene/ServedTouchEffects.h"
#include "core/play/session/PlaySession.h"
#include "core/play/session/RunningPlay.h"
#include "core/play/ui/GameOverController.h"
#include "core/play/ui/GameUI.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/play/ui/PreGameOverController.h"
#include "core/scoring/HealthBar.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "core/taps/TapAreaController.h"
#include "core/taps/TouchEffect.h"
#include "core/timing/BeatAnimations.h"
#include "core/timing/BeatTriggers.h"
#include "core/timing/SongClock.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Templates.h"
#include "engine/objects/WhileAlive.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "online/stores/ProfileStorage.h"
#include "progression/rewards/LuckyItemAnchor.h"
#include "progression/rewards/LuckyItemField.h"
#include "progression/rewards/SkillBar.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/dialogs/TutorialTemplates.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/toolkit/BackKey.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/ColliderDetector.h"
#include "ui/toolkit/DebugList.h"
#include "ui/toolkit/FpsCounter.h"
#include "ui/toolkit/InGameDebugController.h"
#include "ui/toolkit/SceneController.h"

namespace game {

// The play scene's builder: the one place in the game that fills a play's
// wiring and service seams.
class PlaySceneWiring {
 public:
  static GameController::SceneWiring& Of(GameController& play) { return play.WiringToFill({}); }
  static PlayServiceSeams& ServicesOf(GameController& play) { return play.ServicesToFill({}); }
};

namespace {

// Lane layout in world units: notes start at the anchors and fall to the tap line.
constexpr float kLaneX[4] = {-3, -1, 1, 3};
constexpr float kAnchorY = 10;
constexpr float kTapLineY = -3;
constexpr float kTopY = 12;
constexpr float kBottomY = -8;

GameObject* Child(const std::string& name, Transform* parent, bool active = true) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(active);
  return go;
}

GameObject* Panel(const std::string& name, Transform* parent, bool active) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->SetActive(active);
  return go;
}

template <class Handler>
GameObject* ButtonObject(const std::string& name, Transform* parent, Handler handler) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(handler);
  go->AddComponent<ButtonController>();  // the standard click sound
  return go;
}

// A note template: the box, its head icon and (for long notes) its tail.
GameObject* NoteTemplate(const std::string& name, Transform* parent, bool isLong) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<BoxBase>();
  GameObject::Create("icon", go->transform())->AddComponent<SpriteRenderer>();
  if (isLong) GameObject::Create("tail", go->transform())->AddComponent<SpriteRenderer>();
  go->SetActive(false);
  return go;
}

// One row of lane targets with a hit animator and its two sprite layers.
TapAreaController* TapAreaRow(GameObject* tapArea) {
  auto states = std::make_shared<AnimatorController>();
  states->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true));
  for (const char* kind : {"Touch", "Miss", "LongTouch", "EndLongTouch"})
    for (int lane = 0; lane < 4; ++lane)
      for (bool up : {false, true})
        states->AddParameter(TapAreaController::TriggerName(kind, lane, up), AnimatorControllerParameterType::Trigger);
  tapArea->AddComponent<Animator>()->set_runtimeAnimatorController(states);
  for (int lane = 0; lane < 4; ++lane) {
    GameObject* target =
        GameObject::Create(TapAreaController::keyList[static_cast<size_t>(lane)], tapArea->transform());
    target->transform()->localPosition = Vector3(kLaneX[lane], 0, 0);
    target->AddComponent<SpriteRenderer>();
    GameObject::Create("glow", target->transform())->AddComponent<SpriteRenderer>();
  }
  auto* row = tapArea->AddComponent<TapAreaController>();
  row->animator = Ref<Animator>(tapArea->GetComponent<Animator>());
  for (int lane = 0; lane < 4; ++lane) {
    Transform* target = tapArea->transform()->Find(TapAreaController::keyList[static_cast<size_t>(lane)]);
    if (!target) continue;
    row->sNotesLayer1.emplace_back(target->GetComponent<SpriteRenderer>());
    row->sNotesLayer2.emplace_back(target->Find("glow")->GetComponent<SpriteRenderer>());
  }
  return row;
}

GameObject* TouchEffectTemplate(Transform* parent) {
  GameObject* go = GameObject::Create("TouchEffect", parent);
  go->AddComponent<SpriteRenderer>();
  go->AddComponent<game::TouchEffect>()->time = 0.3f;
  go->SetActive(false);
  return go;
}

// The play's context for every part of the scene: they ask their ancestors,
// and the scene's own cache answers for the whole scene.
void HandDownPlay(GameController& gc) {
  Dependencies& play = Dependencies::OfScene();
  play.Provide<GameController>(&gc);
  play.Provide<PlaySession>(gc.Session().get(), &gc);
  play.Provide<SongClock>(&gc.songClock, &gc);
  play.Provide<INoteHost>(&gc);
  play.Provide<ISettingsPlay>(&gc);
  play.Provide<IRevivalController>(&gc);
  play.Provide<IReplayController>(&gc);
  play.Provide<IGameController>(&gc);
  play.Provide<IChartEventTarget>(&gc.Effects(), &gc);
  HandDownPlayHosts(gc, play);
}

void EnsureLevelController() { LevelController::Ensure(); }

// The mode being built: its own parts where it brings them.
GameMode BuiltMode() {
  const LevelController* level = LevelController::ins;
  return level ? level->gameMode : GameMode::FreePlay;
}

HealthBar* BuildHealthBar(Transform* parent) {
  GameObject* go = GameObject::CreateUI("HealthBar", parent);
  auto* bar = AddHealthBar(*go, BuiltMode());
  bar->fillImage = GameObject::CreateUI("Fill", go->transform())->AddComponent<Image>();
  bar->iconSlider = GameObject::CreateUI("IconSlider", go->transform())->AddComponent<Slider>();
  bar->myIcon = GameObject::CreateUI("MyIcon", bar->iconSlider->transform())->AddComponent<Image>();
  bar->opIcon = GameObject::CreateUI("OpIcon", bar->iconSlider->transform())->AddComponent<Image>();
  bar->txtHealth = GameObject::CreateUI("txtHealth", go->transform())->AddComponent<Text>();
  // The icons flip through a character's animated icon frames.
  for (Image* icon : {bar->myIcon.get(), bar->opIcon.get()})
    icon->gameObject()->AddComponent<ImageAnimate>()->timeChange = 0.1f;
  return bar;
}

// The version and frame-rate overlay, switched by the display settings when it
// starts and whenever the settings close. It stands in the top strip right of
// the score, short of the opening's skip button (248 units from the right of a
// 720-unit canvas) and of the combo: the notes come out from under the strip,
// so none passes over it. It is drawn with the heads-up display, so the play's
// panels (pause, game over, revival offers) cover it as they cover the strip.
// In debug mode the device's memory adds two lines, more than the strip holds:
// the overlay stands at the left under the testers' seek bar, below the strip.
void BuildFpsCounter(GameUI& ui, const PlaySession& session) {
  GameObject* overlay = GameObject::CreateUI("FpsCounter", ui.transform());
  overlay->transform()->SetSiblingIndex(ui.hudContainer->GetSiblingIndex() + 1);
  const bool debug = PlayerDataStore::ThisRun().debugMode;
  if (debug) PlaceRect(overlay, {0, 1}, {0, 1}, {0, 1}, {16, -172}, {300, 100});
  else PlaceRect(overlay, {0, 1}, {0, 1}, {0, 1}, {296, -56}, {168, 56});
  auto* counter = overlay->AddComponent<FpsCounter>();
  counter->pcMode = session.IsPCMode();
  GameObject* label = GameObject::CreateUI("txtFps", overlay->transform());
  StretchRect(label);
  counter->_fpsText =
      StyleLabel(label->AddComponent<Text>(), 20, debug ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft);
  InScriptTextTranslatorUI::AddTo(counter->_fpsText.get());
  PlayScreenServices::showFpsCounter = [](bool show) {
    if (FpsCounter* f = FpsCounter::ins.get()) f->ShowFPS(show);
  };
}

GameUI* BuildGameUI(Transform* canvas, GameController* gc, HealthBar* bar) {
  GameObject* root = GameObject::CreateUI("GameUI", canvas);
  auto* ui = AddGameUI(*root, BuiltMode());
  Ref<GameUI> u(ui);
  Transform* t = root->transform();
  ui->hudContainer = GameObject::CreateUI("HUD", t)->transform();
  ui->textInfo = GameObject::CreateUI("txtInfo", ui->hudContainer.get())->AddComponent<Text>();
  GameObject* timeBar = GameObject::CreateUI("TimeBar", ui->hudContainer.get());
  auto* time = timeBar->AddComponent<MusicTimeBar>();
  time->sliderTime = GameObject::CreateUI("Slider", timeBar->transform())->AddComponent<Slider>();
  time->txtTimeLeft = GameObject::CreateUI("txtTimeLeft", timeBar->transform())->AddComponent<Text>();
  time->txtTime = GameObject::CreateUI("txtTime", timeBar->transform())->AddComponent<Text>();
  PlaySceneWiring::Of(*gc).timeBar = time;
  // The seek bar for testers: the slider is the bar itself, so a release on it reaches the bar.
  GameObject* seekBar = GameObject::CreateUI("DebugTimeBar", ui->hudContainer.get());
  auto* seek = seekBar->AddComponent<DebugMusicTimebar>();
  seek->sliderTime = seekBar->AddComponent<Slider>();
  seek->txtTimeLeft = GameObject::CreateUI("txtTimeLeft", seekBar->transform())->AddComponent<Text>();
  seek->txtTime = GameObject::CreateUI("txtTime", seekBar->transform())->AddComponent<Text>();
  seekBar->SetActive(false);
  ui->hudContainer->gameObject()->AddComponent<DebugModeShown>()->target = seekBar;
  ui->listStartGame = {Ref<GameObject>(ui->textInfo->gameObject()), Ref<GameObject>(bar->gameObject()),
                       Ref<GameObject>(timeBar)};

  // Count-in: go, set, ready (the order the display reads them in).
  GameObject* countIn = Panel("StartGameCountDown", t, false);
  ui->gStartGameCountDown = countIn;
  for (const char* name : {"countdownGo", "countdown1", "countdown2"}) {
    GameObject* sign = Panel(name, countIn->transform(), false);
    sign->AddComponent<Image>();
    ui->listCountDown.emplace_back(sign);
  }
  // Cuts the stage's start animations short.
  Ref<GameController> skipper(gc);
  ui->gButtonSkip = ButtonObject("btnSkip", t, [skipper] {
    if (skipper) skipper->SkipAnimation();
  });
  ui->gButtonSkip->SetActive(false);

  // Pause: the pause button opens the screen; resume, replay and exit close it.
  GameObject* pauseScreen = Panel("PauseScreen", t, false);
  Ref<GameObject> ps(pauseScreen);
  ui->buttonPause = ButtonObject("btnPause", ui->hudContainer.get(), [u, ps] {
    if (u) u->OnPauseButtonClick(ps.get());
  });
  // The back key pauses the play and resumes it from the pause screen.
  BackKey::Mark(ui->buttonPause.get());
  BackKey::Mark(ButtonObject("btnResume", pauseScreen->transform(), [u, ps] {
    if (u) u->OnPauseScreenPlayButtonClick(ps.get());
  }));
  ButtonObject("btnExit", pauseScreen->transform(), [u] {
    if (u) u->OnPauseScreenExitButtonClick();
  });
  // The settings panel opens over the paused play; its closing applies the changes.
  ButtonObject("btnSettings", pauseScreen->transform(), [] { SettingsScreen::Open(); });
  Ref<PauseGameUI> pauseReplay(pauseScreen->AddComponent<PauseGameUI>());
  ButtonObject("btnReplay", pauseScreen->transform(), [pauseReplay] {
    if (pauseReplay) pauseReplay->OnBtnReplayClick();
  });

  // End of play.
  ui->gGameResult = Panel("GameResult", t, false);
  ui->gWeekClear = Panel("WeekClear", t, false);
  GameObject* gameOver = Panel("GameOver", t, false);
  ui->gGameOver = gameOver;
  auto* over = gameOver->AddComponent<GameOverController>();
  Ref<GameOverController> o(over);
  over->charSprite = GameObject::CreateUI("charSprite", gameOver->transform())->transform();
  over->btnNext = ButtonObject("btnNext", gameOver->transform(), [o] {
                    if (o) o->OnClickNextBtn();
                  })->transform();
  over->listGameOverObject = {Ref<GameObject>(over->charSprite->gameObject()),
                              Ref<GameObject>(over->btnNext->gameObject())};
  ButtonObject("btnReplay", gameOver->transform(), [u] {
    if (u) u->OnBtnReplayClick();
  });
  // The lost play's way back, for the back key too.
  BackKey::Mark(ButtonObject("btnHome", gameOver->transform(), [u] {
    if (u) u->OnBtnHomeClick();
  }));

  // Revival offers: the choice panel, and the one that counts down into an advert.
  auto revivePanel = [&](const std::string& name, bool countDown) {
    GameObject* panel = Panel(name, t, false);
    auto* replay = panel->AddComponent<ReplayGame>();
    Ref<ReplayGame> r(replay);
    if (countDown) {
      GameObject* label = GameObject::CreateUI("txtCountDown", panel->transform());
      label->AddComponent<Text>();
      auto* timer = label->AddComponent<TimeCountDown>();
      timer->text = Ref<Text>(label->GetComponent<Text>());
      replay->txtCountDown = timer;
    }
    // The play screen's own advert revival: a paid advert closes the offer and its cover.
    replay->btnRevival = ButtonObject("btnRevival", panel->transform(), [u] {
      if (u) u->ShowAdsRewardToRevival();
    });
    replay->btnFreeRevival = ButtonObject("btnFreeRevival", panel->transform(), [r] {
      if (r) r->FreeRevival();
    });
    // No thanks is the offer's way out: the back key presses it too.
    BackKey::Mark(ButtonObject("btnSkip", panel->transform(), [r] {
      if (r) r->Skip();
    }));
    return panel;
  };
  ui->gReplayScreen = revivePanel("ReplayScreen", false);
  ui->gReplayAutoScreen = revivePanel("ReplayAutoScreen", true);
  return ui;
}

void BuildPlayScene() {
  EnsureLevelController();

  GameObject* mainCamera = GameObject::Create("Main Camera");
  mainCamera->tag = "MainCamera";
  auto* cam = mainCamera->AddComponent<Camera>();
  GameObject* mapCameraObject = GameObject::Create("MapCamera");
  auto* mapCam = mapCameraObject->AddComponent<Camera>();
  GameObject* background = GameObject::Create("background");

  // The song clock and its audio come first, so a frame's music time is
  // known when the controller runs.
  GameObject* musicObject = GameObject::Create("MusicController");
  auto* player = musicObject->AddComponent<MusicPlayer>();
  const LevelController* playLevel = LevelController::ins;
  auto* music = AddMusicController(*musicObject, BuiltMode(), playLevel);
  music->musicPlayer = Ref<MusicPlayer>(player);
  // The stage's beat and time triggers register with these when the map
  // comes in, and follow the play controller's song clock.
  GameObject* triggers = GameObject::Create("TriggerManagers");
  triggers->AddComponent<BeatTriggerManager>();
  triggers->AddComponent<TimeMusicTriggerManager>();
  triggers->AddComponent<TimeLevelLoadTriggerManager>();
  // Before the controller too: tap sprites see a frame's touches before the lanes do.
  auto* hosts = GameObject::Create("PlayHosts")->AddComponent<PlaySceneHosts>();

  // The controller and its lanes.
  GameObject* root = GameObject::Create("GameController");
  Transform* r = root->transform();
  Transform* boxes = Child("Boxes", r)->transform();
  std::vector<Transform*> anchors;
  for (int i = 0; i < 4; ++i) {
    Transform* a = Child("Lane" + std::to_string(i), r)->transform();
    a->localPosition = Vector3(kLaneX[i], kAnchorY, 0);
    anchors.push_back(a);
  }
  // The scene's tap-area template: the play places its copy (or a skin's, or the map's).
  GameObject* tapArea = GameObject::Create("DefaultTapArea");
  tapArea->SetActive(false);
  TapAreaController* tapRow = TapAreaRow(tapArea);
  Transform* top = Child("Top", r)->transform();
  top->localPosition = Vector3(0, kTopY, 0);
  Transform* bottom = Child("Bottom1", r)->transform();
  bottom->localPosition = Vector3(0, kBottomY, 0);
  GameObject* shortNote = NoteTemplate("BoxSquare", r, false);
  GameObject* longNote = NoteTemplate("BoxSquareLong", r, true);
  Transform* effects = Child("Effects", r)->transform();
  GameObject* touchEffect = TouchEffectTemplate(r);
  // Hit texts show where the level's template stands, at its scale.
  GameObject* hitText = BuildHitTextTemplate(r);
  hitText->transform()->localPosition = Vector3(0, kTapLineY + 2, 0);
  hitText->transform()->localScale = Vector3(0.8f, 0.8f, 1);

  // The mode's own controller when the mode brings one.
  const LevelController* level = LevelController::ins;
  auto* gc = AddPlayController(*root, level ? level->gameMode : GameMode::FreePlay, level);
  // The play's session: the level it reports to; the load adds song, chart and clock.
  gc->HandSession(std::make_shared<PlaySession>(LevelController::ins));
  HandDownPlay(*gc);
  GameController::SceneWiring& wiring = PlaySceneWiring::Of(*gc);
  PlayServiceSeams& services = PlaySceneWiring::ServicesOf(*gc);
  wiring.boxsContainer = boxes;
  gc->SetLaneAnchors({anchors.begin(), anchors.end()});
  wiring.gDefaultTapArea = tapArea;
  gc->tapAreaPositionY = kTapLineY;
  wiring.topTransform = top;
  wiring.bottom1Transform = bottom;
  gc->SetNoteTemplates(shortNote, longNote);
  wiring.touchEffectPrefab = touchEffect;
  wiring.mainCamera = cam;
  wiring.mapCamera = mapCam;
  wiring.background = background->transform();
  // Rising notes spawn below the screen and leave it at the top.
  if (gc->isNoteDownToUp) {
    for (Transform* a : anchors) a->localPosition.y = -kAnchorY;
    top->localPosition.y = -kTopY;
    bottom->localPosition.y = -kBottomY;
  }
  // Beat listeners of the map and the beat triggers go to the song clock's beat count.
  gc->songClock.beats = Ref<BPMTick>(music);
  hosts->Install(gc);

  // The in-play display with the health bar and the lose sequence.
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  // The display keeps to the part of the screen that notches leave free.
  Transform* screenArea = FitCanvasToScreen(canvas);
  HealthBar* bar = BuildHealthBar(screenArea);
  GameUI* ui = BuildGameUI(screenArea, gc, bar);
  wiring.hudContainer = Ref<GameObject>(ui->hudContainer->gameObject());
  BuildFpsCounter(*ui, *gc->Session());
  PlayHudNumbers::Build(ui->hudContainer.get(), gc);
  // The character's active skills, over the lanes' top: hung from the top
  // under the strip there, so a wide window's shorter screen still shows them.
  SkillContainerController* skills = BuildSkillBar(ui->hudContainer.get(), {0, 0});
  if (auto* rect = dynamic_cast<RectTransform*>(skills->transform())) {
    rect->anchorMin = rect->anchorMax = Vector2(0.5f, 1);
    rect->anchoredPosition = Vector2(0, -210);
  }
  wiring.skillContainer = skills;
  // Lucky stars fall over the lanes; a caught one, or the boost's icon, sits past the health bar's end.
  Ref<GameController> play(gc);
  LuckyItemFieldLinks lucky;
  lucky.lanes.assign(anchors.begin(), anchors.end());
  lucky.noteSpeed = [play] {
    GameController* c = play.get();
    return c ? c->speed.boxSpeed : 0.0f;
  };
  lucky.lineShift = [play] {
    GameController* c = play.get();
    return c ? c->TapLineShiftFromLayout() : 0.0f;
  };
  const GameMode mode = level ? level->gameMode : GameMode::FreePlay;
  lucky.anchor = [play, mode] {
    GameController* c = play.get();
    HealthBar* health = c ? c->Health().healthBarWidget.get() : nullptr;
    Text* number = health ? health->txtHealth.get() : nullptr;
    return LuckyItemAnchor(health ? dynamic_cast<RectTransform*>(health->transform()) : nullptr,
                           c ? c->Wiring().mainCamera.get() : nullptr, mode,
                           number ? dynamic_cast<RectTransform*>(number->transform()) : nullptr);
  };
  lucky.healthFraction = [play] {
    GameController* c = play.get();
    HealthBar* health = c ? c->Health().healthBarWidget.get() : nullptr;
    return health ? health->HealthFraction() : 1.0f;
  };
  lucky.beats = music;
  lucky.mode = mode;
  gc->Health().luckyItems = BuildLuckyItemField(r, lucky);
  GameObject::Create("PreGameOverController")->AddComponent<PreGameOverController>();
  GameObject::Create("EventHandler")->AddComponent<Kez::EventHandler>();

  // The seams, owned by the controller.
  auto musicLink = std::make_shared<MusicControllerLink>(music);
  auto screens = std::make_shared<GameUIScreens>(ui, gc);
  auto outcome = std::make_shared<LevelOutcomeSink>(gc->Session());
  auto feedback = std::make_shared<SceneFeedback>();
  feedback->ui = ui;
  feedback->tapAreaController = tapRow;
  feedback->touchEffectPrefab = touchEffect;
  feedback->textScoreBonusEffect = hitText;
  feedback->effectParent = effects;
  feedback->textParent = effects;
  feedback->isShowNoteSplash = gc->IsShowNoteSplash();
  feedback->isTouchEffectRepeatingEnable = StoredSettings::IsTouchEffectRepeatingEnable();
  gc->musicController = musicLink.get();
  gc->LinkHealthBar(bar);
  Ref<GameController> self(gc);
  gc->Effects().releaseCharacterFocus = [self] {
    if (GameController* c = self.get()) c->Effects().GetPlayCamera().FocusCharacter(nullptr);
  };
  // Only OK goes on after an audio output change: a touch outside the box
  // would leave the play waiting with nothing left to press.
  services.showAudioChangedPopup = [self](const std::string& text, const std::string& button) {
    CommonPopup* popup = CommonPopup::ins();
    if (!popup) return;
    popup->Show("", SceneFlowServices::TranslateContent(text), SceneFlowServices::TranslateContent(button),
                engine::WhileAlive(self.get(), &GameController::OnAudioChangedPopupOk), false);
  };
  services.hideAudioChangedPopup = [] {
    if (CommonPopup* popup = CommonPopup::ins()) popup->Hide();
  };
  wiring.gameUI = screens.get();
  services.outcomeSink = outcome.get();
  wiring.feedback = feedback.get();
  auto musicHost = std::make_shared<ControllerMusicHost>(gc);
  auto levelMusic = std::make_shared<LevelMusicLink>(music, musicHost.get());
  services.levelMusic = levelMusic.get();
  wiring.defaultTextScoreBonusEffect = hitText;
  gc->KeepSceneLinks({levelMusic, musicHost, musicLink, screens, outcome, feedback});

  root->AddComponent<ScreenSizeWatch>()->controller = gc;
  auto* driver = root->AddComponent<PlayCameraDriver>();
  driver->controller = gc;
  auto* starter = root->AddComponent<PlaySceneStarter>();
  starter->controller = gc;
  starter->background = background;

  // Testers' console commands and play buttons; both stay idle outside debug builds.
  GameObject* debugTools = GameObject::Create("DebugTools", root->transform());
  debugTools->AddComponent<DebugList>();
  GameObject* nextGameIndex = GameObject::CreateUI("inputFieldNextGameIndex", canvas->transform());
  nextGameIndex->SetActive(false);
  debugTools->AddComponent<InGameDebugController>()->inputFieldNextGameIndex =
      nextGameIndex->AddComponent<InputField>();

  DressPlayScene(PlaySceneParts{gc, tapRow, touchEffect, canvas, bar, ui});
  DressModePlayScene(BuiltMode(), *gc, *canvas);
}

const Color kEmber(1.0f, 0.55f, 0.2f, 1);

}  // namespace

void RegisterPlaySceneAs(const std::string& sceneName) { SceneManager::Register(sceneName, BuildPlayScene); }

void RegisterPlayScene() {
  // A downloaded song is called downloaded only once its stage and chart read as the play reads them.
  AssetDeliveryDownload::playableCheck = SongPlayableProbe::WhyNot;
  RegisterCommonPopupTemplate();
  RegisterPlayTemplates();
  RegisterTutorialTemplates();
  // Stage pieces that answer contacts, and the chart statistics that weigh
  // long notes by the running play's note speed.
  Star::RegisterMessages();
  ColliderDetector::RegisterMessages();
  SideNoteStats::currentBoxSpeed = []() -> std::optional<float> {
    GameController* gc = RunningPlay::Controller();
    if (!gc || !(gc->speed.boxSpeed > 0)) return std::nullopt;
    return gc->speed.boxSpeed;
  };
  // The panels' song time, music and boost reset and the screens' sounds are the play's own.
  InstallPlayPanelServices();
  InstallPlayScreenSounds();
  SceneManager::Register(SceneController::SCENE_GAME, BuildPlayScene);
  // The note skins shipped with the game: lane-coloured targets, and the
  // same in embers with the player's note heads pulsing.
  auto noteSkin = [](GameObject& root, std::optional<Color> tint) {
    auto* skin = root.AddComponent<NoteThemeData>();
    GameObject* tap = GameObject::Create("GlowTapArea", root.transform());
    DressSkinTapArea(*TapAreaRow(tap));
    skin->tapArea = tap;
    skin->shortNote = NoteTemplate("GlowBoxSquare", root.transform(), false);
    skin->longNote = NoteTemplate("GlowBoxSquareLong", root.transform(), true);
    DressNoteTemplate(skin->shortNote.get(), false);
    DressNoteTemplate(skin->longNote.get(), true);
    if (tint) {
      AnimateNoteTemplate(skin->shortNote.get());
      AnimateNoteTemplate(skin->longNote.get());
    }
    if (tint)
      for (SpriteRenderer* r : root.GetComponentsInChildren<SpriteRenderer>(true)) r->color = *tint;
  };
  for (const std::string& plain : {std::string(kShippedNoteSkin), ProfileStorage::DefaultNote})
    Templates::Register(SelectedNoteResource::kBuiltInItems + plain,
                        [noteSkin](GameObject& root) { noteSkin(root, std::nullopt); });
  Templates::Register(SelectedNoteResource::kBuiltInItems + kEmberNoteSkin,
                      [noteSkin](GameObject& root) { noteSkin(root, kEmber); });
  // A served theme draws its own pictures on the plain theme's parts.
  ServedNoteThemes::Register([noteSkin](GameObject& root) { noteSkin(root, std::nullopt); });
  // One more look of each other kind, chosen from their lists; the lists
  // preview the looks every player owns from templates too.
  auto touchEffect = [](GameObject& root, Color tint, float time) {
    auto* ring = root.AddComponent<SpriteRenderer>();
    ring->sprite = PlayPictures::HitRing();
    ring->color = tint;
    root.AddComponent<game::TouchEffect>()->time = time;
  };
  Templates::Register(SelectedTouchEffectResource::kBuiltInItems + kEmberTouchEffect,
                      [touchEffect](GameObject& root) { touchEffect(root, kEmber, 0.45f); });
  Templates::Register(SelectedTouchEffectResource::kBuiltInItems + ProfileStorage::DefaultTouchEffect,
                      [touchEffect](GameObject& root) { touchEffect(root, Color::white(), 0.3f); });
  for (const std::string& combo : {std::string(kEmberComboText), ProfileStorage::DefaultComboText})
    Templates::Register(SelectedComboTextResource::kBuiltInItems + combo,
                        [](GameObject& root) { BuildHitTextTemplate(root.transform()); });
  for (const std::string& countIn : {std::string(kEmberCountDown), ProfileStorage::DefaultCountDown})
    Templates::Register(SelectedCountDownStartGameResource::kBuiltInItems + countIn, [](GameObject& root) {
      if (GameObject* intro = IntroData::Load()) intro->transform()->SetParent(root.transform(), false);
    });
  BuiltInHealthBars::Register();
  ServedTouchEffects::Register();
  ServedComboTexts::Register();
  ServedCountIns::Register();
}

}  // namespace game
