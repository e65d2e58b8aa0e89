// The character list and builder screens as the game builds them: coin
// prices by row, the saved "GifHeroes" list, the role switch, the refusal
// of partner-only characters outside the partner role, avatars cut from an
// icon strip served over HTTP, a promoted character's row, and the
// builder's Save, Load, Remove, Use and Reset.
#include <gtest/gtest.h>

#include "engine/objects/Instantiate.h"
#include "engine/render/Animator.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "base/localisation/TextTranslatorUI.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/characters/CharacterGifData.h"
#include "content/delivery/DownloadManager.h"
#include "content/delivery/StageCharacterReader.h"
#include "content/resources/SelectedCharacterResource.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/image/ImageResources.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Toggle.h"
#include "online/clients/FileDownloaderClient.h"
#include "platform/gif/GifPlayer.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/content/resources/CharacterArchive.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/selection/CellMarks.h"
#include "tests/ui/selection/SelectionServicesDouble.h"
#include "ui/selection/CharacterBuilderView.h"
#include "ui/selection/CharacterScreensScene.h"
#include "ui/selection/CustomCharacterListController.h"
#include "ui/selection/GifPreviewNotice.h"
#include "ui/selection/SelectionScreenServices.h"

namespace game {
namespace {

using engine::Settings;
using Ids = std::vector<std::string>;

using RecordingServices = test::SelectionServicesDouble;

// The shipped texts read and French chosen for one case; English and the
// language switch as they were after it.
class InFrench {
 public:
  InFrench() : switchBefore_(GameConfig::SETTING_LANGUAGE_ENABLE) {
    GameConfig::SETTING_LANGUAGE_ENABLE = 1;
    auto table = engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/TextTranslator.json");
    loaded_ = table && TextTranslator::Instance()->LoadTable(*table);
    LanguageChoice::Store(LanguageChoice::IndexOf("fr"));
  }
  ~InFrench() {
    LanguageChoice::Store(LanguageChoice::IndexOf("en"));
    GameConfig::SETTING_LANGUAGE_ENABLE = switchBefore_;
  }
  InFrench(const InFrench&) = delete;
  InFrench& operator=(const InFrench&) = delete;
  bool loaded() const { return loaded_; }

 private:
  int switchBefore_;
  bool loaded_ = false;
};

class CharacterScreensTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    services = std::make_shared<RecordingServices>();
    SelectionScreenServices::Install(services);
    engine::Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
    engine::RegisterImageLoaders();  // as the game does: the rows' icons are pictures
    CharacterScreensScene::Register();
  }
  void TearDown() override {
    SelectionScreenServices::Install(nullptr);
    SelectedCharacterResource::Instance().customCharacters.clear();
    SelectedCharacterResource::Instance().ResetSelectedCharacter();
    EngineTest::TearDown();
  }
  // A saved GIF character; without a sing pose it is partner-only.
  static void Save(const std::string& id, bool sings, const std::string& iconUrl = "") {
    CharacterGifData d;
    d.id = id;
    GifAnimation idle;
    idle.name = "Idle";
    d.animations.push_back(idle);
    if (sings) {
      GifAnimation sing;
      sing.name = "Sing0";
      d.animations.push_back(sing);
    }
    d.health_icon_url = iconUrl;
    ASSERT_TRUE(d.Save());
    CustomCharacterListController::AddNewCharacter(id);
  }
  // The list scene, switched to the custom characters with its button.
  // The row unlocked, tapped, then Use, and the frames that follow.
  void UseUnlocked(CustomCharacterListController* list, CharacterSelectCell* cell, const std::string& id) {
    PlayerDataStore::SetResourceUnlocked("", id, 1);
    list->OnCellClick(cell);
    list->UseCharacter(cell);
    RunFrames(2);
  }

  CustomCharacterListController* OpenList() {
    EXPECT_TRUE(engine::SceneManager::LoadSceneNow(CharacterScreensScene::kListSceneName));
    RunFrames(2);
    engine::GameObject* button = engine::GameObject::Find("Custom");
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    button->GetComponent<engine::Button>()->onClick.Invoke();
    RunFrames(3);
    auto found = engine::Object::FindObjectsOfType<CustomCharacterListController>();
    return found.empty() ? nullptr : found[0];
  }
  static CharacterSelectCell* Row(CharacterSelect* list, const std::string& id) {
    for (auto* cell : list->scroller->ActiveCellViews())
      if (auto* row = dynamic_cast<CharacterSelectCell*>(cell); row && row->characterModel == id) return row;
    return nullptr;
  }
  std::shared_ptr<RecordingServices> services;
};

