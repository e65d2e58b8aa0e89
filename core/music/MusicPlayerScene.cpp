#include "core/music/MusicPlayerScene.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "content/songs/Song.h"
#include "content/songs/SongDataLoaderController.h"
#include "core/music/ColorFromVideo.h"
#include "core/music/EchoFX.h"
#include "core/music/MusicPlayerScreen.h"
#include "core/music/SpectrumEffects.h"
#include "core/play/config/GameConfig.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PanelPictures.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "platform/rhythm/BeatSpectrumAnalyzer.h"
#include "ui/audio/AudioManager2.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {

namespace {

using layout::Box;
using layout::Fill;

using layout::CodeLabel;
using layout::TranslatedLabel;

template <class C>
Button* MakeButton(Transform* parent, const std::string& name, const std::string& caption, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color, C* target, void (C::*method)()) {
  RectTransform* r = Box(name, parent, anchor, position, size);
  // A button's rounded face, so a tint (the repeat and shuffle states) stays a button.
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  Fill(r, color)->sprite = PanelPictures::Button(w, h, std::min(h / 2, 16));
  auto* b = r->gameObject()->AddComponent<Button>();
  if (method) b->onClick.AddPersistentListener(target, method, name);
  TranslatedLabel(r, "caption", caption, 20, Vector2(0.5f, 0.5f), Vector2(0, 0), size);
  return b;
}

// A song row's preview button: the song list's way into the player.
class SongPreviewButton : public CopyableComponent<SongPreviewButton, Behaviour> {
 public:
  std::string TypeName() const override { return "SongPreviewButton"; }
  std::shared_ptr<Song> song;
  void OnClick() { MusicPlayerScreen::PreviewFromList(song); }
};

// The rows of the level controller's songs, made again whenever that list
// changes (a catalogue from the content host arrives after the scene).
class PreviewSongList : public CopyableComponent<PreviewSongList, Behaviour> {
 public:
  std::string TypeName() const override { return "PreviewSongList"; }
  Ref<LevelController> level;  // handed in by the scene's wiring
  std::vector<Ref<GameObject>> rows;
  LevelController::SongList shown;
  bool built = false;

