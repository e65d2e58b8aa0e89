// The selection hub: which list a deep link opens, the one fetch of the
// collections behind the loading overlay and its skip question, and the
// hub scene as the game registers it (coins, the custom song default).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayScene.h"
#include "core/taps/TouchEffect.h"
#include "engine/app/Application.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/selection/CellMarks.h"
#include "tests/ui/selection/HubButtons.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/selection/CharacterSelectCell.h"
#include "ui/selection/ListSongSelectController.h"
#include "ui/selection/SelectCharacterViewUI.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/toolkit/ObjectDisplayController.h"

using namespace engine;
using game::CharacterSelect;
using game::SelectCharacterViewUI;

namespace {

// Shows nothing and keeps what it was asked to show, so a test can read the question and answer it
// by label.
class RecordingPopup : public game::test::PopupDouble {
 public:
  std::vector<std::string> messages;
  Buttons last;
  int hides = 0;
  void ShowWithIcon(const std::string&, const std::string& message, const Buttons& buttons, bool) override {
    messages.push_back(message);
    last = buttons;
  }
  void Hide() override { ++hides; }
  // Runs the action kept from the latest question. A label that is not there, or one without an
  // action, does nothing.
  void Press(const std::string& label) {
    for (auto& [text, action] : last)
      if (text == label && action) action();
  }
};

// A list that counts its openings.
class CountingList : public engine::CopyableComponent<CountingList, CharacterSelect> {
 public:
  std::string TypeName() const override { return "CountingList"; }
  int opened = 0;
  // Replaces the base method without calling it, so activating the list is counted and none of the
  // real selection work runs. The lists here can therefore do without cells and panel fields.
  void OnEnable() override { ++opened; }
};

class SelectionHubTest : public EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    popup = std::make_shared<RecordingPopup>();
    game::SceneFlowServices::popup = popup;
    // Carries the deep link in screenName, which the hub reads when it opens.
    level = GameObject::Create("LevelController")->AddComponent<game::LevelController>();
    GameObject* root = GameObject::CreateUI("Hub");
    hub = root->AddComponent<SelectCharacterViewUI>();
    GameObject* display = GameObject::CreateUI("Display", root->transform());
    // Display and container start hidden, so the tests can show that opening the hub switches both
    // on.
    display->SetActive(false);
    hub->objectDisplayController = display->AddComponent<game::ObjectDisplayController>();
    hub->container = GameObject::CreateUI("Container", display->transform());
    hub->container->SetActive(false);
    for (const char* name : {"heroes", "custom", "notes", "maps", "songs", "bars", "effects", "combos", "countins"}) {
      GameObject* go = GameObject::CreateUI(name, hub->container->transform());
      // Made inactive before the component is added, so creating the list does not count as an
      // opening.
      go->SetActive(false);
      lists[name] = go->AddComponent<CountingList>();
    }
    hub->listHeroes = lists["heroes"];
    hub->listCustomCharacter = lists["custom"];
    hub->listNotes = lists["notes"];
    hub->listMaps = lists["maps"];
    hub->listSongs = lists["songs"];
    hub->listHealthBars = lists["bars"];
    hub->listTouchEffect = lists["effects"];
    hub->listComboText = lists["combos"];
    hub->countDownStartGame = lists["countins"];
    // The flag is global to the process. It is saved here and put back in TearDown, so a value set
    // by one test does not reach the next.
    saved = game::GameConfig::IS_CALL_API_REQUEST;
  }
  void TearDown() override {
    game::GameConfig::IS_CALL_API_REQUEST = saved;
    EngineTest::TearDown();
  }
  // The names of the opened lists, with their opening counts.
  std::string Opened() const {
    // The map is sorted by name, so the text does not depend on the order of the openings: notes
    // opened after songs still reads "notes=1 songs=1".
    std::string out;
    for (const auto& [name, list] : lists)
      if (list->opened) out += (out.empty() ? "" : " ") + name + "=" + std::to_string(list->opened);
    return out;
  }

  std::shared_ptr<RecordingPopup> popup;
  game::LevelController* level = nullptr;
  SelectCharacterViewUI* hub = nullptr;
  std::map<std::string, CountingList*> lists;
  int saved = 1;
};

