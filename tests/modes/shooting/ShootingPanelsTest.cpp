// The gun chooser, the weapon shop and the shooting song entry as the
// shooting list builds them, with advertisements answered by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/GunsConfig.h"
#include "modes/shooting/SelectGunController.h"
#include "modes/shooting/ShootingScreens.h"
#include "modes/shooting/ShottingGameSongUI.h"
#include "modes/shooting/WeaponProperty.h"
#include "modes/shooting/WeaponSelect.h"
#include "modes/shooting/WeaponShopData.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

// Panels built by ShootingScreens and a song row built by FreePlayScene are driven by direct calls
// or button presses, then checked for what they show, store and report. SetUp puts scripted
// advertisements, a toast recorder and fake analytics in place of the services. A test therefore
// sets ads->rewarded before the call that asks for an advertisement, and reads toasts and Events()
// after it. The player's choices live in Settings and PlayerDataStore, so a test that needs a
// certain starting choice writes it before the panel is shown or opened.
class ShootingPanelsTest : public SceneFlowTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  std::shared_ptr<test::ScriptedAds> ads = std::make_shared<test::ScriptedAds>();
  std::vector<std::string> toasts;
  platform::FakeAnalyticsService* analytics = nullptr;
  Transform* area = nullptr;

  void SetUp() override {
    SceneFlowTest::SetUp();
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    // The raw pointer is taken before the move below hands ownership to PlatformServices. It is
    // good only as long as that service stays installed.
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    SceneFlowServices::ads = ads;
    // The callback captures this fixture, so it must not be called after the test object is gone.
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    area = GameObject::CreateUI("Area")->transform();
  }

  static GunsConfig ThreeGuns() {
    std::vector<GunEntry> guns;
    for (const char* id : {"gun-1", "gun-2", "gun-3"})
      guns.push_back({id, id, "guns/a", "guns/b", "", 0, Color::white()});
    return GunsConfig::FromEntries(guns);
  }
  static WeaponShopData Stock() {
    WeaponShopData stock;
    // The last number is the price: 500 makes plasma-saber a coin weapon, while a weapon at 0 is
    // unlocked by an advertisement. The defaults are the ids that the first opening unlocks.
    stock.weapons = {{"laser-blade-1", "w/a", 0}, {"laser-blade-2", "w/b", 0}, {"plasma-saber", "w/c", 500}};
    stock.defaults = {"laser-blade-1", "plasma-saber"};
    return stock;
  }
  // This looks at the object's own flag, not at its parents', and a null reference counts as not
  // shown.
  static bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
  // Invokes the click handlers directly, with no pointer event and no check that the button is
  // shown. The ASSERT leaves only this function, so a wrong path fails the test but the caller's
  // next line still runs.
  static void Press(GameObject* root, const std::string& path) {
    Transform* t = root->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<Button>()->onClick.Invoke();
  }
  std::vector<std::string> Events() const { return analytics->DesignEventIds(); }
  bool HasEvent(const std::string& id) const {
    auto e = Events();
    return std::find(e.begin(), e.end(), id) != e.end();
  }
};

TEST_F(ShootingPanelsTest, TheChooserShowsTheChosenGunAndBrowsesRoundTheList) {
  PlayerDataStore::ThisRun().currentGunId = "gun-2";
  SelectGunController* chooser = ShootingScreens::BuildGunChooser(area, ThreeGuns());
  chooser->Show();
  ASSERT_EQ(chooser->listGuns.size(), 3u);
  // The stored gun-2 sits at index 1 of the three. From there the steps go 1, 2, 0 forward and
  // then 2, 1, 0 back, so both ends of the list are crossed.
  EXPECT_EQ(chooser->currentIndex, 1);
  EXPECT_FALSE(Shown(chooser->listGuns[0]));
  EXPECT_TRUE(Shown(chooser->listGuns[1]));
  EXPECT_FALSE(Shown(chooser->btnSelectGun));
  EXPECT_EQ(chooser->guideText->text, "You are selected this gun");
  chooser->NextGun();
  EXPECT_EQ(chooser->currentIndex, 2);
  EXPECT_TRUE(Shown(chooser->btnSelectGun));
  EXPECT_EQ(chooser->guideText->text, "Watch an ads to try this gun");
  chooser->NextGun();
  EXPECT_EQ(chooser->currentIndex, 0);
  EXPECT_TRUE(Shown(chooser->listGuns[0]));
  EXPECT_FALSE(Shown(chooser->listGuns[2]));
  chooser->PrevGun();
  EXPECT_EQ(chooser->currentIndex, 2);
  chooser->PrevGun();
  chooser->PrevGun();
  EXPECT_EQ(chooser->currentIndex, 0);
  // A second show reuses the showcase.
  chooser->Hide();
  chooser->Show();
  // Still three: a second set of copies would make it six and put the indexes out of step with the
  // list.
  EXPECT_EQ(chooser->listGuns.size(), 3u);
}

