#include "modes/challenge/ChallengeGameResultController.h"

#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelLooks.h"
#include "core/results/AnnouncementBand.h"
#include "core/results/ResultScene.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "misc/ads/BannerArea.h"
#include "online/backup/DataTransaction.h"
#include "progression/rewards/CoinRewardPanel.h"
#include "ui/home/ModeSelectController.h"
#include "ui/toolkit/BackKey.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {

void ChallengeGameResultController::ShowResult() {
  DataTransaction* dt = DataTransaction::Instance();
  if (dt && dt->gameResult == GameResult::CHALLENGE_BROKEN) {
    if (ChallengeBrokenGameResult* panel = challengeBrokenGameResult.get())
      panel->Show(BaseChallenge::PlayingChallenge(), BaseChallenge::PlayingChallengeAchievement(),
                  dt->onBrokeChallengeContext);
  } else if (ChallengeGameResult* panel = challengeGameResult.get()) {
    panel->Show(BaseChallenge::PlayingChallenge(), BaseChallenge::PlayingChallengeAchievement(),
                dt ? dt->onFinishedSongActivity : nullptr);
  }
  isShown = true;
}

void ChallengeGameResultController::StartLoadNextLevel() {
  if (pendingSceneLoad) return;
  pendingSceneName = challengeSceneName;
  pendingSceneLoad = SceneManager::LoadSceneAsync(pendingSceneName);
  if (pendingSceneLoad) pendingSceneLoad->allowSceneActivation = false;
}

void ChallengeGameResultController::BackToMap() {
  ModeSelectController::PreSubscene() = "Challenge";
  SceneManager::LoadScene(SceneController::SCENE_MODE_SELECT);
}

namespace {

// The buttons' column and the coin panel beside it share the card's width,
// each with room to the card's edge and between them.
constexpr float kResultButtonWidth = 320;
constexpr float kResultButtonX = -125;

GameObject* ChallengeResultButton(Transform* parent, const std::string& name, const std::string& label, Color color,
                                  Vector2 position, std::function<void()> onClick) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(std::move(onClick));
  go->AddComponent<ButtonController>();
  ButtonLook look;
  look.label = label;
  look.color = color;
  look.size = {kResultButtonWidth, 100};
  DressButton(go, look);
  TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceCentred(go, position, look.size);
  return go;
}

// The card's height with a margin over and under it, once centred on its panel.
constexpr float kResultHeight = 1060;
// The card is laid out 60 units above its panel's middle; it is then moved
// down onto the middle, so a window's fit scales it about its own centre.
constexpr float kCardRise = 60;
// The announcements' band: under the first lines of the result's text, down
// to the top of its first button (100 tall at 130 under the middle).
constexpr float kBandTop = 200, kBandFoot = -80;

GameObject* ChallengeResultPanel(Transform* parent, const std::string& name) {
  GameObject* panel = GameObject::CreateUI(name, parent);
  StretchRect(panel);
  AddCard(panel, {0, 60}, {660, 1000});
  // The achievements the play collected stand between the result's lines
  // and its buttons, not over its title; shown while they do.
  GameObject* band = GameObject::CreateUI("AnnouncementArea", panel->transform());
  PlaceCentred(band, {0, (kBandTop + kBandFoot) / 2}, {600, kBandTop - kBandFoot});
  band->SetActive(false);
  panel->AddComponent<AnnouncementBand>()->area = static_cast<RectTransform*>(band->transform());
  panel->SetActive(false);
  return panel;
}