TEST_F(CharacterScreensTest, RowsArePricedByTheirPlace) {
  struct Case {
    int enabled, n, increase, price, cap;
    bool ads;
    std::vector<int> rows;  // rows 0..9
  } cases[] = {
      {1, 3, 100, 500, 0, true, {0, 0, 0, 500, 0, 0, 600, 0, 0, 700}},
      {1, 1, 10, 50, 65, true, {0, 50, 60, 65, 65, 65, 65, 65, 65, 65}},
      {1, 0, 100, 500, 0, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0, 3, 100, 500, 0, true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {1, 3, 100, 500, 0, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {1,
       1,
       100,
       99999990,
       0,
       true,
       {0, 99999990, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999, 99999999}},
  };
  for (const Case& c : cases) {
    GameConfig::IS_COIN_SYSTEM_ENABLED = c.enabled;
    GameConfig::NUM_CHARACTER_BEFORE_CHARACTER_MUST_UNLOCK_BY_COIN = c.n;
    GameConfig::NUM_COIN_INCREASE_FOR_EACH_CHARACTER_NEED_UNLOCK = c.increase;
    GameConfig::NUM_COIN_UNLOCK_CHARACTER_DEFAULT = c.price;
    GameConfig::MAX_COIN_NEED_TO_UNLOCK_CHARACTER = c.cap;
    std::vector<int> got;
    for (int row = 0; row < 10; ++row) got.push_back(CharacterResourceCollectionController::CoinPrice(row, c.ads));
    EXPECT_EQ(got, c.rows) << "n=" << c.n << " cap=" << c.cap << " ads=" << c.ads;
  }
}

TEST_F(CharacterScreensTest, TheSavedListKeepsNewestFirstAndSkipsWhatCannotBeShown) {
  const struct {
    const char* before;
    const char* op;
    const char* id;
    const char* after;
  } cases[] = {
      {"b,c", "add", "a", "a,b,c"},    {"a,b", "add", "a", "a,b"}, {"", "add", "a", "a"},
      {"a,b,c", "remove", "b", "a,c"}, {"a", "remove", "b", "a"},  {"a,b,a", "remove", "a", "b,a"},
  };
  for (const auto& c : cases) {
    Settings::SetString("GifHeroes", c.before);
    if (std::string(c.op) == "add") CustomCharacterListController::AddNewCharacter(c.id);
    else CustomCharacterListController::RemoveCharacter(c.id);
    EXPECT_EQ(Settings::GetString("GifHeroes", ""), c.after) << c.op << " " << c.id << " on " << c.before;
  }
  Settings::SetString("GifHeroes", "");
  EXPECT_TRUE(CustomCharacterListController::LoadCharacterList().empty());
  Save("glow", true);
  Save("spark", false);
  Settings::SetString("GifHeroes", "spark,,gone,../up,glow");
  std::vector<std::string> names;
  for (const auto& r : CustomCharacterListController::LoadCharacterList()) names.push_back(r->Name);
  EXPECT_EQ(names, (Ids{"Spark", "Glow"}));
}

TEST_F(CharacterScreensTest, TheRoleSwitchCyclesAndPartnerOnlyCharactersStayPartners) {
  Save("glow", true);
  Save("spark", false);  // newest first
  SelectedCharacterResource::Instance().ReadCustomCharacterSheet(
      R"({"data":[{"ID":"echo","Data":"{\"animations\":[{\"name\":\"Idle\"}]}","PARTNER Only":"1"}]})");
  CustomCharacterListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetItemCount(), 3);
  EXPECT_EQ((*list->shownResources)[0]->Id(), "spark");
  EXPECT_EQ((*list->shownResources)[2]->Id(), "echo") << "published characters come after the saved ones";

  Ids roles;
  for (int i = 0; i < 3; ++i) {
    list->OnSwitchCharacterType();
    roles.push_back(list->selectId);
  }
  EXPECT_EQ(roles, (Ids{"PT-", "OP-", ""}));
  EXPECT_EQ(list->imgIconType->sprite, list->spritesIcon[0]);

  CharacterSelectCell* spark = Row(list, "spark");
  ASSERT_NE(spark, nullptr);
  UseUnlocked(list, spark, "spark");
  EXPECT_EQ(services->toasts, Ids{"This character is PARTNER only"});
  EXPECT_NE(Settings::GetString("InUseCharacter", ""), "spark");
  {
    // A wiring that leaves the dialogs out is named at the toast it drops.
    SelectionScreenServices::Install(nullptr);
    engine::LogCapture log;
    list->UseCharacter(spark);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "SelectionScreenServices is not installed; the toast \"This character is PARTNER only\""));
    SelectionScreenServices::Install(services);
  }

  list->OnSwitchCharacterType();  // partner
  PlayerDataStore::SetResourceUnlocked("PT-", "spark", 1);
  list->UseCharacter(spark);
  RunFrames(2);
  EXPECT_EQ(services->toasts.size(), 1u);
  EXPECT_EQ(Settings::GetString("PT-InUseCharacter", ""), "spark");
  EXPECT_EQ(SelectedCharacterResource::Instance().SelectedId(CharacterSlot::Partner), "spark");
  // Selected as the partner: its row carries the partner mark on every role page.
  list->OnSwitchCharacterType();
  RunFrames(1);
  auto* custom = dynamic_cast<CustomCharacterSelectCell*>(Row(list, "spark"));
  ASSERT_NE(custom, nullptr);
  EXPECT_TRUE(custom->isInUse);
  EXPECT_EQ(custom->imageType->sprite, custom->typeSprites[1]);

  // Bought: a partner-only character is unlocked in every role.
  list->selectedCell = spark;
  list->previewId = "spark";
  list->UnlockPreviewed();
  for (const char* prefix : {"", "PT-", "OP-"})
    EXPECT_TRUE(PlayerDataStore::IsResourceUnlocked(prefix, "spark")) << prefix;
}

// In French the refusal of a partner-only character as the hero is French.
TEST_F(CharacterScreensTest, ThePartnerOnlyRefusalSpeaksThePlayersLanguage) {
  InFrench french;
  ASSERT_TRUE(french.loaded());
  Save("spark", false);
  CustomCharacterListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  CharacterSelectCell* spark = Row(list, "spark");
  ASSERT_NE(spark, nullptr);
  UseUnlocked(list, spark, "spark");
  EXPECT_EQ(services->toasts, Ids{"Ce personnage est uniquement PARTENAIRE"});
}

// The role sign over the list and a row's role mark say the role in the
// player's words, the shipped ones: the sign follows each press of the
// switch, the mark the role a character is selected in, and both follow a
// change of language.
TEST_F(CharacterScreensTest, TheRoleSignsSayTheRoleInThePlayersLanguage) {
  InFrench french;
  ASSERT_TRUE(french.loaded());
  Save("glow", true);
  Save("spark", true);
  CustomCharacterListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  auto word = [](engine::Image* sign) -> std::string {
    engine::Transform* label = sign ? sign->transform()->Find("Word") : nullptr;
    if (!label || !label->gameObject()->activeInHierarchy()) return "<hidden>";
    return label->GetComponent<engine::Text>()->text;
  };
  Ids signs{word(list->imgIconType.get())};
  for (int i = 0; i < 4; ++i) {
    list->OnSwitchCharacterType();
    RunFrames(1);
    signs.push_back(word(list->imgIconType.get()));
  }
  EXPECT_EQ(signs, (Ids{"JOUEUR", "PARTENAIRE", "ADVERSAIRE", "JOUEUR", "PARTENAIRE"}));

  CharacterSelectCell* glow = Row(list, "glow");
  ASSERT_NE(glow, nullptr);
  PlayerDataStore::SetResourceUnlocked("PT-", "glow", 1);
  list->OnCellClick(glow);
  list->UseCharacter(glow);
  RunFrames(2);
  auto mark = [&](const std::string& id) {
    auto* row = dynamic_cast<CustomCharacterSelectCell*>(Row(list, id));
    return row ? word(row->imageType.get()) : "<no row>";
  };
  EXPECT_EQ(mark("glow"), "PARTENAIRE");
  EXPECT_EQ(mark("spark"), "<hidden>") << "a character in no role carries no mark";

  LanguageChoice::Store(LanguageChoice::IndexOf("en"));
  TextTranslatorUI::RefreshAll();
  RunFrames(1);
  EXPECT_EQ(word(list->imgIconType.get()), "PARTNER");
  EXPECT_EQ(mark("glow"), "PARTNER");
}

