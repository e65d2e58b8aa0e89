// A GIF character the player made, served by an HTTP server of the test's
// own, plays the opponent of the demo song through the game scene: its GIFs
// download and decode while the level loads, holds default to the sing
// poses, the icon strip is cut into the health icons, the idle loop is
// fitted to the beat, sings come back to idle once, and nothing decodes
// during the play. Failed entries are skipped; a second GIF character keeps
// its players when the first one reloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "app/HeadlessPlay.h"
#include "content/characters/CharacterGif.h"
#include "content/characters/CharacterSkeletonAnimator.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/SelectionStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/MapData.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "platform/gif/GifPlayer.h"
#include "tests/app/TouchPlay.h"
#include "tests/content/net/DownloadTestServer.h"

namespace app {
namespace {

using game::CharacterGif;
using game::CharacterGifData;
using platform::GifPlayer;

class GifCharacterPlayTest : public engine::EngineTest {
 protected:
  static std::string Shipped(const std::string& file) {
    return engine::Application::streamingAssetsPath() + "/characters/glim/" + file;
  }
  // The shipped description saved as `id`, its addresses on the test
  // server; `broken` names entries served as the given bytes, or not at all
  // (404) when they map to nothing.
  void SaveCharacter(const std::string& id, const std::map<std::string, std::optional<std::string>>& broken = {}) {
    auto text = engine::File::ReadAllText(Shipped("glim.gif.json"));
    ASSERT_TRUE(text);
    auto data = CharacterGifData::FromJson(*text);
    ASSERT_TRUE(data);
    data->id = id;
    for (auto& a : data->animations) {
      const std::string file = a.name + ".gif";
      a.url = server.Url("/files/" + id + "/" + file);
      auto b = broken.find(a.name);
      if (b == broken.end()) server.Serve(id + "/" + file, *engine::File::ReadAllBytes(Shipped(file)));
      else if (b->second) server.Serve(id + "/" + file, *b->second);
    }
    data->health_icon_url = server.Url("/files/" + id + "/icons.png");
    server.Serve(id + "/icons.png", *engine::File::ReadAllBytes(Shipped("icons.png")));
    ASSERT_TRUE(data->Save());
  }
  void Select(const std::string& key, const std::string& id) { game::SelectionStore::Get().SetValue(key, id); }

