// A plain pick-one list with its cells in the scene: the details panel, the
// coin, advertisement and event unlocks, the wait of a use, the preview
// stage and the return after the list was away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/sceneflow/SceneFlowServices.h"
#include "content/resources/CharacterResource.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "core/stage/Character.h"
#include "engine/log/Debug.h"
#include "engine/objects/Templates.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/selection/CellMarks.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/selection/CharacterVoiceButton.h"
#include "ui/selection/SelectionHubController.h"

using namespace engine;
using game::CharacterSelect;
using game::CharacterSelectCell;

namespace {

// Content on the device or not, as the test wants.
class TestResource : public game::CharacterResource {
 public:
  // Read afresh on each call, so a test can flip it while the list is waiting and the next check
  // sees the change.
  bool onDevice = true;
  bool IsDownloaded() const override { return onDevice; }
};

// Rewarded advertisements that are watched to the end, or are never there.
class ScriptedAds : public game::test::SceneAdsDouble {
 public:
  // Picks the one callback that ShowRewardedAd runs: true runs onReward, false runs onNoAds. The
  // caller gets its answer before the call returns, so a test can check the immediate results
  // without running frames.
  bool available = true;
  int rewardedAsked = 0;
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    if (cb) cb(false);
  }
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onNoAds, std::function<void()>,
                      bool) override {
    // Counted before the outcome is chosen, so a request that ends without an advertisement counts
    // too. The event test relies on this to prove that none was asked for.
    ++rewardedAsked;
    if (available && onReward) onReward();
    if (!available && onNoAds) onNoAds();
  }
};

// One row of the cell table in SetUp. An empty eventId marks a cell that belongs to no event.
struct Entry {
  const char* id;
  int coin;
  bool byAds;
  const char* eventId;
};

class PickOneListTest : public EngineTest {
 protected:
  // As a member it is constructed before SetUp replaces the services and destroyed after TearDown,
  // so it spans the whole time the test's own services are installed.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    ads = std::make_shared<ScriptedAds>();
    game::SceneFlowServices::ads = ads;
    game::SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    // The raw pointer is taken before the move, because Install takes over the ownership. The
    // fixture only looks through it and must not delete it.
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));

    root = GameObject::CreateUI("ListIconPartner");
    // The root stays inactive while the list gets its fields and cells, so the list does not come
    // on screen half built. Open() is what brings it up in the tests.
    root->SetActive(false);
    list = root->AddComponent<CharacterSelect>();
    // Prefix of the settings keys of this list: with "PT-" the entry in use is stored under
    // "PT-InUseCharacter" and the ownership of buddy under "PT-UnlockCharacterbuddy".
    list->selectId = "PT-";
    list->listSpriteDefault = {"pal"};
    // The stage is not a child of the root, so hiding the root does not hide it. The list has to
    // switch it off and on itself, which the return test checks.
    list->tCharacterShow = GameObject::Create("Stage")->transform();
    list->gButtonUse = GameObject::CreateUI("Use", root->transform());
    list->gButtonUnlockCoin = GameObject::CreateUI("Buy", root->transform());
    list->gButtonUnlockAds = GameObject::CreateUI("Free", root->transform());
    // The list is handed the button alone, so it has to reach this label and the InUse object
    // through the button's children. The test keeps its own pointers to both.
    adsLabel = GameObject::CreateUI("Label", list->gButtonUnlockAds->transform())->AddComponent<Text>();
    adsInUse = GameObject::CreateUI("InUse", list->gButtonUnlockAds->transform());
    list->tName = GameObject::CreateUI("Name", root->transform())->AddComponent<Text>();
    list->tCoinNumber = GameObject::CreateUI("Price", root->transform())->AddComponent<Text>();
    auto* icons = GameObject::CreateUI("Icons", root->transform());
    list->tParentIcon = icons->transform();
    // Each row puts the panel in a different state: pal is the default, buddy has a price, ghost
    // is free by advertisement, sprite has neither way, and star has a price and an event. The
    // tests rely on these exact numbers and ids.
    for (const Entry& e : std::vector<Entry>{{"pal", 0, true, ""},
                                             {"buddy", 120, true, ""},
                                             {"ghost", 0, true, ""},
                                             {"sprite", 0, false, ""},
                                             {"star", 50, true, "EventStage"}}) {
      auto* go = GameObject::CreateUI(e.id, icons->transform());
      auto* cell = go->AddComponent<CharacterSelectCell>();
      cell->characterModel = e.id;
      cell->coin = e.coin;
      cell->canUnlockByAds = e.byAds;
      cell->eventId = e.eventId;
      // A resource for each cell, so that the content of one entry can be taken away without
      // touching the others.
      auto resource = std::make_shared<TestResource>();
      resource->id = e.id;
      resource->Name = std::string("The ") + e.id;
      cell->character = resource;
      cell->gLock = GameObject::CreateUI("Lock", go->transform());
      cell->gSelect = GameObject::CreateUI("Select", go->transform());
      cell->gInUse = GameObject::CreateUI("InUse", go->transform());
      cells.push_back(cell);
    }
  }
  // Returns null for an id that is not in the table. The callers use the result unchecked, so they
  // must pass one of the ids from SetUp.
  CharacterSelectCell* Cell(const std::string& id) const {
    for (auto* c : cells)
      if (c->characterModel == id) return c;
    return nullptr;
  }
  static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
  // The panel's buttons as "ads coin use".
  std::string Buttons() const {
    // Fixed order, with a dash for a hidden button: "-C-" means that just the coin button shows. A
    // button reference that is empty counts as hidden.
    return std::string(Shown(list->gButtonUnlockAds) ? "A" : "-") + (Shown(list->gButtonUnlockCoin) ? "C" : "-") +
           (Shown(list->gButtonUse) ? "U" : "-");
  }
  // Clicks the cell as a player would and runs two frames before the panel is read.
  void Select(const std::string& id) {
    Cell(id)->OnClick();
    RunFrames(2);
  }

  std::shared_ptr<ScriptedAds> ads;
  platform::FakeAnalyticsService* analytics = nullptr;
  std::vector<std::string> toasts;
  GameObject* root = nullptr;
  CharacterSelect* list = nullptr;
  Text* adsLabel = nullptr;
  GameObject* adsInUse = nullptr;
  std::vector<CharacterSelectCell*> cells;
};

