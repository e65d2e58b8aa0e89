#include "ui/leaderboards/LeaderboardScenes.h"

#include <memory>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelServices.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "core/results/ResultServices.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextFit.h"
#include "misc/ads/BannerArea.h"
#include "online/gateway/ApplicationClient.h"
#include "online/leaderboards/LeaderboardProviderRegistry.h"
#include "online/ranking/LeaderboardPPPoster.h"
#include "online/ranking/PPStatisticsImport.h"
#include "ui/home/HomeServices.h"
#include "ui/leaderboards/LeaderboardController.h"
#include "ui/leaderboards/PPRankingScreens.h"
#include "ui/toolkit/ButtonController.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/SceneController.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {
using namespace engine;

namespace {

// Rows of 150 with 10 between: the mode board shows four whole rows, the
// song board five, so no row at rest stands past the list's view.
constexpr float kBoardWidth = 660;
constexpr float kModeBoardHeight = 4 * 160 - 10;
constexpr float kSongBoardHeight = 5 * 160 - 10;

// One row: rank, avatar, name, score; the "YOU" mark on the own row.
LeaderboardItemController* BuildRow(Transform* parent, const std::string& name) {
  GameObject* row = GameObject::CreateUI(name, parent);
  PlaceRect(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 140});
  auto* item = row->AddComponent<LeaderboardItemController>();
  Image* back = AddPicture(row->transform(), "Background",
                           PanelPictures::Card(640, 140, 20, Color::white(), PanelColors::cardRim), Color::white());
  StretchRect(back->gameObject());
  // The card takes the finger, so a drag on a row scrolls its list.
  back->raycastTarget = true;
  item->background = back;
  Image* shade = AddPicture(row->transform(), "Shade", nullptr, Color(0.11f, 0.06f, 0.22f, 0.85f));
  StretchRect(shade->gameObject(), {-10, -10});
  item->txtOrder = AddLabel(row->transform(), "Order", "", 40, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceRect(item->txtOrder->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {16, 0}, {90, 100});
  item->avatar = AddPicture(row->transform(), "Avatar", nullptr, Color::white());
  PlaceRect(item->avatar->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {110, 0}, {100, 100});
  item->avatar->set_enabled(false);
  item->txtPlayerName = AddLabel(row->transform(), "Name", "", 32, TextAnchor::MiddleLeft, Color::white(), true);
  // The longest name the popup takes stands on one line over YOU and the
  // score, smaller, across the row to its right side.
  PlaceRect(item->txtPlayerName->gameObject(), {0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {225, 18}, {-245, 60});
  item->txtPlayerName->horizontalOverflow = HorizontalWrapMode::Overflow;
  ShrinkToFitBox(*item->txtPlayerName, 16);
  Text* you = AddLabel(row->transform(), "You", "YOU", 24, TextAnchor::MiddleLeft, Color(0, 1, 0, 1), true);
  TextTranslatorUI::AddTo(you);
  PlaceRect(you->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {225, -30}, {200, 40});
  item->ownMark = you->gameObject();
  item->textPlayerScore = AddLabel(row->transform(), "Score", "", 34, TextAnchor::MiddleRight, PanelColors::gold, true);
  PlaceRect(item->textPlayerScore->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, -30}, {200, 40});
  return item;
}

// A scroll list of rows at `top`, with its row template kept hidden beside it.
RecycledList* BuildBoardList(Transform* parent, float top, float height, LeaderboardItemController** rowTemplate) {
  RecycledList* list = LeaderboardScenes::BoardList(parent, top, {kBoardWidth, height});
  *rowTemplate = BuildRow(parent, "LeaderboardRow");
  (*rowTemplate)->gameObject()->SetActive(false);
  return list;
}

// Its card scaled with the boards in a wide window.
SomethingWentWrong* BoardWarning(Transform* area) {
  SomethingWentWrong* warning = SomethingWentWrong::BuildPanel(area, "BoardWarning");
  PlaceWhenWide(warning->gameObject(), {});
  return warning;
}

// The songs that have boards: the catalogue's week songs.
std::vector<std::shared_ptr<Song>> BoardSongs() {
  std::vector<std::shared_ptr<Song>> out;
  LevelController& level = LevelController::Ensure();
  for (const auto& song : level.allSongs.empty() ? level.listSong : level.allSongs)
    if (song && song->week >= 1) {
      bool seen = false;
      for (const auto& s : out) seen = seen || s->id == song->id;
      if (!seen) out.push_back(song);
    }
  return out;
}

void BuildRankingScene() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* cam = cameraObject->AddComponent<Camera>();
  cam->backgroundColor = LeaderboardScenes::kBoardBackdrop;
  cameraObject->transform()->set_position(Vector3(0, 0, -10));
  GameObject* screen = GameObject::CreateUI("LeaderboardCanvas");
  screen->AddComponent<Canvas>();
  auto* scaler = screen->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Image* back = AddPicture(screen->transform(), "Backdrop", nullptr, LeaderboardScenes::kBoardBackdrop, true);
  StretchRect(back->gameObject());
  Transform* area = FitCanvasToScreen(screen);

