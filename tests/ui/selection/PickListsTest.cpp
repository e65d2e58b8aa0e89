// The map, note-theme, health-bar and combo-text lists of the selection hub
// scene as the game registers it: what each lists, the map search and the
// row it scrolls to, the map preview (once per choice, ended by leaving),
// the default entry alone when no song lends its map, the colour picker
// that every theme but the default one opens, and the skin lists' cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayScene.h"
#include "core/scoring/HealthBarSelectCell.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "core/stage_animation/AtlasFrameDriver.h"
#include "engine/app/Application.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectGeometry.h"
#include "misc/events/EventService.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SongDownloaderDouble.h"
#include "tests/ui/selection/CellMarks.h"
#include "tests/ui/selection/HubButtons.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/selection/ListNoteSelect.h"
#include "ui/selection/MapSelect.h"
#include "ui/selection/MapSelectCell.h"
#include "ui/selection/SelectionHubScene.h"

using namespace engine;
using game::CharacterSelect;
using game::CharacterSelectCell;
using game::MapSelect;

namespace {

// Maps fetched after a few frames: each song's template a stage with a
// player on it.
class FrameMaps : public game::test::SongDownloaderDouble {
 public:
  // How many frames a fetch takes. A test raises it to keep a map on its way while something else
  // happens.
  int frames = 3;
  // Raised before the first wait, so it counts fetches begun, including those that are cancelled
  // before they finish.
  int fetched = 0;
  // One stage per song id, built on first request and handed out again afterwards.
  std::map<std::string, GameObject*> maps;
  Routine CheckAndDownloadMap(std::shared_ptr<game::Song>, bool, bool, std::function<void(float)>) override {
    ++fetched;
    for (int i = 0; i < frames; ++i) co_await NextFrame();
  }
  bool IsLoaded(const game::Song&) override { return true; }
  // The default entry has no stage of its own and gets null. For other ids the local is a
  // reference into the table, so assigning the new object to it also stores it for the next call.
  GameObject* GetMap(const game::Song& song) override {
    if (song.id == MapSelect::kDefaultMapId) return nullptr;
    GameObject*& map = maps[song.id];
    if (!map) {
      map = GameObject::Create("Map-" + song.id);
      auto* data = map->AddComponent<game::MapData>();
      GameObject* player = GameObject::Create("Player", map->transform());
      data->myPlayer = player->AddComponent<game::Character>();
      // The preview test expects to read 15 from this renderer, ten above the 5 set here. The
      // player is created before the other children so that it is the first renderer found.
      player->AddComponent<SpriteRenderer>()->sortingOrder = 5;
      // A stage as wide as the game's: 11.2 x 1.8 units, its middle 1 unit right of the map's.
      GameObject* back = GameObject::Create("background", map->transform());
      back->transform()->localPosition = Vector3(1, 0, 0);
      back->AddComponent<SpriteRenderer>()->sprite =
          Sprite::Create(std::make_shared<Texture2D>(1120, 180), Rect(0, 0, 1120, 180), Vector2(0.5f, 0.5f), 100);
      // A cheering figure near the stage's right end, where a cut about the
      // stage's middle would leave it out.
      GameObject* cheer = GameObject::Create("cheer", map->transform());
      // The stage spans 1 - 5.6 = -4.6 to 1 + 5.6 = 6.6 across. The figure is 0.4 wide, so it
      // covers 4.8 to 5.2, well away from the middle at 1.
      cheer->transform()->localPosition = Vector3(5, 0, 0);
      // The driver sits on the parent and the picture on its child. The fitting test finds figures
      // by this component and then measures the renderers below it.
      cheer->AddComponent<game::AtlasFrameDriver>();
      GameObject* pose = GameObject::Create("pose", cheer->transform());
      pose->AddComponent<SpriteRenderer>()->sprite =
          Sprite::Create(std::make_shared<Texture2D>(40, 80), Rect(0, 0, 40, 80), Vector2(0.5f, 0.5f), 100);
      // Switched off last, once the whole stage is put together, so that the template itself is
      // not drawn in the scene.
      map->SetActive(false);
    }
    return map;
  }
};

// Every test starts in a freshly loaded hub scene whose downloads and adverts are answered by
// doubles. The tests then press tabs and rows by name and run frames between steps, since the
// lists do part of their work over several frames.
class PickListsTest : public EngineTest {
 protected:
  // This member and the next are constructed before SetUp runs and destroyed after TearDown, so
  // they span every change SetUp makes to the shared services.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  engine::SlotRestore keepEvents{game::LevelServices::makeEventService};
  void SetUp() override {
    EngineTest::SetUp();
    game::EventService::Install();  // the catalogue leaves the event weeks out, as in the game
    game::SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
    saved = game::GameConfig::IS_CALL_API_REQUEST;
    game::GameConfig::IS_CALL_API_REQUEST = 0;
    maps = std::make_shared<FrameMaps>();
    // The doubles are put in place before the scene loads, so that its objects never meet other
    // services. The fixture keeps its own pointer to the downloader in order to slow it down and
    // read its count.
    game::SceneFlowServices::downloader = maps;
    // These adverts grant their reward inside the call that shows them, so a press on an unlock
    // button needs no wait for an advert to end.
    game::SceneFlowServices::ads = std::make_shared<game::WatchedAds>();
    game::RegisterLoadingTemplates();
    game::RegisterPlayScene();  // the looks' templates, as the game registers them
    game::SelectionHubScene::Register();
    ASSERT_TRUE(SceneManager::LoadSceneNow(game::SelectionHubScene::kSceneName));
    RunFrames(3);
  }
  void TearDown() override {
    game::GameConfig::IS_CALL_API_REQUEST = saved;
    game::SceneFlowServices::downloader = nullptr;
    game::SceneFlowServices::ads = nullptr;
    EngineTest::TearDown();
  }
  static void Press(const std::string& path) { game::PressButton(path); }
  template <class List>
  static List* Shown(const std::string& name) {
    // Passing true includes inactive objects, so a list can be found while its tab is closed. The
    // result is null when no object of that name carries the component.
    for (auto* l : Object::FindObjectsOfType<List>(true))
      if (l->gameObject()->name == name) return l;
    return nullptr;
  }
  // Finds the row now showing an id, or null when it is scrolled out of view. Views are recycled
  // for other entries, so tests look a row up again each time instead of holding on to the
  // pointer.
  static CharacterSelectCell* Row(const std::string& id) {
    for (auto* cell : Object::FindObjectsOfType<CharacterSelectCell>())
      if (cell->characterModel == id && cell->gameObject()->activeInHierarchy()) return cell;
    return nullptr;
  }
  static std::vector<std::string> Ids(const std::vector<std::shared_ptr<game::Song>>& songs) {
    std::vector<std::string> ids;
    for (const auto& s : songs) ids.push_back(s->id);
    return ids;
  }
  // The ten frames give the list time to fill its rows after the tab opens. Callers must check for
  // null before using the result.
  MapSelect* OpenMaps() {
    Press("TabMaps");
    RunFrames(10);
    return Shown<MapSelect>("ListMap");
  }