  void Update() override {
    const LevelController::SongList& songs = level ? level->listSong : shown;
    if (built && songs == shown) return;
    built = true;
    shown = songs;
    for (auto& r : rows)
      if (r) Object::Destroy(r.get());
    rows.clear();
    float y = -175;
    for (const auto& song : shown) {
      if (!song) continue;
      RectTransform* row = Box("row " + song->id, transform(), Vector2(0.5f, 1), Vector2(0, y), Vector2(420, 44));
      Fill(row, Color::white())->sprite =
          PanelPictures::Card(420, 44, 12, Color(0.18f, 0.16f, 0.34f, 1), Color(0.42f, 0.36f, 0.7f, 1));
      CodeLabel(row, "name", song->songName, 20, Vector2(0, 0.5f), Vector2(150, 0), Vector2(280, 40),
                TextAnchor::MiddleLeft);
      if (!song->MusicPreviewAssetUrl().empty()) {
        RectTransform* b = Box("btnPreviewMusic", row, Vector2(1, 0.5f), Vector2(-60, 0), Vector2(100, 34));
        Fill(b, Color(0.25f, 0.45f, 0.9f, 1))->sprite = PanelPictures::Button(100, 34, 14);
        auto* preview = b->gameObject()->AddComponent<SongPreviewButton>();
        preview->song = song;
        b->gameObject()->AddComponent<Button>()->onClick.AddPersistentListener(preview, &SongPreviewButton::OnClick,
                                                                               "OnClick");
        TranslatedLabel(b, "caption", "Preview", 18, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(100, 34));
      } else {
        TranslatedLabel(row, "none", "no preview", 16, Vector2(1, 0.5f), Vector2(-66, 0), Vector2(116, 34));
      }
      rows.emplace_back(row->gameObject());
      y -= 52;
    }
  }
};

// A white square (bars) or disc (the note) as a sprite of one world unit.
std::shared_ptr<Sprite> Shape(bool disc, Vector2 pivot) {
  constexpr int kSide = 32;
  auto texture = std::make_shared<Texture2D>(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float dx = (x + 0.5f) / kSide - 0.5f, dy = (y + 0.5f) / kSide - 0.5f;
      const bool in = !disc || dx * dx + dy * dy <= 0.25f;
      texture->SetPixel32(x, y, Color32(255, 255, 255, in ? 255 : 0));
    }
  texture->Apply();
  return Sprite::Create(texture, Rect(0, 0, kSide, kSide), pivot, kSide);
}

// The bars of the preview's spectrum and a note that leaves echoes and
// jumps on the beat, between the song list and the panel.
void BuildDecoration(GameObject* listener) {
  auto* analyzer = listener->AddComponent<platform::BeatSpectrumAnalyzer>();
  GameObject* stage = GameObject::Create("PreviewStage");
  auto* bars = stage->AddComponent<SpectrumEffects>();
  bars->width = 0.3f;
  bars->height = 14;
  auto bar = Shape(false, Vector2(0.5f, 0));
  for (int i = 0; i < platform::BeatSpectrumAnalyzer::kBandCount; ++i) {
    GameObject* cube = GameObject::Create("bar" + std::to_string(i), stage->transform());
    cube->transform()->localPosition = Vector3(-2.31f + 0.42f * static_cast<float>(i), -2.3f, 0);
    cube->transform()->localScale = Vector3(bars->width, 0.02f, bars->width);
    auto* r = cube->AddComponent<SpriteRenderer>();
    r->sprite = bar;
    const float k = static_cast<float>(i) / (platform::BeatSpectrumAnalyzer::kBandCount - 1);
    r->color = Color(0.3f + 0.6f * k, 0.85f - 0.45f * k, 1.0f - 0.5f * k, 0.9f);
    bars->cubeList.emplace_back(cube);
  }
  GameObject* note = GameObject::Create("PreviewNote", stage->transform());
  note->transform()->localPosition = Vector3(-1.8f, 1.4f, 0);
  note->transform()->localScale = Vector3(0.6f, 0.6f, 0.6f);
  auto* noteRenderer = note->AddComponent<SpriteRenderer>();
  noteRenderer->sprite = Shape(true, Vector2(0.5f, 0.5f));
  noteRenderer->color = Color(1, 0.45f, 0.7f, 1);
  noteRenderer->sortingOrder = 5;
  Tweens::LocalMoveX(note->transform(), 1.8f, 2.0f)->SetLoops(-1, LoopType::Yoyo);
  Ref<GameObject> hop(note);
  analyzer->onBeat.Add(note, [hop] {
    if (GameObject* n = hop.get()) Tweens::PunchScale(n->transform(), Vector3(0.25f, 0.25f, 0), 0.2f);
  });
  // The backdrop takes the colours recorded from the screen's lights video.
  GameObject* backdrop = GameObject::Create("PreviewBackdrop", stage->transform());
  backdrop->transform()->localPosition = Vector3(0, -2.4f, 0);
  backdrop->transform()->localScale = Vector3(5.6f, 4.6f, 1);
  auto* glow = backdrop->AddComponent<SpriteRenderer>();
  glow->sprite = bar;
  glow->sortingOrder = -10;
  glow->color = Color(0.1f, 0.09f, 0.2f, 1);
  static const auto lightsClip = std::make_shared<VideoClip>("preview-lights", 24.0, 30.0);
  GameObject* lights = GameObject::Create("PreviewLights", stage->transform());
  auto* video = lights->AddComponent<VideoPlayer>();
  video->playOnAwake = false;
  video->clip = lightsClip.get();
  video->isLooping = true;
  video->Play();
  auto* tint = lights->AddComponent<ColorFromVideo>();
  tint->videoPlayer = video;
  tint->targetSpriteRenderer = glow;
  const Color32 recorded[] = {{34, 22, 70}, {22, 40, 84}, {58, 24, 66}, {24, 52, 72},
                              {70, 30, 60}, {30, 30, 90}, {44, 20, 52}, {26, 24, 60}};
  for (int i = 0; i < 8; ++i) {
    const Color32 c = recorded[i];
    tint->Colors.push_back(Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1));
    tint->ColorTimes.push_back(0.5 + 3.0 * i);
  }

  auto* echoes = GameObject::Create("PreviewNoteEchoes", stage->transform())->AddComponent<EchoFX>();
  echoes->subject = note;
  echoes->timeBtwSpawns = 0.08f;
  echoes->timeExist = 0.6f;
  echoes->colorChange = Color32(120, 200, 255, 150);
  echoes->scaleTarget = 0.9f;
  echoes->relativePositionTarget = Vector2(0, -0.5f);
}