TEST_F(PickOneListTest, FirstOpenSelectsAndUsesTheDefaultAndThePanelFollowsTheSelection) {
  int changes = 0;
  // Added before Open(), so a change announced during the first opening would be counted as well.
  list->onCharacterChange.AddListener([&changes] { ++changes; });
  list->Open();
  RunFrames(2);
  EXPECT_EQ(Settings::GetString("PT-InUseCharacter"), "pal");
  EXPECT_EQ(changes, 0) << "the default was already the one in use";
  EXPECT_EQ(game::CellMarks(Cell("pal")), "-SU");
  EXPECT_EQ(list->tName->text, "The pal");
  EXPECT_EQ(Buttons(), "---");

  struct Case {
    const char* id;
    const char* buttons;
    const char* price;
  };
  // Free by ad, for coins, and neither (no coin price, no ads).
  for (const Case& c : {Case{"ghost", "A--", "0"}, Case{"buddy", "-C-", "120"}, Case{"sprite", "---", "0"}}) {
    // Selecting is enough to fill the panel. Buddy also allows advertisements, but its price of
    // 120 takes precedence and gives "-C-"; ghost costs 0 and gives "A--".
    Select(c.id);
    EXPECT_EQ(Buttons(), c.buttons) << c.id;
    EXPECT_EQ(list->tCoinNumber->text, c.price) << c.id;
    EXPECT_EQ(adsLabel->text, "FREE");
    EXPECT_TRUE(adsInUse->activeSelf());
    // Locked and selected but not in use: looking at an entry does not replace the one in use.
    EXPECT_EQ(game::CellMarks(Cell(c.id)), "LS-");
  }
}