  std::shared_ptr<FrameMaps> maps;
  std::vector<std::string> toasts;
  int saved = 1;
};

TEST_F(PickListsTest, TheMapListOffersTheDefaultFirstAndSearchesNamesSingersAndIds) {
  MapSelect* list = OpenMaps();
  ASSERT_NE(list, nullptr);
  // The expected ids are derived from the loaded catalogue, so songs that do not lend their map
  // are left out here as they must be in the list.
  std::vector<std::string> expected{MapSelect::kDefaultMapId};
  for (const auto& song : game::LevelController::ins->listSong)
    if (song->isSelectBackground) expected.push_back(song->id);
  ASSERT_GE(expected.size(), 3u);
  EXPECT_EQ(Ids(list->allMaps), expected);
  const game::Song& entry = *list->allMaps.front();
  EXPECT_EQ(entry.songName, "Default Map");
  EXPECT_EQ(entry.singer, "Default Map");
  EXPECT_EQ(entry.opCharacterIcon, list->allMaps[1]->opCharacterIcon) << "a copy of the first song";
  EXPECT_EQ(Settings::GetString("MAP-InUseCharacter"), MapSelect::kDefaultMapId) << "the first show uses the default";
  EXPECT_EQ(Settings::GetInt("MAP-UnlockCharacterdefault-map"), 1);
  ASSERT_NE(Row(MapSelect::kDefaultMapId), nullptr);
  // The marks are three places: L for locked, S for selected and U for in use, each a dash when
  // off. "-SU" is thus an unlocked row that is both selected and in use.
  EXPECT_EQ(game::CellMarks(Row(MapSelect::kDefaultMapId)), "-SU");
  EXPECT_EQ(Row(MapSelect::kDefaultMapId)->characterDescription, "Use default song!");
  auto* echo = dynamic_cast<game::MapSelectCell*>(Row("echo-bloom"));
  ASSERT_NE(echo, nullptr);
  EXPECT_EQ(echo->text->text, "Rival\n-----------\nEcho Bloom");
  EXPECT_EQ(echo->characterDescription,
            "The music of song <color=#FF9800>Echo Bloom</color> will be used for any other songs!");

  // Typed into the list's own field, as a player types.
  auto only = [&expected](std::vector<std::string> ids) {
    // Keeps the list's own order and drops ids the list does not hold. A case naming a song that
    // lends no map therefore expects no row for it.
    std::vector<std::string> rows;
    for (const std::string& id : expected)
      if (std::find(ids.begin(), ids.end(), id) != ids.end()) rows.push_back(id);
    return rows;
  };
  struct Case {
    const char* typed;
    std::vector<std::string> rows;
  };
  // Capitals are ignored, and a match may come from the name, the singer or the id: "coach LUMI"
  // is a singer, "NEON-STRIDE" an id. The empty text comes last, straight after a search with no
  // match, so it also shows that the full list returns from nothing.
  for (const Case& c : {Case{"DEFAULT", {"default-map"}}, Case{"Echo", only({"echo-bloom"})},
                        Case{"coach LUMI", only({"tutorial"})}, Case{"rival", only({"neon-stride", "echo-bloom"})},
                        Case{"NEON-STRIDE", only({"neon-stride"})}, Case{"nothing like it", {}}, Case{"", expected}}) {
    list->searchInputField->set_text(c.typed);
    RunFrames(2);
    EXPECT_EQ(Ids(list->displayedMaps), c.rows) << c.typed;
    // The scroller has to be told of the new count as well. If only displayedMaps changed, the
    // screen would go on showing the old rows.
    EXPECT_EQ(list->scroller->NumberOfCells(), static_cast<int>(c.rows.size())) << c.typed;
  }
}

TEST_F(PickListsTest, TheMapListScrollsSoTheRowInUseIsTheThirdShown) {
  const std::vector<std::shared_ptr<game::Song>>& songs = game::LevelController::Ensure().listSong;
  ASSERT_GE(songs.size(), 3u);
  const std::string last = songs.back()->id;  // row 3 under the default
  // The choice is saved before the tab is opened, so that the list finds it on its first show
  // instead of putting the default in use.
  Settings::SetString("MAP-InUseCharacter", last);
  Settings::SetInt("MAP-UnlockCharacter" + last, 1);
  MapSelect* list = OpenMaps();
  ASSERT_NE(list, nullptr);
  // The last song is at index 3, so the list jumps to 3 - 2 = 1 and two rows stay visible above
  // it.
  EXPECT_EQ(list->JumpIndex(), 1);
  EXPECT_FLOAT_EQ(list->scroller->scrollPosition(), list->scroller->GetScrollPositionForDataIndex(1));
  EXPECT_EQ(game::CellMarks(Row(last)), "-SU");

  // Max(i - 2, 0) over the rows shown, -1 for an id not among them.
  struct Case {
    std::string id;
    int row;
  };
  // The default at index 0 gives -2 and the unknown id gives -3, both raised to 0. The second song
  // is at index 2 and gives exactly 0, and the last gives 1.
  for (const Case& c : {Case{MapSelect::kDefaultMapId, 0}, Case{songs[1]->id, 0}, Case{last, 1}, Case{"gone", 0}}) {
    list->previewId = c.id;
    EXPECT_EQ(list->JumpIndex(), c.row) << c.id;
  }
  // Back on screen after another list: at the selected row again.
  list->previewId = last;
  // The list is moved away from the selected row first, so the final check can pass only if coming
  // back scrolls it again.
  list->scroller->set_scrollPosition(0);
  Press("TabNotes");
  RunFrames(3);
  Press("TabMaps");
  RunFrames(3);
  EXPECT_FLOAT_EQ(list->scroller->scrollPosition(), list->scroller->GetScrollPositionForDataIndex(1));
}

// Follows one preview from choice to finished stage, then starts another and leaves the list
// before the map arrives.
TEST_F(PickListsTest, AMapIsPreviewedOncePerChoiceAndLeavingTheListCancelsItsPreview) {
  MapSelect* list = OpenMaps();
  ASSERT_NE(list, nullptr);
  Transform* stage = list->tCharacterShow.get();
  RunFrames(80);  // the default row's preview: no map of its own, logged
  EXPECT_EQ(stage->childCount(), 0);

  Row("echo-bloom")->OnClick();
  RunFrames(4);
  EXPECT_TRUE(list->previewContainer->activeSelf());
  EXPECT_TRUE(list->buttonPreview->activeSelf());
  EXPECT_EQ(list->textInfo->text, "Rival\n-----------\nEcho Bloom");
  EXPECT_EQ(list->guideText->text, "") << "a row an advert unlocks has no guide";
  EXPECT_TRUE(list->gButtonUnlockAds->activeSelf()) << "locked until unlocked";
  EXPECT_FALSE(list->gButtonUse->activeSelf());
  // The default row's preview may already have been counted, so the check below compares with this
  // value rather than with zero.
  const int fetchedBefore = maps->fetched;
  Press("btnPreview");
  // No frame runs between the two presses, so the second comes while the first fetch is still
  // waiting. It must not start another one.
  Press("btnPreview");
  RunFrames(10);
  ASSERT_EQ(stage->childCount(), 1) << "one preview per choice";
  EXPECT_EQ(maps->fetched, fetchedBefore + 1);
  GameObject* shown = stage->GetChild(0)->gameObject();
  auto* data = shown->GetComponent<game::MapData>();
  ASSERT_NE(data, nullptr);
  // The player exists but is switched off, which is why the renderer check after this one asks for
  // inactive children too.
  EXPECT_FALSE(data->myPlayer->gameObject()->activeSelf()) << "the stage without its singers";
  EXPECT_EQ(shown->GetComponentInChildren<SpriteRenderer>(true)->sortingOrder, 15);
  EXPECT_FLOAT_EQ(shown->transform()->localScale.x, list->customScale);
  EXPECT_FALSE(list->previewContainer->activeSelf());

  // Another row, previewed, and the list left while its map is on the way.
  Row("neon-stride")->OnClick();
  RunFrames(4);
  EXPECT_EQ(stage->childCount(), 0) << "a new choice clears the stage";
  // With 30 frames to wait and the list left after 5, the fetch is cut off midway. The 60 frames
  // that follow are more than it would have needed, so a map that was still coming would have
  // shown up by then.
  maps->frames = 30;
  Press("btnPreview");
  RunFrames(5);
  Press("TabNotes");
  RunFrames(60);
  EXPECT_FALSE(list->previewRoutine.IsSet());
  // Other children are allowed under the stage; only one carrying map data would mean that the
  // cancelled preview was still placed.
  for (int i = 0; i < stage->childCount(); ++i)
    EXPECT_EQ(stage->GetChild(i)->gameObject()->GetComponent<game::MapData>(), nullptr) << "no map came after leaving";
}

// Where the camera draws a picture, in screen pixels.
Rect Drawn(const Bounds& world) {
  // Two opposite corners are projected and then sorted, so the width and height are positive
  // whichever way the screen's axes run. The depth is dropped, which suits flat pictures facing
  // the camera.
  const Camera* cam = Camera::main();
  const Vector3 a = cam->WorldToScreenPoint(world.min()), b = cam->WorldToScreenPoint(world.max());
  return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

TEST_F(PickListsTest, APreviewedStageFillsItsPlaceCutToItAndIsFittedAgainWhenTheWindowChanges) {
  Screen::SetResolution(450, 800);
  RunFrames(2);
  MapSelect* list = OpenMaps();
  ASSERT_NE(list, nullptr);
  Row("echo-bloom")->OnClick();
  RunFrames(4);
  Press("btnPreview");
  RunFrames(10);
  Transform* stage = list->tCharacterShow.get();
  ASSERT_EQ(stage->childCount(), 1);
  GameObject* map = stage->GetChild(0)->gameObject();
  auto* back = map->transform()->Find("background")->GetComponent<SpriteRenderer>();
  auto* frame = map->GetComponentInChildren<SpriteMask>();
  ASSERT_NE(frame, nullptr) << "the stage is cut to its place";
  // Inactive renderers are checked too. One left without the mask setting would draw past the
  // frame as soon as it was switched on.
  for (SpriteRenderer* r : map->GetComponentsInChildren<SpriteRenderer>(true))
    EXPECT_EQ(r->maskInteraction, SpriteMaskInteraction::VisibleInsideMask) << r->gameObject()->name;

  // Its height fills the place, its middle at the place's; the frame is the place.
  auto expectFilled = [&](const char* when) {
    // Everything is measured anew on each call, so the same checks serve after every change of
    // window. All of them allow one pixel for rounding.
    const Rect area = RectTransformUtility::ScreenRect(list->previewArea.get());
    const Rect drawn = Drawn(back->bounds()), cut = Drawn(frame->bounds());
    EXPECT_NEAR(drawn.height, area.height, 1) << when;
    // The stage is 11.2 / 1.8, about 6.2 times as wide as it is high. Fitted by height it runs far
    // past both sides of the place, and the mask hides the rest.
    EXPECT_GT(drawn.width, area.width * 3) << when << ": the middle of a wide stage";
    EXPECT_NEAR(drawn.center().y, area.center().y, 1) << when;
    // Cut about the stage's figure, within the stage.
    EXPECT_LE(drawn.x, area.x + 1) << when;
    // With the left edge checked above, this shows that the stage covers the whole width and
    // leaves no empty strip, even though it is shifted towards the figure.
    EXPECT_GE(drawn.x + drawn.width, area.x + area.width - 1) << when;
    int figures = 0;
    for (game::AtlasFrameDriver* figure : map->GetComponentsInChildren<game::AtlasFrameDriver>(true))
      for (SpriteRenderer* r : figure->gameObject()->GetComponentsInChildren<SpriteRenderer>(false)) {
        // Renderers that draw nothing are passed over, so they neither fail the edge checks nor
        // count as a figure.
        if (!r->enabled() || !r->sprite) continue;
        ++figures;
        const Rect f = Drawn(r->bounds());
        EXPECT_GE(f.x, area.x - 1) << when << ": " << r->gameObject()->name << " cut by the frame's left";
        EXPECT_LE(f.x + f.width, area.x + area.width + 1)
            << when << ": " << r->gameObject()->name << " cut at the right";
      }
    // Without this the loop could find no figure at all and the edge checks would pass without
    // having measured anything.
    EXPECT_GT(figures, 0) << when << ": the stage's cheering figure";
    for (auto [found, wanted] :
         {std::pair{cut.x, area.x}, {cut.y, area.y}, {cut.width, area.width}, {cut.height, area.height}})
      EXPECT_NEAR(found, wanted, 1) << when;
  };
  expectFilled("tall");

  // Frames go by with the window as it was: the stage is left where it is.
  const Vector3 scale = stage->localScale, at = stage->position();
  // The doubled scale is a marker: a fit made on every frame would overwrite it within the three
  // frames.
  stage->localScale = scale * 2;
  RunFrames(3);
  EXPECT_FLOAT_EQ(stage->localScale.x, scale.x * 2) << "not fitted again every frame";
  // Scale and position are put back, so the next resize starts from a properly fitted stage.
  stage->localScale = scale;
  stage->set_position(at);

  // The window turns from tall to wide, so the place changes its proportions and not just its
  // size.
  Screen::SetResolution(800, 450);
  RunFrames(3);
  expectFilled("wide");
  // These are the first window's proportions at 2.4 times its size, so a fit tied to fixed pixel
  // sizes would fail here.
  Screen::SetResolution(1080, 1920);
  RunFrames(3);
  expectFilled("large");
}

TEST_F(PickListsTest, AMapUnlockedByAnAdvertIsPutInUseAndKeptWhenTheListComesBack) {
  MapSelect* list = OpenMaps();
  ASSERT_NE(list, nullptr);
  Row("echo-bloom")->OnClick();
  RunFrames(4);
  // The path starts at the list because the button is looked up below it. The first part must be
  // an active object, so this works only while the map tab is open.
  Press("ListMap/UnlockAds");
  RunFrames(10);
  // One press both unlocks the map and puts it in use, and the row that was in use before loses
  // its marks.
  EXPECT_EQ(Settings::GetInt("MAP-UnlockCharacterecho-bloom"), 1);
  EXPECT_EQ(Settings::GetString("MAP-InUseCharacter"), "echo-bloom");
  EXPECT_EQ(game::SelectionStore::Get().GetInUseMap(), "echo-bloom") << "what the play reads";
  EXPECT_EQ(game::CellMarks(Row("echo-bloom")), "-SU");
  EXPECT_EQ(game::CellMarks(Row(MapSelect::kDefaultMapId)), "---");
  // Leaving and returning makes the list show its rows again, which must keep the new choice and
  // not fall back to the default.
  Press("TabNotes");
  RunFrames(3);
  Press("TabMaps");
  RunFrames(3);
  EXPECT_EQ(game::CellMarks(Row("echo-bloom")), "-SU");
}

TEST_F(PickListsTest, WithNoSongLendingItsMapTheListHoldsANewDefaultEntryAlone) {
  // The flags are cleared before the tab is opened, because the list gathers its maps when it is
  // shown. The songs are shared objects, so the list sees the change.
  for (const auto& song : game::LevelController::Ensure().listSong) song->isSelectBackground = false;
  MapSelect* list = OpenMaps();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(Ids(list->allMaps), std::vector<std::string>{MapSelect::kDefaultMapId});
  EXPECT_EQ(list->allMaps.front()->songName, "Default Map");
  EXPECT_EQ(list->scroller->NumberOfCells(), 1);
  EXPECT_EQ(game::CellMarks(Row(MapSelect::kDefaultMapId)), "-SU");
}

TEST_F(PickListsTest, TheDefaultNoteThemeHidesTheColourPickerAndEveryOtherOpensIt) {
  auto& notes = game::SelectedNoteResource::Instance();
  ASSERT_TRUE(notes.noteCollection);
  // Done before the list opens, so that Ember's row is filled from the changed record and gets the
  // guide text for themes no advert unlocks.
  for (const auto& record : notes.noteCollection->listNotesThemeData)
    if (record->id == "ember-note") record->canUnlockByAds = false;
  Press("TabNotes");
  RunFrames(10);
  auto* list = Shown<game::ListNoteSelect>("ListNote");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemCount(), 3);
  EXPECT_FLOAT_EQ(list->GetCellViewSize(list->scroller.get(), 1), 270);
  EXPECT_EQ(Settings::GetString("NOTE-InUseCharacter"), game::ListNoteSelect::kDefaultNoteId);
  GameObject* picker = list->colorPicker->gameObject();
  Transform* stage = list->tCharacterShow.get();
  EXPECT_FALSE(picker->activeSelf());
  EXPECT_TRUE(stage->gameObject()->activeSelf());
  EXPECT_EQ(game::CellMarks(Row(game::ListNoteSelect::kDefaultNoteId)), "-SU");

  // Glow is there to be unlocked (by an advert), Ember only at an event.
  Settings::SetInt("NOTE-UnlockCharacterglow-note", 1);
  Row("glow-note")->OnClick();
  RunFrames(6);
  EXPECT_TRUE(picker->activeSelf());
  EXPECT_TRUE(list->colorPicker->container->activeSelf());
  EXPECT_FALSE(stage->gameObject()->activeSelf()) << "the preview hides behind the colours";
  ASSERT_TRUE(list->previewTheme);
  EXPECT_EQ(list->colorPicker->noteThemeId, "glow-note");
  EXPECT_EQ(list->guideText->text, "");
  // Closing hides only the colours' container and brings the preview stage back; the chosen theme
  // stays selected.
  Press("btnCloseColors");
  EXPECT_FALSE(list->colorPicker->container->activeSelf());
  EXPECT_TRUE(stage->gameObject()->activeSelf());

  Row("ember-note")->OnClick();
  RunFrames(6);
  EXPECT_EQ(list->guideText->text, "This note theme is received from event only!");
  // Ember can be selected and looked at while locked, so it carries L and S together but no U.
  EXPECT_EQ(game::CellMarks(Row("ember-note")), "LS-");

  Row(game::ListNoteSelect::kDefaultNoteId)->OnClick();
  RunFrames(6);
  // For the default theme the whole picker object is off, not just its container as after the
  // close button.
  EXPECT_FALSE(picker->activeSelf());
  EXPECT_TRUE(stage->gameObject()->activeSelf());

  // Glow has to be chosen again because Use acts on the selected row, which is the default at this
  // point.
  Row("glow-note")->OnClick();
  RunFrames(6);
  Press("ListNote/Details/Use");
  RunFrames(3);
  EXPECT_EQ(game::SelectionStore::Get().GetInUseNote(), "glow-note") << "what the play reads";
}

// Both skin lists: an empty collection has no cells, every cell is 280
// along the list, and the cell showing the selection is remembered each
// time a recycled view is filled with it, and not forgotten otherwise.
TEST_F(PickListsTest, TheSkinListsSizeTheirCellsAndKeepTheSelectedCellThroughRecycling) {
  struct Case {
    const char* tab;
    const char* list;
    std::function<void(int)> fill;  // the holder's collection, that many records
  };
  auto bars = [](int n) {
    // Builds a new collection each time and puts it in the shared holder in place of the old one,
    // so the number of records is exactly n.
    auto c = std::make_shared<game::HealthBarCollection>();
    for (int i = 0; i < n; ++i) {
      auto r = std::make_shared<game::CustomObjectResource>();
      r->id = "bar-" + std::to_string(i);
      r->Name = "Bar " + std::to_string(i);
      c->collection.push_back(r);
    }
    game::SelectedHealthBarResource::Instance().healthBarCollection = c;
  };
  auto combos = [](int n) {
    auto c = std::make_shared<game::ComboTextCollection>();
    for (int i = 0; i < n; ++i) {
      auto r = std::make_shared<game::ComboTextResource>();
      r->id = "combo-" + std::to_string(i);
      r->Name = "Combo " + std::to_string(i);
      c->collection.push_back(r);
    }
    game::SelectedComboTextResource::Instance().comboTextCollection = c;
  };
  for (const Case& c :
       {Case{"TabHealthBars", "ListIconHealthBar", bars}, Case{"TabComboTexts", "ListIconComboText", combos}}) {
    SCOPED_TRACE(c.list);
    for (int n : {0, 12}) {
      // The scene is loaded again for each size, and the collection is filled before the tab is
      // pressed, so the list's first show already sees the new records.
      ASSERT_TRUE(SceneManager::LoadSceneNow(game::SelectionHubScene::kSceneName));
      c.fill(n);
      RunFrames(2);
      Press(c.tab);
      RunFrames(6);
      auto* list = Shown<CharacterSelect>(c.list);
      ASSERT_NE(list, nullptr);
      RecycledList* scroller = list->scroller.get();
      EXPECT_EQ(scroller->NumberOfCells(), n);
      // An empty list has no cell to measure or select, and n - 1 would be -1, so the remaining
      // checks are for the twelve records only.
      if (n == 0) continue;
      EXPECT_FLOAT_EQ(list->GetCellViewSize(scroller, n - 1), 280);
      if (std::string(c.list) == "ListIconHealthBar") {
        EXPECT_NE(dynamic_cast<game::HealthBarSelectCell*>(scroller->GetCellViewAtDataIndex(0)), nullptr);
      }
      // The tab is compared as a std::string so that the text decides and not the address of the
      // literal. The result is the id of record 9, "bar-9" or "combo-9".
      const std::string picked = std::string(c.tab == std::string("TabHealthBars") ? "bar-" : "combo-") + "9";
      // The selection is set without a click, so the cell can only be remembered by the filling of
      // a view. Record 9 is far enough down to be out of view when the list stands at 0.
      list->previewId = picked;
      scroller->JumpToDataIndex(9);
      RunFrames(2);
      ASSERT_TRUE(list->lastCellSelected);
      EXPECT_EQ(list->lastCellSelected->characterModel, picked);
      scroller->JumpToDataIndex(0);
      RunFrames(2);
      EXPECT_TRUE(list->lastCellSelected) << "a view filled with another entry does not clear it";
      EXPECT_EQ(scroller->GetCellViewAtDataIndex(9), nullptr) << "the selected one's view was recycled";
      // Cleared by hand, so that the next check shows that filling a view with the selected entry
      // sets it again, rather than finding the value left from before.
      list->lastCellSelected = nullptr;
      scroller->JumpToDataIndex(9);
      RunFrames(2);
      ASSERT_TRUE(list->lastCellSelected) << "filled again from the recycled views";
      EXPECT_EQ(list->lastCellSelected->characterModel, picked);
    }
  }
}

}  // namespace
