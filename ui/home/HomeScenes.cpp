#include "ui/home/HomeScenes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/ModListScene.h"
#include "content/songs/GameIntroController.h"
#include "content/songs/SongDataLoaderController.h"
#include "core/music/MusicPlayerScene.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/ui/SongOptionScenes.h"
#include "core/stage/CharacterBenchScene.h"
#include "engine/files/SafePath.h"
#include "engine/image/Sprite.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "misc/audio/AudioSessionSetter.h"
#include "online/ads/banners/BannerAdsSlot.h"
#include "platform/video/StreamedVideoPlayer.h"
#include "progression/challenges/ModeLocker.h"
#include "progression/gacha/GachaController.h"
#include "progression/rewards/HighScore.h"
#include "progression/rewards/WeekMapLooks.h"
#include "progression/rewards/WeekProgressionUI.h"
#include "ui/backup/BackupScreen.h"
#include "ui/home/CharacterSubScreen.h"
#include "ui/home/CloudAdsBannerController.h"
#include "ui/home/CloudBannerSlot.h"
#include "ui/home/HomeController.h"
#include "ui/home/HubStripRoom.h"
#include "ui/home/HubWidgets.h"
#include "ui/home/LocalAdsBannerController.h"
#include "ui/home/ModeSelectController.h"
#include "ui/home/WeekSelect.h"
#include "ui/leaderboards/LeaderboardController.h"
#include "ui/notices/ForceUpdateCloudBannerItemController.h"
#include "ui/popups/ExitGamePopup.h"
#include "ui/popups/MessagesScene.h"
#include "ui/popups/SomethingWentWrong.h"
#include "ui/profile/ProfileScreen.h"
#include "ui/selection/CharacterScreensScene.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/selection/PreviewFitsRoom.h"
#include "ui/selection/SelectCharacterViewUI.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/selection_screens/FreePlayTabsScene.h"
#include "ui/settings/SettingsScreen.h"
#include "ui/support/SupportScreen.h"
#include "ui/toolkit/BackKey.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/KitScene.h"
#include "ui/toolkit/LabelFitsScreen.h"
#include "ui/toolkit/RegularEventButtonController.h"
#include "ui/toolkit/ScreenTrip.h"
#include "ui/toolkit/TextScroller.h"

namespace game {
using namespace engine;

namespace {

const Color kBackdrop(0.09f, 0.05f, 0.18f, 1);
constexpr const char* kIntroConfig = "home/game-intro";

// The hub's faces (HubWidgets), by their short names here.
GameObject* MakeButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                       Vector2 position, Vector2 size, std::function<void()> handler) {
  return HubButton(parent, name, label, color, position, size, std::move(handler));
}

Text* MakeLabel(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 position,
                Vector2 box, Color color = Color::white()) {
  return HubLabel(parent, name, text, size, position, box, color);
}

// Camera, a portrait canvas and its backdrop; returns the safe area.
Transform* MakeScreen(const std::string& canvasName, GameObject** backdrop = nullptr) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* cam = cameraObject->AddComponent<Camera>();
  cam->backgroundColor = kBackdrop;
  cameraObject->transform()->set_position(Vector3(0, 0, -10));
  GameObject* screen = GameObject::CreateUI(canvasName);
  screen->AddComponent<Canvas>();
  auto* scaler = screen->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Image* back = AddPicture(screen->transform(), "Backdrop", nullptr, kBackdrop, true);
  StretchRect(back->gameObject());
  if (backdrop) *backdrop = back->gameObject();
  return FitCanvasToScreen(screen);
}

// Their shapes for a wide window (below).
void ShapeStory(GameObject* panel);
void ShapeHome(GameObject* screen);

// The tall screens' 1280 units less the banner area's bare strip: a banner
// shown under them scales them down to stay above it.
constexpr float kTallFrame = 1280 - BannerArea::kBareStrip;

// ---- week items ----

constexpr float kItemW = 520, kItemH = 470;
constexpr int kTrackSlots = 3;
// The story screen's in-house slot: its click event and the names of its pictures.
constexpr const char* kWeekBannerSlotId = "week-select";

void BuildWeekItem(GameObject& root, const std::string& picture) {
  auto* item = root.AddComponent<WeekSelectItem>();
  // The card is a rectangle of its own: a template's root may be a plain object.
  GameObject* card = GameObject::CreateUI("Card", root.transform());
  PlaceRect(card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kItemW, kItemH});
  Transform* t = card->transform();
  Image* face = AddPicture(t, "Picture", Resources::Load<Sprite>(picture), Color::white());
  face->raycastTarget = false;
  PlaceRect(face->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kItemW, kItemW * 200 / 320});
  MakeLabel(t, "TracksTitle", "TRACKS", 26, {0, -352}, {kItemW, 34}, PanelColors::gold);
  for (int i = 0; i < kTrackSlots; ++i) {
    Text* track =
        MakeLabel(t, "Track" + std::to_string(i), "", 30, {0, -392 - 38.0f * static_cast<float>(i)}, {kItemW, 36});
    auto* scroller = track->gameObject()->AddComponent<TextScroller>();
    scroller->uiText = track;
    scroller->auToStart = false;
    item->listTrack.emplace_back(track);
  }
}

// "weekselect/<id>" for a week whose picture ships with the game.
std::shared_ptr<GameObject> WeekItemTemplate(const std::string& path) {
  const std::string prefix = WeekSelect::kItemPathPrefix;
  if (path.rfind(prefix, 0) != 0) return nullptr;
  const std::string id = path.substr(prefix.size());
  if (!SafePath::IsSafeId(id)) return nullptr;
  const std::string picture = "home/weeks/" + id;
  if (!Templates::Has(path)) {
    if (!Resources::Load<Sprite>(picture)) return nullptr;
    Templates::Register(path, [picture](GameObject& root) { BuildWeekItem(root, picture); });
  }
  GameObject* root = Templates::Get(path);
  return root ? std::shared_ptr<GameObject>(root, [](GameObject*) {}) : nullptr;
}

// ---- home ----

// The intro entries shipped with the game ("home/game-intro.json"); none when it is missing or bad.
std::shared_ptr<GameIntroDataConfig> IntroConfig() {
  auto config = std::make_shared<GameIntroDataConfig>();
  auto asset = Resources::Load<TextAsset>(kIntroConfig);
  if (!asset) return config;
  std::string error;
  std::vector<GameIntroData> entries = GameIntroDataConfig::Read(asset->text, error);
  if (!error.empty()) Debug::LogWarning(std::string(kIntroConfig) + ": " + error);
  for (GameIntroData& data : entries) {
    // The stand-in player streams no picture: a shipped intro runs for its stretch.
    if (!platform::StreamedVideoPlayer::HasScript(data.url))
      platform::StreamedVideoPlayer::Script(data.url, {static_cast<double>(std::max(data.endTime, 1)), 0.5, ""});
    config->listGameIntroData.push_back(std::move(data));
  }
  return config;
}

