#pragma once
// The play's side of a music controller for the benches: the chart is the
// notes (and tempo spans) the bench lays out, the song's music a silent
// clip, and starting the game starts the music.
#include <memory>
#include <vector>

#include "core/music/MusicController.h"
#include "engine/time/EngineLoop.h"

namespace bench {

class MusicBenchHost : public game::MusicPlayHost {
 public:
  static constexpr int kRate = 48000;

  game::MusicController* controller = nullptr;
  std::vector<game::BoxBaseData> boxes;
  std::vector<game::BPMInfo> spans;
  game::MusicMapData map;
  std::shared_ptr<engine::AudioClip> clip;

  void SkipTime(float) override {}
  void startGame(int) override {
    controller->SetCanGenerateNextNote(true);
    controller->PlayMusic();
  }
  game::MusicMapData* musicMapData() override { return &map; }
  game::ChartReadResult LoadChart(game::LevelData& chart, const game::Song&, const std::string&) override {
    chart.boxes = boxes;
    chart.bpm = 150;
    chart.numNote = static_cast<int>(boxes.size());
    chart.listBPMChanged = spans;
    return {};
  }

  // A music controller on its own object for `song`, with its player, its
  // music a silent clip two seconds longer than the song, loaded and ready to
  // start at that frame step.
  game::MusicController* StartMusic(game::Song& song, double songSeconds, double frameStep) {
    clip = engine::AudioClip::Create("bench-song", static_cast<int>((songSeconds + 2) * kRate), 1, kRate);
    map.musicInst = engine::Ref<engine::AudioClip>(clip.get());
    controller = engine::GameObject::Create("Music")->AddComponent<game::MusicController>();
    controller->musicPlayer =
        engine::Ref<game::MusicPlayer>(engine::GameObject::Create("Player")->AddComponent<game::MusicPlayer>());
    song.id = "bench";
    controller->Init(song, this);
    controller->LoadMusic(song);
    engine::EngineLoop::set_frameStep(frameStep);
    game::MusicController* started = controller;
    engine::EngineLoop::RunUntil([started] { return started->CanStartGame(); }, 10);
    return controller;
  }
};

}  // namespace bench
