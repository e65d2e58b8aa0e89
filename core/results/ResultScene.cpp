/*
 * Builds the result scene entirely in code. Registration only stores a builder with SceneManager;
 * when that runs, BuildResultScene creates bare named objects, hangs them on the fields of the
 * result screen and its controller, and lets the Dress functions add pictures, type and places.
 * Those functions work from the fields and from a few object names, so every object has to exist
 * before its Dress call. Clicks go to the screen's or controller's own methods, while adverts,
 * toasts and leaderboards are reached through ResultServices.
 */
#include "core/results/ResultScene.h"

#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelPictures.h"
#include "core/results/GameResultSceneController.h"
#include "core/results/KezGameResult.h"
#include "core/results/ResultSceneLooks.h"
#include "core/results/ResultServices.h"
#include "core/results/ResultText.h"
#include "core/stage/BoostState.h"
#include "engine/objects/WhileAlive.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/rewards/CoinRewardPanel.h"
#include "progression/rewards/KezWeekClear.h"
#include "progression/rewards/WeekMapLooks.h"
#include "ui/selection_screens/SongUI.h"
#include "ui/selection_screens/TabHeader.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/TextScroller.h"

namespace game {

namespace {
// The active state is set before the caller adds any component, so a hidden panel receives its
// components while inactive.
GameObject* Panel(const std::string& name, Transform* parent, bool active) {
  auto* go = GameObject::CreateUI(name, parent);
  go->SetActive(active);
  return go;
}

Text* Label(const std::string& name, Transform* parent) {
  return GameObject::CreateUI(name, parent)->AddComponent<Text>();
}

// The button keeps the handler, so what it captures must hold for as long as a click can come:
// callers here capture plain values, a Ref checked on the click, or go through WhileAlive.
template <class Handler>
GameObject* ButtonObject(const std::string& name, Transform* parent, Handler handler) {
  auto* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(handler);
  go->AddComponent<ButtonController>();  // the standard click sound
  return go;
}

// A recommended-song row: name, singer, lock and unlock offers, like star,
// badges and the leaderboard button. Hidden: the screen copies it.
SongUI* SongRow(const std::string& name, Transform* parent) {
  GameObject* go = Panel(name, parent, false);
  auto* row = go->AddComponent<SongUI>();
  Transform* t = go->transform();
  row->mainBackground = go->AddComponent<Image>();
  // Index 0 is the locked colour and 1 the open one. DressSongRow replaces both values but relies
  // on the same order.
  row->backgroundColor = {Color(0.35f, 0.35f, 0.4f), Color(0.2f, 0.45f, 0.85f)};
  row->indexTxt = Label("txtIndex", t);
  row->songNameTxt = Label("txtSongName", t);
  row->singerTxt = Label("txtSinger", t);
  GameObject* star = GameObject::CreateUI("FavoriteStar", t);
  auto* header = star->AddComponent<TabHeader>();
  // StarOn and StarOff are empty holders. DressSongRow puts a picture that takes touches into
  // each, as the star object has no image of its own.
  header->listObjActive = {Ref<GameObject>(GameObject::CreateUI("StarOn", star->transform()))};
  header->objInActive = GameObject::CreateUI("StarOff", star->transform());
  row->favoriteStar = header;
  // Bound by member: each copy of the row likes its own song.
  star->AddComponent<Button>()->onClick.AddPersistentListener(row, &SongUI::toggleLikeSong, "toggleLikeSong");
  // SongRowList::FitRow puts this group and the lock in the same square at the row's left, so the
  // two would overlap if both were shown.
  row->unlockGroup = GameObject::CreateUI("UnlockGroup", t);
  row->iconLock = GameObject::CreateUI("IconLock", t);
  // The count must be a child of its badge: DressBadge and FitBadge find the text by searching the
  // badge's children. A hidden badge takes no width in the row.
  row->unlockButton = GameObject::CreateUI("btnUnlockByAds", t);
  row->numAdsRemainText = Label("txtNumAdsRemain", row->unlockButton->transform());
  row->unlockByCoinObject = GameObject::CreateUI("btnUnlockByCoin", t);
  row->numCoinNeedText = Label("txtNumCoinNeed", row->unlockByCoinObject->transform());
  row->gNewIcon = GameObject::CreateUI("NewIcon", t);
  row->btnPreviewMusic = GameObject::CreateUI("btnPreviewMusic", t);
  row->songLeaderboardButton = GameObject::CreateUI("btnSongLeaderboard", t)->AddComponent<Button>();
  // Made beside the button here; DressSongRow moves it under the button, where it becomes the face
  // that is pressed.
  row->songLeaderBoardIcon = GameObject::CreateUI("SongLeaderboardIcon", t);
  return row;
}

// The week clear: result lines, coin bonus, the unlocked week's panel, the
// week map with its node template, and the home button.
GameObject* WeekClearPanel(Transform* parent) {
  GameObject* panel = Panel("WeekClear", parent, false);
  auto* clear = panel->AddComponent<KezWeekClear>();
  Transform* t = panel->transform();
  clear->txtResult = Label("txtResult", t);
  // The result's own coin panel: the boost offer and the coins' flight.
  clear->coinRewardInfo = BuildCoinRewardPanel(t);
  clear->gUnlockWeek = Panel("UnlockWeek", t, false);
  // A child of the unlocked week's panel, so it shows and hides with it.
  clear->txtResult2 = Label("txtResult2", clear->gUnlockWeek->transform());
  // The strip runs the screen's width; nodes past its edges scroll in.
  WeekProgressionUI* map = BuildWeekMap(t, "WeekMap", {0, -200}, {720, 420});
  // WeekClearShape looks the map up by the name "WeekMap", not through this field. Under another
  // name it would no longer be moved or scaled with the window.
  clear->weekProgressionUI = map;
  Ref<KezWeekClear> k(clear);
  GameObject* home = ButtonObject("btnClearWeek", t, [k] {
    if (KezWeekClear* c = k.get()) c->OnBtnHomeClick();
  });
  // The cleared week's one way on is its way back too.
  if (ResultServices::markBackButton) ResultServices::markBackButton(home);
  // Comes last, because it moves the panel's children, all but the dim, onto a dock above the
  // banner. A piece added to the panel afterwards would stay off that dock.
  DressWeekClear(*clear, home);
  return panel;
}

// Makers are plain function pointers, so they can carry no state of their own.
KezGameResult* AddStandardResultPanel(GameObject& panel) { return panel.AddComponent<KezGameResult>(); }
GameResultSceneController* AddStandardResultController(GameObject& root) {
  return root.AddComponent<GameResultSceneController>();
}

// A maker must return a component, as the result is used at once without a check. It must not read
// the component's fields either: they are filled only after it returns.
void BuildResultScene(ResultPanelMaker makePanel, ResultControllerMaker makeController) {
  // The level the play reported to; the screen and its controller read the result's choices there.
  LevelController& level = LevelController::Ensure();
  // The result, the week clear and the boost popups are siblings under this root. Their Dress
  // functions give them canvases with sorting orders 10, 20 and 30, so a popup's layer is above
  // the other two.
  auto* root = GameObject::Create("GameResultScene");
  // The result panel stays hidden until the controller shows it.
  auto* resultPanel = Panel("GameResult", root->transform(), false);
  auto* screen = makePanel(*resultPanel);
  screen->playLevel = &level;
  auto* t = resultPanel->transform();
  screen->gameResultText = Label("txtTitle", t);
  screen->txtScore = Label("txtScore", t);
  screen->txtSongName = Label("txtSongName", t);
  {
    auto* scroller = screen->txtSongName->gameObject()->AddComponent<TextScroller>();
    scroller->uiText = screen->txtSongName;
    scroller->auToStart = false;
  }
  screen->txtResult = Label("txtResult", t);
  screen->gNewHighScore = Panel("NewHighScore", t, false);
  screen->coinRewardInfo = BuildCoinRewardPanel(t);
  screen->groupWin = Panel("GroupWin", t, false);
  screen->groupLose = Panel("GroupLose", t, false);
  // DressResultScreen puts a stamp with its word in each of these five, from PERFECT down to BAD.
  // It adds nothing to groupWin or groupLose.
  screen->groupPerfect = Panel("GroupPerfect", t, false);
  screen->groupExcellent = Panel("GroupExcellent", t, false);
  screen->groupGreat = Panel("GroupGreat", t, false);
  screen->groupGood = Panel("GroupGood", t, false);
  screen->groupShit = Panel("GroupShit", t, false);
  screen->container = GameObject::CreateUI("Recommended", t)->transform();
  // The three templates hang on the panel and not in the container, so SongRowList never counts
  // them among its rows.
  screen->songPrefab = SongRow("SongRow", t);
  screen->landscapeSongPrefab = SongRow("SongRowLandscape", t);
  screen->shootingSongPrefab = SongRow("SongRowShooting", t);
  // Has to stay a direct child of the panel: ResultShape::KeepSwellInside gives up on a counter
  // with any other parent, and its size would no longer be fitted to its room.
  screen->accuracyNumberRunning = Label("txtAccuracy", t);
  // The creation order of these buttons does not set their order on screen: DressResultScreen
  // moves them into the bar by its own table, with Replay before Next. Only shown ones share the
  // width. Four in the tall layout's 680 units get (680 - 3 * 14) / 4 = 159.5 each, just under the
  // 160 a button may take.
  screen->btnHome = ButtonObject("btnHome", t, engine::WhileAlive(screen, &KezGameResult::OnClickBtnHome));
  // The hook is optional, and calling an empty one would fail, hence the test.
  if (ResultServices::markBackButton) ResultServices::markBackButton(screen->btnHome.get());
  screen->btnNext = ButtonObject("btnNext", t, engine::WhileAlive(screen, &KezGameResult::OnClickBtnNext));
  screen->btnUnlockAndNext =
      ButtonObject("btnUnlockAndNext", t, engine::WhileAlive(screen, &KezGameResult::OnClickBtnUnlockAndNext));
  screen->btnReplay = ButtonObject("btnReplay", t, engine::WhileAlive(screen, &KezGameResult::OnClickBtnReplay));
  screen->btnUnlockAndReplay =
      ButtonObject("btnUnlockAndReplay", t, engine::WhileAlive(screen, &KezGameResult::OnClickBtnUnlockAndReplay));
  screen->btnUnlockByCoinAndNext = ButtonObject(
      "btnUnlockByCoinAndNext", t, engine::WhileAlive(screen, &KezGameResult::OnClickButtonUnlockByCoinAndNext));
  // Hidden until a locked next song asks for its price: a lost free play
  // leaves this button as the scene has it.
  screen->btnUnlockByCoinAndNext->SetActive(false);
  screen->btnReplayPractice =
      ButtonObject("btnReplayPractice", t, engine::WhileAlive(screen, &KezGameResult::OnClickBtnReplayPractice));
  // Each count sits on its button, so it hides with it and CornerBadge can anchor it to the
  // button's corner. It is there before the caption is, which is why NavButton looks its caption
  // up by name.
  screen->txtNumAdsRemainCurrentSong = Label("txtNumAdsRemainCurrentSong", screen->btnUnlockAndReplay->transform());
  screen->txtNumAdsRemainNextSong = Label("txtNumAdsRemainNextSong", screen->btnUnlockAndNext->transform());
  screen->txtNumCoinNeedNextSong = Label("txtNumCoinNeedNextSong", screen->btnUnlockByCoinAndNext->transform());
  screen->buttonLeaderboard =
      ButtonObject("btnLeaderboard", t, engine::WhileAlive(screen, &KezGameResult::OnClickButtonLeaderboard));
  screen->buttonLeaderboardPP =
      ButtonObject("btnLeaderboardPP", t, engine::WhileAlive(screen, &KezGameResult::OnClickButtonLeaderboardPP));
  screen->ppRankingPanel = Panel("PPRanking", t, false);
  ResultServices::Leaderboards().FillPPRankingPanel(screen->ppRankingPanel.get());

  auto* controller = makeController(*root);
  controller->playLevel = &level;
  controller->gGameResult = resultPanel;
  controller->gGameOver = Panel("GameOver", root->transform(), false);
  controller->gWeekClear = WeekClearPanel(root->transform());
  controller->gWeekClearXmas = Panel("WeekClearXmas", root->transform(), false);
  AddBoostOffers(*controller, *root);
  // Runs once every field is set: it skips a null one, so a button created later would get neither
  // a face nor a place in the bar.
  DressResultScreen(*screen);
  // The points ranking opens over everything the looks added: what holds it
  // on the result (its dock above the banner) is drawn last.
  if (GameObject* points = screen->ppRankingPanel.get()) {
    // SetAsLastSibling reorders only among siblings, so the climb stops at the ancestor directly
    // under the result panel. With the ranking on a dock that is the dock; left where it was made,
    // it is the ranking itself.
    Transform* holder = points->transform();
    while (holder->parent() && holder->parent() != t) holder = holder->parent();
    holder->SetAsLastSibling();
  }
}
}  // namespace

void AddBoostOffers(GameResultSceneController& controller, GameObject& root) {
  // Each boost popup offers its boost for the replay: a paid advertisement
  // switches it on; either way the waiting game scene then goes on.
  auto popup = [&](const std::string& name, BoostType type, const std::string& title, int icon) {
    auto* go = Panel(name, root.transform(), false);
    // Looks the controller up at the click instead of keeping a reference to it, so a click with
    // no controller left does nothing.
    auto goOn = [] {
      if (auto* c = GameResultSceneController::ins.get()) c->AllowActiveScene();
    };
    // The callbacks copy type and goOn because they run after this function has returned. If the
    // advert fails, only the toast appears: the popup stays and the play keeps waiting, so the
    // player can try again or close it.
    ButtonObject("btnUseBoost", go->transform(), [type, goOn] {
      ResultServices::Ads().ShowRewardedAd(
          [type, goOn] {
            // Set before goOn, so the boost is already on when the waiting scene is let in.
            BoostState::Flag(type) = true;
            goOn();
          },
          [] {
            ResultServices::Platform().Toast(
                ResultText::Translate("No ads or network is not available, please try again later"));
          },
          true);
    });
    ButtonObject("btnClose", go->transform(), goOn);
    // Needs both buttons in place: it finds them by name, silently passes over a missing one, and
    // raises them above the dim and card it adds.
    DressBoostOffer(go, title, icon);
    return go;
  };
  using Icon = PanelPictures::Icon;
  // The icon travels as an int, which DressBoostOffer casts back; a negative one would mean no
  // picture.
  controller.itemBoostUseAutoPopup =
      popup("BoostHealthPopup", BoostType::Health, "HEALTH", static_cast<int>(Icon::Heart));
  controller.itemGhostTappingBoostUseAutoPopup =
      popup("BoostGhostTapPopup", BoostType::GhostTap, "GHOST", static_cast<int>(Icon::Ghost));
  controller.itemLuckyStarBoostUseAutoPopup =
      popup("BoostLuckyStarPopup", BoostType::LuckyStar, "STAR", static_cast<int>(Icon::Star));
}

// Nothing is built here. The lambda holds copies of the two pointers, and each run of it makes a
// new set of objects.
void RegisterResultSceneAs(const std::string& sceneName, ResultPanelMaker panel, ResultControllerMaker controller) {
  SceneManager::Register(sceneName, [panel, controller] { BuildResultScene(panel, controller); });
}

void RegisterResultScene() {
  RegisterResultSceneAs(SceneController::SCENE_GAME_RESULT, AddStandardResultPanel, AddStandardResultController);
  // One hook shared by all song rows, not just those of this scene. The service is fetched at each
  // question, and the mode is asked about only when song leaderboards are enabled.
  SongUI::songLeaderboardApplies = [](GameMode mode) {
    IResultLeaderboards& boards = ResultServices::Leaderboards();
    return boards.IsSongLeaderboardEnable() && boards.IsSongLeaderboardMode(mode);
  };
}

}  // namespace game