  GameObject* boardObject = GameObject::CreateUI("ModeBoard", area);
  StretchRect(boardObject);
  Transform* t = boardObject->transform();
  LeaderboardScenes::BoardLabel(t, "Heading", "RANKING", 48, {0, -110}, {600, 70}, PanelColors::gold);
  auto* board = boardObject->AddComponent<LeaderboardController>();
  board->background = back;
  board->title = LeaderboardScenes::BoardLabel(t, "Mode", "", 30, {0, -170}, {600, 44}, PanelColors::lavender, false);
  LeaderboardItemController* rowTemplate = nullptr;
  board->scroller = BuildBoardList(t, -320, kModeBoardHeight, &rowTemplate);
  board->leaderboardPlayerPrefab = rowTemplate;
  Ref<LeaderboardController> boardRef(board);
  const struct {
    const char* name;
    const char* label;
    GameMode mode;
  } kTabs[] = {{"btnBoardStory", "STORY", GameMode::StoryMode},
               {"btnBoardFreePlay", "FREE PLAY", GameMode::FreePlay},
               {"btnBoardNoteUp", "NOTE UP", GameMode::FreePlayNoteUp},
               {"btnBoardBounce", "BOUNCE", GameMode::BouncewayFreePlay}};
  float x = -249;
  for (const auto& tab : kTabs) {
    const GameMode mode = tab.mode;
    LeaderboardScenes::BoardButton(
        t, tab.name, tab.label, PanelColors::replay, {x, -250}, {160, 70},
        [boardRef, mode] {
          if (LeaderboardController* c = boardRef.get()) c->ShowMode(mode);
        },
        true, 22);
    x += 166;
  }

  SongLeaderboardController* songBoard = LeaderboardScenes::BuildSongBoard(area);
  Ref<SongLeaderboardController> songRef(songBoard);
  auto songs = std::make_shared<std::vector<std::shared_ptr<Song>>>(BoardSongs());
  auto shown = std::make_shared<size_t>(0);
  if (LevelController::ins)
    if (auto current = LevelController::ins->GetCurrentSong())
      for (size_t i = 0; i < songs->size(); ++i)
        if ((*songs)[i]->id == current->id) *shown = i;
  auto showSong = [songRef, songs, shown](int step) {
    SongLeaderboardController* c = songRef.get();
    if (!c || songs->empty()) return;
    const auto count = static_cast<int>(songs->size());
    *shown = static_cast<size_t>(((static_cast<int>(*shown) + step) % count + count) % count);
    // Over BACK's corner as the points ranking stands, so the back key closes
    // the board before it leaves the screen; its warning still in front of it.
    BannerArea::RaiseOverSiblings(c->transform());
    if (SomethingWentWrong* warning = c->somethingWentWrong.get()) BannerArea::RaiseOverSiblings(warning->transform());
    c->Show(*(*songs)[*shown]);
  };
  GameObject* songsButton = LeaderboardScenes::BoardButton(t, "btnSongBoards", "SONGS", PanelColors::go, {-130, -1125},
                                                           {240, 90}, [showSong] { showSong(0); });
  songsButton->SetActive(!songs->empty());
  PlayerPPRankingController* points = PPRankingScreens::Build(area);
  LeaderboardScenes::BoardButton(t, "btnPPRanking", "POINTS", PanelColors::advert, {130, -1125}, {240, 90},
                                 [p = Ref<GameObject>(points->gameObject())] {
                                   if (GameObject* g = p.get()) {
                                     BannerArea::RaiseOverSiblings(g->transform());
                                     g->SetActive(true);
                                   }
                                 });
  Transform* st = songBoard->transform();
  GameObject* prev = LeaderboardScenes::BoardButton(
      st, "btnPrevSong", "<", PanelColors::replay, {-290, -170}, {90, 70}, [showSong] { showSong(-1); }, false);
  GameObject* next = LeaderboardScenes::BoardButton(
      st, "btnNextSong", ">", PanelColors::replay, {290, -170}, {90, 70}, [showSong] { showSong(1); }, false);
  // Beside the song's title, wherever the frame puts it; wide, both in the
  // left column, clear of the window's edge and of the rows at its right.
  if (auto* places = songBoard->GetComponent<ShapeRects>()) {
    places->Add(prev, ShapeRects::Place{.at = {-540, -160}});
    places->Add(next, ShapeRects::Place{.at = {-120, -160}});
  }