// The intro over the home screen on a device's first start: a layer that
// keeps taps off the screen below, the intro's frame and a skip button.
void BuildIntro(Transform* area, std::vector<GameObject*> hidden) {
  GameObject* layer = GameObject::CreateUI("GameIntro", area);
  StretchRect(layer);
  Image* cover = AddPicture(layer->transform(), "Cover", nullptr, Color(0.02f, 0.01f, 0.05f, 1), true);
  StretchRect(cover->gameObject());
  cover->raycastTarget = true;
  Image* frame = AddPicture(layer->transform(), "Frame", Resources::Load<Sprite>("home/intro"), Color::white());
  frame->raycastTarget = false;
  PlaceRect(frame->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {640, 640});
  // Awake while its layer is hidden: the home screen finds it at once.
  GameObject* controllerObject = GameObject::Create("GameIntroController", area);
  auto* intro = controllerObject->AddComponent<GameIntroController>();
  intro->gameIntroDataConfig = IntroConfig();
  intro->gameIntroContainer = layer;
  intro->youtubeVideoPlayer =
      GameObject::Create("IntroVideo", layer->transform())->AddComponent<SongStreamVideoPlayer>();
  for (GameObject* go : hidden) intro->objectsDisableWhenPlay.emplace_back(go);
  Ref<GameIntroController> self(intro);
  MakeButton(layer->transform(), "btnSkipIntro", "SKIP", PanelColors::muted, {0, -1120}, {260, 84}, [self] {
    if (GameIntroController* i = self.get()) i->SkipGameIntro();
  });
  layer->SetActive(false);
}

// The force-update banner under SETTINGS, hidden unless a newer build of
// this game is out: its caption, the backup id the new build restores and
// a button copying it.
CloudAdsBannerItemController* BuildForceUpdateBanner(Transform* area) {
  auto* item = static_cast<ForceUpdateCloudBannerItemController*>(
      BuildCloudBannerSlot(area, "ForceUpdateBanner", {0, -1150},
                           [](GameObject& slot) { return slot.AddComponent<ForceUpdateCloudBannerItemController>(); }));
  Transform* card = item->transform();
  // The caption and the id on the left, the copy button on the right, apart.
  PlaceRect(item->content->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-66, 20}, {384, 56});
  item->content->fontSize = 24;
  ShrinkToFitBox(*item->content, 16);
  // Big enough to read in a window near square, where the home frame is at
  // its smallest: the id runs from the card's left edge to the copy button.
  item->backupDataId = AddLabel(card, "BackupId", "", 17, TextAnchor::MiddleCenter, PanelColors::lavender, false);
  PlaceRect(item->backupDataId->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-72, -30}, {396, 30});
  Ref<ForceUpdateCloudBannerItemController> slot(item);
  GameObject* copy = HubButton(card, "btnCopyId", "COPY ID", PanelColors::muted, {204, -60}, {136, 64}, [slot] {
    if (ForceUpdateCloudBannerItemController* s = slot.get()) s->OnCopyBackupDataButtonClicked();
  });
  if (Text* label = copy->GetComponentInChildren<Text>(true)) label->fontSize = 22;
  return item;
}

// The operators' home banner between the title and ENTER and their
// full-screen banner over the screen: hidden until the banner service gives
// them something; this game's own banners open its songs.
void BuildCloudBanners(Transform* area, const Ref<HomeController>& home) {
  CloudAdsBannerItemController* item = BuildCloudBannerSlot(area, "HomeAdsBanner", {0, -720}, [](GameObject& slot) {
    return slot.AddComponent<HomeAdsBannerItemController>();
  });
  item->onMatchedGameClicked.AddListener(home.get(), [home](const MatchedGameEventModel& model) {
    if (HomeController* h = home.get()) h->OnLoadFreePlayScene(model);
  });
  CloudAdsBannerItemController* full = BuildFullscreenCloudBannerSlot(
      area, "FullscreenAdsBanner",
      [](GameObject& slot) { return slot.AddComponent<FullscreenAdsBannerItemController>(); });
  full->onMatchedGameClicked.AddListener(home.get(), [home](const MatchedGameEventModel& model) {
    if (HomeController* h = home.get()) h->OnLoadFreePlayScene(model);
  });
  GameObject* controllerObject = GameObject::Create("CloudAdsBannerController", area);
  auto* banners = controllerObject->AddComponent<CloudAdsBannerController>();
  banners->homeAdsBanner = item;
  banners->fullScreenAdsBanner = full;
  banners->forceUpdateBanner = BuildForceUpdateBanner(area);
}

void BuildHome() {
  // The home screen stands above the advertising banner, scaled down whole while one shows.
  GameObject* screen = GameObject::CreateUI("Home", MakeScreen("HomeCanvas"));
  StretchRect(screen);
  BannerArea::StandAbove(screen, "HomeDock");
  Transform* area = screen->transform();
  GameObject* controllerObject = GameObject::Create("HomeController");
  auto* home = controllerObject->AddComponent<HomeController>();
  // The platform hook for the audio session rides on the first scene.
  controllerObject->AddComponent<AudioSessionSetter>();
  // The catalogue loader of the running game; the start-up waits for it.
  SongDataLoaderController::EnsureInstance();
  Image* logo = AddPicture(area, "Logo", Resources::Load<Sprite>("home/logo"), Color::white());
  logo->raycastTarget = false;
  PlaceRect(logo->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -330}, {480, 240});
  // Beside the right column in a window near square a longer name is set smaller.
  MakeLabel(area, "Title", "RHYTHM BATTLE", 56, {0, -520}, {680, 80}, PanelColors::gold)
      ->gameObject()
      ->AddComponent<LabelFitsScreen>();
  MakeLabel(area, "Subtitle", "hero vs rival", 30, {0, -580}, {680, 44}, PanelColors::lavender);
  Ref<HomeController> self(home);
  GameObject* enter = MakeButton(area, "btnEnter", "ENTER", PanelColors::go, {0, -860}, {420, 110}, [self] {
    if (HomeController* h = self.get()) h->EnterGame();
  });
  GameObject* settings = MakeButton(area, "btnSettings", "SETTINGS", PanelColors::muted, {0, -1000}, {300, 84},
                                    [] { SettingsScreen::Open(); });
  BuildCloudBanners(area, self);
  // The in-house full-screen banner, over the screen but under the intro.
  BannerAdsSlot::BuildFullScreen(area, BannerAdsSlot::kHomeSlotName, BannerAds::kHomeFullscreenId);
  BuildIntro(area, {enter, settings});
  ShapeHome(screen);
  // The back key asks before the game closes.
  if (GameObject* question = Templates::Get(ExitGamePopup::kTemplateName)) Object::Instantiate(question);
}

// ---- mode hub ----

template <class F>
std::function<void()> On(const Ref<ModeSelectController>& hub, F method) {
  return [hub, method] {
    if (ModeSelectController* h = hub.get()) (h->*method)();
  };
}

// The week map over the story panel: the weeks from the current one with
// their links; a tap on a week shows it on the panel underneath.
void BuildWeekMapPanel(GameObject* storyPanel) {
  Transform* t = storyPanel->transform();
  GameObject* overlay = GameObject::CreateUI("WeekMapPanel", t);
  overlay->SetActive(false);
  StretchRect(overlay);
  AddDim(overlay, Color(0.05f, 0.02f, 0.12f, 0.85f));
  AddCard(overlay, {0, 0}, {680, 620});
  // The title and CLOSE stand from the card's middle as it does: a taller window keeps them on it.
  Text* title = MakeLabel(overlay->transform(), "MapTitle", "WEEK MAP", 44, {0, 0}, {600, 64}, PanelColors::gold);
  PlaceRect(title->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}, {600, 64});
  WeekProgressionUI* map = BuildWeekMap(overlay->transform(), "WeekMap", {0, 10}, {720, 380});
  map->gameObject()->SetActive(true);  // starts when the panel first opens
  Ref<GameObject> o(overlay);
  GameObject* close =
      MakeButton(overlay->transform(), "btnCloseMap", "CLOSE", PanelColors::home, {0, 0}, {300, 84}, [o] {
        if (GameObject* g = o.get()) g->SetActive(false);
      });
  PlaceRect(close, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -210}, {300, 84});
  MakeButton(t, "btnWeekMap", "MAP", PanelColors::replay, {290, -40}, {120, 56}, [o] {
    if (GameObject* g = o.get()) g->SetActive(true);
  });
  // Open, the map's dim covers MAP too.
  overlay->transform()->SetAsLastSibling();
}