TEST_F(CharacterScreensTest, ALockedCharacterShowsTheFirstCellOfItsServedIconStrip) {
  download_test::DownloadTestServer server;
  auto strip = engine::File::ReadAllBytes(engine::Application::streamingAssetsPath() + "/characters/glim/icons.png");
  ASSERT_TRUE(strip);
  server.Serve("glow/icons.png", std::string(strip->begin(), strip->end()));
  const std::string url = server.Url("/files/glow/icons.png");
  Save("glow", true, url);
  GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON = 0;
  CustomCharacterListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  CharacterSelectCell* row = Row(list, "glow");
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isLock);
  list->OnCellClick(row);
  const auto shown = [&] { return row->character && row->character->iconSprite != nullptr; };
  for (int i = 0; i < 4000 && !shown(); ++i) {
    RunFrame();
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  ASSERT_TRUE(shown());
  const auto& icon = row->character->iconSprite;
  EXPECT_FLOAT_EQ(icon->rect().width, 48) << "a strip of three: the normal icon is its first third";
  EXPECT_FLOAT_EQ(icon->rect().height, 48);
  EXPECT_EQ(row->image->sprite, icon);
  EXPECT_TRUE(list->imgCharacterAvatar->gameObject()->activeSelf());
  EXPECT_EQ(server.Hits("/files/glow/icons.png"), 1);

  // The next visit needs no download.
  list->OnCellClick(row);
  RunFrames(5);
  EXPECT_EQ(server.Hits("/files/glow/icons.png"), 1);
}

TEST_F(CharacterScreensTest, APromotedCharacterWinsTheStartRowOnce) {
  Save("a", true);
  Save("b", true);
  Save("c", true);
  Save("d", true);  // rows: d c b a
  auto* level = Create("Level")->AddComponent<LevelController>();
  LevelController::ins = level;
  level->screenId = "a";
  Settings::SetString("InUseCharacter", "c");
  CustomCharacterListController* list = OpenList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(level->screenId.empty());
  bool rowA = false;
  for (auto* cell : list->scroller->ActiveCellViews()) rowA = rowA || cell->dataIndex == 3;
  EXPECT_TRUE(rowA) << "the list jumped to the promoted row";
  // The in-use character's row is tapped and used once.
  EXPECT_EQ(list->previewId, "c");
  EXPECT_FALSE(list->autoUsePending);
  LevelController::ins = nullptr;
}

// The shipped hero collection: priced rows, the default hero used once on
// the first show, a locked character shown by its icon, an unlocked one
// loaded into the preview.
TEST_F(CharacterScreensTest, TheHeroListShowsTheShippedCollection) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(CharacterScreensScene::kListSceneName));
  RunFrames(3);
  auto found = engine::Object::FindObjectsOfType<CharacterResourceCollectionController>();
  ASSERT_EQ(found.size(), 1u) << "only the hero list is on screen";
  CharacterResourceCollectionController* list = found[0];
  ASSERT_EQ(list->GetItemCount(), 5);
  EXPECT_EQ(Settings::GetString("InUseCharacter", ""), "hero") << "the default hero was used on the first show";
  EXPECT_EQ(SelectedCharacterResource::Instance().Hero()->Resource()->Id(), "hero");

  CharacterSelectCell* rival = Row(list, "rival");
  ASSERT_NE(rival, nullptr);
  // The drawn characters' rows show their icons.
  for (const char* id : {"hero", "rival"}) {
    CharacterSelectCell* row = Row(list, id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_NE(row->image->sprite, nullptr) << id;
  }
  ASSERT_TRUE(rival->isLock);
  list->OnCellClick(rival);
  RunFrames(2);
  EXPECT_TRUE(list->imgCharacterAvatar->gameObject()->activeSelf()) << "locked and not to be downloaded: its icon";
  EXPECT_EQ(list->tCharacterShow->childCount(), 0);

  CharacterSelectCell* hero = Row(list, "hero");
  ASSERT_NE(hero, nullptr);
  list->OnCellClick(hero);
  RunUntil([&] { return list->loadedObject != nullptr; }, 200);
  ASSERT_NE(list->loadedObject, nullptr);
  EXPECT_EQ(list->loadedObject->transform()->parent(), list->tCharacterShow.get());
  EXPECT_FALSE(list->imgCharacterAvatar->gameObject()->activeSelf());

  // Switching lists lets go of what nothing holds any more.
  ASSERT_NE(engine::Resources::Load<engine::TextAsset>("CharacterConfig"), nullptr);
  const size_t cached = engine::Resources::CachedCount();
  engine::GameObject::Find("Custom")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_LT(engine::Resources::CachedCount(), cached);
  engine::GameObject::Find("Custom")->GetComponent<engine::Button>()->onClick.Invoke();
  RunFrames(2);

  // A banner's target character: its row comes into view on the next show, once.
  auto* level = Create("Level")->AddComponent<LevelController>();
  LevelController::ins = level;
  level->screenId = "reed";
  list->gameObject()->SetActive(false);
  list->gameObject()->SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(level->screenId.empty());
  CharacterSelectCell* reed = Row(list, "reed");
  ASSERT_NE(reed, nullptr);
  EXPECT_EQ(reed->coin, CharacterResourceCollectionController::CoinPrice(3, true));
  EXPECT_GT(reed->coin, 0);
  LevelController::ins = nullptr;
}