  // Wide: the heading, mode tabs and buttons on the left, under BACK's
  // corner, the rows on the right.
  PlaceWhenWide(boardObject, {{"Heading", {-330, -115}, {560, 70}},
                              {"Mode", {-330, -180}, {560, 44}},
                              {"btnBoardStory", {-465, -270}, {250, 76}},
                              {"btnBoardFreePlay", {-195, -270}, {250, 76}},
                              {"btnBoardNoteUp", {-465, -360}, {250, 76}},
                              {"btnBoardBounce", {-195, -360}, {250, 76}},
                              {"btnSongBoards", {-465, -510}, {250, 90}},
                              {"btnPPRanking", {-195, -510}, {250, 90}},
                              {"Board", {280, -45}}});
  // Above the advertising banner, scaled down whole to the room it leaves:
  // wide, the rows end 675 units under the frame's top.
  BannerArea::StandAboveFitted(boardObject, "ModeBoardDock", 690, {0.5f, 1});
  if (auto* frame = boardObject->GetComponent<WideFrame>()) frame->tallHeight = 1280 - BannerArea::kBareStrip;
  // The song board over them the same way, its cover still hiding them down to the window's foot.
  BannerArea::StandAboveFitted(songBoard->gameObject(), "SongBoardDock", 690, {0.5f, 1});
  if (auto* frame = songBoard->GetComponent<WideFrame>()) frame->tallHeight = 1280 - BannerArea::kBareStrip;
  BannerArea::ReachUnder(songBoard->transform()->Find("Cover"));
  // The tabs and buttons a wide window resizes refit their faces and labels.
  boardObject->AddComponent<ButtonFacesFollowShape>();
  SomethingWentWrong* warning = BoardWarning(area);
  board->somethingWentWrong = warning;
  songBoard->somethingWentWrong = warning;
  PlayerNamePopup* namePopup = PlayerNamePopup::Build(area);
  board->playerNamePopup = namePopup;
  songBoard->playerNamePopup = namePopup;
  points->playerNamePopup = namePopup;
  // Over every board and the warning, on a frame of its own: a wide window
  // shows BACK as large and in the same corner as the other screens do, the
  // boards' headings under it.
  GameObject* corner = GameObject::CreateUI("BackCorner", area);
  StretchRect(corner);
  corner->AddComponent<WideFrame>();
  ScreenTrip::AddBackButton(corner->transform());
  // A notice stays up until the player dismisses it: its dim lies over BACK too and takes its taps.
  warning->transform()->SetAsLastSibling();
}

}  // namespace

