/*
 * Decides what stands around a running play: which HUD items show, the score line, the count-in,
 * the pause buttons and the panels at the end. The play's host and session are asked for through
 * Dependency members at each use, and a null one makes the step smaller or skips it. Score data
 * goes from the host's ScoreInfo through a template compiled once per line kind into one reused
 * string, then to the text widget. StartAnimation and EndAnimation bracket the opening; a flag set
 * between them keeps ApplySetting from bringing the HUD out early. Sequences with waits run as
 * coroutines and look their objects up again after waiting.
 */
#include "core/play/ui/GameUI.h"

#include "base/config/GameConfig.h"
#include "base/settings/StoredSettings.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/controller/ScoreTally.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/revive/ReplayGame.h"
#include "core/play/ui/GameOverController.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/BoostState.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/stage/SceneObjectUtils.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/WhileAlive.h"
#include "engine/render/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/tweens/WidgetTweens.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"

namespace game {

namespace {
// The music time bar is found by its type name, so the display does not
// depend on the widget's library.
bool HasTimeBar(GameObject* go) {
  for (Component* c : go->GetAllComponents())
    if (c->TypeName() == "MusicTimeBar") return true;
  return false;
}
bool HasHealthBar(GameObject* go) { return go->GetComponent<HealthBar>() != nullptr; }

// A reference left empty in the scene is skipped, so callers can switch panels without checking
// each one.
void SetActive(const Ref<GameObject>& go, bool active) {
  if (go != nullptr) go->SetActive(active);
}
}  // namespace

bool GameUI::IsShowHUD() { return StoredSettings::IsShowHUD(); }
bool GameUI::IsShowSongLengthStatus() { return StoredSettings::IsShowSongLengthStatus(); }
bool GameUI::IsShowFPSStatus() { return StoredSettings::IsShowFPSStatus(); }

std::string GameUI::FormatScore(int score) { return engine::Format("{0:#,###0}", score); }

const PlaySession* GameUI::Session() const { return session_.Of(this); }

void GameUI::Awake() { ApplyHudVisibility(); }

void GameUI::Start() {
  if (gButtonSkipTutorial != nullptr) {
    // The button stays hidden unless all of this holds: a session with a level, a song whose id is
    // "tutorial", and story mode. The same song in another mode does not show it.
    bool tutorial = false;
    if (const PlaySession* session = Session(); session && session->HasLevel()) {
      auto song = session->CurrentSong();
      tutorial = song && song->id == "tutorial" && session->mode() == GameMode::StoryMode;
    }
    gButtonSkipTutorial->SetActive(tutorial);
  }
  // The first play after installation is played through.
  if (buttonPause != nullptr && PlayerDataStore::ThisRun().tutorialPlay) buttonPause->SetActive(false);
}

// Items with neither bar are shown whatever the settings say. An item holding both bars needs both
// settings: with the song length on and the HUD off, it is hidden.
void GameUI::ApplyHudVisibility() {
  const bool showHud = IsShowHUD();
  for (auto& item : listStartGame) {
    if (item == nullptr) continue;
    bool visible = true;
    if (HasTimeBar(item.get())) visible = IsShowSongLengthStatus();
    if (HasHealthBar(item.get())) visible = visible && showHud;
    item->SetActive(visible);
  }
  // Handled after the loop on purpose: if the score line's object is also in listStartGame, the
  // loop has just switched it on, and this decision must be the last one.
  if (textInfo != nullptr) {
    IGameUIHost* host = Host();
    const bool versus = host != nullptr && host->IsTwoDrummelPlay();
    textInfo->gameObject()->SetActive(showHud && !versus);
  }
}

std::string GameUI::FormatTranslated(const std::string& templ, const std::vector<FormatArg>& args) {
  const std::string translated = PlayScreenServices::TranslateContent(templ);
  // Only the translated text is tried under the catch. The template as written is formatted
  // outside it, so a template that does not fit its own arguments throws to the caller.
  try {
    return FormatArgs(Culture::Current(), translated, args);
  } catch (const FormatError& e) {
    Debug::LogWarning("Score line translation does not fit its values, using the original: " + std::string(e.what()));
  }
  return FormatArgs(Culture::Current(), templ, args);
}

namespace {
// Indexed by ScoreLineKind, so the order here must stay Bot, Practice, Play. Item {6} is not a
// value of the play but the separator, a bar or a line break, that UpdateScoreInfo chooses by
// screen orientation.
constexpr const char* kScoreLineTemplates[] = {
    "BOT PLAY\n{3} | {4} | Speed:x{5:0.#}",
    "PRACTICE MODE\n{3} | {4} | Speed:x{5:0.#}",
    "{3} | {4} | Speed:x{5:0.#}{6}Score:{0} | Misses:{1} | Accuracy:{2}% | Rating:{7}",
};
using ScoreValue = GameUIScoreLine::Value;
// One kind for each item number, in the order of the values array in UpdateScoreInfo; change both
// together. Item 0 is declared Text although an Int is passed: that value brings its own pattern
// in asText, so a format written in the template is not used for it.
constexpr ScoreValue::Kind kScoreLineKinds[] = {ScoreValue::Kind::Text, ScoreValue::Kind::Int,  ScoreValue::Kind::Float,
                                                ScoreValue::Kind::Text, ScoreValue::Kind::Text, ScoreValue::Kind::Float,
                                                ScoreValue::Kind::Text, ScoreValue::Kind::Text};
// Bot play and practice show the first six values only.
constexpr size_t kShortLineValues = 6;
}  // namespace

// Compiles a line at its first use and returns the kept one afterwards, until ForgetScoreLineTexts
// clears it. The reference points into scoreLines_, so it is good for as long as this object
// lives.
const GameUIScoreLine& GameUI::ScoreLineFor(ScoreLineKind kind) {
  const auto k = static_cast<size_t>(kind);
  GameUIScoreLine& line = scoreLines_[k];
  if (line.IsCompiled()) return line;
  const std::string templ = kScoreLineTemplates[k];
  // The short count makes a bot or practice translation be judged against items 0 to 5 only,
  // because those are the values such a line is meant to show.
  const size_t count = kind == ScoreLineKind::Play ? std::size(kScoreLineKinds) : kShortLineValues;
  const std::span<const ScoreValue::Kind> kinds(kScoreLineKinds, count);
  const std::string translated = PlayScreenServices::TranslateContent(templ);
  if (!line.Compile(translated, kinds)) {
    Debug::LogWarning("Score line translation does not fit its values, using the original: " + translated);
    line.Compile(templ, kinds);
  }
  return line;
}

// Drops the auto play mark along with the lines, since it holds translated words too. Nothing is
// rebuilt here; the next UpdateScoreInfo does that for the line it needs.
void GameUI::ForgetScoreLineTexts() {
  for (GameUIScoreLine& line : scoreLines_) line.Clear();
  autoPlayMarkReady_ = false;
}

void GameUI::UpdateScoreInfo() {
  if (textInfo == nullptr) return;
  IGameUIHost* host = Host();
  // Without a host the line is still written, from a default ScoreInfo, so the widget never keeps
  // text from an earlier state.
  const IGameUIHost::ScoreInfo info = host != nullptr ? host->GetScoreInfo() : IGameUIHost::ScoreInfo{};
  const PlaySession* session = Session();
  // This shared pointer must live until the line is written: singer and songName below are views
  // into the song's strings, not copies.
  std::shared_ptr<const Song> song = session && session->HasLevel() ? session->CurrentSong() : nullptr;
  const std::string_view singer = song ? std::string_view(song->singer) : std::string_view();
  const std::string_view songName = song ? std::string_view(song->songName) : std::string_view();
  const int levelScore = session ? session->RunScore() : 0;
  const bool landscape = session && session->mode() == GameMode::FreePlayLandscape;
  // A cleared play's "Clear" is a word; taken once, so a play's frames make no text.
  if (info.ratingFC == "Clear" && clearRating_.empty()) clearRating_ = ScoreTally::RatingShown(info.ratingFC);
  const std::string_view rating = info.ratingFC == "Clear" ? std::string_view(clearRating_) : info.ratingFC;
  // The score shown is the session's run score plus that of the current play: 12000 and 345 give
  // 12345. The pattern travels with the value, so a translation cannot change the grouping.
  ScoreValue total = ScoreValue::Of(levelScore + info.score);
  total.asText = "#,###0";
  // Position in this array is the item number in the templates: missCount at 1 fills {1}, rating
  // at 7 fills {7}. All eight are passed for every kind; the short lines simply do not refer to
  // the last two.
  const ScoreValue values[] = {total,
                               ScoreValue::Of(info.missCount),
                               ScoreValue::Of(info.accuracy),
                               ScoreValue::Of(singer),
                               ScoreValue::Of(songName),
                               ScoreValue::Of(info.speedRate),
                               ScoreValue::Of(std::string_view(landscape ? " | " : "\n")),
                               ScoreValue::Of(rating)};
  // Bot play is tested first, so a session that is both bot play and practice gets the bot line.
  ScoreLineKind kind = ScoreLineKind::Play;
  if (session && session->IsBotPlay()) kind = ScoreLineKind::Bot;
  else if (session && session->IsPracticeMode()) kind = ScoreLineKind::Practice;
  const GameUIScoreLine& line = ScoreLineFor(kind);
  if (scoreLineText_.capacity() < GameUIScoreLine::kReserve) scoreLineText_.reserve(GameUIScoreLine::kReserve);
  scoreLineText_.clear();
  // The mark goes in front of the compiled line rather than into its template, and only on the
  // Play line, as the other kinds have a heading of their own. It is built once and kept until the
  // settings close.
  if (kind == ScoreLineKind::Play && info.autoPlayTriggered) {
    if (!autoPlayMarkReady_) {
      autoPlayMark_ = "<color=#00ff00>" + PlayScreenServices::TranslateContent("AUTO PLAY") + "</color>\n";
      autoPlayMarkReady_ = true;
    }
    scoreLineText_.append(autoPlayMark_);
  }
  line.Write(scoreLineText_, values, Culture::Current());
  textInfo->SetText(scoreLineText_);
}

// A count-in still running is stopped first; two at once would switch the same sprites on and off
// against each other. This matters when the player pauses and resumes during a count.
void GameUI::StartGameCount() {
  if (countInRoutine.IsSet()) StopCoroutine(countInRoutine);
  countInRoutine = StartCoroutine(RunCountIn());
}

// The map's own intro is taken when its introAsset carries IntroData; otherwise the countdown
// object of this UI is filled in and used. inMap tells RunCountIn which one it got, as the two
// differ in placing, scale and kind of renderer. Null means there is nothing to count in with.
IntroData* GameUI::PickIntroData(bool& inMap) {
  IGameUIHost* host = Host();
  MapData* map = host != nullptr ? host->GetMapData() : nullptr;
  GameObject* asset = map != nullptr ? map->introAsset.get() : nullptr;
  inMap = asset != nullptr && asset->GetComponent<IntroData>() != nullptr;
  if (!inMap) {
    if (gStartGameCountDown == nullptr) return nullptr;
    auto* data = SceneObjectUtils::GetOrAddComponent<IntroData>(gStartGameCountDown);
    // A list shorter than three gives empty references for the missing entries, and the count-in
    // then runs those beats without a picture.
    auto element = [this](size_t i) { return i < listCountDown.size() ? listCountDown[i] : Ref<GameObject>(); };
    data->readySprite = element(2);
    data->setSprite = element(1);
    data->goSprite = element(0);
    data->intro1Clip = Resources::Load<AudioClip>("Audio/intro1");
    data->intro2Clip = Resources::Load<AudioClip>("Audio/intro2");
    data->intro3Clip = Resources::Load<AudioClip>("Audio/intro3");
    data->introGoClip = Resources::Load<AudioClip>("Audio/intro4");
    return data;
  }
  // Having no parent is the test for a resource. An asset that already sits under a parent is used
  // in place, and no copy is made.
  if (asset->transform()->parent() == nullptr) {
    // A resource not placed in the scene: each count-in gets its own copy.
    GameObject* copy = Object::Instantiate(asset, map->transform(), false);
    return copy != nullptr ? copy->GetComponent<IntroData>() : nullptr;
  }
  return asset->GetComponent<IntroData>();
}

Routine GameUI::RunCountIn() {
  IGameUIHost* host = Host();
  int bpm = host != nullptr ? host->GetBpm() : 0;
  // A chart without a tempo reads 0, which would make every beat endless;
  // such charts are read at 120 elsewhere too.
  if (bpm <= 0) bpm = DEFAULT_COUNT_IN_BPM;
  // Single precision, as the beat length has always been computed.
  const float beat = 60.000004f / static_cast<float>(bpm);
  bool inMap = false;
  IntroData* data = PickIntroData(inMap);
  // Kept as a Ref because the object can be destroyed during a wait. The loop reads it again at
  // each step instead of trusting the raw pointer.
  introData = Ref<IntroData>(data);
  if (data == nullptr) co_return;
  data->gameObject()->SetActive(true);
  // inMap is true only if PickIntroData found a host with a map, and nothing has waited since, so
  // neither is checked again here.
  if (inMap) {
    MapData* map = host->GetMapData();
    data->transform()->set_position(Vector3::zero());
    // Dividing by the map's scale cancels what the intro inherits as its child: an originScale of
    // 1 under a map scaled by 2 becomes 0.5 locally and shows at size 1. The map's x scale serves
    // for all three axes.
    const float sx = map->transform()->localScale.x;
    data->transform()->localScale =
        Vector3(data->originScale.x / sx, data->originScale.y / sx, data->originScale.z / sx);
  }
  // Steps 1 to 4 stand for the four sprites, one beat each. With a firstSprite the count begins at
  // step 0, an empty, silent beat before it. At 120 a beat is about 0.5 seconds, so the count
  // lasts about 2 seconds without a firstSprite and 2.5 with one.
  int step = data->firstSprite == nullptr ? 1 : 0;
  while (step <= 4) {
    IntroData* d = introData.get();
    if (d == nullptr) co_return;
    const std::array<Ref<GameObject>, 4> sprites{d->firstSprite, d->readySprite, d->setSprite, d->goSprite};
    // Clips are numbered downwards while the steps go up: step 1 plays intro3Clip, step 2
    // intro2Clip with the ready sprite, step 3 intro1Clip with the set sprite, step 4 introGoClip.
    // Without a firstSprite, step 1 still plays its clip.
    const std::array<AudioClip*, 4> clips{d->intro3Clip.get(), d->intro2Clip.get(), d->intro1Clip.get(),
                                          d->introGoClip.get()};
    // Leaves at most one sprite on, the one at index step - 1; at step 0 all four are off.
    for (int i = 0; i < 4; ++i) SetActive(sprites[i], step == i + 1);
    GameObject* sprite = step >= 1 ? sprites[step - 1].get() : nullptr;
    AudioClip* clip = step >= 1 ? clips[step - 1] : nullptr;
    if (clip != nullptr) PlayScreenServices::PlaySFX(clip);
    if (sprite != nullptr) {
      if (inMap) {
        if (auto* r = sprite->GetComponent<SpriteRenderer>()) {
          // The fade of an earlier count-in has left the alpha at 0, so it goes back to 1 before
          // fading again.
          r->color.a = 1;
          Tweens::Fade(r, 0, beat)->SetEase(Ease::Linear);
        }
      } else if (auto* image = sprite->GetComponent<Image>()) {
        image->color.a = 1;
        // The tween may finish after the object is gone, so its callback holds a Ref it can test
        // instead of the raw pointer.
        Ref<GameObject> shown(sprite);
        Tweens::Fade(image, 0, beat)->SetEase(Ease::InOutCubic)->OnComplete([shown] {
          if (shown != nullptr) shown->SetActive(false);
        });
      }
    }
    co_await Seconds(beat);
    ++step;
  }
  // Tested once more, as the last wait may have outlived the object. The sprites are switched off
  // along with their parent, so that none shows by itself when the parent is next activated.
  if (IntroData* d = introData.get()) {
    d->gameObject()->SetActive(false);
    SetActive(d->readySprite, false);
    SetActive(d->setSprite, false);
    SetActive(d->goSprite, false);
    SetActive(d->firstSprite, false);
  }
}

void GameUI::SetTapAreasActive(bool active) {
  IGameUIHost* host = Host();
  if (host == nullptr) return;
  for (int i = 0; i < 2; ++i)
    if (Transform* t = host->GetTapArea(i)) t->gameObject()->SetActive(active);
}

// Clears the screen for the opening; EndAnimation must follow to bring the HUD, the tap areas and
// the video back.
void GameUI::StartAnimation() {
  startAnimationShowing_ = true;
  SetActive(gButtonSkip, true);
  for (auto& item : listStartGame) SetActive(item, false);
  SetTapAreasActive(false);
  IGameUIHost* host = Host();
  MapData* map = host != nullptr ? host->GetMapData() : nullptr;
  // The video player is moved far out of view rather than deactivated. EndAnimation undoes this by
  // having the map reset its position.
  if (map != nullptr && map->videoPlayer != nullptr)
    map->videoPlayer->transform()->set_position(Vector3(999, 999, 999));
}

void GameUI::EndAnimation() {
  // Cleared so that ApplySetting may touch the HUD again from here on.
  startAnimationShowing_ = false;
  SetActive(gButtonSkip, false);
  ApplyHudVisibility();
  IGameUIHost* host = Host();
  if (host != nullptr) {
    for (int i = 0; i < 2; ++i) {
      Transform* t = host->GetTapArea(i);
      // Only a hidden tap area is put at y -10 and shown. One that is already active keeps its
      // position until the host updates both below.
      if (t == nullptr || t->gameObject()->activeSelf()) continue;
      t->localPosition.y = -10;
      t->gameObject()->SetActive(true);
    }
    host->UpdateTapAreaPosition(0.5f);
    MapData* map = host->GetMapData();
    if (map != nullptr && map->videoPlayer != nullptr) map->ResetVideoPlayerPositionToDefault();
  }
  PlayScreenServices::Ads().hideBannerView(false);
}

void GameUI::HideSkipButton() { SetActive(gButtonSkip, false); }

void GameUI::ApplySetting() {
  // The settings closed over the pause of a stage's opening (a story
  // dialogue): the HUD comes out with the song, not over the dialogue.
  if (!startAnimationShowing_) ApplyHudVisibility();
  // The line in the language chosen, now: before the song starts nothing
  // else rewrites it.
  ForgetScoreLineTexts();
  // Must come after the texts are forgotten, or the line would be written again from the old
  // language's template.
  UpdateScoreInfo();
  if (PlayScreenServices::showFpsCounter) PlayScreenServices::showFpsCounter(IsShowFPSStatus());
  if (IGameUIHost* host = Host()) {
    host->SetVolume(true, 1);
    host->SetVolume(false, 1);
  }
}

void GameUI::OnPauseButtonClick(GameObject* pauseScreen) {
  if (pauseScreen != nullptr) pauseScreen->SetActive(true);
  if (IGameUIHost* host = Host()) host->PauseGame();
  PlayScreenServices::Ads().showBannerView(false);
  // Time stands still until one of the pause screen's two buttons sets the scale back to 1, so a
  // new way out of that screen has to do the same.
  Time::set_timeScale(0);
}

void GameUI::OnPauseScreenPlayButtonClick(GameObject* pauseScreen) {
  Time::set_timeScale(1);
  if (pauseScreen != nullptr) pauseScreen->SetActive(false);
  PlayPanelServices::StopBGM();
  // The resume may run long after this call, when the advert is over. It therefore holds a Ref and
  // looks the host up at that moment, and does nothing if the UI has gone.
  auto resume = [self = Ref<GameUI>(this)] {
    if (GameUI* ui = self.get())
      if (IGameUIHost* host = ui->Host()) host->ResumeGame();
  };
  // With false, the first callback resumes at once; with true it does nothing and leaves the
  // resume to the callback passed last.
  PlayScreenServices::Ads().ShowAdsAndLoading(
      true,
      [resume](bool shown) {
        if (!shown) resume();
      },
      resume);
  PlayScreenServices::Ads().hideBannerView(false);
}

void GameUI::OnPauseScreenExitButtonClick() {
  // The time scale belongs to Time and not to this object, so leaving it at 0 would carry the
  // pause over to the home screen.
  Time::set_timeScale(1);
  if (IGameUIHost* host = Host()) host->GoToHome();
  // The custom song and the boosts belong to the play being left, and are reset so they do not
  // carry over into the next one.
  if (const PlaySession* session = Session()) session->ResetCustomSong();
  BoostState::ResetBoosts();
}

// --- end of play ---

void GameUI::ShowResultScreen() {
  SetActive(gGameResult, true);
  SetActive(gButtonSkip, false);
  // Every item goes here, the score line included if it is listed; ShowGameOverScreen is the one
  // that spares it.
  for (auto& item : listStartGame) SetActive(item, false);
  SetTapAreasActive(false);
}

void GameUI::ShowWeekClearScreen() {
  SetActive(gWeekClear, true);
  SetActive(gGameResult, false);
  // Nothing waits for this advert, so no callbacks are passed.
  PlayScreenServices::Ads().ShowAdsAndLoading(false, nullptr, nullptr);
}

void GameUI::ShowGameOverScreen(Animator* customAnimator) {
  IGameUIHost* host = Host();
  // A scene without a game over panel goes straight to the host's revival check.
  if (gGameOver == nullptr) {
    if (host != nullptr) host->CheckAndShowRevivalPopup();
    return;
  }
  if (auto* controller = gGameOver->GetComponent<GameOverController>()) {
    // The controller takes either the given animator or, failing that, the position of the map's
    // player as its start. With neither, it keeps what it had.
    if (customAnimator != nullptr) {
      controller->animator = Ref<Animator>(customAnimator);
      customAnimator->gameObject()->SetActive(true);
    } else if (MapData* map = host != nullptr ? host->GetMapData() : nullptr) {
      if (map->myPlayer != nullptr) controller->charPosStart = map->myPlayer->transform()->position();
    }
  }
  SetActive(gReplayAutoScreen, false);
  SetActive(gReplayScreen, false);
  // The controller's opening reads what was stored above.
  gGameOver->SetActive(true);
  // The score line's object may itself be in listStartGame; it is picked out by identity so that
  // it stays visible over the game over panel.
  GameObject* scoreLine = textInfo != nullptr ? textInfo->gameObject() : nullptr;
  for (auto& item : listStartGame)
    if (item != nullptr && item.get() != scoreLine) item->SetActive(false);
}

// Chooses between the plain offer and the automatic one; the first case that fits wins, so their
// order matters. Practice comes first and returns without marking the free revival as used.
void GameUI::ShowReplayScreen() {
  if (const PlaySession* session = Session(); session && session->IsPracticeMode()) {
    SetActive(gReplayScreen, true);
    return;
  }
  // Holds once per run, and only while the player's number of plays is within the configured
  // limit.
  if (!PlayerDataStore::ThisRun().freeRevivalUsed &&
      PlayerDataStore::GetNumTimePlayGame() <= GameConfig::TIME_PLAY_GAME_FREE_REVIVAL) {
    SetActive(gReplayScreen, true);
    PlayerDataStore::ThisRun().freeRevivalUsed = true;
    return;
  }
  if (PlayPanelServices::SongTime(*this) <= static_cast<float>(GameConfig::TIME_PLAY_SONG_FREE_REVIVAL)) {
    SetActive(gReplayScreen, true);
    PlayerDataStore::ThisRun().freeRevivalUsed = true;
    return;
  }
  // The automatic offer needs both a ready advert and dialog type 0. If either is lacking, the
  // plain screen below is the fallback, so some offer always opens.
  if (PlayScreenServices::Ads().IsRewardedInterstitialAdReady() && GameConfig::REPLAY_DIALOG_TYPE == 0) {
    SetActive(gReplayAutoScreen, true);
    return;
  }
  SetActive(gReplayScreen, true);
}

// The advert's answer can arrive after this UI is destroyed; WhileAlive ties each callback to its
// life. One of three outcomes follows: revive, keep the offer open with a message, or end the
// play.
void GameUI::ShowAdsRewardToRevival() {
  PlayScreenServices::Ads().ShowRewardedAd(engine::WhileAlive(this, &GameUI::OnRevivalAdRewarded),
                                           engine::WhileAlive(this, &GameUI::OnRevivalAdFailed),
                                           engine::WhileAlive(this, &GameUI::OnRevivalAdSkipped), true);
}

void GameUI::OnRevivalAdRewarded() {
  // Both offers are closed without asking which was open, before the play is revived.
  SetActive(gReplayAutoScreen, false);
  SetActive(gReplayScreen, false);
  if (auto* c = RevivalAbove(*this, revival_)) c->Revival(false);
  PlayPanelServices::EndLoading(0.5f);
  PlayPanelServices::StopBGM();
}

void GameUI::OnRevivalAdFailed() {
  // The message speaks of the open offer's advert: once the offer goes (its
  // count ran out, the play ended) it must not stand over the result, nor come
  // after it when the failure is told late.
  std::vector<ReplayGame*> open;
  // Either offer may be open, and its object may lack a ReplayGame. Such a null entry still counts
  // as an open offer for the message, which is why the pointer is tested again below.
  for (GameObject* offer : {gReplayScreen.get(), gReplayAutoScreen.get()})
    if (offer && offer->activeInHierarchy()) open.push_back(offer->GetComponent<ReplayGame>());
  if (!open.empty()) {
    const std::string message =
        PlayScreenServices::TranslateKey("text_3001", "No ads or network is not available, please try again later");
    PlayScreenServices::ShowCommonPopup(PlayScreenServices::TranslateKey("text_3009", "Error"), message,
                                        PlayScreenServices::TranslateKey("text_3014", "OK"), nullptr);
    for (ReplayGame* replay : open)
      if (replay) replay->onGone = [message] { PlayScreenServices::HideCommonPopup(message); };
  }
  // Runs with or without an open offer, so the loading cover does not stay up after a failure.
  PlayPanelServices::EndLoading(0.5f);
}

void GameUI::OnRevivalAdSkipped() {
  // Skipping the advert ends the play, whereas a failed advert leaves the offer open for another
  // choice.
  if (auto* c = RevivalAbove(*this, revival_)) c->gameOver();
  PlayPanelServices::EndLoading(0.5f);
}

// The music stop and the sound come first, so they happen even without a panel or an animator.
// Callers go on to their wait either way.
void GameUI::ConfirmGameOver() {
  PlayPanelServices::StopBGM();
  PlayScreenServices::PlaySFX("gameOverEnd", -1);
  if (gGameOver == nullptr) return;
  if (auto* controller = gGameOver->GetComponent<GameOverController>())
    if (controller->animator != nullptr) controller->animator->SetTrigger("Confirm");
}

Routine GameUI::ReplayAfterConfirm() {
  ConfirmGameOver();
  // Loading is started before the wait so that it overlaps the confirm animation. The controller
  // is looked up again afterwards, as it may have gone in the meantime.
  if (auto* c = ReplayAbove(*this, replay_)) c->StartLoadNextLevel();
  co_await Seconds(GameConfig::ANIM_TIME);
  if (auto* c = ReplayAbove(*this, replay_)) c->ReplayLevel();
}

Routine GameUI::GoHomeAfterConfirm() {
  ConfirmGameOver();
  // Gives the confirm animation its time before the scene is left.
  co_await Seconds(GameConfig::ANIM_TIME);
  if (IGameUIHost* host = Host()) host->GoToHome();
}

void GameUI::OnBtnReplayClick() { StartCoroutine(ReplayAfterConfirm()); }
void GameUI::OnBtnHomeClick() { StartCoroutine(GoHomeAfterConfirm()); }

GameUI::GameUI() = default;
GameUI::GameUI(const GameUI&) = default;
GameUI::~GameUI() = default;

}  // namespace game