// What a player meets on the list: a row's own button picks it (the rows are
// copies of the template), the preview comes back after Custom and back and
// idles on its beat, and Use leaves a locked character alone.
TEST_F(CharacterScreensTest, RowsTakeClicksThePreviewComesBackAndIdlesAndUseKeepsToTheLock) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(CharacterScreensScene::kListSceneName));
  RunFrames(3);
  auto* list = engine::Object::FindObjectOfType<CharacterResourceCollectionController>();
  ASSERT_NE(list, nullptr);
  CharacterSelectCell* hero = Row(list, "hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->gameObject()->name, "CharacterRow:hero");
  ASSERT_TRUE(hero->GetComponent<engine::Button>()->Press());
  ASSERT_TRUE(RunUntil([&] { return list->loadedObject != nullptr; }, 200)) << "a row's click previews it";
  auto* custom = engine::GameObject::Find("Custom")->GetComponent<engine::Button>();
  custom->Press();
  RunFrames(2);
  EXPECT_EQ(list->loadedObject, nullptr);
  custom->Press();
  ASSERT_TRUE(RunUntil([&] { return list->loadedObject != nullptr; }, 200)) << "back on the list: previewed again";
  auto* animator = list->loadedObject->GetComponentInChildren<engine::Animator>(true);
  ASSERT_NE(animator, nullptr);
  animator->ClearCalls();
  RunSeconds(3);
  int idles = 0;
  for (const engine::AnimatorCall& c : animator->calls())
    idles += c.method == "SetTrigger" && (c.name.rfind("Idle", 0) == 0 || c.name.rfind("dance", 0) == 0);
  EXPECT_GE(idles, 3) << "the preview idles on a beat of its own";

  CharacterSelectCell* rival = Row(list, "rival");
  ASSERT_NE(rival, nullptr);
  ASSERT_TRUE(rival->isLock);
  rival->GetComponent<engine::Button>()->Press();
  RunFrames(2);
  EXPECT_EQ(engine::GameObject::Find("Use"), nullptr) << "a locked character is offered no Use";
  list->UseCell(rival);
  RunFrames(10);
  EXPECT_EQ(Settings::GetString("InUseCharacter", ""), "hero") << "a locked character is not put in use";
}

// A row's download arrow as a player meets it when the server goes away
// half way through: the row keeps its arrow and stops its dot, "Download
// failed" says so, nothing of the character stays on the device or counts
// as downloaded, and a tap on the arrow again takes it whole.
TEST_F(CharacterScreensTest, ADownloadCutOffHalfWayLeavesNothingAndATryAgainTakesIt) {
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  std::vector<std::string> toasts;
  SceneFlowServices::showToast = [&toasts](const std::string& m) { toasts.push_back(m); };
  StageCharacterReader::RegisterArchiveCharacters();
  download_test::DownloadTestServer server;
  server.Serve("chars/spark", character_archive::Bytes("spark"));
  auto spark = std::make_shared<CharacterResource>();
  spark->id = "spark";
  spark->Name = "Spark";
  spark->cloudAssetUrl = server.Url("/flaky/chars/spark");
  auto heroes = std::make_shared<CharacterResourceCollection>();
  heroes->name = "heroes";
  heroes->characterResources = {spark};
  SelectedCharacterResource::Instance().heroes = heroes;
  PlayerDataStore::SetResourceUnlocked("", "spark", 1);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(CharacterScreensScene::kListSceneName));
  RunFrames(3);
  auto* list = engine::Object::FindObjectOfType<CharacterResourceCollectionController>();
  ASSERT_NE(list, nullptr);
  CharacterSelectCell* row = Row(list, "spark");
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->downloadButton->activeSelf());
  auto* arrow = row->downloadButton->GetComponent<engine::Button>();
  ASSERT_NE(arrow, nullptr) << "the arrow takes taps";
  DownloadManager* queue = DownloadManager::Instance.get();
  auto idle = [&queue] {
    queue = DownloadManager::Instance.get();
    return queue && queue->listItemDownloads().empty() && !queue->isDownloading();
  };

  ASSERT_TRUE(arrow->Press());
  EXPECT_TRUE(row->iconLoading->activeSelf()) << "the dot circles while it downloads";
  ASSERT_TRUE(download_test::RunFramesUntil(idle));
  EXPECT_EQ(toasts, std::vector<std::string>{"Download failed"});
  EXPECT_TRUE(row->downloadButton->activeSelf()) << "the arrow stays for another try";
  EXPECT_FALSE(row->iconLoading->activeSelf());
  EXPECT_FALSE(spark->IsDownloaded());
  EXPECT_FALSE(engine::File::Exists(FileDownloaderClient::LocalPathFor(spark->cloudAssetUrl)));

  ASSERT_TRUE(arrow->Press());
  ASSERT_TRUE(download_test::RunFramesUntil(idle));
  EXPECT_EQ(toasts, (std::vector<std::string>{"Download failed", "Downloaded successfully"}));
  EXPECT_FALSE(row->downloadButton->activeSelf());
  EXPECT_TRUE(spark->IsDownloaded());
  EXPECT_EQ(server.Hits("/flaky/chars/spark"), 2);
}