WeekSelect* BuildWeekPanel(Transform* area, const Ref<ModeSelectController>& hub, SelectMode*& selector) {
  GameObject* panel = GameObject::CreateUI("StoryMode", area);
  panel->SetActive(false);
  StretchRect(panel);
  BannerArea::StandAbove(panel, "StoryDock");
  Image* back = AddPicture(panel->transform(), "Backdrop", nullptr, Color(0.12f, 0.07f, 0.24f, 1), true);
  StretchRect(back->gameObject());
  back->raycastTarget = true;  // keeps taps on the panel's empty parts off the hub behind it
  auto* weeks = panel->AddComponent<WeekSelect>();
  Transform* t = panel->transform();
  MakeLabel(t, "Heading", "STORY MODE", 30, {0, -40}, {680, 40}, PanelColors::lavender);
  weeks->currentWeek = MakeLabel(t, "WeekTitle", "", 48, {0, -95}, {680, 64}, PanelColors::gold);

  GameObject* holder = GameObject::CreateUI("WeekItemHolder", t);
  PlaceRect(holder, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -390}, {kItemW, kItemH});
  weeks->tWeekItemHolder = holder->transform();
  GameObject* fallback = GameObject::CreateUI("WeekItemDefault", holder->transform());
  BuildWeekItem(*fallback, "home/weeks/Default");
  fallback->SetActive(false);
  weeks->defaultItem = fallback->GetComponent<WeekSelectItem>();

  // The banner covers the item on a cross-promotion week.
  GameObject* bannerObject = GameObject::CreateUI("WeekBanner", t);
  bannerObject->SetActive(false);
  PlaceRect(bannerObject, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -390}, {kItemW, kItemH});
  // The face covers the whole item and takes the tap: without it a tap falls
  // through to the hub's buttons below.
  Image* face = AddPicture(bannerObject->transform(), "Face",
                           PanelPictures::Card(static_cast<int>(kItemW), static_cast<int>(kItemH), 24,
                                               PanelColors::cardFill, PanelColors::gold),
                           Color::white());
  StretchRect(face->gameObject());
  face->raycastTarget = true;
  // The week's own slot: its pictures and caption come with the banner the
  // week screen gives it; it asks for no list of its own.
  auto* banner = bannerObject->AddComponent<BannerAds>();
  banner->id = kWeekBannerSlotId;
  banner->isLoadFromServer = false;
  banner->gShow = bannerObject;
  banner->imageBg = AddPicture(bannerObject->transform(), "Background", nullptr, Color::white());
  StretchRect(banner->imageBg->gameObject(), {-16, -16});
  banner->imageBg->gameObject()->SetActive(false);  // shown once its picture is in
  banner->image = AddPicture(bannerObject->transform(), "Picture", nullptr, Color::white());
  banner->image->preserveAspect = true;
  PlaceRect(banner->image->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -190}, {300, 300});
  banner->image->gameObject()->SetActive(false);
  banner->text = MakeLabel(bannerObject->transform(), "Caption", "", 34, {0, -400}, {kItemW - 40, 60});
  bannerObject->AddComponent<Button>()->onClick.AddListener([b = Ref<BannerAds>(banner)] {
    if (BannerAds* v = b.get()) v->OnClick();
  });
  weeks->bannerAds = banner;

  Ref<WeekSelect> w(weeks);
  // Between the week's card and the window's sides, clear of both.
  weeks->gPrevWeek = MakeButton(t, "btnPrevWeek", "<", PanelColors::replay, {-303, -390}, {70, 120}, [w] {
    if (WeekSelect* s = w.get()) s->PrevWeek();
  });
  weeks->gNextWeek = MakeButton(t, "btnNextWeek", ">", PanelColors::replay, {303, -390}, {70, 120}, [w] {
    if (WeekSelect* s = w.get()) s->NextWeek();
  });
  // The week's best under its title; both hidden until the week has one.
  Text* best = AddLabel(t, "HighScore", "0", 36, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceRect(best->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -700}, {400, 46});
  weeks->highScore = best->gameObject()->AddComponent<HighScore>();
  weeks->highScore->hasPrefix = false;
  MakeLabel(best->transform(), "BestTitle", "BEST", 24, {0, 17}, {300, 30}, PanelColors::lavender);

  // The difficulty of every story play started here.
  GameObject* difficulty = GameObject::CreateUI("SelectMode", t);
  PlaceRect(difficulty, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -790}, {460, 80});
  selector = difficulty->AddComponent<SelectMode>();
  // One name per difficulty, only the current one shown.
  for (const char* name : {"EASY", "NORMAL", "HARD", "HELL"}) {
    Text* label = AddLabel(difficulty->transform(), name, name, 36, TextAnchor::MiddleCenter, Color::white(), true);
    TextTranslatorUI::AddTo(label);
    StretchRect(label->gameObject());
    selector->listDifficultMode.emplace_back(label->gameObject());
  }
  Ref<SelectMode> sel(selector);
  MakeButton(difficulty->transform(), "btnPrevDifficulty", "<", PanelColors::muted, {-190, -40}, {80, 70}, [sel] {
    if (SelectMode* s = sel.get()) s->PreviousMode();
  });
  MakeButton(difficulty->transform(), "btnNextDifficulty", ">", PanelColors::muted, {190, -40}, {80, 70}, [sel] {
    if (SelectMode* s = sel.get()) s->NextMode();
  });
  weeks->selectMode = selector;

  weeks->gStartGame = MakeButton(t, "btnStartWeek", "START", PanelColors::go, {0, -910}, {420, 110},
                                 On(hub, &ModeSelectController::OnClickStartStoryMode));
  GameObject* lock = MakeButton(t, "btnTryWeek", "UNLOCK", PanelColors::advert, {0, -910}, {420, 110},
                                On(hub, &ModeSelectController::OnClickTryWeekWithAds));
  weeks->gLockWeek = lock;
  weeks->tryWeekText = lock->GetComponentInChildren<Text>(true);
  InScriptTextTranslatorUI::AddTo(weeks->tryWeekText.get());  // the week writes it, translated
  lock->SetActive(false);
  weeks->btnDownloadWeek =
      MakeButton(t, "btnDownloadWeek", "DOWNLOAD WEEK", PanelColors::advert, {0, -1030}, {420, 84}, [w] {
        if (WeekSelect* s = w.get()) s->DownloadWeekData();
      });
  MakeButton(t, "btnBack", "BACK", PanelColors::home, {0, -1150}, {300, 84}, [hub, p = Ref<GameObject>(panel)] {
    if (GameObject* g = p.get()) g->SetActive(false);
    if (ModeSelectController* h = hub.get()) h->OnCloseSubScreen();
  });
  BuildWeekMapPanel(panel);
  ShapeStory(panel);
  return weeks;
}