GameObject* LeaderboardScenes::BoardButton(Transform* parent, const std::string& name, const std::string& label,
                                           Color color, Vector2 position, Vector2 size, std::function<void()> handler,
                                           bool translated, int fontSize) {
  GameObject* go = GameObject::CreateUI(name, parent);
  go->AddComponent<Button>()->onClick.AddListener(std::move(handler));
  go->AddComponent<ButtonController>();
  ButtonLook look;
  look.label = label;
  look.color = color;
  look.size = size;
  look.fontSize = fontSize;
  DressButton(go, look);
  if (translated) TextTranslatorUI::AddTo(go->GetComponentInChildren<Text>(true));
  PlaceRect(go, {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, size);
  return go;
}

Text* LeaderboardScenes::BoardLabel(Transform* parent, const std::string& name, const std::string& text, int size,
                                    Vector2 position, Vector2 box, Color color, bool translated) {
  Text* t = AddLabel(parent, name, text, size, TextAnchor::MiddleCenter, color, true);
  if (translated) TextTranslatorUI::AddTo(t);
  PlaceRect(t->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, position, box);
  return t;
}

RecycledList* LeaderboardScenes::BoardList(Transform* parent, float top, Vector2 size) {
  GameObject* view = GameObject::CreateUI("Board", parent);
  PlaceRect(view, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, top}, size);
  RecycledList* list = layout::VerticalList(view, 10);
  // Only the rows in view are laid out: nothing clips the view, and the
  // pinned own row goes by the rows the player sees.
  list->lookAhead = 0;
  return list;
}

SongLeaderboardController* LeaderboardScenes::BuildSongBoard(Transform* area) {
  GameObject* panel = GameObject::CreateUI(kSongBoardName, area);
  StretchRect(panel);
  Image* cover = AddPicture(panel->transform(), "Cover", nullptr, LeaderboardScenes::kBoardBackdrop, true);
  StretchRect(cover->gameObject());
  cover->raycastTarget = true;
  Transform* t = panel->transform();
  auto* board = panel->AddComponent<SongLeaderboardController>();
  board->background = cover;
  Text* heading =
      LeaderboardScenes::BoardLabel(t, "Heading", "SONG RANKING", 44, {0, -100}, {600, 60}, PanelColors::gold);
  board->title = LeaderboardScenes::BoardLabel(t, "Title", "", 34, {0, -170}, {440, 50}, Color::white(), false);
  LeaderboardItemController* rowTemplate = nullptr;
  board->scroller = BuildBoardList(t, -230, kSongBoardHeight, &rowTemplate);
  board->leaderboardPlayerPrefab = rowTemplate;
  // The own row, pinned under the list while the list does not show it.
  LeaderboardItemController* mine = BuildRow(t, "MyRow");
  PlaceRect(mine->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -1030}, {660, 140});
  mine->gameObject()->SetActive(false);
  board->myPlayerItem = mine;
  Ref<SongLeaderboardController> ref(board);
  LeaderboardScenes::BoardButton(t, "btnMyRank", "MY RANK", PanelColors::advert, {130, -1220}, {240, 80}, [ref] {
    if (SongLeaderboardController* c = ref.get()) c->OnScrollToMyPlayerIndex();
  });
  LeaderboardScenes::BoardButton(t, "btnCloseSongBoard", "CLOSE", PanelColors::home, {-130, -1220}, {240, 80},
                                 [p = Ref<GameObject>(panel)] {
                                   if (GameObject* g = p.get()) g->SetActive(false);
                                 });
  // Wide: the song and its buttons on the left beside four rows; the own row
  // under them, as wide as the two buttons, clear of the rows.
  PlaceWhenWide(panel,
                {{"Heading", {-310, -110}, {640, 60}},
                 {"Title", {-330, -180}, {310, 50}},
                 {"MyRow", {-330, -270}, {510, 140}},
                 {"btnCloseSongBoard", {-465, -560}},
                 {"btnMyRank", {-195, -560}},
                 {"Board", {280, -45}, {kBoardWidth, kModeBoardHeight}}},
                720, [headingRef = Ref<Text>(heading)](bool wide) {
                  // A long translated heading keeps one line in the narrower column.
                  if (Text* h = headingRef.get()) h->fontSize = wide ? 32 : 44;
                });
  panel->SetActive(false);
  return board;
}

namespace {
constexpr int kSongBoardLayerOrder = 1000;
}  // namespace