TEST_F(ShootingPanelsTest, ARewardedAdvertisementChoosesTheShownGunForGood) {
  PlayerDataStore::ThisRun().currentGunId = "gun-1";
  SelectGunController* chooser = ShootingScreens::BuildGunChooser(area, ThreeGuns());
  chooser->Show();
  chooser->NextGun();
  // Both an advertisement that is unavailable and one that is skipped must leave the stored gun
  // alone, though gun-2 is the one on show.
  for (auto answer : {test::ScriptedAds::Rewarded::NoAds, test::ScriptedAds::Rewarded::Skip}) {
    ads->rewarded = answer;
    chooser->SelectGun();
    EXPECT_EQ(PlayerDataStore::ThisRun().currentGunId.get(), "gun-1");
  }
  // One toast for each failed try; only the wording for the unavailable case is fixed here.
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0], "No ads or network is not available, please try again later");
  ads->rewarded = test::ScriptedAds::Rewarded::Reward;
  chooser->SelectGun();
  EXPECT_EQ(PlayerDataStore::ThisRun().currentGunId.get(), "gun-2");
  // The choice must reach Settings and not just the value held for this run, because the Unload
  // below drops the held value and the next get has to find it again.
  EXPECT_EQ(Settings::GetString("current_gun_id", ""), "gun-2");
  EXPECT_FALSE(Shown(chooser->btnSelectGun));
  EXPECT_EQ(chooser->guideText->text, "You are selected this gun");
  // A new run reads the stored choice.
  PlayerDataStore::ThisRun().currentGunId.Unload();
  EXPECT_EQ(PlayerDataStore::ThisRun().currentGunId.get(), "gun-2");
}

TEST_F(ShootingPanelsTest, AChooserWithoutGunsOrWithoutTheChosenOneDoesNothingOnItsOwn) {
  PlayerDataStore::ThisRun().currentGunId = "gun-1";
  SelectGunController* empty = ShootingScreens::BuildGunChooser(area, GunsConfig());
  empty->Show();
  empty->NextGun();
  empty->PrevGun();
  empty->SelectGun();
  // The reward handler is called directly, as if an advertisement had paid out, to show that an
  // empty list gives it nothing to store.
  empty->OnGunAdRewarded();
  EXPECT_EQ(ads->rewardedShown, 0);
  EXPECT_EQ(PlayerDataStore::ThisRun().currentGunId.get(), "gun-1");

  // No listed gun has this id, so Show finds no match: the index stays 0, no copy is turned on and
  // the guide text is left as it was.
  PlayerDataStore::ThisRun().currentGunId = "gun-404";
  SelectGunController* chooser = ShootingScreens::BuildGunChooser(area, ThreeGuns());
  chooser->guideText->text = "before";
  chooser->Show();
  EXPECT_EQ(chooser->currentIndex, 0);
  for (const auto& copy : chooser->listGuns) EXPECT_FALSE(Shown(copy));
  EXPECT_EQ(chooser->guideText->text, "before");
  chooser->NextGun();
  // Browsing still works from that state: the step goes from index 0 to 1, which is gun-2.
  EXPECT_EQ(chooser->ShownGunId(), "gun-2");
}