TEST_F(SelectionHubTest, ADeepLinkOpensItsListOnceAndAnythingElseOpensTheHeroes) {
  // Zero turns the fetch off, so the list opens inside Open() itself and can be checked without
  // running a frame.
  game::GameConfig::IS_CALL_API_REQUEST = 0;
  struct Case {
    const char* link;
    const char* opened;
  };
  // The match is exact: "Note" opens the notes, but "note" falls back to the heroes.
  // "CustomCharacter" also leads to the heroes and not to the custom list.
  for (const Case& c : {Case{"Note", "notes=1"}, Case{"note", "heroes=1"}, Case{"", "heroes=1"}, Case{"Map", "maps=1"},
                        Case{"Song", "songs=1"}, Case{"HealthBar", "bars=1"}, Case{"TouchEffect", "effects=1"},
                        Case{"ComboText", "combos=1"}, Case{"CountDownStartGame", "countins=1"},
                        Case{"CustomCharacter", "heroes=1"}, Case{"Character", "heroes=1"}}) {
    for (auto& [name, list] : lists) {
      list->opened = 0;
      // A list that is already active would not be enabled again, so each case starts with all of
      // them switched off and their counts at zero.
      list->gameObject()->SetActive(false);
      list->opened = 0;
    }
    level->screenName = c.link;
    hub->Open();
    EXPECT_EQ(Opened(), c.opened) << "link " << c.link;
    // The link is used up by the opening, so it cannot steer a later one.
    EXPECT_TRUE(level->screenName.empty());
    EXPECT_TRUE(hub->container->activeSelf());
    EXPECT_TRUE(hub->objectDisplayController->gameObject()->activeSelf());
  }
}

TEST_F(SelectionHubTest, TheFirstOpeningFetchesEveryCollectionInOrderBeforeTheListOpens) {
  std::vector<int> fetched;
  // The hub's own fetches are replaced by seven routines that record their number, so the test
  // needs no network.
  hub->downloads.clear();
  for (int i = 0; i < 7; ++i)
    hub->downloads.push_back([&fetched, i]() -> game::LoadRoutine {
      // Giving up a frame first stretches the fetch over time, which leaves a moment where it has
      // started and no list is open yet.
      co_await NextFrame();
      fetched.push_back(i);
    });
  hub->OpenListSongs();
  EXPECT_TRUE(hub->isDownloadStarted);
  EXPECT_EQ(Opened(), "");
  // Twenty frames are ample for seven routines that each wait for one frame.
  RunFrames(20);
  EXPECT_EQ(fetched, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Opened(), "songs=1");
  EXPECT_EQ(popup->hides, 0) << "no question of the hub was open";
  // Checked without running a frame: once the collections have been fetched, the next list opens
  // within the call.
  hub->OpenListNotes();
  EXPECT_EQ(Opened(), "notes=1 songs=1") << "later openings do not fetch again";
  EXPECT_EQ(fetched.size(), 7u);
}