void BuildChallengeResultScene() {
  LevelController& level = LevelController::Ensure();
  GameObject* root = GameObject::CreateUI("ChallengeGameResultScene", nullptr);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->sortingOrder = 10;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Image* back = AddPicture(root->transform(), "Backdrop", nullptr, Color(0.09f, 0.05f, 0.18f, 1), true);
  StretchRect(back->gameObject());
  // A wide window's canvas is 720 units tall: the panels, taller, are scaled
  // down on a frame to stand whole inside it.
  GameObject* frameObject = GameObject::CreateUI("Frame", root->transform());
  StretchRect(frameObject);
  auto* frame = frameObject->AddComponent<WideFrame>();
  // A tall window near square, under a banner, is short of them too.
  frame->fitsTall = true;
  Transform* t = frameObject->transform();

  auto* controller = root->AddComponent<ChallengeGameResultController>();
  controller->playLevel = &level;
  controller->challengeSceneName = LevelController::GetSceneGameChallengeName();
  const auto toMap = [] { ChallengeGameResultController::BackToMap(); };

  GameObject* resultPanel = ChallengeResultPanel(t, "ChallengeGameResult");
  auto* result = resultPanel->AddComponent<ChallengeGameResult>();
  result->playLevel = &level;
  result->showChallengeScreen = toMap;
  Transform* rt = resultPanel->transform();
  result->txtGameResult = AddLabel(rt, "txtTitle", "", 84, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceCentred(result->txtGameResult->gameObject(), {0, 420}, {640, 120});
  result->txtResult = AddLabel(rt, "txtResult", "", 30, TextAnchor::UpperCenter, PanelColors::lavender);
  PlaceCentred(result->txtResult->gameObject(), {0, 190}, {600, 260});
  // The result's coin panel (boost offer, items, the coins' flight) beside the buttons.
  GameObject* coins = BuildCoinRewardPanel(rt);
  PlaceCentred(coins, {195, -250}, {220, 272});
  result->coinRewardInfo = coins;
  Ref<ChallengeGameResult> r(result);
  result->btnNext = ChallengeResultButton(rt, "btnNext", "NEXT", PanelColors::go, {kResultButtonX, -130}, toMap);
  result->btnReplay =
      ChallengeResultButton(rt, "btnReplay", "REPLAY", PanelColors::replay, {kResultButtonX, -130}, [r] {
        if (ChallengeGameResult* p = r.get()) p->OnClickBtnReplay();
      });
  result->btnUnlockAndNext =
      ChallengeResultButton(rt, "btnUnlockAndNext", "PASS BY AD", PanelColors::advert, {kResultButtonX, -250}, [r] {
        if (ChallengeGameResult* p = r.get()) p->OnClickBtnUnlockAndNext();
      });
  result->btnHome = ChallengeResultButton(rt, "btnHome", "MAP", PanelColors::home, {kResultButtonX, -370}, toMap);
  // MAP is each result's way back: the back key presses it too.
  BackKey::Mark(result->btnHome.get());
  controller->challengeGameResult = result;

  GameObject* brokenPanel = ChallengeResultPanel(t, "ChallengeBrokenGameResult");
  auto* broken = brokenPanel->AddComponent<ChallengeBrokenGameResult>();
  broken->showChallengeScreen = toMap;
  Transform* bt = brokenPanel->transform();
  // Two words on one line across the panel.
  Text* heading = AddLabel(bt, "txtTitle", "", 50, TextAnchor::MiddleCenter, PanelColors::danger, true);
  heading->text = "<color=#FF1300>" + SceneFlowServices::TranslateContent("CHALLENGE BROKEN") + "</color>";
  PlaceCentred(heading->gameObject(), {0, 420}, {640, 120});
  broken->txtContent = AddLabel(bt, "txtContent", "", 30, TextAnchor::UpperCenter, PanelColors::lavender);
  PlaceCentred(broken->txtContent->gameObject(), {0, 190}, {600, 260});
  Ref<ChallengeBrokenGameResult> b(broken);
  ChallengeResultButton(bt, "btnReplay", "REPLAY", PanelColors::replay, {0, -130}, [b] {
    if (ChallengeBrokenGameResult* p = b.get()) p->OnClickBtnReplay();
  });
  broken->btnUnlockWithAds =
      ChallengeResultButton(bt, "btnUnlockWithAds", "PASS BY AD", PanelColors::advert, {0, -250}, [b] {
        if (ChallengeBrokenGameResult* p = b.get()) p->OnUnlockByAdsButtonClicked();
      });
  BackKey::Mark(ChallengeResultButton(bt, "btnHome", "MAP", PanelColors::home, {0, -370}, toMap));
  controller->challengeBrokenGameResult = broken;
  AddBoostOffers(*controller, *root);
  // Each card stands above the advertising banner: a window that leaves it
  // too little room scales it down whole to the room left.
  for (GameObject* panel : {resultPanel, brokenPanel}) {
    Transform* p = panel->transform();
    for (int i = 0; i < p->childCount(); ++i)
      if (auto* piece = dynamic_cast<RectTransform*>(p->GetChild(i))) piece->anchoredPosition.y -= kCardRise;
    BannerArea::StandAbove(panel, panel->name + "Dock");
    frame->Fit(panel, kResultHeight);
  }
}

}  // namespace

void RegisterChallengeResultScene() {
  SceneManager::Register(SceneController::SCENE_CHALLENGE_GAME_RESULT, BuildChallengeResultScene);
}

}  // namespace game