// The luminance contrast of a label against what the cell draws under its
// middle: every picture before it there, its tint times its sprite, blended
// over the shop's dark card.
float ContrastOnCell(GameObject* cell, const TextLabel* label) {
  // Relative luminance: each sRGB channel is made linear first, then weighted, with green counting
  // most.
  auto lum = [](const Color& c) {
    auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
  };
  const Vector2 at = RectGeometry::WorldRect(label->rectTransform()).center();
  Color under = PanelColors::cardFill;
  // Children come in hierarchy order, which is also the order they are painted in, so each picture
  // blends over the ones before it. Passing false leaves out inactive objects.
  for (Graphic* g : cell->GetComponentsInChildren<Graphic>(false)) {
    // What follows the label is painted over it and is no part of its background.
    if (g == label) break;
    auto* image = dynamic_cast<Image*>(g);
    if (!image || !image->isActiveAndEnabled()) continue;
    const Rect r = RectGeometry::WorldRect(image->rectTransform());
    if (!r.Contains(at)) continue;
    // A picture without a sprite draws as its plain tint, and multiplying by white keeps that tint
    // unchanged.
    Color texel = Color::white();
    if (const auto sprite = image->activeSprite(); sprite && sprite->sharedTexture()) {
      const Rect& sr = sprite->rect();
      // Carries the label's middle from the picture's world rectangle into the sprite's pixels by
      // proportion, as for a sprite stretched over the whole picture. A point a quarter of the way
      // across a 64 pixel wide sprite starting at 0 reads column 16.
      const int x = static_cast<int>(sr.xMin() + sr.width * (at.x - r.xMin()) / r.width);
      const int y = static_cast<int>(sr.yMin() + sr.height * (at.y - r.yMin()) / r.height);
      texel = sprite->sharedTexture()->GetPixel(x, y);
    }
    const Color tint = image->color;
    const float a = tint.a * texel.a;
    // Ordinary alpha blending onto an opaque ground. With a channel at 0.2 below, a tint of 1, a
    // white texel and an alpha of 0.25, the result is 0.2 * 0.75 + 0.25 = 0.4.
    under = Color(under.r * (1 - a) + tint.r * texel.r * a, under.g * (1 - a) + tint.g * texel.g * a,
                  under.b * (1 - a) + tint.b * texel.b * a, 1);
  }
  const float l = lum(label->color), u = lum(under);
  // The lighter one goes on top, so the ratio is never below 1 whichever of label and ground is
  // lighter. White on black gives 1.05 / 0.05 = 21.
  return (std::max(l, u) + 0.05f) / (std::min(l, u) + 0.05f);
}

// IN USE on the chosen cell's tinted face reads at least as well as a locked
// cell's price on its plain one.
TEST_F(ShootingPanelsTest, TheInUseMarkReadsOnTheChosenCellAsWellAsAPriceOnItsCell) {
  WeaponSelect* shop = ShootingScreens::BuildShop(area, Stock());
  shop->Open();
  const auto cells = shop->Cells();
  ASSERT_EQ(cells.size(), 3u);
  // The stock's defaults unlock cells 0 and 2, so cell 1 is the one still locked and showing a
  // price label.
  ASSERT_TRUE(cells[0]->isInUse && cells[1]->isLock);
  ASSERT_TRUE(Shown(cells[0]->gSelect)) << "the chosen cell's tint is what the mark stands on";
  auto label = [](WeaponSelectCell* cell, const char* path) -> TextLabel* {
    Transform* t = cell->transform()->Find(path);
    return t ? t->gameObject()->GetComponentInChildren<TextLabel>() : nullptr;
  };
  TextLabel* inUse = label(cells[0], "InUse");
  TextLabel* price = label(cells[1], "Lock/Price");
  ASSERT_TRUE(inUse && price);
  ASSERT_TRUE(inUse->isActiveAndEnabled());
  const float mark = ContrastOnCell(cells[0]->gameObject(), inUse);
  const float cost = ContrastOnCell(cells[1]->gameObject(), price);
  EXPECT_GE(mark, cost) << "IN USE " << mark << " to 1, the price " << cost << " to 1";
  // The comparison above would pass with two equally faint labels, so the mark must also reach 4.5
  // to 1, the usual accessibility minimum for normal text.
  EXPECT_GE(mark, 4.5f);
}

TEST_F(ShootingPanelsTest, TheShopsFirstOpeningUnlocksItsDefaultsAndPutsTheFirstWeaponInUse) {
  WeaponSelect* shop = ShootingScreens::BuildShop(area, Stock());
  // The missing key is what makes this a first opening; building the shop alone must not write it.
  EXPECT_FALSE(Settings::HasKey("UnlockWeaponlaser-blade-1"));
  shop->Open();
  EXPECT_EQ(Settings::GetInt("UnlockWeaponlaser-blade-1", 0), 1);
  EXPECT_EQ(Settings::GetInt("UnlockWeaponplasma-saber", 0), 1);
  // A weapon outside the defaults gets no key at all, and its cell shows as locked.
  EXPECT_FALSE(Settings::HasKey("UnlockWeaponlaser-blade-2"));
  ASSERT_TRUE(shop->currentCell);
  EXPECT_EQ(shop->currentCell->GetId(), "laser-blade-1");
  EXPECT_EQ(Settings::GetString("InUseWeapon", ""), "laser-blade-1");
  const auto cells = shop->Cells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_TRUE(cells[0]->isInUse);
  EXPECT_FALSE(cells[0]->isLock);
  EXPECT_TRUE(cells[1]->isLock);
  EXPECT_FALSE(cells[2]->isLock);
  // Nothing to act on for the weapon in use.
  EXPECT_FALSE(Shown(shop->gButtonUse));
  EXPECT_FALSE(Shown(shop->gButtonUnlockAds));
  EXPECT_FALSE(Shown(shop->gButtonUnlockCoin));
  // Opening again keeps what the player did.
  Settings::SetInt("UnlockWeaponplasma-saber", 0);
  shop->Close();
  shop->Open();
  // Were the defaults applied at each opening, this would be back at 1.
  EXPECT_EQ(Settings::GetInt("UnlockWeaponplasma-saber", 0), 0);
}

