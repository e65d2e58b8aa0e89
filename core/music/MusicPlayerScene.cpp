#include "core/music/MusicPlayerScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/audio/AudioManager2.h"
#include "base/config/GameConfig.h"
#include "base/localisation/TextTranslatorUI.h"
#include "content/songs/Song.h"
#include "content/songs/SongDataLoaderController.h"
#include "core/music/ColorFromVideo.h"
#include "core/music/EchoFX.h"
#include "core/music/MusicPlayerScreen.h"
#include "core/music/SpectrumEffects.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/ButtonFaceLayout.h"
#include "core/play/scene/PanelLooks.h"
#include "core/play/scene/PanelPictures.h"
#include "core/play/scene/SameTypeSize.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "platform/rhythm/BeatSpectrumAnalyzer.h"
#include "ui/toolkit/ScreenLayout.h"
#include "ui/toolkit/ScreenTrip.h"

namespace game {

namespace {

using layout::Fill;

// The screen's canvas is laid out for 720 x 1280 (turned in a wide window);
// the rows wear the look of the game's list rows, the buttons the game's faces.
constexpr float kRowWidth = 660;
constexpr float kRowHeight = 88;
constexpr float kRowStep = 100;
constexpr float kPanelHeight = 300;
// A tall window's list shows this many rows, the preview's stage the room
// under them down to the panel.
constexpr int kTallRows = 3;
// The title's room between BACK and the Player button, a few units clear of each.
constexpr float kTitleWidth = 380;
constexpr int kTitleType = 36;
constexpr int kTitleLeast = 26;
// A wide window's panel: its card this wide, this far from the window's
// left edge, the row of controls (laid right of the tall panel's middle by
// kRowLean) centred on it.
constexpr float kWidePanelWidth = 600;
constexpr float kWideEdge = 20;
constexpr float kRowLean = 12;
// Beside the wide panel a list narrower than this would wrap a song's name;
// a window too near square for it stacks the list over the panel, both
// across its width, the list this far from the window's sides.
constexpr float kLeastWideList = 440;
constexpr float kStackedSide = 24;

// A pressable face of the game's look at `anchor` of `parent`, its label
// translated, the standard click sound, `onClick` on a press.
Button* MakeButton(Transform* parent, const std::string& name, const std::string& caption, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color, std::function<void()> onClick, int fontSize = 26) {
  GameObject* go = AddPressButton(parent, name, {caption, color, std::nullopt, size, ButtonLook::Shape::Wide, fontSize},
                                  {0, 0}, std::move(onClick));
  PlaceRect(go, anchor, anchor, Vector2(0.5f, 0.5f), position, size);
  return go->GetComponent<Button>();
}

// A call on the screen while it is there.
std::function<void()> On(MusicPlayerScreen* screen, void (MusicPlayerScreen::*method)()) {
  return [s = Ref<MusicPlayerScreen>(screen), method] {
    if (MusicPlayerScreen* p = s.get()) (p->*method)();
  };
}

// The rows of the level controller's songs in the list's content, made
// again whenever that list changes (a catalogue from the content host
// arrives after the scene).
class PreviewSongList : public CopyableComponent<PreviewSongList, Behaviour> {
 public:
  std::string TypeName() const override { return "PreviewSongList"; }
  Ref<LevelController> level;  // handed in by the scene's wiring
  Ref<RectTransform> content;
  std::vector<Ref<GameObject>> rows;
  LevelController::SongList shown;
  bool built = false;