// The hub's one warning panel for locked modes: a tap anywhere on it closes it.
SomethingWentWrong* ModeWarning(Transform* area) {
  if (Transform* existing = area->Find("ModeWarningDock/ModeWarning"))
    return existing->gameObject()->GetComponent<SomethingWentWrong>();
  SomethingWentWrong* warning = SomethingWentWrong::BuildPanel(area, "ModeWarning");
  // Scaled up with the menu in a wide window, so its lines read as the buttons do.
  warning->gameObject()->AddComponent<WideFrame>();
  // Its card centred in the room the advertising banner leaves, its dim still under the banner.
  BannerArea::StandAbove(warning->gameObject(), "ModeWarningDock");
  BannerArea::ReachUnder(warning->transform()->Find("Dim"));
  return warning;
}

// A side mode's button that stays closed until its story week is cleared.
template <class Locker>
void AddModeLocker(Transform* area, GameObject* button) {
  auto* locker = button->AddComponent<Locker>();
  const Image* plate = button->GetComponent<Image>();
  Image* lock = AddPicture(button->transform(), "Lock", PanelPictures::IconSprite(PanelPictures::Icon::Lock),
                           MarkColor(plate ? plate->color : PanelColors::lavender, PanelColors::lavender));
  PlaceRect(lock->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {36, 36});
  lock->gameObject()->SetActive(false);
  // The label makes room for the lock while it shows.
  if (auto* face = button->GetComponent<ButtonFaceLayout>()) {
    face->badge = lock->gameObject();
    face->badgeWidth = 46;
  }
  locker->lockIcon = lock->gameObject();
  locker->modeWarning = ModeWarning(area);
}

// The character sub-screen also shows the map list alone, opened from MORE:
// then it is headed MAPS, its character tabs step aside and BACK returns there.
struct CharacterPanelUse {
  Ref<Text> heading;
  std::vector<Ref<GameObject>> tabs;
  std::string returnTo;  // the hub's sub-screen BACK reopens; empty: the hub

  void Head(const std::string& text) {
    Text* label = heading.get();
    if (!label) return;
    label->text = text;
    if (auto* translated = label->GetComponent<TextTranslatorUI>()) {
      translated->originText = text;
      translated->OnUpdateTextLandguage();
    }
  }
  void ShowTabs(bool show) {
    for (const Ref<GameObject>& tab : tabs)
      if (GameObject* g = tab.get()) g->SetActive(show);
  }
};

// The middle of the character screen's left column in a wide window: 600
// wide, it stands as far from the window's edge as the lists beside it.
constexpr float kCharacterLeftX = -320;

// The "character" sub-screen: the character view with its list tabs and a
// way back to the hub.
void BuildCharacterSubScreen(Transform* area, const Ref<ModeSelectController>& hub,
                             const std::vector<GameObject*>& hidden, const std::shared_ptr<CharacterPanelUse>& use) {
  GameObject* panel = GameObject::CreateUI("character", area);
  panel->SetActive(false);
  StretchRect(panel);
  // Clear, so the preview stage behind the canvas shows, but it keeps taps
  // off the hub's buttons.
  Image* cover = AddPicture(panel->transform(), "Cover", nullptr, Color(0, 0, 0, 0), true);
  StretchRect(cover->gameObject());
  cover->raycastTarget = true;
  // The map list stands alone, its tabs aside: it begins under BACK's row, in a wide window too.
  constexpr float kBackRowFoot = 115 + 72 / 2.0f;
  SelectCharacterViewUI* view = HomeScenes::buildCharacterView(panel->transform(), kBackRowFoot + 20);
  if (!view) {
    GameObject::Destroy(panel);
    return;
  }
  auto* screen = panel->AddComponent<CharacterSubScreen>();
  for (GameObject* go : hidden) screen->hidden.emplace_back(go);
  if (CharacterSelect* heroes = view->listHeroes.get())
    if (Transform* stage = heroes->tCharacterShow.get()) {
      screen->stage = stage->gameObject();
      stage->gameObject()->SetActive(false);
    }
  Transform* t = panel->transform();
  use->heading = MakeLabel(t, "Heading", "CHARACTERS", 40, {0, -50}, {680, 60}, PanelColors::gold);
  Ref<SelectCharacterViewUI> v(view);
  const int firstTab = t->childCount();
  MakeButton(t, "btnHeroes", "HEROES", PanelColors::replay, {-230, -115}, {200, 72}, [v] {
    if (SelectCharacterViewUI* s = v.get()) s->OpenListHeroes();
  });
  MakeButton(t, "btnSongs", "SONGS", PanelColors::replay, {0, -115}, {200, 72}, [v] {
    if (SelectCharacterViewUI* s = v.get()) s->OpenListSongs();
  });
  MakeButton(t, "btnBack", "BACK", PanelColors::home, {230, -115}, {200, 72}, [hub, use, p = Ref<GameObject>(panel)] {
    if (GameObject* g = p.get()) g->SetActive(false);
    const std::string back = std::exchange(use->returnTo, std::string());
    use->Head("CHARACTERS");
    use->ShowTabs(true);
    ModeSelectController* h = hub.get();
    if (!h) return;
    if (back.empty()) h->OnCloseSubScreen();
    else h->OpenSubScreen(back);
  });
  MakeButton(t, "btnTouchEffects", "EFFECTS", PanelColors::replay, {-230, -200}, {200, 72}, [v] {
    if (SelectCharacterViewUI* s = v.get()) s->OpenListTouchEffect();
  });
  MakeButton(t, "btnHealthBars", "BARS", PanelColors::replay, {0, -200}, {200, 72}, [v] {
    if (SelectCharacterViewUI* s = v.get()) s->OpenListHealthBars();
  });
  MakeButton(t, "btnCountIns", "COUNT-IN", PanelColors::replay, {230, -200}, {200, 72}, [v] {
    if (SelectCharacterViewUI* s = v.get()) s->OpenListCountDownStartGame();
  });
  MakeButton(t, "btnNoteThemes", "NOTES", PanelColors::replay, {-230, -356}, {200, 64}, [v] {
    if (SelectCharacterViewUI* s = v.get()) s->OpenListNotes();
  });
  MakeButton(t, "btnComboTexts", "COMBOS", PanelColors::replay, {0, -356}, {200, 64}, [v] {
    if (SelectCharacterViewUI* s = v.get()) s->OpenListComboText();
  });
  // The second character test: its mode's song list, the vocals following the hits.
  GameObject* testV2 = MakeButton(t, "btnCharacterTestV2", "VOICE TEST", PanelColors::muted, {230, -356}, {200, 64},
                                  On(hub, &ModeSelectController::OnClickCharacterTestV2Mode));
  AddModeLocker<CharacterTestModeLocker>(area, testV2);
  // The other character screens, each of its own; BACK there comes back here.
  GameObject* test = MakeButton(t, "btnCharacterTest", "TEST", PanelColors::muted, {-230, -278}, {200, 64},
                                [] { ScreenTrip::Go(SelectionHubScene::kCharacterTestSceneName); });
  AddModeLocker<CharacterTestModeLocker>(area, test);
  MakeButton(t, "btnCollection", "COLLECTION", PanelColors::muted, {0, -278}, {200, 64},
             [] { ScreenTrip::Go(CharacterScreensScene::kListSceneName); });
  MakeButton(t, "btnCountIn", "COUNT-INS", PanelColors::muted, {230, -278}, {200, 64},
             [] { ScreenTrip::Go(SongOptionScenes::kCountInListScene); });
  for (int i = firstTab; i < t->childCount(); ++i)
    if (GameObject* tab = t->GetChild(i)->gameObject(); tab->name != "btnBack") use->tabs.emplace_back(tab);
  // A hero taller than the stage was made for (Reed) is shrunk about his
  // feet to stand under the tabs instead of behind them.
  if (CharacterSelect* heroes = view->listHeroes.get())
    if (Transform* stage = heroes->tCharacterShow.get()) {
      auto* room = heroes->gameObject()->AddComponent<PreviewFitsRoom>();
      room->stage = stage;
      for (int i = firstTab; i < t->childCount(); ++i)
        if (auto* tab = dynamic_cast<RectTransform*>(t->GetChild(i))) room->ceilings.emplace_back(tab);
    }
  // A wide window: a frame as tall as the hub's, the heading and the tabs in
  // its left column, the lists beside them.
  auto* characterFrame = panel->AddComponent<WideFrame>();
  characterFrame->wideHeight = 720;
  // The lists beside the tabs are laid out wide in a square window: the heading and tabs go with them.
  characterFrame->squareIsWide = true;
  auto* places = panel->AddComponent<ShapeRects>();
  places->Add(use->heading->gameObject(), {kCharacterLeftX, -50}, {600, 60});
  for (int i = firstTab; i < t->childCount(); ++i) {
    auto* tab = dynamic_cast<RectTransform*>(t->GetChild(i));
    if (!tab) continue;
    // The tall grid's columns stand 230 apart; the column's 205.
    const Vector2 at = tab->anchoredPosition;
    places->Add(tab->gameObject(), {kCharacterLeftX + at.x * 205 / 230, at.y}, {190, tab->sizeDelta.y});
  }
  // Wide, the page stands above the advertising banner, scaled down whole to the room it leaves.
  BannerArea::StandAboveFitted(panel, "CharacterDock", 720, {0.5f, 1});
  if (auto* frame = panel->GetComponent<WideFrame>()) frame->tallHeight = 1280 - BannerArea::kBareStrip;
  ModeSelectController* h = hub.get();
  h->selectCharacterViewUI = view;
  h->subScenes.emplace_back(panel);
}