// A character put in use without an unlock (the GIF builder's Use) is the
// player's while it is in use: its row shows in use and not locked, its
// preview is the character itself, and once another character is used it is
// locked again, never unlocked for good.
TEST_F(CharacterScreensTest, ACharacterInUseIsThePlayersUntilAnotherIsUsed) {
  Settings::SetString("InUseCharacter", "rival");
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(CharacterScreensScene::kListSceneName));
  RunFrames(3);
  auto* list = engine::Object::FindObjectOfType<CharacterResourceCollectionController>();
  ASSERT_NE(list, nullptr);
  CharacterSelectCell* rival = Row(list, "rival");
  CharacterSelectCell* reed = Row(list, "reed");
  ASSERT_NE(rival, nullptr);
  ASSERT_NE(reed, nullptr);
  EXPECT_EQ(CellMarks(rival), "-SU");
  EXPECT_EQ(CellMarks(reed), "L--") << "neither unlocked nor in use: locked";
  ASSERT_TRUE(RunUntil([&] { return list->loadedObject != nullptr; }, 200)) << "the character in use is previewed";
  EXPECT_FALSE(list->imgCharacterAvatar->gameObject()->activeSelf());
  EXPECT_EQ(Settings::GetString("InUseCharacter", ""), "rival") << "the first show's use keeps it";

  CharacterSelectCell* hero = Row(list, "hero");
  ASSERT_NE(hero, nullptr);
  hero->GetComponent<engine::Button>()->Press();
  RunFrames(2);
  engine::GameObject::Find("Use")->GetComponent<engine::Button>()->Press();
  RunFrames(10);
  ASSERT_EQ(Settings::GetString("InUseCharacter", ""), "hero");
  rival = Row(list, "rival");
  ASSERT_NE(rival, nullptr);
  EXPECT_EQ(CellMarks(rival), "L--") << "out of use, locked again";
  EXPECT_FALSE(PlayerDataStore::IsResourceUnlocked("", "rival"));
}

// Use of an owned character whose content is not on the device and never
// comes (Glim without a content host): the list does not wait for ever; it
// gives up with the failure toast and the hero stays in use, in the store
// and for the play.
TEST_F(CharacterScreensTest, AUseWhoseContentNeverComesGivesUpWithTheToastAndKeepsTheHero) {
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  std::vector<std::string> toasts;
  SceneFlowServices::showToast = [&toasts](const std::string& m) { toasts.push_back(m); };
  PlayerDataStore::SetResourceUnlocked("", "glim", 1);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(CharacterScreensScene::kListSceneName));
  RunFrames(3);
  auto* list = engine::Object::FindObjectOfType<CharacterResourceCollectionController>();
  ASSERT_NE(list, nullptr);
  list->scroller->JumpToDataIndex(list->GetItemCount() - 1);
  RunFrames(2);
  CharacterSelectCell* glim = Row(list, "glim");
  ASSERT_NE(glim, nullptr);
  ASSERT_FALSE(glim->Resource()->IsDownloaded());
  list->UseCell(glim);
  RunFrames(static_cast<int>(CharacterSelect::kUseWaitSeconds * 60) + 10);
  EXPECT_EQ(toasts, std::vector<std::string>{CharacterSelect::kNoAdsText});
  EXPECT_EQ(Settings::GetString("InUseCharacter", ""), "hero");
  EXPECT_EQ(SelectedCharacterResource::Instance().Hero()->Resource()->Id(), "hero");
}

// A downloaded character whose collection went with the cached data (the
// built-in heroes know no such id): the list shows the default hero in use,
// as the play then has it, and a character the heroes know stays in use.
TEST_F(CharacterScreensTest, ACharacterTheHeroesNoLongerKnowShowsTheDefaultInUse) {
  SelectedCharacterResource& selected = SelectedCharacterResource::Instance();
  EXPECT_FALSE(selected.Knows(CharacterSlot::Hero, "spark"));
  EXPECT_TRUE(selected.Knows(CharacterSlot::Hero, "rival"));
  Settings::SetString("InUseCharacter", "spark");
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(CharacterScreensScene::kListSceneName));
  RunFrames(3);
  auto* list = engine::Object::FindObjectOfType<CharacterResourceCollectionController>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->InUseId(), "hero");
  CharacterSelectCell* hero = Row(list, "hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(CellMarks(hero), "-SU");
  ASSERT_TRUE(RunUntil([&] { return list->loadedObject != nullptr; }, 200)) << "the hero is previewed";

  Settings::SetString("InUseCharacter", "rival");
  EXPECT_EQ(list->InUseId(), "rival");
}

class GifBuilderTest : public CharacterScreensTest {
 protected:
  CharacterBuilderView* Open() {
    EXPECT_TRUE(engine::SceneManager::LoadSceneNow(CharacterScreensScene::kBuilderSceneName));
    RunFrames(2);
    auto found = engine::Object::FindObjectsOfType<CharacterBuilderView>();
    return found.empty() ? nullptr : found[0];
  }
};

TEST_F(GifBuilderTest, SaveLoadRemoveUseAndReset) {
  CharacterBuilderView* view = Open();
  ASSERT_NE(view, nullptr);
  // Nothing in use: the shipped sample, parsed into the live character.
  ASSERT_NE(view->character->characterData, nullptr);
  EXPECT_EQ(view->character->characterData->id, "glim");
  EXPECT_EQ(view->inputFieldId->text(), "glim");

  view->inputFieldId->set_text("glimmer");
  view->OnSaveButtonClick();
  EXPECT_EQ(services->toasts.back(), "Character saved: glimmer");
  EXPECT_EQ(Settings::GetString("GifHeroes", ""), "glimmer");
  auto saved = CharacterGifData::LoadSaved("glimmer");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->animations.size(), view->character->characterData->animations.size());

  view->inputFieldData->set_text("{broken");
  view->OnLoadButtonClick();
  EXPECT_EQ(view->character->characterData->id, "glimmer");
  EXPECT_NE(view->inputFieldData->text().find("\"glimmer\""), std::string::npos);

  view->inputFieldId->set_text("../escape");
  view->OnSaveButtonClick();
  EXPECT_EQ(services->toasts.back(), "Character not saved: ../escape");
  EXPECT_EQ(Settings::GetString("GifHeroes", ""), "glimmer");

  view->inputFieldId->set_text("glimmer");
  view->OnSwitchCharacterType();  // partner
  EXPECT_EQ(view->inputFieldId->text(), "") << "no partner in use";
  view->UseThisCharacter();
  EXPECT_EQ(services->toasts.back(), "Please input character id");
  view->inputFieldId->set_text("glimmer");
  view->UseThisCharacter();
  EXPECT_EQ(services->toasts.back(), "Character changed to glimmer as partner");
  EXPECT_EQ(Settings::GetString("PT-InUseCharacter", ""), "glimmer");
  EXPECT_EQ(SelectedCharacterResource::Instance().SelectedId(CharacterSlot::Partner), "glimmer");

  view->OnRemoveButtonClick();
  EXPECT_EQ(services->toasts.back(), "Character removed: glimmer");
  EXPECT_EQ(Settings::GetString("GifHeroes", ""), "");
  EXPECT_NE(CharacterGifData::LoadSaved("glimmer"), nullptr) << "the saved file stays";

  Settings::SetString("InUseCharacter", "glimmer");
  view->ResetCharacter();
  for (const char* key : {"InUseCharacter", "PT-InUseCharacter", "OP-InUseCharacter"})
    EXPECT_FALSE(Settings::HasKey(key)) << key;
  EXPECT_EQ(SelectedCharacterResource::Instance().SelectedId(CharacterSlot::Partner),
            SelectedCharacterResource::DefaultId(CharacterSlot::Partner))
      << "the default partner plays again";
}

