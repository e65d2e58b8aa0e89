#include "ui/leaderboards/PPRankingScreens.h"

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "ui/leaderboards/LeaderboardScenes.h"
#include "ui/leaderboards/PlayerStatisticsUI.h"
#include "ui/leaderboards/SongPPRankingController.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
using namespace engine;

namespace {

// Stretched over its parent, with a cover that keeps touches from what is under it.
void PPRankingCover(GameObject* panel) {
  StretchRect(panel);
  Image* cover = AddPicture(panel->transform(), "Cover", nullptr, LeaderboardScenes::kBoardBackdrop, true);
  StretchRect(cover->gameObject());
  cover->raycastTarget = true;
}

GameObject* PPRankingPanel(Transform* parent, const std::string& name) {
  GameObject* panel = GameObject::CreateUI(name, parent);
  PPRankingCover(panel);
  return panel;
}

// Bound by member, so each row the list copies from a template presses itself.
template <class Row>
void PPRankingRowPress(GameObject* go, Row* row) {
  go->AddComponent<Button>()->onClick.AddPersistentListener(row, &Row::OnClick, "OnClick");
}

// A row of the total ranking, `size` wide and high; the podium rows have no rank.
PlayerPPRankingItemUI* BuildPlayerPPRow(Transform* parent, const std::string& name, Vector2 size, bool withRank) {
  GameObject* row = GameObject::CreateUI(name, parent);
  PlaceRect(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, size.y});
  auto* item = row->AddComponent<PlayerPPRankingItemUI>();
  const auto w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  Image* back = AddPicture(row->transform(), "Background",
                           PanelPictures::Card(w, h, 20, Color::white(), PanelColors::cardRim), Color::white());
  StretchRect(back->gameObject());
  back->raycastTarget = true;
  item->containerImg = back;
  Image* shade = AddPicture(row->transform(), "Shade", nullptr, Color(0.11f, 0.06f, 0.22f, 0.85f));
  StretchRect(shade->gameObject(), {-10, -10});
  shade->raycastTarget = false;
  const bool wide = size.x > 400;
  if (withRank) {
    item->rankingIndexTxt =
        AddLabel(row->transform(), "Rank", "", 40, TextAnchor::MiddleCenter, PanelColors::gold, true);
    PlaceRect(item->rankingIndexTxt->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {90, 100});
  }
  item->avatarImg = AddPicture(row->transform(), "Avatar", nullptr, Color::white());
  item->avatarImg->set_enabled(false);
  item->playerNameTxt = AddLabel(row->transform(), "Name", "", wide ? 32 : 26,
                                 wide ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter, Color::white(), true);
  item->ppTxt = AddLabel(row->transform(), "Points", "", wide ? 34 : 28,
                         wide ? TextAnchor::MiddleRight : TextAnchor::MiddleCenter, PanelColors::gold, true);
  Text* you = AddLabel(row->transform(), "You", "YOU", 22, TextAnchor::MiddleCenter, Color(1, 0.89f, 0, 1), true);
  TextTranslatorUI::AddTo(you);
  item->highlightObj = you->gameObject();
  you->gameObject()->SetActive(false);
  if (wide) {
    PlaceRect(item->avatarImg->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {110, 0}, {100, 100});
    // The longest name the popup takes stands on one line over YOU and the
    // points, smaller, across the row to its right side.
    PlaceRect(item->playerNameTxt->gameObject(), {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {225, 18}, {-245, 60});
    item->playerNameTxt->horizontalOverflow = HorizontalWrapMode::Overflow;
    // Under the name from its left edge, as on the song board.
    you->alignment = TextAnchor::MiddleLeft;
    PlaceRect(you->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {225, -30}, {200, 40});
    PlaceRect(item->ppTxt->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, -30}, {200, 40});
  } else {
    PlaceRect(item->avatarImg->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -14}, {70, 70});
    PlaceRect(item->playerNameTxt->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {size.x - 16, 40});
    // A podium's narrow card takes a long name on two lines, one word of
    // wide letters cut where the first line is full.
    item->playerNameTxt->cutsLongWords = true;
    PlaceRect(item->ppTxt->gameObject(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 18}, {size.x - 16, 40});
    // In the corner beside the avatar, clear of the card's rim.
    you->fontSize = 20;
    PlaceRect(you->gameObject(), {1, 1}, {1, 1}, {1, 1}, {-16, -16}, {52, 26});
  }
  ShrinkToFitBox(*item->playerNameTxt, 12);
  PPRankingRowPress(row, item);
  return item;
}