TEST_F(ShootingPanelsTest, TheButtonsActOnTheWeaponInUseAndACellTapChangesNothingButTheLog) {
  WeaponShopData stock = Stock();
  // With plasma-saber out of the defaults, the second and third cases both start on a locked
  // weapon, one free of price and one at 500.
  stock.defaults = {"laser-blade-1"};
  struct Case {
    const char* inUse;
    bool ads;  // locked for an advertisement; a priced lock shows no button
  };
  const Case cases[] = {{"laser-blade-1", false}, {"laser-blade-2", true}, {"plasma-saber", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inUse);
    Settings::SetString("InUseWeapon", c.inUse);
    // Each case gets its own area, so shops from earlier cases are not among the children of this
    // one.
    WeaponSelect* shop = ShootingScreens::BuildShop(GameObject::CreateUI("Area")->transform(), stock);
    shop->Open();
    ASSERT_TRUE(shop->currentCell);
    WeaponSelectCell* current = shop->currentCell.get();
    EXPECT_EQ(current->GetId(), c.inUse);
    // The second round repeats the button checks after every cell has been tapped, which shows
    // that the taps left the buttons as they were.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(Shown(shop->gButtonUnlockAds), c.ads);
      EXPECT_FALSE(Shown(shop->gButtonUnlockCoin));
      EXPECT_FALSE(Shown(shop->gButtonUse));
      // A new capture per round, so a message logged in the first round cannot satisfy the second.
      LogCapture log;
      for (WeaponSelectCell* cell : shop->Cells()) {
        cell->OnClick();
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "Load weapon fail. Please check LightSaber holder name : " + cell->GetId()));
        // A tap does not move the selection: only the cell of the weapon in use stays selected,
        // whichever one was tapped.
        EXPECT_EQ(cell->isSelect, cell == current) << cell->GetId();
      }
      EXPECT_EQ(shop->currentCell.get(), current);
      EXPECT_EQ(Settings::GetString("InUseWeapon", ""), c.inUse);
    }
  }
  EXPECT_TRUE(Events().empty());
}

TEST_F(ShootingPanelsTest, TheCoinButtonTakesNoCoinsAndUnlocksNothing) {
  WeaponShopData stock = Stock();
  stock.defaults = {"laser-blade-1"};
  Settings::SetString("InUseWeapon", "plasma-saber");
  // 620 covers the price of 500, so a lack of coins cannot be the reason that nothing is bought.
  PlayerDataStore::SetPlayerCoin(620);
  WeaponSelect* shop = ShootingScreens::BuildShop(area, stock);
  shop->Open();
  ASSERT_EQ(shop->currentCell->GetId(), "plasma-saber");
  EXPECT_FALSE(Shown(shop->gButtonUnlockCoin));
  // The handler is tried twice, once by a direct call and once through the button's own click,
  // which fires although the button is hidden.
  shop->OnUnlockWithCoin();
  Press(shop->gameObject(), "btnUnlockCoin");
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 620);
  EXPECT_FALSE(WeaponSelect::IsUnlocked("plasma-saber"));
  EXPECT_TRUE(shop->Cells()[2]->isLock);
  EXPECT_FALSE(Shown(shop->gButtonUnlockCoin));
  EXPECT_TRUE(toasts.empty());
  EXPECT_TRUE(Events().empty());
}