// An id is a file's name, an entry of the comma-joined saved list and a
// name the toasts, rows and preview show whole.
TEST_F(GifBuilderTest, AnIdSavesOnlyAsANameTheListAndTheScreensHoldWhole) {
  CharacterBuilderView* view = Open();
  ASSERT_NE(view, nullptr);
  // The id box takes a dozen letters, accents counted as one each.
  view->inputFieldId->set_text("\u00c9lo\u00efse-Brul\u00e9e-et-plus");
  EXPECT_EQ(view->inputFieldId->text(), "\u00c9lo\u00efse-Brul\u00e9");
  // An id the data box names with the id box empty is held to the same.
  const std::string sample = view->inputFieldData->text();
  struct Case {
    std::string id;
    bool saved;
  } cases[] = {
      {"\u00c9lo\u00efse-Brul\u00e9", true},    // twelve letters
      {"\u00c9lo\u00efse-Brul\u00e9e", false},  // thirteen
      {"zo\u00e9,pal", false},                  // the comma would split it on the saved list
  };
  for (const Case& c : cases) {
    Settings::DeleteKey("GifHeroes");
    auto record = CharacterGifData::FromJson(sample);
    ASSERT_NE(record, nullptr);
    record->id = c.id;
    view->inputFieldId->set_text("");
    view->inputFieldData->set_text(record->ToJson());
    view->OnSaveButtonClick();
    EXPECT_EQ(services->toasts.back(), (c.saved ? "Character saved: " : "Character not saved: ") + c.id) << c.id;
    EXPECT_EQ(Settings::GetString("GifHeroes", ""), c.saved ? c.id : "") << c.id;
    EXPECT_EQ(CharacterGifData::LoadSaved(c.id) != nullptr, c.saved) << c.id;
  }
}

// In French the builder's toasts are French sentences with the character's
// id in its place, whatever the id and the role.
TEST_F(GifBuilderTest, ToastsSpeakThePlayersLanguage) {
  InFrench french;
  ASSERT_TRUE(french.loaded());
  CharacterBuilderView* view = Open();
  ASSERT_NE(view, nullptr);
  const std::string colon = "\xC2\xA0:";  // French sets the colon off by a no-break space
  view->inputFieldId->set_text("");
  view->UseThisCharacter();
  EXPECT_EQ(services->toasts.back(), "Saisis l'identifiant du personnage");
  view->inputFieldId->set_text("../escape");
  view->OnSaveButtonClick();
  EXPECT_EQ(services->toasts.back(), "Personnage non enregistré" + colon + " ../escape");
  for (const char* id : {"glimmer", "zed"}) {
    view->inputFieldId->set_text(id);
    view->OnSaveButtonClick();
    EXPECT_EQ(services->toasts.back(), "Personnage enregistré" + colon + " " + id);
  }
  // The role switch steps hero, partner, opponent; each use names its role.
  for (const char* said : {"glimmer est maintenant ton partenaire", "glimmer est maintenant ton adversaire",
                           "glimmer est maintenant ton héros"}) {
    view->OnSwitchCharacterType();
    view->inputFieldId->set_text("glimmer");
    view->OnLoadButtonClick();
    view->UseThisCharacter();
    EXPECT_EQ(services->toasts.back(), said);
  }
  view->OnRemoveButtonClick();
  EXPECT_EQ(services->toasts.back(), "Personnage retiré" + colon + " glimmer");
}

TEST_F(GifBuilderTest, PosesStepAndWrapAndTheFormWritesTheLiveRecord) {
  CharacterBuilderView* view = Open();
  ASSERT_NE(view, nullptr);
  const int count = static_cast<int>(view->character->characterData->animations.size());
  ASSERT_GT(count, 2);
  view->OnLeftButtonClick();
  EXPECT_EQ(view->animationIndex, count - 1);
  EXPECT_EQ(view->statusText->text,
            std::to_string(count - 1) + "." + view->character->characterData->animations.back().name);
  view->OnRightButtonClick();
  EXPECT_EQ(view->animationIndex, 0);

  // A shorter description keeps the index inside its poses.
  view->animationIndex = count - 1;
  view->inputFieldData->set_text(R"({"id":"solo","animations":[{"name":"Idle"},{"name":"Sing0"}]})");
  view->OnUpdateButtonClick();
  EXPECT_LT(view->animationIndex, 2);
  EXPECT_EQ(view->character->characterData->id, "solo");
}

// The sample with its GIFs served by the test (on the server's route, say
// "/slow/"), or at an address nothing answers when there is no server.
std::shared_ptr<CharacterGifData> Sample(download_test::DownloadTestServer* server,
                                         const std::string& route = "/files/") {
  const std::string dir = engine::Application::streamingAssetsPath() + "/characters/glim/";
  auto text = engine::File::ReadAllText(dir + "glim.gif.json");
  auto data = text ? CharacterGifData::FromJson(*text) : nullptr;
  if (!data) return nullptr;
  data->id = "glimpse";
  data->health_icon_url.clear();
  for (auto& a : data->animations) {
    auto bytes = engine::File::ReadAllBytes(dir + a.name + ".gif");
    if (!bytes) return nullptr;
    if (!server) {
      a.url = "http://127.0.0.1:9/" + a.name + ".gif";
      continue;
    }
    server->Serve("glimpse/" + a.name + ".gif", std::string(bytes->begin(), bytes->end()));
    a.url = server->Url(route + "glimpse/" + a.name + ".gif");
  }
  return data;
}