SongPPRankingItemUI* BuildSongPPRow(Transform* parent, const std::string& name) {
  GameObject* row = GameObject::CreateUI(name, parent);
  PlaceRect(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, SongPPRankingController::kRowHeight});
  auto* item = row->AddComponent<SongPPRankingItemUI>();
  Image* back =
      AddPicture(row->transform(), "Background",
                 PanelPictures::Card(640, 190, 20, PanelColors::cardFill, PanelColors::cardRim), Color::white());
  StretchRect(back->gameObject(), {0, -10});
  back->raycastTarget = true;
  Transform* t = row->transform();
  auto line = [t](const std::string& label, int size, Color color, float y, float x, float width, TextAnchor anchor) {
    Text* text = AddLabel(t, label, "", size, anchor, color, true);
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    PlaceRect(text->gameObject(), {0, 1}, {0, 1}, {0, 1}, {x, y}, {width, 44});
    return text;
  };
  item->rankingIndexTxt = line("Rank", 40, PanelColors::gold, -60, 16, 80, TextAnchor::MiddleCenter);
  item->songNameTxt = line("Song", 32, Color::white(), -18, 110, 520, TextAnchor::MiddleLeft);
  item->songInfoTxt = line("Info", 24, PanelColors::lavender, -62, 110, 520, TextAnchor::MiddleLeft);
  item->ppTxt = line("Points", 28, PanelColors::gold, -104, 110, 320, TextAnchor::MiddleLeft);
  // The share takes its line's whole width; the weight stands beside the points.
  item->completedTxt = line("Completed", 20, Color::white(), -144, 110, 520, TextAnchor::MiddleLeft);
  item->weightTxt = line("Weight", 20, Color::white(), -104, 435, 195, TextAnchor::MiddleRight);
  PPRankingRowPress(row, item);
  return item;
}

GameObject* HidePanelButton(Transform* t, const std::string& name, Vector2 position, GameObject* panel) {
  return LeaderboardScenes::BoardButton(t, name, "CLOSE", PanelColors::home, position, {220, 80},
                                        [p = Ref<GameObject>(panel)] {
                                          if (GameObject* g = p.get()) g->SetActive(false);
                                        });
}

PlayerStatisticsUI* BuildStatistics(Transform* area) {
  GameObject* panel = PPRankingPanel(area, "PlayerStatistics");
  Transform* t = panel->transform();
  auto* stats = panel->AddComponent<PlayerStatisticsUI>();
  LeaderboardScenes::BoardLabel(t, "Heading", "STATISTICS", 44, {0, -100}, {600, 60}, PanelColors::gold);
  stats->playerNameTxt = LeaderboardScenes::BoardLabel(t, "Name", "", 36, {0, -180}, {600, 50}, Color::white(), false);
  stats->playerAvatarImg = AddPicture(t, "Avatar", nullptr, Color::white());
  PlaceRect(stats->playerAvatarImg->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -300}, {160, 160});
  stats->playerAvatarImg->set_enabled(false);
  const struct {
    const char* name;
    const char* caption;
    float y;
    Ref<Text> PlayerStatisticsUI::*field;
  } kFigures[] = {{"TotalPP", "TOTAL PP", -450, &PlayerStatisticsUI::totalPPTxt},
                  {"BestSong", "BEST SONG PP", -610, &PlayerStatisticsUI::maxPPOfSongTxt},
                  {"FavoriteSong", "FAVOURITE SONG", -770, &PlayerStatisticsUI::favoriteSongTxt}};
  for (const auto& f : kFigures) {
    LeaderboardScenes::BoardLabel(t, std::string(f.name) + "Caption", f.caption, 28, {0, f.y}, {600, 44},
                                  PanelColors::lavender);
    stats->*f.field = LeaderboardScenes::BoardLabel(t, f.name, PlayerStatisticsUI::kPlaceholder, 36, {0, f.y - 56},
                                                    {640, 56}, Color::white(), false);
  }
  HidePanelButton(t, "btnCloseStatistics", {0, -1220}, panel);
  // Wide: the player on the left, the figures on the right.
  PlaceWhenWide(panel, {{"Heading", {-320, -110}},
                        {"Name", {-320, -180}, {560, 50}},
                        {"Avatar", {-320, -330}},
                        {"TotalPPCaption", {300, -120}},
                        {"TotalPP", {300, -176}},
                        {"BestSongCaption", {300, -270}},
                        {"BestSong", {300, -326}},
                        {"FavoriteSongCaption", {300, -420}},
                        {"FavoriteSong", {300, -476}},
                        {"btnCloseStatistics", {-320, -560}}});
  panel->SetActive(false);
  return stats;
}