  void Update() override {
    const LevelController::SongList& songs = level ? level->listSong : shown;
    RectTransform* into = content.get();
    if (!into || (built && songs == shown)) return;
    built = true;
    shown = songs;
    for (auto& r : rows)
      if (r) Object::Destroy(r.get());
    rows.clear();
    float y = 0;
    for (const auto& song : shown) {
      if (!song) continue;
      // Across the list, however wide a window makes it.
      GameObject* row = GameObject::CreateUI("PreviewRow:" + song->id, into);
      PlaceRect(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {0, kRowHeight});
      AddRowCard(row->transform(), {kRowWidth, kRowHeight});
      Text* name =
          StyleRowName(layout::CodeLabel(row->transform(), "name", song->songName, 28, {0, 0.5f}, {0, 0}, {0, 0}));
      PlaceRect(name->gameObject(), {0, 0}, {1, 1}, {0, 0.5f}, {28, 0}, {-240, 0});
      if (!song->MusicPreviewAssetUrl().empty()) {
        MakeButton(row->transform(), "btnPreviewMusic", "Preview", {1, 0.5f}, {-101, 0}, {170, 64}, PanelColors::replay,
                   [song] { MusicPlayerScreen::PreviewFromList(song); });
      } else {
        Text* none =
            StyleLabel(layout::TranslatedLabel(row->transform(), "none", "no preview", 24, {1, 0.5f}, {0, 0}, {0, 0}),
                       24, TextAnchor::MiddleRight, PanelColors::lavender);
        PlaceRect(none->gameObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {190, 50});
      }
      rows.emplace_back(row);
      y -= kRowStep;
    }
    into->sizeDelta = Vector2(0, -y);
  }
};

// The stage's backdrop at its own size: its foot and top (the bars stand on
// its foot, the note under its top) and its width, in world units.
constexpr float kStageFoot = -2.4f;
constexpr float kStageTop = 2.2f;
constexpr float kStageWidth = 5.6f;
// The room it keeps to the list over it and the panel under it.
constexpr float kStageGap = 0.12f;

// A white square (bars) or disc (the note) as a sprite of one world unit.
// The disc is drawn finer, its rim shaded over a pixel: a tall window shows
// the note some 100 pixels across, beat punches larger still.
std::shared_ptr<Sprite> Shape(bool disc, Vector2 pivot) {
  const int side = disc ? 128 : 32;
  auto texture = std::make_shared<Texture2D>(side, side);
  const float half = static_cast<float>(side) / 2;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - half, dy = static_cast<float>(y) + 0.5f - half;
      const float cover = disc ? std::clamp(half - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f) : 1.0f;
      texture->SetPixel32(x, y, Color32(255, 255, 255, static_cast<uint8_t>(std::lround(255 * cover))));
    }
  texture->Apply();
  return Sprite::Create(texture, Rect(0, 0, static_cast<float>(side), static_cast<float>(side)), pivot,
                        static_cast<float>(side));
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
  backdrop->transform()->localPosition = Vector3(0, kStageFoot, 0);
  backdrop->transform()->localScale = Vector3(kStageWidth, kStageTop - kStageFoot, 1);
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

// The stage stands in a tall window between the list and the panel, as large
// as that room lets it (never above its own size); in a wide one over the
// panel's column, the list beside it.
// `across` is the canvas's width in its units, which the panel's card is laid out in.
void PlaceStage(bool wide, float across, const RectTransform* list, const RectTransform* panel) {
  GameObject* stage = GameObject::Find("PreviewStage");
  const Camera* camera = Camera::main();
  if (!stage || !camera) return;
  const float halfWidth = camera->orthographicSize * camera->aspect();
  if (wide) {
    // The panel card's middle, as a share of the screen's width.
    const float column = across > 0 ? (kWideEdge + kWidePanelWidth / 2) / across : 0.5f;
    // Wide, it stands a little smaller and lower: clear of BACK over it and of
    // the panel under it, not touching the window's top.
    float scale = 0.8f, y = camera->orthographicSize * 0.4f;
    // Much wider than 16:9 the card reaches higher: the stage shrinks under its top to stay clear of it.
    if (panel) {
      const float cardTop =
          camera->ScreenToWorldPoint(Vector3(0, RectTransformUtility::ScreenRect(panel).yMax(), 0)).y + kStageGap;
      const float top = y + scale * kStageTop;
      if (y + scale * kStageFoot < cardTop) {
        scale = std::max(0.0f, (top - cardTop) / (kStageTop - kStageFoot));
        y = top - scale * kStageTop;
      }
    }
    stage->transform()->localPosition = Vector3((2 * column - 1) * halfWidth, y, 0);
    stage->transform()->localScale = Vector3(scale, scale, 1);
    return;
  }
  if (!list || !panel) return;
  // The panel slides across, never up or down: its top holds hidden or shown.
  const float under = RectTransformUtility::ScreenRect(list).yMin();
  const float over = RectTransformUtility::ScreenRect(panel).yMax();
  const float top = camera->ScreenToWorldPoint(Vector3(0, under, 0)).y - kStageGap;
  const float foot = camera->ScreenToWorldPoint(Vector3(0, over, 0)).y + kStageGap;
  const float room = std::max(0.0f, top - foot);
  const float scale = std::min({1.0f, room / (kStageTop - kStageFoot), 2 * halfWidth / kStageWidth});
  // Centred in its room.
  const float middle = (top + foot) / 2 - scale * (kStageTop + kStageFoot) / 2;
  stage->transform()->localPosition = Vector3(0, middle, 0);
  stage->transform()->localScale = Vector3(scale, scale, 1);
}

// Moves what the panel holds `by` units right, its card's left edge with it
// (a piece stretched across keeps its right edge): the panel grown by as
// much on its left holds it all as before. The row of controls, anchored at
// the middle, moves `middle` more.
void ShiftContent(GameObject* panel, float by, float middle) {
  for (int i = 0; i < panel->transform()->childCount(); ++i) {
    auto* r = dynamic_cast<RectTransform*>(panel->transform()->GetChild(i));
    if (!r) continue;
    const float left = by * (1 - r->anchorMin.x), right = by * (1 - r->anchorMax.x);
    r->sizeDelta.x += right - left;
    r->anchoredPosition.x += left + (right - left) * r->pivot.x;
    if (r->anchorMin.x == 0.5f && r->anchorMax.x == 0.5f) r->anchoredPosition.x += middle;
  }
}

// The list and the panel for the window's shape: in a tall window the list
// above the panel, which spans the screen; in a wide one the panel narrows to
// the left column, its card clear of the window's edge, and the list fills
// the rest. Wider than tall but too near square for a list beside the panel,
// both run across the window, the list over the panel. The panel stays shown
// or hidden as it was (shown, it stands at 0: the room to the edge is its
// own), and the stage moves over its card or between the two.
class MusicPlayerShape : public CopyableComponent<MusicPlayerShape, Behaviour> {
 public:
  std::string TypeName() const override { return "MusicPlayerShape"; }
  Ref<RectTransform> list;
  Ref<MusicPlayerScreen> screen;
  Ref<Text> title;