TEST_F(ShootingPanelsTest, AWatchedAdvertisementUnlocksTheLockedWeaponInUse) {
  Settings::SetString("InUseWeapon", "laser-blade-2");
  WeaponSelect* shop = ShootingScreens::BuildShop(area, Stock());
  shop->Open();
  // The advertisement unlocks the weapon in use, not a tapped one, so the stored id must have led
  // to the second cell first.
  ASSERT_EQ(shop->currentCell.get(), shop->Cells()[1]);
  ads->rewarded = test::ScriptedAds::Rewarded::NoAds;
  shop->OnPreviewUnlockWithAds();
  EXPECT_FALSE(WeaponSelect::IsUnlocked("laser-blade-2"));
  EXPECT_EQ(toasts, std::vector<std::string>{"No ads or network is not available, please try again later"});
  // After a failed try the button has to stay, or the player could not ask again.
  EXPECT_TRUE(Shown(shop->gButtonUnlockAds));
  ads->rewarded = test::ScriptedAds::Rewarded::Reward;
  shop->OnPreviewUnlockWithAds();
  EXPECT_TRUE(WeaponSelect::IsUnlocked("laser-blade-2"));
  EXPECT_EQ(Settings::GetString("InUseWeapon", ""), "laser-blade-2");
  // Unlocking refreshes the open shop at once: the cell loses its lock and the button goes away
  // without a reopening.
  EXPECT_TRUE(shop->Cells()[1]->isInUse);
  EXPECT_FALSE(shop->Cells()[1]->isLock);
  EXPECT_FALSE(Shown(shop->gButtonUnlockAds));
  EXPECT_TRUE(HasEvent("Game:WeaponUnlock:laser-blade-2"));
  // Use is a separate step with its own analytics event.
  shop->OnPreviewUse();
  EXPECT_TRUE(HasEvent("Game:WeaponSelect:laser-blade-2"));
  EXPECT_EQ(shop->GetWeapon()->name, "laser-blade-2");
}

TEST_F(ShootingPanelsTest, AShopWithoutEntriesDoesNothing) {
  WeaponSelect* shop = ShootingScreens::BuildShop(area, WeaponShopData());
  shop->Open();
  shop->OnPreviewUse();
  shop->OnPreviewUnlockWithAds();
  shop->OnUnlockWithCoin();
  // The cell callbacks are given null here, since an empty shop has no cell to pass, and must
  // return without touching it.
  shop->OnCellUnlock(nullptr, true);
  shop->OnCellClick(nullptr);
  EXPECT_EQ(ads->rewardedShown, 0);
  EXPECT_EQ(shop->GetWeapon(), nullptr);
  // Opening an empty shop must not store a weapon in use, not even an empty id.
  EXPECT_FALSE(Settings::HasKey("InUseWeapon"));
  EXPECT_TRUE(Events().empty());
}

TEST_F(ShootingPanelsTest, WeaponNamesShowBlanksForHyphens) {
  // Each hyphen becomes one blank, and nothing is trimmed, so "-edge-" keeps a blank at both ends.
  const std::pair<const char*, const char*> cases[] = {
      {"laser-blade-2", "laser blade 2"}, {"plain", "plain"}, {"-edge-", " edge "}, {"", ""}};
  for (auto [id, shown] : cases) EXPECT_EQ(WeaponProperty::DisplayName(id), shown);
}

// The name line under the title names the weapon in use as the list behind
// names its songs and characters, not by its lower-case id.
TEST_F(ShootingPanelsTest, TheNameLineCapitalisesEachWordOfTheWeaponInUse) {
  // Only the first letter of each word changes. Runs of blanks and outer blanks are kept, digits
  // and capitals pass through, and "é" shows that letters of more than one byte are capitalised
  // too.
  const std::pair<const char*, const char*> labels[] = {{"laser blade 2", "Laser Blade 2"},
                                                        {"ion  lance", "Ion  Lance"},
                                                        {" edge ", " Edge "},
                                                        {"épée", "Épée"},
                                                        {"Mk 2", "Mk 2"},
                                                        {"", ""}};
  for (auto [name, shown] : labels) EXPECT_EQ(WeaponSelect::NameOnLabel(name), shown) << name;
  // The whole path from stored id to label: laser-blade-1 loses its hyphens and then has each word
  // capitalised.
  for (auto [inUse, shown] : {std::pair{"laser-blade-1", "Laser Blade 1"}, std::pair{"plasma-saber", "Plasma Saber"}}) {
    Settings::SetString("InUseWeapon", inUse);
    WeaponSelect* shop = ShootingScreens::BuildShop(GameObject::CreateUI("Area")->transform(), Stock());
    shop->Open();
    ASSERT_TRUE(shop->tName);
    EXPECT_EQ(shop->tName->text, shown);
  }
}