TEST_F(PickOneListTest, CoinsBuyAtABalanceOfExactlyThePriceAndNeverGoBelowZero) {
  struct Case {
    int balance;
    bool bought;
    int left;
  };
  // One coin either side of the limit: 119 is short of 120 and stays untouched, while 120 pays in
  // full and leaves 120 - 120 = 0.
  for (const Case& c : {Case{119, false, 119}, Case{120, true, 0}}) {
    SCOPED_TRACE(c.balance);
    // The second round needs buddy locked again and no old toast or event, so everything the first
    // round may have left is cleared first.
    Settings::DeleteAll();
    toasts.clear();
    analytics->Clear();
    // These fields and the inactive root put the list back to its state before the first opening.
    // Without that, Open() would meet the selection and loaded flag of the previous round.
    list->selectedCell = nullptr;
    list->previewId.clear();
    list->isLoaded = false;
    root->SetActive(false);
    list->Open();
    // Set after DeleteAll(), which would otherwise wipe the balance.
    Settings::SetInt("PlayerCoin", c.balance);
    Select("buddy");
    list->OnUnlockWithCoin();
    RunFrames(3);
    EXPECT_EQ(Settings::GetInt("PlayerCoin"), c.left);
    EXPECT_EQ(Settings::GetInt("PT-UnlockCharacterbuddy"), c.bought ? 1 : 0);
    // A purchase also puts the entry in use. A refused one leaves the default, pal, where the
    // opening put it.
    EXPECT_EQ(Settings::GetString("PT-InUseCharacter"), c.bought ? "buddy" : "pal");
    EXPECT_EQ(toasts, c.bought ? std::vector<std::string>{} : std::vector<std::string>{"Not enough coin!"});
    EXPECT_EQ(analytics->Of("resource").size(), c.bought ? 1u : 0u);
    if (c.bought) {
      EXPECT_EQ(game::CellMarks(Cell("buddy")), "-SU");
      list->OnUnlockWithCoin();  // already owned: nothing more is charged
      EXPECT_EQ(Settings::GetInt("PlayerCoin"), 0);
    }
  }
}

TEST_F(PickOneListTest, AWatchedAdUnlocksTheSelectedCellAndNoAdTellsThePlayer) {
  list->Open();
  RunFrames(2);
  list->previewId.clear();  // a list that never previews: the selected cell is the one bought
  list->selectedCell = Cell("ghost");
  // The refusal goes first, while ghost is still locked, so the check for 0 below shows that a
  // missing advertisement unlocks nothing.
  ads->available = false;
  list->OnPreviewUnlockWithAds();
  EXPECT_EQ(toasts, std::vector<std::string>{game::CharacterSelect::kNoAdsText});
  EXPECT_EQ(Settings::GetInt("PT-UnlockCharacterghost"), 0);

  ads->available = true;
  list->OnPreviewUnlockWithAds();
  RunFrames(3);
  EXPECT_EQ(Settings::GetInt("PT-UnlockCharacterghost"), 1);
  // This is the key that results when an empty id is joined to the prefix. As previewId is empty
  // here, its absence shows that the id came from the selected cell.
  EXPECT_FALSE(Settings::HasKey("PT-UnlockCharacter"));
  EXPECT_EQ(Settings::GetString("PT-InUseCharacter"), "ghost");
  const auto events = analytics->DesignEventIds();
  EXPECT_NE(std::find(events.begin(), events.end(), "Game:PT-CharacterUnlock:ghost"), events.end());
}

// A locked entry shows its picture, so nothing of it is loaded when a
// watched advert puts it in use: the play must load it, not keep the object
// of the entry in use before.
TEST_F(PickOneListTest, AnEntryUsedBeforeAnythingOfItLoadedLeavesThePlayNoOtherEntrysObject) {
  list->Open();
  RunFrames(2);
  game::CustomObjectCacheManager& cache = game::CustomObjectCacheManager::Instance();
  // A hand-made object takes the place of what the entry in use before had loaded, so there is
  // something to be dropped.
  cache.partner = Ref<GameObject>(GameObject::Create("pal-object"));
  // With no loaded object and no preview id, the list has nothing of ghost to hand over when the
  // advertisement puts it in use.
  list->loadedObject = nullptr;
  list->previewId.clear();
  list->selectedCell = Cell("ghost");
  list->OnPreviewUnlockWithAds();
  RunFrames(3);
  ASSERT_EQ(Settings::GetString("PT-InUseCharacter"), "ghost");
  EXPECT_EQ(cache.partner.get(), nullptr);
}