  // Set in Update, before the banner's fit frame reads the canvas in
  // LateUpdate: set later, the first frame drew the screen fitted to the
  // blend's canvas.
  void Awake() override { FollowWidthWhenNarrow(); }
  void Update() override { FollowWidthWhenNarrow(); }

  void LateUpdate() override {
    FitTitle();
    auto* canvas = dynamic_cast<RectTransform*>(transform());
    const float across = canvas ? canvas->rect().width : 720;
    Shape shape = Shape::Tall;
    if (Screen::width() > Screen::height())
      shape = across - (kWideEdge + kWidePanelWidth + 40) >= kLeastWideList ? Shape::Wide : Shape::Stacked;
    MusicPlayerScreen* s = screen.get();
    GameObject* panel = s ? s->container.get() : nullptr;
    auto* rect = panel ? dynamic_cast<RectTransform*>(panel->transform()) : nullptr;
    // Stacked, the panel's card follows the canvas's width.
    if (shape != shape_ || (shape == Shape::Stacked && across != across_)) Turn(shape, across);
    // Each frame: the canvas may scale to a new window after this runs.
    PlaceStage(shape == Shape::Wide, across, list.get(), rect);
  }

 private:
  enum class Shape { Unset, Tall, Wide, Stacked };

  void Turn(Shape shape, float across) {
    shape_ = shape;
    across_ = across;
    const float listHeight = kTallRows * kRowStep - (kRowStep - kRowHeight);
    if (RectTransform* l = list.get()) {
      if (shape == Shape::Wide)
        PlaceRect(l->gameObject(), {0, 0}, {1, 1}, {1, 1}, {-20, -110}, {-(kWideEdge + kWidePanelWidth + 40), -130});
      else if (shape == Shape::Stacked)
        PlaceRect(l->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -110}, {-2 * kStackedSide, listHeight});
      else PlaceRect(l->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -110}, {kRowWidth, listHeight});
    }
    MusicPlayerScreen* s = screen.get();
    GameObject* panel = s ? s->container.get() : nullptr;
    auto* rect = panel ? dynamic_cast<RectTransform*>(panel->transform()) : nullptr;
    if (!rect) return;
    const bool hidden = rect->anchoredPosition.x < 0;
    // A card narrower or wider than the tall one centres its row of controls on it.
    const float edge = shape == Shape::Tall ? 0 : kWideEdge;
    const float lean = shape == Shape::Tall ? 0 : -kRowLean;
    if (edge != edge_ || lean != lean_) ShiftContent(panel, edge - edge_, lean - lean_);
    edge_ = edge;
    lean_ = lean;
    float card = 720;
    if (shape == Shape::Wide) card = kWidePanelWidth;
    if (shape == Shape::Stacked) card = std::max(kWidePanelWidth, across - 2 * kWideEdge);
    const float width = edge + card;
    rect->sizeDelta = Vector2(width, kPanelHeight);
    if (Transform* face = panel->transform()->Find("Card"))
      if (auto* image = face->GetComponent<Image>())
        image->sprite = PanelPictures::Card(static_cast<int>(card), static_cast<int>(kPanelHeight), 24,
                                            PanelColors::cardFill, PanelColors::cardRim);
    if (hidden) s->SlideTo(-(width + 10), 0);
  }

