// The beat recorder over the real analyser: a minute of clicks at 120 bpm
// saves 120 times in order under the song's id; a name the store refuses
// saves nothing; the recorder's screen hears the shipped click song's 120.
#include "modes/landscape/DNBGenerateDataController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "modes/landscape/BeatRecorderPanel.h"
#include "online/stores/LocalObjectStore.h"
#include "tests/platform/rhythm/ClickTrack.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

// Each test drives a real recorder through the same course: StartGenerateData, frames while the
// clip plays and beats gather in listNotes, then FinishGenerateData, whose result tells whether
// the list was stored. The first two tests wire the recorder by hand through Recorder, the last
// takes the one the panel holds.
class DNBGenerateDataControllerTest : public engine::EngineTest {
 protected:
  DNBGenerateDataController* Recorder(const std::string& id, float seconds) {
    const std::vector<float> pcm = rhythm_test::ClickTrack(seconds, 0.25f, 0.5f);
    // One channel, so the clip's length in samples is the size of the vector.
    clip = AudioClip::Create("clicks", static_cast<int>(pcm.size()), 1, 44100);
    clip->SetData(pcm, 0);
    GameObject* go = Create("Recorder");
    go->SetActive(false);  // the scene's fields are in place before it wakes
    auto* source = go->AddComponent<AudioSource>();
    // Otherwise waking the object below would start the clip before StartGenerateData is called.
    source->playOnAwake = false;
    source->set_clip(clip.get());
    auto* recorder = go->AddComponent<DNBGenerateDataController>();
    recorder->songID = id;
    recorder->songName = "Clicks";
    recorder->singer = "metronome";
    recorder->audioSource = source;
    recorder->audioProcessor = go->AddComponent<platform::BeatSpectrumAnalyzer>();
    go->SetActive(true);
    return recorder;
  }
  // The source is handed only a bare pointer, so the fixture owns the clip for as long as the test
  // plays it.
  std::shared_ptr<AudioClip> clip;
};

TEST_F(DNBGenerateDataControllerTest, AMinuteOfClicksAtOneHundredTwentySavesOneHundredTwentyBeats) {
  std::vector<std::string> lines;
  auto previous = Debug::SetSink([&](LogLevel, const std::string& text) { lines.push_back(text); });
  DNBGenerateDataController* recorder = Recorder("click-song", 60);
  recorder->StartGenerateData();
  // The limit is 60 * 62 = 3720: at 60 frames a second, two seconds more than the clip lasts.
  RunUntil([&] { return !recorder->audioSource->isPlaying(); }, 60 * 62);
  ASSERT_TRUE(recorder->FinishGenerateData());
  Debug::SetSink(previous);
  // At 120 a minute a click falls every half second, so 60 seconds hold 120; 119 to 121 pass, and
  // the checks below compare with the list itself instead of with 120.
  EXPECT_NEAR(static_cast<double>(recorder->listNotes.size()), 120, 1);
  EXPECT_TRUE(std::is_sorted(recorder->listNotes.begin(), recorder->listNotes.end()));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "numNote :: " + std::to_string(recorder->listNotes.size())),
            lines.end());
  const auto saved = LocalObjectStore::Instance().Load<std::vector<float>>(std::string("click-song"));
  ASSERT_TRUE(saved);
  // Exact equality: the times must come back from the store without rounding.
  EXPECT_EQ(*saved, recorder->listNotes);
  EXPECT_TRUE(std::filesystem::exists(Application::persistentDataPath() + "/click-song.dat"));
}

TEST_F(DNBGenerateDataControllerTest, AnIdThatLeavesTheDataFolderSavesNothing) {
  DNBGenerateDataController* recorder = Recorder("../escape", 2);
  recorder->StartGenerateData();
  // The clip need not end here; a few beats are enough, so that the refusal below comes from the
  // id and not from an empty list.
  RunFrames(90);
  EXPECT_FALSE(recorder->listNotes.empty());
  EXPECT_FALSE(recorder->FinishGenerateData());
  // A refused save still stops the recorder.
  EXPECT_FALSE(recorder->isPlaying);
  EXPECT_FALSE(std::filesystem::exists(Application::persistentDataPath() + "/../escape.dat"));
}

TEST_F(DNBGenerateDataControllerTest, TheRecorderScreenHearsTheClickSongsOneHundredTwentyBeats) {
  Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
  // The static's initialiser runs once per process, so repeating the test does not register the
  // loader again.
  static const bool audioLoader = [] {
    AudioClip::RegisterResourceLoader();
    return true;
  }();
  (void)audioLoader;
  BeatRecorderPanel::Register();
  ASSERT_TRUE(SceneManager::LoadSceneNow(SceneController::SCENE_BEAT_RECORDER));
  RunFrames(1);
  auto* panel = Object::FindObjectOfType<BeatRecorderPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->song) << "rb_make_content writes the click song";
  // Finishing before any start must leave the status line blank.
  panel->OnFinish();
  EXPECT_EQ(panel->statusText->text, "") << "nothing recorded, nothing saved";
  panel->OnStart();
  DNBGenerateDataController* recorder = panel->recorder.get();
  RunUntil([&] { return !recorder->audioSource->isPlaying(); }, 60 * 62);
  panel->OnFinish();
  EXPECT_NEAR(static_cast<double>(recorder->listNotes.size()), 120, 1);
  EXPECT_EQ(panel->statusText->text, "Saved");
  // The beat count is read after one more frame, while the status is checked straight after
  // OnFinish.
  RunFrames(1);
  EXPECT_EQ(panel->beatsText->text, "Beats " + std::to_string(recorder->listNotes.size()));
  const auto saved = LocalObjectStore::Instance().Load<std::vector<float>>(std::string(BeatRecorderPanel::kSongId));
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, recorder->listNotes);
}

}  // namespace
}  // namespace game