  static game::GameController* Controller() { return game::RunningPlay::Controller(); }
  template <class T = CharacterGif>
  static T* Slot(bool opponent = true) {
    game::GameController* gc = Controller();
    if (!gc || !gc->StageMap()) return nullptr;
    return dynamic_cast<T*>(opponent ? gc->StageMap()->opPlayer.get() : gc->StageMap()->partnerPlayer.get());
  }
  // Steps until the play runs with its characters loaded (downloads take real time).
  void StartAndLoad(HeadlessPlay& play) {
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    for (int i = 0; i < 20000 && !play.firstPlayingFrame(); ++i) {
      play.Step();
      if (!Slot() || !Slot()->isLoaded) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(play.firstPlayingFrame());
    ASSERT_TRUE(Slot());
    ASSERT_TRUE(Slot()->isLoaded);
  }

  download_test::DownloadTestServer server;
};

TEST_F(GifCharacterPlayTest, OpponentLoadsItsGifsAndSingsIdlesAndIconsThroughThePlay) {
  SaveCharacter("glim");
  Select("OP-InUseCharacter", "glim");
  HeadlessPlay play{RunOptions{}};
  StartAndLoad(play);
  CharacterGif* op = Slot();
  GifPlayer& player = GifPlayer::Shared();

  // Holds default to the sing poses of 0 to 3 (there is no Sing4 to copy).
  for (int d = 0; d <= 4; ++d) {
    const auto* hold = op->characterData->Find("SingLongStart" + std::to_string(d));
    const auto* sing = op->characterData->Find("Sing" + std::to_string(d));
    ASSERT_EQ(hold != nullptr, sing != nullptr) << d;
    if (hold) {
      EXPECT_EQ(hold->url, sing->url);
      EXPECT_FLOAT_EQ(hold->yOffset, sing->yOffset);
      EXPECT_TRUE(player.Find(op->KeyOf(hold->name))) << hold->name;
    }
  }
  // The 144 x 48 strip: normal, losing and winning thirds.
  ASSERT_TRUE(op->icon && op->iconDie && op->iconFull);
  EXPECT_FLOAT_EQ(op->icon->rect().x, 0);
  EXPECT_FLOAT_EQ(op->iconDie->rect().x, 48);
  EXPECT_FLOAT_EQ(op->iconFull->rect().x, 96);
  EXPECT_FLOAT_EQ(op->icon->rect().width, 48);
  EXPECT_EQ(op->healthBarColor, engine::Color(70 / 255.0f, 200 / 255.0f, 170 / 255.0f, 1));
  // The health bar's opponent icon flips through the character's frames.
  game::HealthBar* bar = Controller()->Health().healthBarWidget.get();
  ASSERT_TRUE(bar && bar->opIcon);
  const auto shown = bar->opIcon->sprite;
  EXPECT_TRUE(shown == op->icon || shown == op->iconDie || shown == op->iconFull);

  // Idle on screen, its loop fitted to danceEveryNumBeats beats of the song.
  EXPECT_EQ(op->curAnim, "Idle");
  EXPECT_EQ(op->danceEveryNumBeats, 2);
  platform::GifHandle idle = player.Find(op->KeyOf("Idle"));
  ASSERT_TRUE(idle);
  for (int i = 0; i < 120 && op->lastBpm == 0; ++i) play.Step();
  ASSERT_GT(op->lastBpm, 0);
  EXPECT_NEAR(idle->TotalTime() / idle->speed(), 2 * 60.0f / op->lastBpm, 1e-4);
  EXPECT_EQ(op->spriteRenderer->sprite, idle->sprite);

  // Two sings in quick succession come back to idle once, SingTime after the
  // second, on real time even with the game slowed down.
  const size_t decodes = player.decodeCount();
  engine::Time::set_timeScale(0.5f);
  op->Sing(0);
  for (int i = 0; i < 3; ++i) play.Step();
  op->Sing(1);
  EXPECT_EQ(op->curAnim, "Sing1");
  const float singTime = op->SingTime();
  int framesToIdle = 0, idles = 0;
  std::string last = op->curAnim;
  for (int i = 0; i < 120; ++i) {
    play.Step();
    if (op->curAnim != last && op->curAnim == "Idle") {
      ++idles;
      if (framesToIdle == 0) framesToIdle = i + 1;
    }
    last = op->curAnim;
  }
  engine::Time::set_timeScale(1);
  EXPECT_EQ(idles, 1);
  EXPECT_NEAR(framesToIdle / 60.0f, singTime, 2 / 60.0f);

  // The rest of the song: the opponent sings its notes, and nothing decodes.
  bool sang = false;
  for (int i = 0; i < 60 * 20; ++i) {
    play.Step();
    sang = sang || op->curAnim.rfind("Sing", 0) == 0;
  }
  EXPECT_TRUE(sang);
  EXPECT_EQ(player.decodeCount(), decodes);
}

TEST_F(GifCharacterPlayTest, FailedEntriesAreSkippedAndAnotherCharacterKeepsItsPlayers) {
  SaveCharacter("glim", {{"Sing1", std::nullopt}, {"Sing2", std::string("GIF89a not a picture")}});
  SaveCharacter("glint");
  Select("OP-InUseCharacter", "glim");
  Select("PT-InUseCharacter", "glint");
  HeadlessPlay play{RunOptions{}};
  StartAndLoad(play);
  CharacterGif* op = Slot();
  CharacterGif* pal = Slot<CharacterGif>(false);
  ASSERT_TRUE(pal);
  ASSERT_TRUE(pal->isLoaded);
  GifPlayer& player = GifPlayer::Shared();
  for (const char* name : {"Sing1", "Sing2", "SingLongStart1", "SingLongStart2"})
    EXPECT_FALSE(player.Find(op->KeyOf(name))) << name;
  for (const char* name : {"Idle", "Sing0", "Sing3", "MissNote0"}) EXPECT_TRUE(player.Find(op->KeyOf(name))) << name;
  // A pose whose GIF failed keeps the one on screen.
  op->Sing(0);
  op->Sing(1);
  EXPECT_EQ(op->curAnim, "Sing0");

  // The opponent reloads: only its own players go, the partner's stay.
  platform::GifHandle partnerIdle = player.Find(pal->KeyOf("Idle"));
  ASSERT_TRUE(partnerIdle);
  op->RefreshGif();
  EXPECT_FALSE(op->isLoaded);
  EXPECT_FALSE(player.Find(op->KeyOf("Idle")));
  EXPECT_EQ(player.Find(pal->KeyOf("Idle")), partnerIdle);
  for (int i = 0; i < 20000 && !op->isLoaded; ++i) {
    play.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_TRUE(op->isLoaded);
  EXPECT_TRUE(player.Find(op->KeyOf("Idle")));
  EXPECT_EQ(player.Find(pal->KeyOf("Idle")), partnerIdle);
}

TEST_F(GifCharacterPlayTest, ThePreloadKeepsEachGifRoleAndThePlayPlaysThem) {
  SaveCharacter("glim");
  SaveCharacter("glint");
  Select("OP-InUseCharacter", "glim");
  Select("PT-InUseCharacter", "glint");
  HeadlessPlay play{RunOptions{}};
  int noController = 0;
  play.onLog = [&](engine::LogLevel, const std::string& line) {
    noController += line.find("has no controller") != std::string::npos;
  };
  StartAndLoad(play);
  // One GIF template serves both roles: each keeps a copy fed with its own description.
  game::CustomObjectCacheManager& cache = game::CustomObjectCacheManager::Instance();
  ASSERT_TRUE(cache.opponent && cache.partner);
  EXPECT_NE(cache.opponent.get(), cache.partner.get());
  for (const auto& [slot, id] : {std::pair{cache.opponent.get(), "glim"}, std::pair{cache.partner.get(), "glint"}}) {
    auto* gif = slot->GetComponent<CharacterGif>();
    ASSERT_TRUE(gif && gif->characterData) << id;
    EXPECT_EQ(gif->characterData->id, id);
    EXPECT_FALSE(slot->activeSelf()) << "kept dormant";
  }
  CharacterGif* op = Slot();
  CharacterGif* pal = Slot<CharacterGif>(false);
  ASSERT_TRUE(op && pal);
  EXPECT_EQ(op->characterData->id, "glim");
  EXPECT_EQ(pal->characterData->id, "glint");
  // The whole song, long notes and all, asks no animator for what it has not.
  ASSERT_TRUE(play.RunToResult());
  EXPECT_EQ(noController, 0);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

class SkeletonCharacterPlayTest : public engine::EngineTest {};

TEST_F(SkeletonCharacterPlayTest, TheSkeletalCharacterSingsTheOpponentAndItsBoxFollowsThePose) {
  game::SelectionStore::Get().SetValue("OP-InUseCharacter", "reed");
  HeadlessPlay play{RunOptions{}};
  ASSERT_TRUE(StartTouchPlay(play));
  auto* reed =
      dynamic_cast<game::CharacterSkeletonAnimator*>(game::RunningPlay::Controller()->StageMap()->opPlayer.get());
  ASSERT_TRUE(reed);
  ASSERT_TRUE(reed->skeleton());
  // Its health icons come with it (no blank square on the bar), and its
  // parts are shapes on a clear ground (no box around them on the stage).
  EXPECT_TRUE(reed->icon && reed->iconDie && reed->iconFull);
  auto* bar = game::RunningPlay::Controller()->Health().healthBarWidget.get();
  ASSERT_TRUE(bar && bar->opIcon);
  EXPECT_TRUE(bar->opIcon->sprite == reed->icon || bar->opIcon->sprite == reed->iconDie ||
              bar->opIcon->sprite == reed->iconFull);
  auto atlas = reed->skeletonAnimation->atlas;
  ASSERT_TRUE(atlas && atlas->texture);
  for (const auto& region : atlas->regions) {
    SCOPED_TRACE(region.name);
    const engine::Color32 corner =
        atlas->texture->GetPixel32(static_cast<int>(region.rect.x), static_cast<int>(region.rect.y));
    EXPECT_EQ(corner.a, 0) << "the region's corner is clear";
  }
  std::set<std::string> poses;
  float left = 1e9f, right = -1e9f;
  for (int i = 0; i < 60 * 20; ++i) {
    play.Step();
    poses.insert(reed->skeletonAnimation->currentAnimation());
    const float x = reed->GetCenterPosition().x;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  EXPECT_TRUE(poses.count("idle"));
  EXPECT_GE(std::count_if(poses.begin(), poses.end(), [](const std::string& p) { return p.rfind("Sing", 0) == 0; }), 2);
  // Arms out to one side and the other move the box's centre.
  EXPECT_GT(right - left, 0.05f);
}

}  // namespace
}  // namespace app