TEST_F(SelectionHubTest, ASkipAnsweredYesOpensTheListOnceAndNoWaitsForTheFetch) {
  // Both answers run on the same hub, so the lists, the popup count and the download flag are set
  // back before each round.
  for (const char* answer : {"Yes", "No"}) {
    SCOPED_TRACE(answer);
    for (auto& [name, list] : lists) {
      list->gameObject()->SetActive(false);
      list->opened = 0;
    }
    popup->hides = 0;
    // Clearing the flag makes the hub treat the next opening as its first, so it fetches again in
    // the second round.
    hub->isDownloadStarted = false;
    bool finish = false;
    // The routine holds the fetch open until the test sets finish. It refers to a local of this
    // loop round, so it must end before the round does; the last frames below see to that.
    hub->downloads = {[&finish]() -> game::LoadRoutine { co_await Until([&finish] { return finish; }); }};
    // The action handed to the skip question, to be run on a Yes. It switches on the container,
    // the parent of the list, before it opens the list.
    std::function<void()> open = [this] {
      hub->container->SetActive(true);
      lists["heroes"]->Open();
    };
    hub->OpenListHeroes();
    RunFrames(2);
    hub->OnSkipDownload(open);
    ASSERT_EQ(popup->messages.back(), SelectCharacterViewUI::kSkipQuestion);
    popup->Press(answer);
    const bool yes = std::string(answer) == "Yes";
    // Read before any further frame: Yes has opened the heroes already, while No leaves the hub
    // waiting for the fetch.
    EXPECT_EQ(Opened(), yes ? "heroes=1" : "");
    EXPECT_EQ(popup->hides, 1);
    // Now the fetch completes in both rounds. After a Yes it must not open the list a second time,
    // and after a No it is what opens it.
    finish = true;
    RunFrames(5);
    EXPECT_EQ(Opened(), "heroes=1") << "opened once, by the answer or by the fetch";
    EXPECT_EQ(popup->hides, 1) << "a question that is not the hub's stays";
  }
}

class SelectionHubSceneTest : public EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    game::SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    // RB_ASSETS names the asset folder when it is set; otherwise "assets" is looked up from the
    // working directory.
    Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
    saved = game::GameConfig::IS_CALL_API_REQUEST;
    // Set before the scene loads, so its first list opens without a fetch.
    game::GameConfig::IS_CALL_API_REQUEST = 0;
    game::RegisterLoadingTemplates();
    // The scene has to be registered under its name before LoadSceneNow can find it. Should the
    // load fail, the assertion ends the test there.
    game::SelectionHubScene::Register();
    ASSERT_TRUE(SceneManager::LoadSceneNow(game::SelectionHubScene::kSceneName));
    RunFrames(3);
  }
  void TearDown() override {
    game::GameConfig::IS_CALL_API_REQUEST = saved;
    EngineTest::TearDown();
  }
  static void Press(const std::string& path) { game::PressButton(path); }
  std::vector<std::string> toasts;
  int saved = 1;
};

TEST_F(SelectionHubSceneTest, TheHeroListBuysTheRivalWithExactlyItsPriceAndLeadsPalToItsEvent) {
  // Inactive objects are left out of this search, so it finds the list that the hub has opened,
  // which is the heroes.
  auto* list = Object::FindObjectOfType<CharacterSelect>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->gameObject()->name, "ListIconCharacter");
  EXPECT_TRUE(list->isLoaded);
  RunFrames(5);
  // The hero list has no prefix on its keys, unlike the song list, whose keys begin with "SONG-".
  EXPECT_EQ(Settings::GetString("InUseCharacter"), "hero");

  // Exactly the price of the rival, so the purchase must succeed and leave 0.
  Settings::SetInt("PlayerCoin", 120);
  Press("rival");
  RunFrames(3);
  EXPECT_TRUE(list->gButtonUnlockCoin->activeSelf());
  Press("UnlockCoin");
  RunFrames(5);
  EXPECT_EQ(Settings::GetInt("PlayerCoin"), 0);
  EXPECT_EQ(Settings::GetInt("UnlockCharacterrival"), 1);
  EXPECT_EQ(Settings::GetString("InUseCharacter"), "rival");

  // Pal belongs to an event: its button reads "EVENT" and leads to another scene instead of
  // unlocking the entry.
  Press("pal");
  RunFrames(3);
  EXPECT_EQ(list->gButtonUnlockAds->GetComponentInChildren<Text>(true)->text, "EVENT");
  Press("UnlockAds");
  // The scene change takes several frames, so the test polls for up to 600 of them instead of
  // counting on a fixed number.
  EXPECT_TRUE(RunUntil(
      [] { return SceneManager::GetActiveScene().name == game::SelectionHubScene::kCharacterTestSceneName; }, 600));
}