SongPPRankingController* BuildSongPP(Transform* area) {
  GameObject* panel = PPRankingPanel(area, "SongPPRanking");
  Transform* t = panel->transform();
  auto* screen = panel->AddComponent<SongPPRankingController>();
  LeaderboardScenes::BoardLabel(t, "Heading", "SONG PP", 44, {0, -100}, {600, 60}, PanelColors::gold);
  screen->playerNameTxt =
      LeaderboardScenes::BoardLabel(t, "Player", "", 34, {0, -165}, {600, 50}, Color::white(), false);
  // Four whole rows of 200 with 10 between.
  screen->scroller = LeaderboardScenes::BoardList(t, -210, {660, 4 * 210 - 10});
  SongPPRankingItemUI* rowTemplate = BuildSongPPRow(t, "SongPPRow");
  rowTemplate->gameObject()->SetActive(false);
  screen->songPPRankingItemPrefab = rowTemplate;
  PlayerStatisticsUI* stats = BuildStatistics(area);
  screen->playerStatisticsUI = stats;
  Ref<SongPPRankingController> ref(screen);
  screen->playerStatisticsBtn = LeaderboardScenes::BoardButton(t, "btnPlayerStatistics", "STATISTICS",
                                                               PanelColors::advert, {130, -1220}, {240, 80}, [ref] {
                                                                 if (SongPPRankingController* c = ref.get())
                                                                   c->OpenPlayerStatisticsScreen();
                                                               });
  HidePanelButton(t, "btnCloseSongPP", {-130, -1220}, panel);
  // Wide: the heading and buttons on the left beside three rows.
  PlaceWhenWide(panel, {{"Heading", {-320, -110}},
                        {"Player", {-320, -180}, {560, 50}},
                        {"btnCloseSongPP", {-455, -560}},
                        {"btnPlayerStatistics", {-185, -560}},
                        {"Board", {300, -50}, {660, 3 * 210 - 10}}});
  panel->SetActive(false);
  // The statistics panel opens over the list.
  stats->transform()->SetAsLastSibling();
  return screen;
}