// Every GIF of a record is asked for at once, so a load takes what its
// slowest GIF takes: with the first GIF still coming the server has been
// asked for all of them. A hold shares its sing's address, asked for once.
TEST_F(GifBuilderTest, EveryGifIsAskedForAtOnceAndEachAddressOnce) {
  download_test::DownloadTestServer server;
  CharacterBuilderView* view = Open();
  ASSERT_NE(view, nullptr);
  auto data = Sample(&server, "/slow/");
  ASSERT_NE(data, nullptr);
  std::vector<std::string> paths;
  for (const auto& a : data->animations) paths.push_back("/slow/glimpse/" + a.name + ".gif");
  view->inputFieldData->set_text(data->ToJson());
  view->OnUpdateButtonClick();
  CharacterGif* shown = view->character.get();
  auto asked = [&] {
    int n = 0;
    for (const std::string& p : paths) n += server.Hits(p) > 0;
    return n;
  };
  for (int i = 0; i < 4000 && asked() < static_cast<int>(paths.size()); ++i) {
    RunFrame();
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  EXPECT_EQ(asked(), static_cast<int>(paths.size())) << "GIFs asked for before the first came";
  EXPECT_FALSE(shown->isLoaded);

  server.ReleaseSlow();
  for (int i = 0; i < 4000 && !shown->isLoaded; ++i) {
    RunFrame();
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
  ASSERT_TRUE(shown->isLoaded);
  for (const std::string& p : paths) EXPECT_EQ(server.Hits(p), 1) << p;
  for (const auto& a : shown->characterData->animations)
    EXPECT_TRUE(platform::GifPlayer::Shared().Find(shown->KeyOf(a.name))) << a.name << " decoded";
  EXPECT_NE(shown->characterData->Find("SingLongStart0"), nullptr);
}

// Where the preview cannot draw a pose, a card in its place says why; once
// one of the GIFs came the pose shows and the card goes. A loaded character
// brings its health bar colour to the view's strip though the refresh read
// the colour before it came.
TEST_F(GifBuilderTest, ThePreviewSaysWhyItDrawsNoPose) {
  download_test::DownloadTestServer server;
  struct Case {
    const char* what;
    bool served, animations;
    GifPreviewNotice::State state;
    const char* says;
  };
  for (const Case& c : {
           Case{"served", true, true, GifPreviewNotice::State::Posed, ""},
           Case{"unreachable", false, true, GifPreviewNotice::State::NotDownloaded, "No GIFs downloaded"},
           Case{"no animations", true, false, GifPreviewNotice::State::NoAnimations, "no animations"},
       }) {
    SCOPED_TRACE(c.what);
    CharacterBuilderView* view = Open();
    ASSERT_NE(view, nullptr);
    auto data = Sample(c.served ? &server : nullptr);
    ASSERT_NE(data, nullptr);
    if (!c.animations) data->animations.clear();
    view->inputFieldData->set_text(data->ToJson());
    view->OnUpdateButtonClick();
    CharacterGif* shown = view->character.get();
    for (int i = 0; i < 4000 && !(shown->isLoaded && (!c.served || shown->HasFrames())); ++i) {
      RunFrame();
      std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    RunFrames(2);
    ASSERT_TRUE(shown->isLoaded);
    auto* notice = engine::Object::FindObjectOfType<GifPreviewNotice>(true);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(GifPreviewNotice::StateOf(shown), c.state);
    const bool posed = c.state == GifPreviewNotice::State::Posed;
    EXPECT_EQ(notice->card->activeSelf(), !posed);
    if (!posed) {
      EXPECT_NE(notice->message->text.find(c.says), std::string::npos) << notice->message->text;
    } else {
      engine::Transform* idle = shown->transform()->Find(shown->KeyOf("Idle"));
      ASSERT_NE(idle, nullptr);
      EXPECT_TRUE(idle->gameObject()->activeInHierarchy()) << "the idle pose is drawn";
      EXPECT_NE(idle->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    }
    const engine::Color strip = view->imgHealthBarColor->color;
    EXPECT_NEAR(strip.g, 200.0f / 255, 1e-3) << "the record's colour, brought once loaded";
  }
}

// The Form button lists the record's fields in order, one under the other,
// and edits write into the live record (text that is not a number changes
// nothing); the JSON button brings them into the data box and closes the form.
TEST_F(GifBuilderTest, TheFormShowsTheFieldsInOrderAndWritesEdits) {
  CharacterBuilderView* view = Open();
  ASSERT_NE(view, nullptr);
  auto press = [](const char* name) {
    engine::GameObject* button = engine::GameObject::Find(name);
    ASSERT_NE(button, nullptr) << name;
    button->GetComponent<engine::Button>()->onClick.Invoke();
  };
  view->inputFieldData->set_text(
      R"({"id":"form","animations":[{"name":"Idle","url":"u"}],"healthbar_colors":[1,2,3],"camera_position":[1,1]})");
  view->OnUpdateButtonClick();
  press("Form");
  engine::GameObject* panel = engine::GameObject::Find("FormPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  RunFrames(1);

  Ids shown;
  std::vector<engine::InputField*> fields;
  engine::Transform* form = view->transformInputFieldHolder.get();
  for (int i = 0; i < form->childCount(); ++i) {
    engine::GameObject* e = form->GetChild(i)->gameObject();
    auto* text = e->GetComponentInChildren<engine::Text>(true);
    auto* field = e->GetComponentInChildren<engine::InputField>(true);
    shown.push_back(e->GetComponent<engine::InputField>() ? "[" + field->text() + "]" : text->text);
    fields.push_back(field);
    // Stacked from the top, each below the one before.
    auto* place = dynamic_cast<engine::RectTransform*>(e->transform());
    ASSERT_NE(place, nullptr);
    if (i > 0) {
      auto* above = dynamic_cast<engine::RectTransform*>(form->GetChild(i - 1));
      EXPECT_LE(place->anchoredPosition.y, above->anchoredPosition.y - above->sizeDelta.y) << shown.back();
    }
  }
  const Ids want{"Id",
                 "[form]",
                 "Health Icon",
                 "[]",
                 "Health Die Icon",
                 "[]",
                 "Foot Position",
                 "X",
                 "Y",
                 "Is Hero",
                 "Health Bar Colors",
                 "Red",
                 "Green",
                 "Blue",
                 "Miss Colors",
                 "Camera Position",
                 "X",
                 "Y",
                 "Sing Duration",
                 "Scale",
                 "Speed",
                 "Dance Every Num Beats",
                 "Idle",
                 "[u]",
                 "Speed",
                 "Scale",
                 "X Offset",
                 "Y Offset"};
  ASSERT_EQ(shown, want);
  // The view shows the top of the form; what lies below it waits for a scroll.
  auto seen = [&](int i) {
    auto* group = form->GetChild(i)->gameObject()->GetComponent<engine::CanvasGroup>();
    return !group || group->alpha > 0;
  };
  EXPECT_TRUE(seen(0));
  EXPECT_FALSE(seen(form->childCount() - 1));
  auto record = view->character->characterData;
  auto edit = [&](size_t at, const std::string& text) {
    fields[at]->set_text(text);
    fields[at]->onEndEdit.Invoke(text);
  };
  edit(13, "200");   // Blue
  edit(17, "2.5");   // camera Y
  edit(16, "abc");   // camera X: not a number
  edit(27, "-0.5");  // the animation's Y Offset
  // A typed id takes the id box's length.
  fields[1]->set_text("a-name-of-many-letters");
  fields[1]->onEndEdit.Invoke(fields[1]->text());
  EXPECT_EQ(record->id, "a-name-of-ma");
  EXPECT_EQ(record->healthbar_colors, (std::vector<int>{1, 2, 200}));
  EXPECT_EQ(record->camera_position, (std::vector<float>{1, 2.5f}));
  EXPECT_FLOAT_EQ(record->animations[0].yOffset, -0.5f);
  form->GetChild(9)->gameObject()->GetComponent<engine::Toggle>()->set_isOn(true);
  EXPECT_TRUE(record->is_hero);
  EXPECT_EQ(view->inputFieldData->text().find("2.5"), std::string::npos);
  press("JSON");
  EXPECT_NE(view->inputFieldData->text().find("2.5"), std::string::npos) << "edits reach the data box on request";
  EXPECT_FALSE(panel->activeSelf());

  // A second build replaces the form, it does not add to it.
  press("Form");
  RunFrames(1);
  EXPECT_EQ(form->childCount(), static_cast<int>(want.size()));
}

// In a window nearer square than 16:9 the builder's canvas is taller than its
// wide layout: its rows spread from just under the title down to the
// window's foot, never over one another, the preview's card taller, its
// picture drawn at that size, and the character's floor keeps its height in
// the card. At 16:9 they stand as placed.
TEST_F(GifBuilderTest, NearSquareTheRowsSpreadFromUnderTheTitleToTheFoot) {
  struct Size {
    int width, height;
  };
  const auto at = [](const std::string& path) {
    auto* r = dynamic_cast<engine::RectTransform*>(
        engine::GameObject::Find("GifBuilderCanvas/ScreenDock/ScreenDockFit/" + path)->transform());
    return engine::RectGeometry::WorldRect(r);
  };
  float floorShare = -1;  // the floor's height in the card, at 16:9
  float onFloor = 0;      // the character over its floor there
  for (const Size size : {Size{800, 450}, Size{620, 560}, Size{1024, 768}, Size{900, 620}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    engine::Screen::SetResolution(size.width, size.height);
    ASSERT_NE(Open(), nullptr);
    RunFrames(3);
    const float h = static_cast<float>(size.height);
    const engine::Rect title = at("Title"), id = at("Builder/IdBox"), load = at("Builder/Load");
    const engine::Rect card = at("Builder/NoPreview");
    EXPECT_GE(title.yMin() - id.yMax(), -1.0f) << "the id box under the title";
    EXPECT_LE(title.yMin() - id.yMax(), 0.04f * h) << "no empty band under the title";
    EXPECT_GE(load.yMin(), 0.0f);
    EXPECT_LE(load.yMin(), 0.04f * h) << "no empty band under the buttons";
    // Down each column, each piece over the next.
    const std::vector<std::vector<const char*>> columns = {
        {"Builder/IdBox", "Builder/DataBox"},
        {"Builder/NoPreview", "Builder/Status", "Builder/Update", "Builder/Load"},
        {"Builder/Role", "Builder/HealthBarRim", "Builder/Reset", "Builder/Form", "Builder/Save", "Builder/Remove"}};
    for (const auto& column : columns)
      for (size_t k = 1; k < column.size(); ++k)
        EXPECT_GE(at(column[k - 1]).yMin(), at(column[k]).yMax()) << column[k - 1] << " over " << column[k];
    // The card's picture is as large as the card stands.
    auto* place = dynamic_cast<engine::RectTransform*>(
        engine::GameObject::Find("GifBuilderCanvas/ScreenDock/ScreenDockFit/Builder/NoPreview")->transform());
    const auto* picture = place->Find("Card")->GetComponent<engine::Image>();
    ASSERT_TRUE(picture->sprite && picture->sprite->texture());
    EXPECT_EQ(std::lround(picture->sprite->bounds().size().y * 100), static_cast<int>(place->sizeDelta.y));  // in units
    // The character stands on its floor at the same height in its card.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    const float floor = camera->WorldToScreenPoint(engine::GameObject::Find("Floor")->transform()->position()).y;
    const float share = (floor - card.yMin()) / card.height;
    if (floorShare < 0) floorShare = share;
    EXPECT_NEAR(share, floorShare, 0.02f);
    // And the character on the floor, as it stands on it at 16:9.
    const float standing = engine::GameObject::Find("BuilderCharacter")->transform()->position().y -
                           engine::GameObject::Find("Floor")->transform()->position().y;
    if (size.width == 800) onFloor = standing;
    EXPECT_NEAR(standing, onFloor, 1e-3);
  }
}

}  // namespace
}  // namespace game