TEST_F(SelectionHubSceneTest, TheSongTabStoresTheDefaultSongOnItsFirstShow) {
  Press("TabSongs");
  RunFrames(5);
  auto* songs = Object::FindObjectOfType<game::ListSongSelectController>();
  ASSERT_NE(songs, nullptr);
  EXPECT_TRUE(songs->gameObject()->activeSelf());
  // An assertion and not a mere expectation, because front() on an empty list is undefined.
  ASSERT_FALSE(songs->listSongsAll.empty()) << "the catalogue of the assets";
  EXPECT_EQ(songs->listSongsAll.front()->id, "default-song");
  EXPECT_EQ(songs->listSongsAll.front()->songName, "Default Song");
  EXPECT_EQ(Settings::GetString("SONG-InUseCharacter"), "default-song");
  // The default song is stored as owned as well as in use, so it shows without a lock.
  EXPECT_EQ(Settings::GetInt("SONG-UnlockCharacterdefault-song"), 1);
  ASSERT_NE(songs->selectedCell.get(), nullptr);
  EXPECT_EQ(game::CellMarks(songs->selectedCell.get()), "-SU");
  // Passing true includes the inactive lists, which are the very ones to check here.
  for (CharacterSelect* list : Object::FindObjectsOfType<CharacterSelect>(true)) {
    if (list == songs) continue;
    EXPECT_FALSE(list->gameObject()->activeSelf()) << list->gameObject()->name << ": one list on screen";
  }

  // Search: by name or id, any case; the default row answers to "default".
  for (const auto& [query, first] :
       std::vector<std::pair<std::string, std::string>>{{"DEFAULT", "default-song"}, {"echo", "echo-bloom"}}) {
    // The test makes the search field itself and calls the handler directly, so no typing has to
    // be simulated. Each query gets a field of its own.
    songs->searchInputField = GameObject::CreateUI("Search")->AddComponent<InputField>();
    songs->searchInputField->set_text(query);
    songs->OnSearchValueChanged();
    ASSERT_FALSE(songs->listSongsFiltered.empty()) << query;
    EXPECT_EQ(songs->listSongsFiltered.front()->id, first);
  }
}