TEST_F(PickOneListTest, AnEventCellLeadsOnlyToARegisteredSceneOfItsName) {
  // The scene creates nothing but a marker object, whose appearance later proves that the scene
  // was really loaded.
  SceneManager::Register("EventStage", [] { GameObject::Create("EventMarker"); });
  list->Open();
  RunFrames(2);
  // Well above the price of 50, so the missing coin button cannot be put down to a lack of coins.
  Settings::SetInt("PlayerCoin", 999);
  Select("star");
  EXPECT_EQ(Buttons(), "---") << "priced, but only the event gives it; no ad either while it costs coins";
  // Changing the price alone does not refresh the panel, so the cell is selected again. At 0 coins
  // the advertisement button appears, and for an event cell it reads "EVENT".
  Cell("star")->coin = 0;
  Select("star");
  EXPECT_EQ(Buttons(), "A--");
  EXPECT_EQ(adsLabel->text, "EVENT");
  EXPECT_FALSE(adsInUse->activeSelf());

  {
    // Each capture lives in its own block, so an error has to come from the call beside it. Here
    // no hub controller exists yet, and the press ends in a logged error.
    LogCapture log;
    list->OnPreviewUnlockWithAds();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NOT FOUND SceneController in scene"));
  }
  // With the controller in the scene the press gets past the first error, and the outcome now
  // depends on the scene name.
  GameObject::Create("Scenes")->AddComponent<game::SelectionHubController>();
  Cell("star")->eventId = "../Nowhere";
  {
    LogCapture log;
    list->OnPreviewUnlockWithAds();
    // Thirty frames give a wrongly started load time to show itself before the active scene is
    // checked.
    RunFrames(30);
    EXPECT_NE(SceneManager::GetActiveScene().name, "../Nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "../Nowhere"));
  }
  EXPECT_EQ(ads->rewardedAsked, 0) << "an event cell never offers an advertisement";
  Cell("star")->eventId = "EventStage";
  list->OnPreviewUnlockWithAds();
  EXPECT_TRUE(RunUntil([] { return GameObject::Find("EventMarker") != nullptr; }, 600));
  EXPECT_EQ(Settings::GetInt("PT-UnlockCharacterstar"), 0);
}

TEST_F(PickOneListTest, AUseWaitsForTheContentAndGivesUpWithTheFailureToast) {
  list->Open();
  RunFrames(2);
  // The cast holds because SetUp gives each cell a TestResource.
  auto* late = static_cast<TestResource*>(Cell("sprite")->character.get());
  // Ownership is written straight to the settings, so the use is held up by the missing content
  // and not by the lock.
  Settings::SetInt("PT-UnlockCharactersprite", 1);
  late->onDevice = false;
  list->UseCell(Cell("sprite"));
  RunFrames(60);
  EXPECT_EQ(Settings::GetString("PT-InUseCharacter"), "pal") << "nothing is stored while the content is away";
  late->onDevice = true;
  RunFrames(2);
  EXPECT_EQ(Settings::GetString("PT-InUseCharacter"), "sprite");

  late->onDevice = false;
  Settings::SetInt("PT-UnlockCharacterghost", 1);
  static_cast<TestResource*>(Cell("ghost")->character.get())->onDevice = false;
  list->UseCell(Cell("ghost"));
  // Ten frames more than the wait limit at 60 frames a second, so the use of ghost must have been
  // given up by then.
  RunFrames(static_cast<int>(CharacterSelect::kUseWaitSeconds * 60) + 10);
  EXPECT_EQ(Settings::GetString("PT-InUseCharacter"), "sprite");
  // Exactly one toast in the whole test: the first wait, which ended well, must not have left one.
  EXPECT_EQ(toasts, std::vector<std::string>{CharacterSelect::kNoAdsText});
}

// A preview template with a character whose own scale the stage overrides.
void RegisterPreview(const std::string& id, float selectionScale, bool voice) {
  // Both values are captured by copy, because the builder runs when the template is instantiated,
  // long after RegisterPreview has returned.
  Templates::Register("chars/" + id, [selectionScale, voice](GameObject& root) {
    // Place and scale differ from anything the list should produce by itself, so the checks can
    // tell whether the template's values were kept or replaced.
    root.transform()->localPosition = Vector3(2, 3, 0);
    root.transform()->localScale = Vector3(5, 5, 5);
    auto* c = root.AddComponent<game::Character>();
    c->characterSelectionScale = selectionScale;
    if (voice) {
      // Assets outlive the templates that point at them.
      static const auto clip = std::make_shared<AudioClip>("voice", 10, 1, 22050);
      static const auto text = std::make_shared<TextAsset>("voice", engine::Bytes{});
      c->SoundFontClip = clip.get();
      c->SoundFontTextAsset = text.get();
    }
    GameObject* body = GameObject::Create("Body", root.transform());
    body->AddComponent<SpriteRenderer>();
  });
}

TEST_F(PickOneListTest, ThePreviewStandsAtItsSelectionScaleTimesTheListScale) {
  // Registered before Open(), since the default entry is previewed as soon as the list opens.
  RegisterPreview("pal", 2, false);
  RegisterPreview("ghost", 0.5f, true);
  list->customScale = 1.5f;
  auto* voice = GameObject::CreateUI("Voice", root->transform());
  auto* toggle = voice->AddComponent<game::CharacterVoiceButton>();
  toggle->gEnable = GameObject::CreateUI("On", voice->transform());
  toggle->gDisable = GameObject::CreateUI("Off", voice->transform());
  list->gButtonVoice = voice;
  list->Open();
  Transform* stage = list->tCharacterShow.get();
  ASSERT_TRUE(RunUntil([stage] { return stage->childCount() == 1; }, 30));
  Transform* shown = stage->GetChild(0);
  // The character's selection scale of 2 times the list scale of 1.5 gives 3. The template's own
  // scale of 5 has no part in it.
  EXPECT_EQ(shown->localScale, Vector3(3, 3, 3));
  EXPECT_EQ(shown->position(), Vector3(0, 0, 0));
  // The renderer sits on the child Body, so the sorting order has to reach the objects below the
  // preview's root as well.
  EXPECT_EQ(shown->gameObject()->GetComponentInChildren<SpriteRenderer>(true)->sortingOrder, 1000);
  EXPECT_FALSE(voice->activeSelf()) << "no voice data, no switch";

  list->isResetPosition = false;
  Select("ghost");
  ASSERT_TRUE(
      RunUntil([stage] { return stage->childCount() == 1 && stage->GetChild(0)->gameObject()->name != ""; }, 30));
  RunFrames(3);
  ASSERT_EQ(stage->childCount(), 1) << "one preview on the stage";
  shown = stage->GetChild(0);
  // 0.5 times 1.5 gives 0.75, again without the template's 5.
  EXPECT_EQ(shown->localScale, Vector3(0.75f, 0.75f, 0.75f));
  EXPECT_EQ(shown->position(), Vector3(2, 3, 0)) << "the template's own place, taken as a world place";
  EXPECT_TRUE(voice->activeSelf());
  EXPECT_TRUE(toggle->gEnable->activeSelf());
  toggle->OnTogged();
  // The fallback of 1 is the opposite of the expected value, so a missing key cannot pass for a
  // stored 0. The later check uses 0 for the same reason.
  EXPECT_EQ(Settings::GetInt("CharacterVoiceghost", 1), 0);
  EXPECT_TRUE(toggle->gDisable->activeSelf());
  toggle->OnTogged();
  EXPECT_EQ(Settings::GetInt("CharacterVoiceghost", 0), 1);
  EXPECT_FALSE(toggle->gDisable->activeSelf());

  LogCapture log;
  Select("buddy");  // no template
  RunFrames(3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Character selection khong ton tai trong Resources/chars"));
  // The ghost preview goes even though nothing can replace it, so the stage never shows an entry
  // other than the selected one.
  EXPECT_EQ(stage->childCount(), 0);
}

TEST_F(PickOneListTest, BackOnScreenTheLastCellIsSelectedAgainAfterAMoment) {
  list->Open();
  RunFrames(2);
  Select("ghost");
  root->SetActive(false);
  EXPECT_FALSE(list->tCharacterShow->gameObject()->activeSelf());
  // Changed while the list is away, so that the return to ghost can be told apart from a selection
  // that simply stayed.
  list->selectedCell = Cell("pal");
  root->SetActive(true);
  // After 30 frames the list is still waiting and the stage is hidden. After 40 it has acted, so
  // the delay ends between these two points.
  RunFrames(30);
  EXPECT_FALSE(list->tCharacterShow->gameObject()->activeSelf());
  EXPECT_EQ(list->selectedCell.get(), Cell("pal"));
  RunFrames(10);
  EXPECT_TRUE(list->tCharacterShow->gameObject()->activeSelf());
  EXPECT_EQ(list->selectedCell.get(), Cell("ghost"));

  list->Reset();
  // Reset removes the stored choice, yet the default cell still counts as in use, so an absent key
  // does not leave the list without one.
  EXPECT_FALSE(Settings::HasKey("PT-InUseCharacter"));
  EXPECT_TRUE(Cell("pal")->isInUse);
}

}  // namespace