// The menu's two top corners: the achievement screen and the challenge tasks.
void BuildAchievementEntries(Transform* area, Transform* menu, const Ref<ModeSelectController>& hub) {
  ModeSelectController* h = hub.get();
  if (HomeScenes::buildAchievements) {
    HomeScenes::HubScreen screen = HomeScenes::buildAchievements(area);
    if (screen.screen) {
      // Its footer's BACK stands above the banner, as the challenge's does.
      BannerArea::StandAbove(screen.screen, "AchievementsDock");
      h->achievement = screen.screen;
      MakeButton(menu, "btnAchievements", "ACHIEVEMENTS", PanelColors::gold, {-180, -60}, {320, 66},
                 std::move(screen.open));
    }
  }
  if (HomeScenes::buildChallenge) {
    GameObject* tasks = HomeScenes::buildChallenge(area, [hub] {
      if (ModeSelectController* m = hub.get()) m->OnCloseSubScreen();
    });
    if (tasks) {
      BannerArea::StandAbove(tasks, "ChallengeDock");
      h->subScenes.emplace_back(tasks);
      GameObject* button = MakeButton(menu, "btnChallenge", "CHALLENGE", PanelColors::gold, {180, -60}, {320, 66},
                                      On(hub, &ModeSelectController::OnChallengeMenuClicked));
      AddModeLocker<ChallengeModeLocker>(area, button);
    }
  }
}

Routine CloseAfterTheMoment(std::function<void()> close, std::shared_ptr<bool> closing) {
  co_await RealSeconds(GameConfig::ANIM_TIME);
  *closing = false;
  close();
}

// A sub-screen's BACK holds its screen the moment a scene change takes, as
// the standard change does: a quick second tap lands on the BACK still there
// (and is the same close), not on the button under it a screen down.
std::function<void()> CloseInAMoment(const Ref<ModeSelectController>& hub, std::function<void()> close) {
  auto closing = std::make_shared<bool>(false);
  return [hub, close = std::move(close), closing] {
    ModeSelectController* h = hub.get();
    if (!h || *closing) return;
    *closing = true;
    h->StartCoroutine(CloseAfterTheMoment(close, closing));
  };
}

// The "more" sub-screen: the side modes and online screens past the hub's
// own rows, each a button on its grid; BACK comes back to the hub.
// The back of a sub-screen of the MORE page: it hides the screen named so.
std::function<void()> CloseMoreSubScreen(const Ref<ModeSelectController>& hub, const char* name) {
  return CloseInAMoment(hub, [hub, name] {
    if (ModeSelectController* h = hub.get()) {
      for (const Ref<GameObject>& s : h->subScenes)
        if (GameObject* g = s.get(); g && g->name == name) g->SetActive(false);
      // MORE, under it, is the open sub-screen again: a trip from there to a
      // screen of its own (the ranking, LOOP) comes back to MORE, not the hub.
      h->OpenSubScreen(HomeScenes::kMoreModesName);
    }
  });
}

// A sub-screen of the MORE page, hidden: it puts the menu aside while it shows.
void AddMoreSubScreen(const Ref<ModeSelectController>& hub, GameObject* menu, GameObject* screen) {
  screen->AddComponent<CharacterSubScreen>()->hidden.emplace_back(menu);
  hub.get()->subScenes.emplace_back(screen);
  screen->SetActive(false);
}

