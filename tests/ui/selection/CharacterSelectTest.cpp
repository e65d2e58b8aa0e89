/*
 * Runs a character list and its cells on real scene objects and checks what a player would see:
 * lock, selection and in-use marks, translated names, and the download button with its loading
 * icon. The list tests share a fixture of three cells and drive it through Open and OnClick, while
 * the others build a lone cell and fill it with Show or by setting its record. Settings, game
 * configuration, the language choice and the download manager are reached through static members,
 * so values a test needs are set before the call that reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "content/delivery/DownloadManager.h"
#include "engine/image/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "tests/ui/selection/CellMarks.h"
#include "ui/selection/CharacterSelect.h"

using namespace engine;
using game::CharacterSelect;
using game::CharacterSelectCell;

namespace {

// A partner list whose cells sit in the scene under its icon parent.
class CharacterSelectTest : public EngineTest {
 protected:
  // The base set-up runs before any scene object is created. The list is only configured here and
  // not opened, so a test can still store settings that Open will read.
  void SetUp() override {
    EngineTest::SetUp();
    root = GameObject::CreateUI("PartnerList");
    // Starts inactive so that the activeSelf check after Open proves that Open switched it on.
    root->SetActive(false);
    auto* icons = GameObject::CreateUI("Icons", root->transform());
    list = root->AddComponent<CharacterSelect>();
    // Prefix of the list's settings keys: "PT-" with "UnlockCharacter" and "pal" gives
    // "PT-UnlockCharacterpal".
    list->selectId = "PT-";
    list->listSpriteDefault = {"pal", "buddy"};
    list->tParentIcon = icons->transform();
    // "ghost" is left out of listSpriteDefault on purpose, which makes it the cell that stays
    // locked after Open.
    for (const char* id : {"pal", "buddy", "ghost"}) {
      auto* go = GameObject::CreateUI(id, icons->transform());
      auto* cell = go->AddComponent<CharacterSelectCell>();
      cell->characterModel = id;
      cell->gLock = GameObject::CreateUI("Lock", go->transform());
      cell->gSelect = GameObject::CreateUI("Select", go->transform());
      cell->gInUse = GameObject::CreateUI("InUse", go->transform());
      // Creation order fixes the indices the tests use: 0 is pal, 1 is buddy, 2 is ghost.
      cells.push_back(cell);
    }
  }
  // The marks read in the order lock, select, in use, with a dash for one that is off: "LS-" is a
  // locked cell that is selected but not in use.
  static std::string Marks(const CharacterSelectCell* c) { return CellMarks(c); }

  GameObject* root = nullptr;
  CharacterSelect* list = nullptr;
  std::vector<CharacterSelectCell*> cells;
};

TEST_F(CharacterSelectTest, FirstOpenUnlocksDefaultsAndMarksTheFirstAsInUse) {
  list->Open();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_TRUE(list->isLoaded);
  EXPECT_EQ(Settings::GetInt("PT-UnlockCharacterpal"), 1);
  EXPECT_EQ(Settings::GetInt("PT-UnlockCharacterbuddy"), 1);
  EXPECT_FALSE(Settings::HasKey("PT-InUseCharacter"));  // cells without content on the device are not used
  // With nothing stored, the list still reports an entry in use, so this value is a fallback and
  // not a saved choice.
  EXPECT_EQ(list->InUseId(), "pal");
  EXPECT_EQ(Marks(cells[0]), "-SU");  // the entry in use is selected
  EXPECT_EQ(Marks(cells[1]), "---");
  EXPECT_EQ(Marks(cells[2]), "L--");
}

TEST_F(CharacterSelectTest, StoredInUseAndClicksDriveTheMarks) {
  // Must be stored before Open, so that the list starts with buddy in use instead of falling back
  // to pal.
  Settings::SetString("PT-InUseCharacter", "buddy");
  list->Open();
  cells[2]->OnClick();  // the cell finds its list up the parents
  EXPECT_EQ(list->selectedCell.get(), cells[2]);
  EXPECT_EQ(list->lastCellSelected.get(), cells[2]);
  // Selecting and using are separate: the click moves the selection to ghost while buddy keeps its
  // in-use mark. Ghost can be selected although it is locked.
  EXPECT_EQ(Marks(cells[1]), "--U");
  EXPECT_EQ(Marks(cells[2]), "LS-");

  // Ghost is hidden while selected, so the next click skips it and its isSelect stays true beside
  // pal's new selection.
  cells[2]->gameObject()->SetActive(false);  // hidden cells are left as they are
  cells[0]->OnClick();
  EXPECT_EQ(Marks(cells[0]), "-S-");
  EXPECT_TRUE(cells[2]->isSelect);
}

TEST_F(CharacterSelectTest, ShowFillsTheCellFromItsResource) {
  auto* go = GameObject::CreateUI("Cell");
  auto* cell = go->AddComponent<CharacterSelectCell>();
  cell->image = go->AddComponent<Image>();
  cell->txtName = GameObject::CreateUI("Name", go->transform())->AddComponent<Text>();
  auto icon = Sprite::Create(std::make_shared<Texture2D>(8, 8), Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100);
  cell->Show(game::SelectableResource{"neon", "Neon Burst", icon});
  EXPECT_EQ(cell->characterModel, "neon");
  EXPECT_EQ(cell->GetName(), "neon");
  EXPECT_EQ(cell->sprite, icon);
  EXPECT_EQ(cell->image->sprite, icon);
  EXPECT_TRUE(cell->image->preserveAspect);
  EXPECT_EQ(cell->txtName->text, "Neon Burst");
  EXPECT_EQ(cell->CharacterResource().Name, "Neon Burst");
}

// A shipped entry's name reads in the player's language; a name the texts
// lack (a catalogue's) stays as it came, and English shows the names as written.
TEST_F(CharacterSelectTest, ANameTheTextsHaveReadsInThePlayersLanguage) {
  // The switch is static and would carry over into later tests, so its value is kept and put back
  // at the end.
  const int switchBefore = game::GameConfig::SETTING_LANGUAGE_ENABLE;
  game::GameConfig::SETTING_LANGUAGE_ENABLE = 1;
  ASSERT_TRUE(game::TextTranslator::Instance()->LoadTable(
      R"({"Three, two, one": {"en": "Three, two, one", "fr": "Trois, deux, un"}})"));
  auto* go = GameObject::CreateUI("Cell");
  auto* cell = go->AddComponent<CharacterSelectCell>();
  cell->txtName = GameObject::CreateUI("Name", go->transform())->AddComponent<Text>();
  struct Case {
    const char* language;
    const char* name;
    const char* shown;
  };
  // The three cases are a French name found in the table, a French name missing from it, which
  // falls back to itself, and English, where the text equals the key.
  for (const Case& c : {Case{"fr", "Three, two, one", "Trois, deux, un"}, Case{"fr", "Neon Burst", "Neon Burst"},
                        Case{"en", "Three, two, one", "Three, two, one"}}) {
    SCOPED_TRACE(std::string(c.language) + ": " + c.name);
    // The language is stored before Show because the label is written during Show.
    game::LanguageChoice::Store(game::LanguageChoice::IndexOf(c.language));
    cell->Show(game::SelectableResource{"entry", c.name, nullptr});
    EXPECT_EQ(cell->txtName->text, c.shown);
    EXPECT_EQ(cell->characterName(), c.name) << "the record keeps its own name";
  }
  game::LanguageChoice::Store(game::LanguageChoice::IndexOf("en"));
  game::GameConfig::SETTING_LANGUAGE_ENABLE = switchBefore;
}

}  // namespace

namespace {

// A record whose content is never on the device.
class FarResource : public game::CharacterResource {
 public:
  // Fixing this to false leaves the configuration switch as the only thing that decides whether
  // the button shows.
  bool IsDownloaded() const override { return false; }
};

TEST_F(CharacterSelectTest, TheDownloadButtonShowsForContentAwayAndQueuesOneDownload) {
  const int saved = game::GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON;
  auto* go = GameObject::CreateUI("Cell");
  auto* cell = go->AddComponent<CharacterSelectCell>();
  cell->downloadButton = GameObject::CreateUI("Download", go->transform());
  cell->iconLoading = GameObject::CreateUI("Loading", cell->downloadButton->transform());
  // Switched off first, so that finding it active later shows that the click turned it on.
  cell->iconLoading->SetActive(false);
  auto far = std::make_shared<FarResource>();
  far->id = "drifter";
  far->Name = "Drifter";
  EXPECT_EQ(cell->Resource()->Id(), "") << "no record: the empty placeholder";
  // The order matters: ending on 1 leaves the button enabled for the clicks below.
  for (int enabled : {0, 1}) {
    game::GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON = enabled;
    cell->Show(far);
    EXPECT_EQ(cell->downloadButton->activeSelf(), enabled == 1);
  }
  EXPECT_EQ(cell->characterName(), "Drifter");
  cell->OnClickDownloadButton();
  cell->OnClickDownloadButton();
  EXPECT_TRUE(cell->iconLoading->activeSelf());
  // The test creates no manager itself and looks for one only after the clicks. The assertion
  // stops the test before a null pointer is used.
  game::DownloadManager* manager = game::DownloadManager::Instance.get();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->listItemDownloads().size(), 1u) << "one download however often it is pressed";
  EXPECT_TRUE(manager->IsDownloadingCharacter(far));
  cell->Show(far);  // a reused row of the same record shows the running download
  EXPECT_TRUE(cell->iconLoading->activeSelf());
  game::GameConfig::ENABLE_DOWNLOAD_CHARACTER_BUTTON = saved;
}

// A record whose content is on the device once `here` is set.
class ArrivingResource : public game::CharacterResource {
 public:
  bool here = false;
  bool IsDownloaded() const override { return here; }
};

// Two record objects with the same id stand for one character, so the running download has to be
// matched by id and not by object.
TEST_F(CharacterSelectTest, AListOpenedAgainFollowsTheDownloadOfAnEarlierRecordOfTheSameCharacter) {
  auto* go = GameObject::CreateUI("Cell");
  auto* cell = go->AddComponent<CharacterSelectCell>();
  cell->downloadButton = GameObject::CreateUI("Download", go->transform());
  cell->iconLoading = GameObject::CreateUI("Loading", cell->downloadButton->transform());
  auto earlier = std::make_shared<ArrivingResource>();
  earlier->id = "drifter";
  // The manager is needed before any click here, so it is requested explicitly.
  game::DownloadManager* manager = game::DownloadManager::EnsureInstance();
  ASSERT_NE(manager, nullptr);
  manager->DownloadCharacter(earlier, nullptr, nullptr, nullptr);  // started on the list's earlier visit
  auto again = std::make_shared<ArrivingResource>();
  again->id = "drifter";
  // The record is set directly and ShowDownloadState called alone, so the icon must come from the
  // manager's running download and not from a click on this cell.
  cell->character = again;
  cell->ShowDownloadState();
  EXPECT_TRUE(cell->downloadButton->activeSelf());
  EXPECT_TRUE(cell->iconLoading->activeSelf()) << "the running download shows on the new record";
  cell->OnClickDownloadButton();
  EXPECT_EQ(manager->listItemDownloads().size(), 1u) << "the same character is not fetched twice";
  // Update is called by hand to step the cell; the content is still away and the download still
  // queued, so the icon must stay.
  cell->Update();
  EXPECT_TRUE(cell->iconLoading->activeSelf()) << "still coming";
  again->here = true;  // it arrived: the queue is done with it
  // Removed at once, so the next Update runs with no manager and must settle from the record
  // alone. The manager pointer must not be used after this.
  Object::DestroyImmediate(manager->gameObject());
  cell->Update();
  // activeSelf reads the icon's own flag, so hiding its parent button would not be enough to pass.
  EXPECT_FALSE(cell->iconLoading->activeSelf());
  EXPECT_FALSE(cell->downloadButton->activeSelf()) << "nothing left to fetch";
}

}  // namespace
