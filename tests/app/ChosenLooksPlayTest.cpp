// The demo song played with characters and looks other than the defaults,
// everything the choices need already on the device: the character
// collections brought by a cached character archive, the hero's own archive
// beside it, and the built-in looks. The game preloads them at start and the
// play takes each from the cache. No server answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/HeadlessPlay.h"
#include "base/config/GameConfig.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/NoteSpriteList.h"
#include "content/resources/NoteThemeData.h"
#include "content/resources/SelectionStore.h"
#include "content/skins/ImageAnimate.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "core/stage/MapData.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/objects/Instantiate.h"
#include "engine/testing/EngineTest.h"
#include "online/clients/FileDownloaderClient.h"
#include "tests/content/resources/CharacterArchive.h"
#include "tests/content/resources/CollectionArchives.h"

namespace app {
namespace {

// Nothing listens there.
constexpr const char* kHost = "http://127.0.0.1:9";

// Puts bytes where the downloader's own LocalPathFor says the copy of this url belongs, so a later
// lookup by the same url finds them without a transfer. The ASSERT lines return from this helper
// alone: a failed write is reported, but the calling test carries on.
void KeepOnDevice(const std::string& url, const std::vector<uint8_t>& bytes) {
  const std::string path = game::FileDownloaderClient::LocalPathFor(url);
  ASSERT_FALSE(path.empty());
  // The path's folder has to exist before the file can be written into it.
  engine::Directory::CreateDirectory(std::filesystem::path(path).parent_path().string());
  ASSERT_TRUE(engine::File::WriteAllBytes(path, bytes));
  // The date is filed under the url, not under the local path, so the url here must be spelled
  // exactly as the game will ask for it.
  game::ApplicationStorageRegistry::Instance().CacheDates().SetCachedTime(engine::DateTime::UtcNow(), url);
}

// Walks from the child up through its parents. The child itself counts, so an object is under
// itself; a null child gives false.
bool IsUnder(engine::GameObject* child, engine::GameObject* root) {
  for (engine::Transform* t = child ? child->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

// The skin's player notes flip their lane's frames as they fall, heads and
// holds; the opponent's, which the skin gives no frames, keep their still
// pictures.
void ExpectPulsingPlayerNotes(HeadlessPlay& play) {
  // Distinct head pictures seen on player notes, kept by address, so a picture met again on a
  // later frame adds nothing.
  std::set<const engine::Sprite*> shown;
  int player = 0, opponent = 0, holds = 0;
  // Stops as soon as three head pictures, an opponent note and a hold have been met, or after 2400
  // steps. The player count needs no place in the condition, since a picture enters the set only
  // after a player note is counted.
  for (int frame = 0; frame < 2400 && (shown.size() < 3 || opponent == 0 || holds == 0); ++frame) {
    play.Step();
    for (game::BoxBase* box : engine::Object::FindObjectsOfType<game::BoxBase>()) {
      if (!box->gameObject()->activeInHierarchy() || !box->icon) continue;
      // The frame lists sit on the note itself, while the component that flips them sits on its
      // icon.
      auto* frames = box->GetComponent<game::NoteSpriteList>();
      auto* pulse = box->icon->GetComponent<game::ImageAnimate>();
      ASSERT_TRUE(frames && pulse) << "a note of the chosen skin";
      // Lane numbers from 4 up fold onto the four lanes, so 6 reads entry 2. The lane must not be
      // negative, or the cast would give a huge index.
      const auto lane = static_cast<size_t>(box->lane % 4);
      if (box->isOpponent) {
        ++opponent;
        EXPECT_FALSE(pulse->isPlaying);
        EXPECT_EQ(box->icon->sprite, box->iconSpriteListOpponent[lane]);
        continue;
      }
      ++player;
      EXPECT_TRUE(pulse->isPlaying);
      const auto& lanes = frames->iconSpriteList[lane].sprites;
      // Which frame is up depends on the moment of the step, so the check asks only that the
      // picture belongs to this lane's list.
      EXPECT_NE(std::find(lanes.begin(), lanes.end(), box->icon->sprite), lanes.end()) << "lane " << lane;
      shown.insert(box->icon->sprite.get());
      if (!box->IsLongNote() || !box->line) continue;
      ++holds;
      // A hold's body has an animator of its own on the line, apart from the head's, and draws
      // from a separate list.
      auto* flow = box->line->GetComponent<game::ImageAnimate>();
      ASSERT_NE(flow, nullptr);
      EXPECT_TRUE(flow->isPlaying);
      const auto& body = frames->lineSpriteList[lane].sprites;
      EXPECT_NE(std::find(body.begin(), body.end(), box->line->sprite), body.end()) << "hold of lane " << lane;
    }
  }
  // The loop can also end at its frame limit, and the checks inside it pass unseen if no note ever
  // appears; these counts make sure each kind was really met.
  EXPECT_GT(holds, 0);
  EXPECT_GT(player, 0);
  EXPECT_GT(opponent, 0);
  EXPECT_GE(shown.size(), 3u) << "the heads change frames";
}

class ChosenLooksPlayTest : public engine::EngineTest {};

TEST_F(ChosenLooksPlayTest, TheDemoSongPlaysTheChosenCharactersAndLooksFromTheCache) {
  // The same url keys the stored hero archive and stands as cloudAssetUrl in the collection below;
  // the two must match for the hero to be found on the device.
  const std::string heroUrl = std::string(kHost) + "/chars/rival-cloud";
  game::GameConfig::CHARACTER_CLOUD_URL = std::string(kHost) + "/characters";
  KeepOnDevice(heroUrl, character_archive::Bytes("rival-cloud", "#123456"));
  KeepOnDevice(game::GameConfig::CHARACTER_CLOUD_URL,
               collection_archive::Of("resourceManager",
                                      "{\"heroes\":{\"characterResources\":[{\"id\":\"rival-cloud\","
                                      "\"Name\":\"Cloud Rival\",\"cloudAssetUrl\":\"" +
                                          heroUrl + "\"}]}}"));
  game::IProfileStorage& store = game::SelectionStore::Get();
  // Each key's prefix picks the kind of choice, and the bare key is the player's character. All
  // are stored before Start, as the preload reads them there. No partner is chosen, which the
  // check on cache.partner relies on.
  for (const auto& [key, value] : std::map<std::string, std::string>{{"InUseCharacter", "rival-cloud"},
                                                                     {"OP-InUseCharacter", "pal"},
                                                                     {"NOTE-InUseCharacter", "ember-note"},
                                                                     {"healthbar-InUseCharacter", "moss-health-bar"},
                                                                     {"toucheffect-InUseCharacter", "ember-burst"},
                                                                     {"combotext-InUseCharacter", "ember-combo"},
                                                                     {"countdown-InUseCharacter", "ember-count"}})
    store.SetValue(key, value);

  HeadlessPlay play(RunOptions{});
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  game::CustomObjectCacheManager& cache = game::CustomObjectCacheManager::Instance();
  // Start has to return with the preload finished, as the checks below read the cache's objects
  // directly.
  EXPECT_FALSE(cache.IsPreloading());
  // The step cap keeps a play that never begins from hanging the test; the assertion after the
  // loop tells the two endings apart.
  for (int i = 0; i < 5000 && !play.firstPlayingFrame(); ++i) play.Step();
  ASSERT_TRUE(play.firstPlayingFrame());
  game::GameController* gc = game::RunningPlay::Controller();
  ASSERT_NE(gc, nullptr);
  game::MapData* map = gc->StageMap();
  ASSERT_NE(map, nullptr);

  // The characters: the cached archive's hero, the built-in pal as the opponent.
  ASSERT_TRUE(cache.hero);
  ASSERT_TRUE(cache.opponent);
  EXPECT_FALSE(cache.partner) << "left at its default";
  EXPECT_EQ(map->myPlayer->animComboName, "rival-cloud");
  // Compared with the name on the cached object, so the test need not spell out what the built-in
  // character calls itself.
  EXPECT_EQ(map->opPlayer->animComboName, cache.opponent->GetComponent<game::Character>()->animComboName);
  // The looks, each the very object the cache holds.
  ASSERT_TRUE(cache.noteTheme && cache.healthBar && cache.touchEffect && cache.comboText && cache.countDownStartGame);
  auto* skin = cache.noteTheme->GetComponent<game::NoteThemeData>();
  ASSERT_NE(skin, nullptr);
  // Pointers are compared, not contents: an equal copy of the note would fail.
  EXPECT_EQ(gc->ShortNoteTemplate(), skin->shortNote.get());
  EXPECT_EQ(gc->LongNoteTemplate(), skin->longNote.get());
  EXPECT_EQ(map->tapEffect.get(), cache.touchEffect.get());
  EXPECT_EQ(map->healthBarCustom.get(), cache.healthBar.get());
  // The chosen bar takes the play's bar's place whole: a strip its fill spans.
  ASSERT_TRUE(gc->Health().healthBarWidget && gc->Health().healthBarWidget->fillImage);
  auto* strip = dynamic_cast<engine::RectTransform*>(gc->Health().healthBarWidget->transform());
  auto* fill = dynamic_cast<engine::RectTransform*>(gc->Health().healthBarWidget->fillImage->transform());
  ASSERT_TRUE(strip && fill);
  // A strip 30 high, for example, must be more than 300 wide.
  EXPECT_GT(strip->rect().width, 10 * strip->rect().height);
  EXPECT_FLOAT_EQ(fill->rect().width, strip->rect().width);
  // The map holds a piece inside the cached look, not necessarily its root, so ancestry is checked
  // in place of equality.
  EXPECT_TRUE(IsUnder(map->textScoreBonusEffect.get(), cache.comboText.get()));
  EXPECT_TRUE(IsUnder(map->introAsset.get(), cache.countDownStartGame.get()));
  // Must come before the run to the result, since it steps the same play and needs notes still
  // falling.
  ExpectPulsingPlayerNotes(play);
  EXPECT_TRUE(play.RunToResult());
}

}  // namespace
}  // namespace app