// The touch effects, health bars and count-ins, each from its tab: the
// look every player owns is selected and put in use on the first show, its
// details fill the card and its object stands on the preview; another entry
// fills the card, and leaving a list hides its preview.
TEST_F(SelectionHubSceneTest, EachPickOneListPreviewsAndUsesItsEntries) {
  game::RegisterPlayScene();  // the looks' templates, as the game registers them
  struct Case {
    const char* tab;
    const char* list;
    const char* inUseKey;
    const char* firstName;
    const char* other;
    const char* otherName;
    const char* part;  // a component of the previewed object
  };
  const Case cases[] = {
      {"TabTouchEffects", "ListIconTouchEffect", "toucheffect-InUseCharacter", "Hit ring", "ember-burst", "Ember burst",
       "TouchEffect"},
      {"TabHealthBars", "ListIconHealthBar", "healthbar-InUseCharacter", "Classic", "moss-health-bar", "Moss",
       "HealthBar"},
      {"TabCountIns", "ListIconCountDownStartGame", "countdown-InUseCharacter", "Three, two, one", "ember-count",
       "Ember count", "IntroData"},
  };
  // The list of the tab before, kept to check that it left the screen when the next tab was
  // pressed.
  CharacterSelect* before = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Press(c.tab);
    RunFrames(10);
    CharacterSelect* list = nullptr;
    // Found by object name among all lists, inactive ones too, so a tab that failed to open its
    // list is reported by the check below and not as a missing list.
    for (CharacterSelect* l : Object::FindObjectsOfType<CharacterSelect>(true))
      if (l->gameObject()->name == c.list) list = l;
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->gameObject()->activeInHierarchy());
    if (before) {
      EXPECT_FALSE(before->gameObject()->activeSelf()) << "one list on screen";
      // Two lists may share one stage, which is then rightly on for the new list. The stage counts
      // as left behind only when it is active and belongs to the old list alone.
      EXPECT_FALSE(before->tCharacterShow->gameObject()->activeSelf() &&
                   before->tCharacterShow.get() != list->tCharacterShow.get())
          << "the list that left hid its preview";
    }
    before = list;
    EXPECT_EQ(Settings::GetString(c.inUseKey), list->listSpriteDefault.front()) << "the first entry is put in use";
    EXPECT_EQ(list->tName->text, c.firstName) << "the details card shows the selected entry";
    // Gives the component type names of the first object on the stage and everything below it. A
    // stage that is missing, hidden or empty gives an empty text, in which the expected part is
    // not found.
    auto staged = [&] {
      Transform* area = list->tCharacterShow.get();
      if (!area || !area->gameObject()->activeInHierarchy() || area->childCount() == 0) return std::string();
      std::string parts;
      for (Component* part : area->GetChild(0)->gameObject()->GetComponentsInChildren<Component>(true))
        parts += part->TypeName() + " ";
      return parts;
    };
    EXPECT_NE(staged().find(c.part), std::string::npos) << "previewed: " << staged();

    // Looked up by model id among the cells on screen, so a cell of a hidden list is not clicked
    // by mistake.
    game::CharacterSelectCell* other = nullptr;
    for (auto* cell : Object::FindObjectsOfType<game::CharacterSelectCell>())
      if (cell->characterModel == c.other && cell->gameObject()->activeInHierarchy()) other = cell;
    ASSERT_NE(other, nullptr);
    other->OnClick();
    RunFrames(5);
    EXPECT_EQ(list->tName->text, c.otherName);
    // A click previews the entry and fills the card, but the entry stays locked until it is paid
    // for.
    EXPECT_TRUE(other->isLock);
    EXPECT_TRUE(other->canUnlockByAds) << "a cell may be unlocked by an advert unless its record says not";
    EXPECT_TRUE(list->gButtonUnlockAds->activeSelf());
    EXPECT_EQ(list->guideText->text, "");
  }
}

// The effect's preview shows it again and again, one play every 1.5 s: a
// played effect hides itself when its time is up, and the next play must
// bring it back.
TEST_F(SelectionHubSceneTest, TheTouchEffectPreviewPlaysAgainEveryBeatOfItsLoop) {
  game::RegisterPlayScene();
  Press("TabTouchEffects");
  RunFrames(10);
  CharacterSelect* list = nullptr;
  for (CharacterSelect* l : Object::FindObjectsOfType<CharacterSelect>(true))
    if (l->gameObject()->name == "ListIconTouchEffect") list = l;
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->tCharacterShow.get(), nullptr);
  Transform* stage = list->tCharacterShow.get();
  ASSERT_GT(stage->childCount(), 0);
  // The last child is the newest object on the stage. The same object is watched throughout, so
  // the loop must bring back this one and not build another.
  GameObject* effect = stage->GetChild(stage->childCount() - 1)->gameObject();
  ASSERT_NE(effect->GetComponent<game::TouchEffect>(), nullptr);
  // Past its first showing (0.3 s) it is hidden; by each later play it shows again.
  RunSeconds(1.2);
  EXPECT_FALSE(effect->activeSelf()) << "its time is up";
  for (int play = 0; play < 3; ++play) {
    SCOPED_TRACE(play);
    bool shown = false;
    // Thirty steps of 0.05 s make up the 1.5 s between two plays, so a visible moment must fall
    // within them. The step is much shorter than the 0.3 s showing and cannot skip over it.
    for (int step = 0; step < 30 && !shown; ++step) {
      RunSeconds(0.05);
      shown = effect->activeSelf();
    }
    EXPECT_TRUE(shown) << "played again within 1.5 s";
    // Half a second outlasts the 0.3 s showing but ends well before the next play, so the effect
    // must be hidden at this point.
    RunSeconds(0.5);
    EXPECT_FALSE(effect->activeSelf());
  }
}

}  // namespace