Transform* BuildMoreModes(Transform* area, const Ref<ModeSelectController>& hub, GameObject* menu,
                          const std::shared_ptr<CharacterPanelUse>& characterPanel) {
  GameObject* panel = GameObject::CreateUI(HomeScenes::kMoreModesName, area);
  StretchRect(panel);
  Image* cover = AddPicture(panel->transform(), "Cover", nullptr, kBackdrop, true);
  StretchRect(cover->gameObject());
  cover->raycastTarget = true;
  Transform* t = panel->transform();
  MakeLabel(t, "Heading", "MORE MODES", 48, {0, -110}, {680, 70}, PanelColors::gold);
  GameObject* back = MakeButton(t, "btnBack", "BACK", PanelColors::home, {0, -1195}, {300, 90},
                                CloseInAMoment(hub, [hub, p = Ref<GameObject>(panel)] {
                                  if (GameObject* g = p.get()) g->SetActive(false);
                                  if (ModeSelectController* h = hub.get()) h->OnCloseSubScreen();
                                }));
  // BACK stands on the panel's bottom, which a shown banner raises.
  BannerArea::StandAbove(panel, "MoreDock");
  PlaceRect(back, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 1280 - 1195 - BannerArea::kBareStrip}, {300, 90});
  // Opened over the menu, which it puts aside while it shows.
  panel->AddComponent<CharacterSubScreen>()->hidden.emplace_back(menu);
  hub.get()->subScenes.emplace_back(panel);
  // The grid: three a row, 230 apart, rows 110 apart from -250 down, 210x84 each.
  GameObject* bounce = MakeButton(t, "btnBounceway", "BOUNCE", PanelColors::replay, {-230, -250}, {210, 84},
                                  On(hub, &ModeSelectController::OnClickFreePlayBounceway));
  AddModeLocker<BouncewayModeLocker>(area, bounce);
  MakeButton(t, "btnFood", "FOOD", PanelColors::go, {0, -250}, {210, 84},
             On(hub, &ModeSelectController::OnClickFoodMode));
  MakeButton(t, "btnLandscape", "SIDEWAYS", PanelColors::replay, {230, -250}, {210, 84},
             On(hub, &ModeSelectController::OnClickFreePlayLandscape));
  // The online boards: the mode boards first, the song boards from there.
  auto opener = std::make_shared<Ref<LeaderboardButtonController>>();
  GameObject* ranking = MakeButton(t, "btnRanking", "RANKING", PanelColors::gold, {-230, -470}, {210, 84}, [opener] {
    if (LeaderboardButtonController* b = opener->get()) b->OnClicked();
  });
  *opener = ranking->AddComponent<LeaderboardButtonController>();
  MakeButton(t, "btnMusicLoop", "LOOP", PanelColors::go, {-230, -360}, {210, 84},
             On(hub, &ModeSelectController::OnClickMusicLoop));
  MakeButton(t, "btnWebGames", "WEB GAMES", PanelColors::replay, {0, -360}, {210, 84},
             [] { ScreenTrip::Go(SceneController::SCENE_WEB_GAME_LIST); });
  // The story weeks played with the notes rising; their bests are their own.
  // A row of its own, two cells wide, so its longer name stands whole.
  MakeButton(t, "btnStoryNoteUp", "NOTE UP STORY", PanelColors::go, {0, -690}, {440, 84},
             On(hub, &ModeSelectController::OnClickStoryModeNoteUp));
  // The support screen: community pages, e-mail news and feedback.
  AddMoreSubScreen(hub, menu, SupportScreen::Build(area, CloseMoreSubScreen(hub, SupportScreen::kName)));
  MakeButton(t, "btnSupport", "SUPPORT", PanelColors::replay, {0, -580}, {210, 84}, [hub] {
    if (ModeSelectController* h = hub.get()) h->OpenSubScreen(SupportScreen::kName);
  });
  // The player's profile: name, avatar and coins.
  AddMoreSubScreen(hub, menu, ProfileScreen::Build(area, CloseMoreSubScreen(hub, ProfileScreen::kName)));
  MakeButton(t, "btnProfile", "PROFILE", PanelColors::go, {0, -470}, {210, 84}, [hub] {
    if (ModeSelectController* h = hub.get()) h->OpenSubScreen(ProfileScreen::kName);
  });
  // The cloud backup: the install's id, the upload and the restore form.
  GameObject* backup = BackupScreen::Build(area, CloseMoreSubScreen(hub, BackupScreen::kName));
  AddMoreSubScreen(hub, menu, backup);
  MakeButton(t, "btnBackup", "BACKUP", PanelColors::go, {230, -470}, {210, 84},
             [hub, screen = Ref<GameObject>(backup)] {
               ModeSelectController* h = hub.get();
               if (!h) return;
               h->OpenSubScreen(BackupScreen::kName);
               BackupScreen::Show(screen.get());
             });
  // The map list lives on the character sub-screen: opened there by its link.
  MakeButton(t, "btnMaps", "MAPS", PanelColors::replay, {230, -360}, {210, 84},
             [hub, characterPanel, p = Ref<GameObject>(panel)] {
               ModeSelectController* h = hub.get();
               if (!h || !h->selectCharacterViewUI) return;
               if (GameObject* g = p.get()) g->SetActive(false);
               characterPanel->returnTo = HomeScenes::kMoreModesName;
               characterPanel->Head("MAPS");
               characterPanel->ShowTabs(false);
               LevelController::Ensure().screenName = "Map";
               h->OpenSubScreen("character");
             });
  // Wide: two rows of five under the heading, BACK at the foot.
  PlaceWhenWide(panel, {{"Heading", {0, -80}},
                        {"btnBounceway", {-460, -230}},
                        {"btnFood", {-230, -230}},
                        {"btnLandscape", {0, -230}},
                        {"btnMusicLoop", {230, -230}},
                        {"btnWebGames", {460, -230}},
                        {"btnMaps", {-460, -360}},
                        {"btnRanking", {-230, -360}},
                        {"btnProfile", {0, -360}},
                        {"btnBackup", {230, -360}},
                        {"btnSupport", {460, -360}},
                        {"btnStoryNoteUp", {0, -490}},
                        {"btnBack", {0, 100}}});  // from the foot, as tall
  panel->SetActive(false);
  return t;
}

// The event strip and the banner strip: a title line over a description of
// up to two lines, both inside the strip's 120 units, the lines kept 12 units
// over its foot so the second stays off the face's darker rim. The lines'
// type is as large as two lines of it allow: a small phone draws it at
// half size.
constexpr Vector2 kStripTitleAt{0, -29};
constexpr Vector2 kStripTitleSize{440, 40};
constexpr Vector2 kStripLinesAt{0, -78};
constexpr Vector2 kStripLinesSize{440, 60};
constexpr int kStripLinesType = 24;

// The hub menu in a wide window: a 1280 x 720 frame, the modes in a left
// column and the smaller buttons in rows on the right (centres, from the top middle).
struct WidePlace {
  const char* name;
  Vector2 at;
  Vector2 size{0, 0};  // 0 keeps the tall size
};
constexpr WidePlace kWideMenu[] = {
    {"Title", {-320, -70}},
    {"btnStoryMode", {-320, -190}},
    {"btnFreePlay", {-320, -330}},
    {"btnCharacters", {-320, -470}},
    {"btnRegularEvent", {-320, -610}},
    {"LocalAdsBanner", {-320, -610}},
    {"btnAchievements", {130, -70}},
    {"btnChallenge", {470, -70}},
    {"btnMods", {80, -270}},
    {"btnMusic", {300, -270}},
    {"btnMore", {520, -270}},
    {"btnLoginBonus", {65, -400}},
    {"btnHome", {300, -400}},
    {"btnGacha", {535, -400}},
    // Taller than in the tall menu, so two-line names beside their locks stay readable.
    {"btnShooting", {80, -530}, {210, 100}},
    {"btnFreePlayNoteUp", {300, -530}, {210, 100}},
    {"btnTwoDrummel", {520, -530}, {210, 100}},
    {"Testers", {290, -160}},
};

// The story panel in a wide window: a 1280 x 720 frame, the week's card in
// a left column, its best and the controls in a right one; a banner under a
// tall one scales it down whole. The week arrows reach 650 units left of the
// middle: a frame no narrower than 1340 keeps them on a 16:9 window's screen.
void ShapeStory(GameObject* panel) {
  PlaceWhenWide(panel, {{"Heading", {-300, -40}},
                        {"WeekTitle", {-300, -95}},
                        {"WeekItemHolder", {-300, -400}},
                        {"WeekBanner", {-300, -400}},
                        {"btnPrevWeek", {-615, -400}},
                        {"btnNextWeek", {15, -400}},
                        {"btnWeekMap", {330, -60}},
                        {"HighScore", {330, -200}},
                        {"SelectMode", {330, -300}},
                        {"btnStartWeek", {330, -420}},
                        {"btnTryWeek", {330, -420}},
                        {"btnDownloadWeek", {330, -540}},
                        {"btnBack", {330, -650}},
                        {"WeekMapPanel/MapTitle", {0, 250}},
                        {"WeekMapPanel/btnCloseMap", {0, -250}}});
  if (auto* frame = panel->GetComponent<WideFrame>()) {
    frame->tallHeight = kTallFrame;
    frame->wideWidth = 1340;
    frame->centreWhenTaller = true;  // near square, not under an empty foot
  }
}