void Build() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = Color(0.1f, 0.09f, 0.2f, 1);
  LevelController& level = LevelController::Ensure();
  // A content host set for this run brings its catalogue, previews and all.
  if (!GameConfig::SONG_DATA_URL.empty()) SongDataLoaderController::EnsureInstance();

  GameObject* root = GameObject::CreateUI("MusicPlayerCanvas");
  root->AddComponent<Canvas>()->sortingOrder = 100;
  // Grows with the screen, as the hub under it does.
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(540, 960);
  scaler->matchWidthOrHeight = 0.5f;
  auto* rootRect = static_cast<RectTransform*>(root->transform());
  rootRect->anchorMin = Vector2(0, 0);
  rootRect->anchorMax = Vector2(1, 1);
  rootRect->sizeDelta = Vector2(0, 0);
  Transform* r = root->transform();
  // Under the back button in the top-left corner.
  TranslatedLabel(r, "title", "Song previews", 32, Vector2(0.5f, 1), Vector2(0, -115), Vector2(420, 50));
  RectTransform* list = Box("songList", r, Vector2(0.5f, 1), Vector2(0, 0), Vector2(450, 10));
  list->gameObject()->AddComponent<PreviewSongList>()->level = &level;

  // The panel, laid along the bottom and slid in from the left.
  GameObject* holder = GameObject::CreateUI("MusicPlayerScreen", r);
  auto* holderRect = static_cast<RectTransform*>(holder->transform());
  holderRect->anchorMin = Vector2(0, 0);
  holderRect->anchorMax = Vector2(1, 1);
  holderRect->sizeDelta = Vector2(0, 0);
  auto* screen = holder->AddComponent<MusicPlayerScreen>();
  screen->level = &level;
  screen->audioSource = holder->AddComponent<AudioSource>();
  screen->audioSource->playOnAwake = false;
  BuildDecoration(holder);
  RectTransform* panel = Box("container", holder->transform(), Vector2(0, 0), Vector2(0, 20), Vector2(430, 190));
  panel->pivot = Vector2(0, 0);
  Fill(panel, Color(0.16f, 0.15f, 0.32f, 0.95f));
  screen->container = panel->gameObject();
  Transform* p = panel;
  const Color blue(0.25f, 0.45f, 0.9f, 1), grey(0.4f, 0.4f, 0.5f, 1), pink(0.9f, 0.3f, 0.5f, 1);
  screen->songNameTxt = CodeLabel(p, "songNameTxt", "", 24, Vector2(0.5f, 1), Vector2(0, -24), Vector2(290, 36));
  screen->songTimeTxt = CodeLabel(p, "songTimeTxt", "00:00", 18, Vector2(0, 1), Vector2(45, -64), Vector2(70, 30));
  RectTransform* bar = Box("songPlayProgress", p, Vector2(0.5f, 1), Vector2(30, -64), Vector2(320, 12));
  Fill(bar, Color(0.4f, 0.4f, 0.55f, 1));
  RectTransform* fill = Box("fill", bar, Vector2(0, 0.5f), Vector2(0, 0), Vector2(0, 12));
  fill->pivot = Vector2(0, 0.5f);
  Fill(fill, Color(0.3f, 0.85f, 1, 1));
  RectTransform* handle = Box("handle", bar, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(16, 28));
  Fill(handle, Color(1, 1, 1, 1));
  auto* slider = bar->gameObject()->AddComponent<Slider>();
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->onValueChanged.AddPersistentListener(screen, &MusicPlayerScreen::OnSongProgressChanged,
                                               "OnSongProgressChanged");
  screen->songPlayProgress = slider;

  const float row = -120;
  MakeButton(p, "btnPrevious", "<<", Vector2(0, 1), Vector2(45, row), Vector2(60, 50), blue, screen,
             &MusicPlayerScreen::OnClickButtonPrevious);
  screen->btnPlay = MakeButton(p, "btnPlay", "Play", Vector2(0, 1), Vector2(120, row), Vector2(76, 50), pink, screen,
                               &MusicPlayerScreen::OnClickButtonPlay)
                        ->gameObject();
  screen->btnPause = MakeButton(p, "btnPause", "Pause", Vector2(0, 1), Vector2(120, row), Vector2(76, 50), pink, screen,
                                &MusicPlayerScreen::OnClickButtonPause)
                         ->gameObject();
  screen->btnPause->SetActive(false);
  Button* next = MakeButton<MusicPlayerScreen>(p, "btnNext", ">>", Vector2(0, 1), Vector2(195, row), Vector2(60, 50),
                                               blue, screen, nullptr);
  next->onClick.AddPersistentListener(screen, "OnClickButtonNext", MessageArg(true));
  Button* random = MakeButton(p, "btnRandom", "Shuffle", Vector2(0, 1), Vector2(270, row), Vector2(76, 50), grey,
                              screen, &MusicPlayerScreen::OnClickButtonRandomMusic);
  screen->btnRandomImage = random->GetComponent<Image>();
  random->GetComponentInChildren<Text>(true)->color = Color(0.1f, 0.09f, 0.2f, 1);
  Button* repeat = MakeButton(p, "btnRepeat", "Repeat", Vector2(0, 1), Vector2(355, row), Vector2(80, 50), grey, screen,
                              &MusicPlayerScreen::OnClickButtonRepeatMusic);
  screen->btnRepaeatImage = repeat->GetComponent<Image>();
  repeat->GetComponentInChildren<Text>(true)->color = Color(0.1f, 0.09f, 0.2f, 1);
  screen->repeatTypeTxt = CodeLabel(p, "repeatTypeTxt", "", 16, Vector2(0, 1), Vector2(355, row - 38), Vector2(80, 24));
  MakeButton(p, "btnHide", "Hide", Vector2(1, 1), Vector2(-40, -20), Vector2(70, 30), grey, screen,
             &MusicPlayerScreen::OnClickButtonHide);
  MakeButton(r, "btnShowPlayer", "Player", Vector2(1, 0), Vector2(-55, 240), Vector2(90, 40), blue, screen,
             &MusicPlayerScreen::OnClickButtonShow);
  ScreenTrip::AddBackButton(r);
}

}  // namespace

void MusicPlayerScene::Register() {
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, Build);
  // The player owns the music while it exists and plays a preview.
  AudioManager2::IsMusicPlayerScreenPlaying = [] {
    const MusicPlayerScreen* screen = MusicPlayerScreen::ins.get();
    return screen != nullptr && screen->IsPlaying();
  };
}

}  // namespace game