void LeaderboardScenes::OpenSongBoard(const Song& song) {
  SongLeaderboardController* board = Object::FindObjectOfType<SongLeaderboardController>(true);
  if (!board) {
    Canvas* canvas = Object::FindObjectOfType<Canvas>();
    if (!canvas) return;
    // Over a result or a free-play list the board, its warning and the name
    // popup stand on a layer of their own, in front of the result's rating
    // prompt (999) and under the banner strip and the modal popups.
    GameObject* layer = GameObject::CreateUI("SongBoardLayer", canvas->transform());
    StretchRect(layer);
    auto* sorting = layer->AddComponent<Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = kSongBoardLayerOrder;
    board = BuildSongBoard(layer->transform());
    // Above the advertising banner as on the rankings' screen, its cover still reaching under it.
    BannerArea::StandAboveFitted(board->gameObject(), "SongBoardDock", 690, {0.5f, 1});
    if (auto* frame = board->GetComponent<WideFrame>()) {
      frame->tallHeight = 1280 - BannerArea::kBareStrip;
      // A result's canvas in a window near square is narrower than the wide
      // layout: the board shrinks whole to it, its rows on the screen.
      frame->shrinkToWidth = true;
    }
    BannerArea::ReachUnder(board->transform()->Find("Cover"));
    board->somethingWentWrong = BoardWarning(layer->transform());
    // A name popup of its own on the layer: the screen's (the hub's) stands under the board.
    board->playerNamePopup = PlayerNamePopup::Build(layer->transform());
  }
  board->transform()->SetAsLastSibling();
  // In front of what the screen raised since (a result's rating prompt).
  BannerArea::RaiseOverSiblings(board->transform());
  board->Show(song);
}

namespace {

// The level's and the result screen's way to the song boards and the mode
// boards.
class GameLeaderboards : public ISongLeaderboard, public IResultLeaderboards {
 public:
  bool IsSongLeaderboardEnable() override { return SongLeaderboardController::IsSongLeaderboardEnable(); }
  void PostSongScore(const Song& song, GameMode mode, float highScore,
                     std::function<void(bool answered)> onAnswer) override {
    ApplicationClient* client = ApplicationClient::Instance();
    if (!client) return;
    client->LeaderboardClient().PostSongScore(
        PostSongScoreRequest(song, mode, highScore),
        [onAnswer](const PostSongScoreResponse&) {
          if (onAnswer) onAnswer(true);
        },
        [onAnswer] {
          if (onAnswer) onAnswer(false);
        });
  }
  void Show(const Song& song) override { LeaderboardScenes::OpenSongBoard(song); }

  bool HasPlayerName() override { return GamePlayer::StoredName() != "Anonymous"; }
  bool HasPlayers(GameMode mode) override {
    return !LeaderboardProviderRegistry::Instance().GetProvider(mode)->GetPlayers().empty();
  }
  void PostScore(GameMode mode, int best) override {
    LeaderboardProviderRegistry::Instance().GetProvider(mode)->PostScore(best, nullptr, nullptr);
  }
  bool IsSongLeaderboardMode(GameMode mode) override { return SongLeaderboardController::IsAvailableMode(mode); }
  void OpenSongLeaderboard(const Song& song) override { LeaderboardScenes::OpenSongBoard(song); }
  bool IsPPRankingEnabled() override { return PlayerPPSystem::IsPPRankingEnable(); }
  void FillPPRankingPanel(GameObject* panel) override {
    if (!panel) return;
    // The result screen has no name popup of its own: the ranking brings one.
    PPRankingScreens::BuildInto(panel)->playerNamePopup = PlayerNamePopup::Build(panel->transform());
  }
};

}  // namespace

void LeaderboardScenes::Install() {
  SceneManager::Register(SceneController::SCENE_LEADERBOARD, BuildRankingScene);
  auto boards = std::make_shared<GameLeaderboards>();
  LevelServices::songLeaderboard = boards;
  ResultServices::leaderboards = boards;
  // A client put there before (a test's) stays.
  if (!PPLeaderboardClient()) PPLeaderboardClient() = std::make_shared<LeaderboardPPPoster>();
  // The hub's profile check starts with the points import; the profile's
  // own sync, where installed, runs it itself.
  if (!HomeServices::checkPlayerInfoCloud)
    HomeServices::checkPlayerInfoCloud = [] {
      PPStatisticsImport::CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard();
    };
}

}  // namespace game