  // A tall window narrower than 9:16 keeps the 720 units across that the
  // blend would cut at both sides (BACK and Player over the title).
  void FollowWidthWhenNarrow() {
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler) return;
    const long w = Screen::width(), h = Screen::height();
    const float match = w < h && w * 16 < h * 9 ? 0.0f : 0.5f;
    if (scaler->matchWidthOrHeight == match) return;
    scaler->matchWidthOrHeight = match;
    Canvas::ForceUpdateCanvases();
  }

  // Once its translator has written it: set smaller until its line fits.
  void FitTitle() {
    Text* t = title.get();
    if (!t || t->text == fitted_) return;
    fitted_ = t->text;
    ShrinkToWidth(*t, kTitleWidth, kTitleType, kTitleLeast, TextLabel::MeasuresFonts() ? 1.05f : 1.1f);
  }

  Shape shape_ = Shape::Unset;
  float across_ = 0;  // the canvas's width the stacked panel was laid out for
  float edge_ = 0;    // the room the panel's content stands from its left edge
  float lean_ = 0;    // how far its row of controls stands left of the tall panel's
  std::string fitted_;
};

void Build(Transform* (*inside)(Transform* area)) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->backgroundColor = Color(0.1f, 0.09f, 0.2f, 1);
  LevelController& level = LevelController::Ensure();
  // A content host set for this run brings its catalogue, previews and all.
  if (!GameConfig::SONG_DATA_URL.empty()) SongDataLoaderController::EnsureInstance();

  GameObject* root = GameObject::CreateUI("MusicPlayerCanvas");
  root->AddComponent<Canvas>()->sortingOrder = 100;
  // Laid out for 720 x 1280 and scaled by width and height blended, so a
  // 16:9 window of either shape is 720 units across its short side.
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  StretchRect(root);
  // A banner scales the whole screen down above it, the panel's row of controls with it.
  Transform* r = inside ? inside(root->transform()) : root->transform();
  auto* shape = root->AddComponent<MusicPlayerShape>();

  // On one line between BACK and the Player button: a longer translation is
  // set smaller, and only one too long even then takes two lines.
  Text* title = StyleLabel(layout::TranslatedLabel(r, "title", "Song previews", kTitleType, {0.5f, 1}, {0, 0}, {0, 0}),
                           kTitleType, TextAnchor::MiddleCenter, PanelColors::gold, true);
  PlaceRect(title->gameObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {kTitleWidth, 92});
  shape->title = title;

  // The rows scroll in the room the panel leaves them; the view clips them,
  // so a row at its edge shows cut and the view is full wherever it is
  // scrolled, and a tap reaches a cut row only where the view shows it.
  GameObject* list = GameObject::CreateUI("songList", r);
  shape->list = dynamic_cast<RectTransform*>(list->transform());
  // A clear face takes the finger on a row's name and between rows, so a swipe anywhere on the list carries it.
  Image* listFace = list->AddComponent<Image>();
  listFace->color = Color(0, 0, 0, 0);
  listFace->raycastTarget = true;
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  GameObject* content = GameObject::CreateUI("Content", list->transform());
  PlaceRect(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  scroll->viewport = dynamic_cast<RectTransform*>(list->transform());
  auto* rows = list->AddComponent<PreviewSongList>();
  rows->level = &level;
  rows->content = scroll->content;

  // The panel, laid along the bottom and slid in from the left.
  GameObject* holder = GameObject::CreateUI("MusicPlayerScreen", r);
  StretchRect(holder);
  auto* screen = holder->AddComponent<MusicPlayerScreen>();
  shape->screen = screen;
  screen->level = &level;
  screen->audioSource = holder->AddComponent<AudioSource>();
  screen->audioSource->playOnAwake = false;
  BuildDecoration(holder);
  GameObject* panelObject = GameObject::CreateUI("container", holder->transform());
  PlaceRect(panelObject, {0, 0}, {0, 0}, {0, 0}, {0, 20}, {720, kPanelHeight});
  Image* face =
      AddPicture(panelObject->transform(), "Card",
                 PanelPictures::Card(720, 300, 24, PanelColors::cardFill, PanelColors::cardRim), Color::white(), true);
  face->raycastTarget = true;  // taps on the panel stay on it
  StretchRect(face->gameObject());
  screen->container = panelObject;
  Transform* p = panelObject->transform();
  screen->songNameTxt = StyleLabel(layout::CodeLabel(p, "songNameTxt", "", 30, {0, 1}, {0, 0}, {0, 0}), 30,
                                   TextAnchor::MiddleLeft, PanelColors::gold, true);
  PlaceRect(screen->songNameTxt->gameObject(), {0, 1}, {1, 1}, {0, 1}, {28, -20}, {-200, 56});
  screen->songTimeTxt = StyleLabel(layout::CodeLabel(p, "songTimeTxt", "00:00", 26, {0, 1}, {0, 0}, {0, 0}), 26,
                                   TextAnchor::MiddleLeft, Color::white(), false);
  PlaceRect(screen->songTimeTxt->gameObject(), {0, 1}, {0, 1}, {0, 0.5f}, {28, -110}, {96, 40});
  GameObject* bar = GameObject::CreateUI("songPlayProgress", p);
  PlaceRect(bar, {0, 1}, {1, 1}, {0, 0.5f}, {132, -110}, {-164, 14});
  AddPicture(bar->transform(), "Track", PanelPictures::Button(400, 14, 7), PanelColors::muted);
  StretchRect(bar->transform()->Find("Track")->gameObject());
  GameObject* fill = GameObject::CreateUI("fill", bar->transform());
  PlaceRect(fill, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 14});
  Fill(static_cast<RectTransform*>(fill->transform()), Color(0.3f, 0.85f, 1, 1));
  GameObject* handle = GameObject::CreateUI("handle", bar->transform());
  PlaceRect(handle, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {28, 28});
  AddPicture(handle->transform(), "Knob", PanelPictures::Disc(28), Color::white());
  StretchRect(handle->transform()->Find("Knob")->gameObject());
  auto* slider = bar->AddComponent<Slider>();
  slider->fillRect = static_cast<RectTransform*>(fill->transform());
  slider->handleRect = static_cast<RectTransform*>(handle->transform());
  slider->onValueChanged.AddPersistentListener(screen, &MusicPlayerScreen::OnSongProgressChanged,
                                               "OnSongProgressChanged");
  screen->songPlayProgress = slider;

  // One row of controls across the panel's middle, set at one type size
  // (the pause face as large as its neighbours), the repeat's kind under its
  // button. The play and pause faces are wide enough for either word at the
  // row's size; the arrows narrower.
  const float row = -190;
  const Vector2 mid(0.5f, 1);
  constexpr int kRowType = 22;
  const Vector2 arrow(64, 70), toggle(116, 70), mode(136, 70);
  Button* previous = MakeButton(p, "btnPrevious", "<<", mid, {-234, row}, arrow, PanelColors::replay,
                                On(screen, &MusicPlayerScreen::OnClickButtonPrevious), kRowType);
  Button* play = MakeButton(p, "btnPlay", "Play", mid, {-134, row}, toggle, PanelColors::go,
                            On(screen, &MusicPlayerScreen::OnClickButtonPlay), kRowType);
  screen->btnPlay = play->gameObject();
  Button* pause = MakeButton(p, "btnPause", "Pause", mid, {-134, row}, toggle, PanelColors::go,
                             On(screen, &MusicPlayerScreen::OnClickButtonPause), kRowType);
  screen->btnPause = pause->gameObject();
  screen->btnPause->SetActive(false);
  Button* next = MakeButton(
      p, "btnNext", ">>", mid, {-34, row}, arrow, PanelColors::replay,
      [s = Ref<MusicPlayerScreen>(screen)] {
        if (MusicPlayerScreen* m = s.get()) m->OnClickButtonNext(true);
      },
      kRowType);
  // The shuffle and repeat faces are tinted by their state: dark letters read on both tints.
  const Color dark(0.1f, 0.09f, 0.2f, 1);
  Button* random = MakeButton(p, "btnRandom", "Shuffle", mid, {76, row}, mode, PanelColors::lavender,
                              On(screen, &MusicPlayerScreen::OnClickButtonRandomMusic), kRowType);
  screen->btnRandomImage = random->GetComponent<Image>();
  random->GetComponentInChildren<Text>(true)->color = dark;
  Button* repeat = MakeButton(p, "btnRepeat", "Repeat", mid, {222, row}, mode, PanelColors::lavender,
                              On(screen, &MusicPlayerScreen::OnClickButtonRepeatMusic), kRowType);
  screen->btnRepaeatImage = repeat->GetComponent<Image>();
  repeat->GetComponentInChildren<Text>(true)->color = dark;
  // A language's longer word sets the whole row smaller, not its face alone.
  std::vector<Ref<ButtonFaceLayout>> faces;
  // Six to a row leave each face little room: its word may run nearer the
  // rounded ends, which curve away from it only at the face's top and foot.
  for (Button* b : {previous, play, pause, next, random, repeat}) {
    auto* face = b->GetComponent<ButtonFaceLayout>();
    face->sideMargin = 6;
    faces.emplace_back(face);
  }
  panelObject->AddComponent<SameTypeSize>()->faces = std::move(faces);
  // Read at a glance under its button: as large as the row's words, in white.
  screen->repeatTypeTxt = StyleLabel(layout::CodeLabel(p, "repeatTypeTxt", "", kRowType + 2, {0, 1}, {0, 0}, {0, 0}),
                                     kRowType + 2, TextAnchor::MiddleCenter, Color::white(), true);
  PlaceRect(screen->repeatTypeTxt->gameObject(), mid, mid, {0.5f, 0.5f}, {222, row - 60}, {150, 36});
  // The back key slides the player out first, as a drawer closes before its
  // screen; slid off the window's side, Hide is out of reach and BACK takes it.
  Button* hide = MakeButton(p, "btnHide", "Hide", {1, 1}, {-80, -48}, {128, 56}, PanelColors::muted,
                            On(screen, &MusicPlayerScreen::OnClickButtonHide), 22);
  if (MusicPlayerScene::markHideButton) MusicPlayerScene::markHideButton(hide->gameObject());
  Button* show = MakeButton(r, "btnShowPlayer", "Player", {1, 1}, {-91, -48}, {150, 64}, PanelColors::replay,
                            On(screen, &MusicPlayerScreen::OnClickButtonShow));
  // Its own key: the song options' "Player" is the one who plays.
  if (auto* translated = show->GetComponentInChildren<TextTranslatorUI>(true)) {
    translated->SetId("text_music_player");
    translated->OnUpdateTextLandguage();
  }
  ScreenTrip::AddBackButton(r);
}

}  // namespace

void MusicPlayerScene::Register(Transform* (*inside)(Transform* area)) {
  if (!SceneManager::IsRegistered(kSceneName)) SceneManager::Register(kSceneName, [inside] { Build(inside); });
  // The player owns the music while it exists and plays a preview.
  AudioManager2::IsMusicPlayerScreenPlaying = [] {
    const MusicPlayerScreen* screen = MusicPlayerScreen::ins.get();
    return screen != nullptr && screen->IsPlaying();
  };
}

}  // namespace game