void FillPPRanking(GameObject* panel) {
  Transform* t = panel->transform();
  auto* screen = panel->AddComponent<PlayerPPRankingController>();
  LeaderboardScenes::BoardLabel(t, "Heading", "PP RANKING", 44, {0, -90}, {600, 60}, PanelColors::gold);
  const struct {
    const char* name;
    Vector2 at;
    Ref<PlayerPPRankingItemUI> PlayerPPRankingController::*field;
  } kPodium[] = {{"Top1", {0, -150}, &PlayerPPRankingController::playerPPRankingItemTop1},
                 {"Top2", {-225, -190}, &PlayerPPRankingController::playerPPRankingItemTop2},
                 {"Top3", {225, -190}, &PlayerPPRankingController::playerPPRankingItemTop3}};
  for (const auto& p : kPodium) {
    PlayerPPRankingItemUI* row = BuildPlayerPPRow(t, p.name, {210, 190}, false);
    PlaceRect(row->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, p.at, {210, 190});
    // No card for a place nobody holds yet.
    row->gameObject()->SetActive(false);
    screen->*p.field = row;
  }
  // Whole rows of 200 with 10 between.
  screen->scroller = LeaderboardScenes::BoardList(
      t, -400, {660, PlayerPPRankingController::kRowsInView * (PlayerPPRankingController::kRowHeight + 10) - 10});
  PlayerPPRankingItemUI* rowTemplate =
      BuildPlayerPPRow(t, "PPRow", {660, PlayerPPRankingController::kRowHeight - 10}, true);
  rowTemplate->gameObject()->SetActive(false);
  screen->playerPPRankingItemPrefab = rowTemplate;
  // Between the rows and the buttons with room both sides, as the song board's.
  PlayerPPRankingItemUI* mine = BuildPlayerPPRow(t, "MyPPRow", {660, 140}, true);
  PlaceRect(mine->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -1030}, {660, 140});
  mine->gameObject()->SetActive(false);
  screen->myPlayerPPRankingItem = mine;
  Ref<PlayerPPRankingController> ref(screen);
  auto call = [ref](void (PlayerPPRankingController::*fn)()) {
    return [ref, fn] {
      if (PlayerPPRankingController* c = ref.get()) (c->*fn)();
    };
  };
  HidePanelButton(t, "btnClosePPRanking", {-230, -1220}, panel);
  LeaderboardScenes::BoardButton(t, "btnMyPPRank", "MY RANK", PanelColors::advert, {0, -1220}, {220, 80},
                                 call(&PlayerPPRankingController::OnScrollToMyPlayerIndex));
  LeaderboardScenes::BoardButton(t, "btnPPHelp", "HELP", PanelColors::replay, {230, -1220}, {220, 80},
                                 call(&PlayerPPRankingController::OnClickHelp));
  // Without a name the player posts no points; the name popup sets one. It
  // sits under the first place and between the second and third, clear of all.
  screen->setNameBtn = LeaderboardScenes::BoardButton(
      t, "btnSetName", "SET NAME", PanelColors::go, {0, -372}, {220, 50},
      [ref] {
        if (PlayerPPRankingController* c = ref.get()) c->AskName();
      },
      true, 24);
  // Wide: the podium, the own row and the buttons on the left beside the rows,
  // the heading right of BACK's corner; the podium's cards a little narrower so
  // the second place keeps clear of the window's edge. The rows, narrower too,
  // start right of the left side's widest piece (the own row) with room
  // between, so no card of the podium stands over them.
  PlaceWhenWide(panel,
                {{"Heading", {-260, -70}},
                 {"Top1", {-320, -120}, {200, 190}},
                 {"Top2", {-524, -160}, {200, 190}},
                 {"Top3", {-116, -160}, {200, 190}},
                 {"btnSetName", {-320, -385}},
                 {"MyPPRow", {-320, -430}, {620, 140}},
                 {"btnClosePPRanking", {-530, -640}, {200, 80}},
                 {"btnMyPPRank", {-320, -640}, {200, 80}},
                 {"btnPPHelp", {-110, -640}, {200, 80}},
                 {"Board",
                  {320, -50},
                  {620, PlayerPPRankingController::kRowsInView * (PlayerPPRankingController::kRowHeight + 10) - 10}}});
  SongPPRankingController* songs = BuildSongPP(t);
  songs->playerPPRankingController = screen;
  screen->songPPRankingController = songs;
}

}  // namespace

PlayerPPRankingController* PPRankingScreens::Build(Transform* area) {
  GameObject* panel = PPRankingPanel(area, kName);
  panel->SetActive(false);
  FillPPRanking(panel);
  // Above the advertising banner, scaled down whole to the room it leaves as
  // the mode boards under it are (wide, the buttons' foot is 680 units under
  // the frame's top), its cover still hiding them down to the window's foot.
  BannerArea::StandAboveFitted(panel, "PPRankingDock", 690, {0.5f, 1});
  if (auto* frame = panel->GetComponent<WideFrame>()) frame->tallHeight = 1280 - BannerArea::kBareStrip;
  BannerArea::ReachUnder(panel->transform()->Find("Cover"));
  return panel->GetComponent<PlayerPPRankingController>();
}

PlayerPPRankingController* PPRankingScreens::BuildInto(GameObject* panel) {
  PPRankingCover(panel);
  FillPPRanking(panel);
  // Over a screen whose canvas is smaller than its layouts (the result's, in a
  // window near square), the frame shrinks whole to the room it has: a wide
  // one to its width, a tall one to its height.
  if (auto* frame = panel->GetComponent<WideFrame>()) {
    frame->shrinkToWidth = true;
    frame->tallHeight = 1280;
  }
  // Over the result's rating prompt (999), which would otherwise stand on the
  // ranking and take its taps; under the common popup (1002).
  auto* layer = panel->AddComponent<Canvas>();
  layer->overrideSorting = true;
  layer->sortingOrder = 1000;
  // Above the advertising banner as on the rankings' screen, its cover still
  // reaching under it.
  BannerArea::StandAboveFitted(panel, "PPRankingDock", 690, {0.5f, 1});
  BannerArea::ReachUnder(panel->transform()->Find("Cover"));
  return panel->GetComponent<PlayerPPRankingController>();
}

}  // namespace game