TEST_F(ShootingPanelsTest, EveryWatchedAdvertisementStartsTheShootingPlayAndTheThirdUnlocks) {
  auto* level = GameObject::Create("LevelController")->AddComponent<LevelController>();
  // The list goes with its scene in the game; here it stays to take the next reward.
  Object::DontDestroyOnLoad(level->gameObject());
  Object::DontDestroyOnLoad(area->gameObject());
  int shootingLoads = 0;
  // The registered builder only counts, so a load of the play scene can be seen without building
  // that scene.
  SceneManager::Register(SceneController::SCENE_GAME_SHOTTING_GAME, [&shootingLoads] { ++shootingLoads; });
  auto song = std::make_shared<Song>();
  song->id = song->songName = "neon-stride";
  level->allSongs = {song};
  level->gameMode = GameMode::FreePlay;  // whatever the level's mode was, the play is the shooting one
  // The shared row builder makes the layout, and the callback decides which SongUI type is
  // attached to it.
  SongUI* made = FreePlayScene::BuildSongRow(
      area, "ShootingSongRow", [](GameObject& go) -> SongUI* { return go.AddComponent<ShottingGameSongUI>(); });
  made->gameObject()->SetActive(true);
  auto* row = dynamic_cast<ShottingGameSongUI*>(made);
  ASSERT_NE(row, nullptr);
  row->gameMode = GameMode::FreePlayShottingGame;
  row->SetInfo("1", song, 0, 3, false, false, 3);
  // A count kept under the older key is honoured, and continued under the mode's.
  Settings::SetInt("ads_song_shotting-neon-stride", 1);
  // Nothing is stored under the mode's own key yet, so the older key supplies the 1.
  EXPECT_EQ(row->WatchedAds(), 1);
  row->OnSongAdRewarded();
  // The reward adds to the older count and stores the sum, 1 + 1 = 2, under the mode's key.
  EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlayShottingGame, "neon-stride"), 2);
  EXPECT_FALSE(row->isUnlocked);
  // Three advertisements are needed and two are counted, which leaves one.
  EXPECT_EQ(row->numAdsRemaining, 1);
  EXPECT_TRUE(toasts.empty());
  // The reward asks for the scene, and these frames give the load time to happen before it is
  // counted.
  RunFrames(30);
  EXPECT_EQ(shootingLoads, 1);
  EXPECT_EQ(level->gameMode, GameMode::FreePlayShottingGame);
  row->OnSongAdRewarded();
  // The third reward brings the count from 2 to 3, which unlocks the song and stores that; the
  // play still starts, as it did for the second.
  EXPECT_TRUE(row->isUnlocked);
  EXPECT_EQ(Settings::GetInt("unlock_song_FreePlayShottingGame_neon-stride", 0), 1);
  EXPECT_EQ(toasts, std::vector<std::string>{"Unlocked successfully"});
  EXPECT_TRUE(HasEvent("ShottingGameFreePlay:WatchAds:neon-stride"));
  EXPECT_TRUE(HasEvent("ShootingGameFreePlay:PlaySong:neon-stride"));
  RunFrames(30);
  EXPECT_EQ(shootingLoads, 2);
  // Auto play counts one without an advertisement only in the debug mode.
  GameConfig::AUTO_PLAY = true;
  row->ShowUnlockAd();
  // Auto play alone does not skip the advertisement: it is shown, and its reward takes the count
  // from 3 to 4.
  EXPECT_EQ(ads->rewardedShown, 1);
  PlayerDataStore::ThisRun().debugMode = true;
  row->ShowUnlockAd();
  // Both flags are shared state, so they go back to off before the next request. With them still
  // on, the last try below would count without asking for an advertisement.
  PlayerDataStore::ThisRun().debugMode = false;
  GameConfig::AUTO_PLAY = false;
  EXPECT_EQ(ads->rewardedShown, 1);
  // 3 from the unlock, 1 from the advertisement shown and 1 from the debug shortcut make 5, while
  // the number of advertisements shown stays at 1.
  EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlayShottingGame, "neon-stride"), 5);
  // No advertisement: nothing is counted.
  ads->rewarded = test::ScriptedAds::Rewarded::NoAds;
  row->ShowUnlockAd();
  EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlayShottingGame, "neon-stride"), 5);
  EXPECT_EQ(toasts.back(), "No ads or network is not available, please try again later");
}

}  // namespace
}  // namespace game