// The home screen in a wide window: a 1280 x 720 frame, so its logo, name
// and buttons stand as large as in a tall one; its name on the left, its
// buttons between the operators' banners on the right, as in a tall one. The name reaches 640
// units left of the middle: a frame no narrower than 1280 keeps it on a
// window near square, as the banners' paging arrows 635 units right of it do.
void ShapeHome(GameObject* screen) {
  PlaceWhenWide(screen, {{"Logo", {-300, -270}},
                         {"Title", {-300, -470}},
                         {"Subtitle", {-300, -530}},
                         {"HomeAdsBanner", {290, -120}},
                         {"btnEnter", {290, -300}},
                         {"btnSettings", {290, -420}},
                         {"ForceUpdateBanner", {290, -580}},
                         {"FullscreenAdsBanner/Banner", {0, -300}},
                         {"FullscreenAdsBanner/btnCloseFullscreen", {0, -610}},
                         {"GameIntro/Frame", {-180, 0}, {600, 600}},
                         {"GameIntro/btnSkipIntro", {400, -420}}});
  if (auto* frame = screen->GetComponent<WideFrame>()) {
    frame->tallHeight = kTallFrame;
    frame->wideWidth = 1280;
    frame->centreWhenTaller = true;
  }
}

// The lucky wheel in a wide window: the wheel on its card's left, the
// heading and the buttons on the right, each as large as the height allows.
// Every copy of the popup takes these places with it.
void StandWheelWide(GameObject& popup) {
  if (popup.GetComponent<ShapeRects>()) return;  // placed when an earlier hub was built
  ShapeRects* wide = PlaceWhenWide(&popup, {{"Card", {0, 0}, {1120, 660}},
                                            {"Heading", {280, 200}, {500, 64}},  // over SPIN and CLOSE
                                            {"DrawEffect", {150, -60}},
                                            {"btnDraw", {150, -60}},
                                            {"CostIcon", {110, -138}},
                                            {"Cost", {190, -138}},
                                            {"btnClose", {410, -60}},
                                            // Under the buttons and their cost, over the card's foot.
                                            {"NoticeBand", {280, -242}, {500, 140}}});
  // Beside the wheel a longer language's title is set smaller.
  if (Transform* heading = popup.transform()->Find("Heading")) heading->gameObject()->AddComponent<LabelFitsScreen>();
  ShapeRects::Place wheel;
  wheel.at = {-250, 0};
  wheel.scale = 0.9f;
  wide->Add("Wheel", wheel);
  // Between the heading and the buttons, each of its two lines on one line: a third would not fit.
  ShapeRects::Place blurb;
  blurb.at = {280, 100};
  // As wide as the room between the wheel and the card's rim, so a window
  // that scales the card down (a banner under it) keeps a longer language's lines.
  blurb.size = Vector2(470, 64);
  blurb.scale = 1.2f;
  wide->Add("Description", blurb);
}

void ShapeMenu(Transform* menu) {
  std::vector<WideSpot> spots;
  for (const WidePlace& place : kWideMenu) spots.push_back({place.name, place.at, place.size});
  // The title narrower beside the right column's top row.
  if (auto* title = dynamic_cast<RectTransform*>(menu->Find("Title")))
    for (WideSpot& spot : spots)
      if (spot.path == "Title") spot.size = Vector2(560, title->sizeDelta.y);
  PlaceWhenWide(menu->gameObject(), spots);
  // Its columns reach 625 units either side of the middle: a frame no
  // narrower than 1280 keeps them on a window near square.
  if (auto* frame = menu->gameObject()->GetComponent<WideFrame>()) {
    frame->tallHeight = kTallFrame;
    frame->wideWidth = 1280;
    frame->centreWhenTaller = true;
  }
  menu->gameObject()->AddComponent<ButtonFacesFollowShape>();
}

void BuildModeSelect() {
  // Straight into the hub (a test or a tool) still has the catalogue.
  LevelController::Ensure();
  GameObject* backdrop = nullptr;
  Transform* area = MakeScreen("ModeSelectCanvas", &backdrop);
  GameObject* controllerObject = GameObject::Create("ModeSelectController");
  auto* hubComponent = controllerObject->AddComponent<ModeSelectController>();
  Ref<ModeSelectController> hub(hubComponent);
  hubComponent->screenContainer = area;

  // The hub's own menu, one object, so a clear sub-screen can put it aside.
  GameObject* menuObject = GameObject::CreateUI("Menu", area);
  StretchRect(menuObject);
  BannerArea::StandAbove(menuObject, "MenuDock");
  Transform* menu = menuObject->transform();
  MakeLabel(menu, "Title", "CHOOSE A MODE", 48, {0, -130}, {680, 70}, PanelColors::gold);
  MakeButton(menu, "btnStoryMode", "STORY MODE", PanelColors::go, {0, -330}, {460, 120},
             On(hub, &ModeSelectController::OnClickStoryMode));
  MakeButton(menu, "btnFreePlay", "FREE PLAY", PanelColors::replay, {0, -490}, {460, 120},
             On(hub, &ModeSelectController::OnClickFreePlay));
  MakeButton(menu, "btnCharacters", "CHARACTERS", PanelColors::advert, {0, -650}, {460, 120}, [hub] {
    if (ModeSelectController* h = hub.get()) h->OpenSubScreen("character");
  });
  // Screens of their own; their BACK comes back to the hub.
  MakeButton(menu, "btnMods", "MODS", PanelColors::replay, {-235, -960}, {200, 100},
             [] { ScreenTrip::Go(ModListScene::kSceneName); });
  MakeButton(menu, "btnMusic", "MUSIC", PanelColors::replay, {0, -960}, {200, 100},
             [] { ScreenTrip::Go(MusicPlayerScene::kSceneName); });
  auto characterPanel = std::make_shared<CharacterPanelUse>();
  Transform* more = BuildMoreModes(area, hub, menuObject, characterPanel);
  MakeButton(menu, "btnMore", "MORE", PanelColors::advert, {235, -960}, {200, 100}, [hub, more] {
    if (ModeSelectController* h = hub.get()) h->OpenSubScreen(more->gameObject()->name);
  });
  // The hub's way back is HOME.
  BackKey::Mark(MakeButton(menu, "btnHome", "HOME", PanelColors::home, {0, -1095}, {260, 90},
                           On(hub, &ModeSelectController::OnClickHome)));
  // The free-play list with the notes rising.
  GameObject* noteUp = MakeButton(menu, "btnFreePlayNoteUp", "NOTE UP", PanelColors::replay, {0, -1200}, {200, 80},
                                  On(hub, &ModeSelectController::OnClickFreePlayNoteUp));
  AddModeLocker<NodeUpModeLocker>(area, noteUp);
  // Two players on one device: the versus song list.
  GameObject* versus = MakeButton(menu, "btnTwoDrummel", "VERSUS", PanelColors::danger, {235, -1200}, {200, 80},
                                  On(hub, &ModeSelectController::OnClickFreePlayTwoDrummel));
  AddModeLocker<TwoDrummelModeLocker>(area, versus);
  // The testers' screens, shown in the game's debug mode.
  // A row of its own height, so a wide window's menu moves it down with the
  // buttons under it as it spreads them in a window near square, not under them.
  GameObject* testers = GameObject::CreateUI("Testers", menu);
  PlaceRect(testers, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -215}, {690, 56});
  struct Tester {
    const char* name;
    const char* label;
    std::string scene;
  };
  const Tester kTesters[] = {{"btnKit", "KIT", KitScene::kSceneName},
                             {"btnMessages", "TEXTS", MessagesScene::kSceneName},
                             {"btnBench", "BENCH", CharacterBenchScene::kSceneName},
                             {"btnTabs", "TABS", FreePlayTabsScene::kSceneName},
                             {"btnBeats", "BEATS", SceneController::SCENE_BEAT_RECORDER}};
  int slot = 0;
  for (const Tester& t : kTesters) {
    const std::string scene = t.scene;
    // One row between the title and STORY MODE.
    const Vector2 at(-276.0f + 138.0f * static_cast<float>(slot), -28.0f);
    MakeButton(testers->transform(), t.name, t.label, PanelColors::muted, at, {128, 56},
               [scene] { ScreenTrip::Go(scene); });
    ++slot;
  }
  testers->SetActive(PlayerDataStore::ThisRun().debugMode);
  // Shows itself only while a regular event runs; its texts come from the song data.
  auto eventTarget = std::make_shared<Ref<RegularEventButtonController>>();
  GameObject* eventButton =
      MakeButton(menu, "btnRegularEvent", "", PanelColors::gold, {0, -810}, {460, 120}, [eventTarget] {
        if (RegularEventButtonController* b = eventTarget->get()) b->OnClick();
      });
  auto* regularEvent = eventButton->AddComponent<RegularEventButtonController>();
  *eventTarget = Ref<RegularEventButtonController>(regularEvent);
  regularEvent->level = &LevelController::Ensure();
  regularEvent->eventNameText =
      AddLabel(eventButton->transform(), "EventName", "", 30, TextAnchor::MiddleCenter, PanelColors::cardFill, true);
  PlaceRect(regularEvent->eventNameText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, kStripTitleAt,
            kStripTitleSize);
  regularEvent->eventDescriptionText = AddLabel(eventButton->transform(), "EventDescription", "", kStripLinesType,
                                                TextAnchor::MiddleCenter, PanelColors::cardFill, true);
  PlaceRect(regularEvent->eventDescriptionText->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, kStripLinesAt,
            kStripLinesSize);
  // A served event's longer lines set smaller, whole on the strip.
  ShrinkToFitBox(*regularEvent->eventNameText, 20);
  ShrinkToFitBox(*regularEvent->eventDescriptionText, 16);
  // In its place while local banners are on: the game's own banners, events among them.
  auto bannerTarget = std::make_shared<Ref<LocalAdsBannerController>>();
  auto onBanner = [bannerTarget](void (LocalAdsBannerController::*method)()) {
    return [bannerTarget, method] {
      if (LocalAdsBannerController* b = bannerTarget->get()) (b->*method)();
    };
  };
  GameObject* strip = MakeButton(menu, "LocalAdsBanner", "", PanelColors::gold, {0, -810}, {460, 120},
                                 onBanner(&LocalAdsBannerController::OnClick));
  auto* localBanner = strip->AddComponent<LocalAdsBannerController>();
  *bannerTarget = Ref<LocalAdsBannerController>(localBanner);
  localBanner->hub = hub;
  localBanner->content =
      AddLabel(strip->transform(), "Content", "", 30, TextAnchor::MiddleCenter, PanelColors::cardFill, true);
  PlaceRect(localBanner->content->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, kStripTitleAt, kStripTitleSize);
  localBanner->description = AddLabel(strip->transform(), "Description", "", kStripLinesType, TextAnchor::MiddleCenter,
                                      PanelColors::cardFill, true);
  PlaceRect(localBanner->description->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, kStripLinesAt, kStripLinesSize);
  ShrinkToFitBox(*localBanner->content, 20);
  ShrinkToFitBox(*localBanner->description, 16);
  {
    Image* icon = AddPicture(strip->transform(), "Icon", nullptr, Color::white());
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    localBanner->iconLoader = icon->gameObject()->AddComponent<ImageLoader>();
    localBanner->iconLoader->image = icon;
    PlaceRect(icon->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {88, 88});
    icon->gameObject()->SetActive(false);
  }
  localBanner->btnPrev = MakeButton(strip->transform(), "btnPrev", "<", PanelColors::muted, {-275, -60}, {70, 100},
                                    onBanner(&LocalAdsBannerController::OnPrev));
  localBanner->btnNext = MakeButton(strip->transform(), "btnNext", ">", PanelColors::muted, {275, -60}, {70, 100},
                                    onBanner(&LocalAdsBannerController::OnNext));

  SelectMode* selector = nullptr;
  WeekSelect* weeks = BuildWeekPanel(area, hub, selector);
  hubComponent->weekSelect = weeks;
  hubComponent->selectMode = selector;
  hubComponent->subScenes.emplace_back(weeks->gameObject());
  if (HomeScenes::buildCharacterView) BuildCharacterSubScreen(area, hub, {backdrop, menuObject}, characterPanel);
  if (HomeScenes::buildFreePlay) {
    if (GameObject* freePlay = HomeScenes::buildFreePlay(area)) {
      hubComponent->freePlayController = freePlay;
      hubComponent->subScenes.emplace_back(freePlay);
    }
  }
  if (HomeScenes::buildShooting)
    if (GameObject* shooting = HomeScenes::buildShooting(area, [hub] {
          if (ModeSelectController* h = hub.get()) h->OnCloseSubScreen();
        })) {
      hubComponent->subScenes.emplace_back(shooting);
      // The side modes' row, under HOME.
      GameObject* button = MakeButton(menu, "btnShooting", "SHOOTING", PanelColors::danger, {-235, -1200}, {200, 80},
                                      On(hub, &ModeSelectController::OnClickFreePlayShottingGame));
      AddModeLocker<ShottingGameModeLocker>(area, button);
    }
  BuildAchievementEntries(area, menu, hub);
  if (HomeScenes::buildLoginBonus) {
    HomeScenes::HubScreen bonus = HomeScenes::buildLoginBonus(area);
    // Its card grows to the room left above the banner in a wide window.
    if (bonus.screen && bonus.wideHeight > 0) bonus.screen->AddComponent<WideFrame>()->wideHeight = bonus.wideHeight;
    if (bonus.screen && bonus.open)
      MakeButton(menu, "btnLoginBonus", "BONUS", PanelColors::advert, {-240, -1095}, {190, 80}, std::move(bonus.open));
  }
  if (HomeScenes::buildGacha) {
    auto open = std::make_shared<std::function<void()>>();
    GameObject* wheel = MakeButton(menu, "btnGacha", "WHEEL", PanelColors::advert, {240, -1095}, {190, 80}, [open] {
      if (*open) (*open)();
    });
    *open = HomeScenes::buildGacha(area, wheel);
    if (GameObject* popup =
            Templates::Has(GachaController::kPopupTemplate) ? Templates::Get(GachaController::kPopupTemplate) : nullptr)
      StandWheelWide(*popup);
  }
  ShapeMenu(menu);
  auto* stripRoom = menuObject->AddComponent<HubStripRoom>();
  stripRoom->eventStrip = Ref<GameObject>(eventButton);
  stripRoom->bannerStrip = Ref<GameObject>(strip);
  stripRoom->places = Ref<ShapeRects>(menuObject->GetComponent<ShapeRects>());
  stripRoom->TakeUnder(eventButton);
}

}  // namespace

void HomeScenes::Register() {
  Templates::Register(WeekSelect::kDefaultItemPath,
                      [](GameObject& root) { BuildWeekItem(root, "home/weeks/Default"); });
  static const bool provider = (Resources::RegisterStandingProvider<GameObject>("weekselect", WeekItemTemplate), true);
  (void)provider;
  SceneManager::Register(SceneController::SCENE_HOME, BuildHome);
  SceneManager::Register(SceneController::SCENE_MODE_SELECT, BuildModeSelect);
}

}  // namespace game
