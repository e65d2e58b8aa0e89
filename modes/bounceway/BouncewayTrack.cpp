/*
 * Builds the hop track and its display in code and keeps both in step with the play. Build makes
 * the camera, road, ball, pools, generator, theme and manager under one track object, gives them
 * references to one another, then puts them on the layer the track camera draws. Pooled pieces
 * come from inactive templates made by the helpers at the top. From then on BouncewayHudLink
 * passes score, progress and stars to the display, while the LateUpdate methods move the track
 * camera with the ball and fit the stage mask to the stage camera.
 */
#include "modes/bounceway/BouncewayTrack.h"

#include <algorithm>

#include "base/localisation/TextTranslatorUI.h"
#include "core/play/scene/PlayPictures.h"
#include "core/play/scene/PlaySceneLooks.h"
#include "engine/image/Sprite.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/LayerMask.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/bounceway/BouncewayGameController.h"
#include "modes/bounceway/BouncewayGameManager.h"
#include "modes/bounceway/BouncewayGameUI.h"
#include "modes/bounceway/BouncewayMusicController.h"
#include "modes/bounceway/BouncewayPieces.h"
#include "modes/bounceway/BouncewaySceneController.h"
#include "modes/bounceway/GameTheme.h"
#include "modes/bounceway/LevelGenerator.h"
#include "modes/bounceway/Player.h"
#include "modes/bounceway/StreamedVideoSongPlayer.h"
#include "ui/toolkit/CanvasAspect.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/MotionEffects.h"
#include "ui/toolkit/ObjectPool.h"

namespace game {

namespace {

// Lying flat on the ground, face up to the track camera.
const Quaternion kTrackFlat = Quaternion::Euler(90, 0, 0);

// A plain white picture stands in when the named one does not load, because callers dereference
// the result to measure it.
std::shared_ptr<Sprite> TrackPicture(const char* name) {
  std::shared_ptr<Sprite> s = Resources::Load<Sprite>(name);
  return s ? s : PlayPictures::White();
}

// The scale that shows the picture at that size in world units, whatever its pixels.
Vector3 TrackFit(const Sprite& sprite, Vector2 size) {
  // A picture 2 units wide that should be 1.8 wide gets a scale of 0.9. A side with no extent
  // takes the wanted size as its scale, which avoids a division by zero.
  const Vector3 extent = sprite.bounds().size();
  return Vector3(extent.x > 0 ? size.x / extent.x : size.x, extent.y > 0 ? size.y / extent.y : size.y, 1);
}

// The scale argument is really the wanted size in world units; only its x and y are used. The
// rotation is local, so the parent has to be unrotated for the piece to lie flat. Higher orders
// draw over lower ones: floor 0, miss cover 1, platform top 2, note picture 3, ball 10.
SpriteRenderer* TrackSprite(const std::string& name, Transform* parent, const char* picture, Color color, Vector3 scale,
                            int order) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->localRotation = kTrackFlat;
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = TrackPicture(picture);
  go->transform()->localScale = TrackFit(*r->sprite, Vector2(scale.x, scale.y));
  r->color = color;
  r->sortingOrder = order;
  return r;
}

// A platform: its top, its note's picture over it, and the box it lands on.
GameObject* TrackPlatformTemplate(const std::string& name, Transform* parent, bool moving) {
  GameObject* go = GameObject::Create(name, parent);
  // The template stays inactive so that it is not drawn itself; it is there for the pool to copy.
  go->SetActive(false);
  if (moving) go->tag = "Moving";
  auto* platform = go->AddComponent<Platform>();
  TrackSprite("Top", go->transform(), BouncewayTrack::kPlatformPicture, Color(0.85f, 0.95f, 1, 1),
              Vector3(1.8f, 1.8f, 1), 2);
  SpriteRenderer* picture =
      TrackSprite("Icon", go->transform(), BouncewayTrack::kPlatformPicture, Color::white(), Vector3(1.1f, 1.1f, 1), 3);
  picture->sprite = nullptr;  // its note's arrow, drawn a unit across
  // TrackSprite worked out a scale from the platform picture. The arrow that replaces it has its
  // own size, so that scale is overwritten.
  picture->transform()->localScale = Vector3(1.1f, 1.1f, 1);
  platform->sprite = Ref<SpriteRenderer>(picture);
  // Four pictures in lane order, which is what the one-argument SetSprite looks up after wrapping
  // the kind to 0 to 3.
  for (int lane = 0; lane < 4; ++lane) platform->noteSprites.push_back(PlayPictures::NoteHead(lane));
  if (moving) go->AddComponent<MovingLoop>()->range = 1;
  return go;
}

// The floor plate under a platform: its red cover blinks after a miss.
GameObject* TrackStripTemplate(Transform* parent) {
  GameObject* go = GameObject::Create("Strip", parent);
  go->SetActive(false);
  auto* strip = go->AddComponent<Platform>();
  TrackSprite("Floor", go->transform(), BouncewayTrack::kStripPicture, Color(1, 1, 1, 0.35f), Vector3(2.4f, 1.2f, 1),
              0);
  // The cover starts with alpha 0 and lies over the floor, so it is unseen until PlayFailEff fades
  // it in. Being the plate's meshRenderer, it is also what Reset clears.
  SpriteRenderer* fail = TrackSprite("Fail", go->transform(), BouncewayTrack::kStripPicture, Color(1, 0.2f, 0.2f, 0),
                                     Vector3(2.4f, 1.2f, 1), 1);
  strip->meshRenderer = Ref<SpriteRenderer>(fail);
  return go;
}

// The ring a landing sends out: it grows and fades, then goes back to its pool.
GameObject* TrackRingTemplate(Transform* parent) {
  SpriteRenderer* look = TrackSprite("Ring", parent, BouncewayTrack::kRingPicture, Color::white(), Vector3(1, 1, 1), 2);
  look->gameObject()->AddComponent<RoundRingEffect>();
  look->gameObject()->SetActive(false);
  return look->gameObject();
}

// The burst on a platform the ball lands on: short, not repeating.
ParticleSystem* TrackHitEffect(Transform* parent) {
  GameObject* go = GameObject::Create("HitEffect", parent);
  auto* burst = go->AddComponent<ParticleSystem>();
  // With neither looping nor playing on awake, the burst waits to be played. At 60 particles a
  // second for 0.3 seconds it gives about 18, the last of them gone roughly 0.7 seconds after the
  // start.
  burst->main.loop = false;
  burst->main.playOnAwake = false;
  burst->main.duration = 0.3f;
  burst->main.startLifetime = 0.4f;
  burst->emission.rateOverTime = 60;
  return burst;
}

Pool* TrackPool(const std::string& name, Transform* parent, GameObject* item, int start) {
  GameObject* holder = GameObject::Create(name, parent);
  // The holder is switched on only after the template and start amount are in place, so a pool
  // that fills itself on becoming active finds both.
  holder->SetActive(false);
  auto* pool = holder->AddComponent<Pool>();
  pool->itemTemplate = item;
  pool->startAmount = start;
  holder->SetActive(true);
  return pool;
}

// The bar's top edge below the play's own time bar and pause row, and its side margins.
constexpr float kHudBarTop = 124;
constexpr float kHudBarMargin = 24;

// The object must come from CreateUI, since the cast takes its transform for a RectTransform
// without a check. Both anchors share one point, which makes sizeDelta the real size, and the
// position is that of the centre.
RectTransform* HudPlace(GameObject* go, Vector2 anchor, Vector2 position, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = Vector2(0.5f, 0.5f);
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return rt;
}

// Anchored to the top centre of the parent, so a negative y moves the text down. The box is 16
// units taller than the font size, and the text takes no touches, leaving them to what lies
// beneath.
Text* HudText(Transform* parent, const std::string& name, const std::string& text, int size, Vector2 position) {
  GameObject* go = GameObject::CreateUI(name, parent);
  HudPlace(go, Vector2(0.5f, 1), position, Vector2(600, size + 16.0f));
  auto* t = go->AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = Color::white();
  t->raycastTarget = false;
  return t;
}

}  // namespace

Bounceway::GameUI* BouncewayTrack::BuildHud() {
  // The canvas has no parent, so the layer pass at the end of Build does not reach it.
  GameObject* canvasObject = GameObject::CreateUI("BouncewayHud");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  // Under the play's own canvas: its pause card, game over and revival offers stand over the bar.
  canvas->sortingOrder = -1;
  // Scaled as the play's own canvas is, so the bar keeps clear of its pause row at any window size.
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  Transform* c = FitCanvasToScreen(canvasObject);
  canvasObject->AddComponent<ReferenceFollowsAspect>()->portrait = scaler->referenceResolution;
  GameObject* panel = GameObject::CreateUI("GameUI", c);
  auto* rt = static_cast<RectTransform*>(panel->transform());
  rt->anchorMin = Vector2(0, 0);
  rt->anchorMax = Vector2(1, 1);
  rt->sizeDelta = Vector2(0, 0);
  auto* hud = panel->AddComponent<Bounceway::GameUI>();
  Transform* p = panel->transform();
  // The play's own score counter shows the score; this one is kept for the
  // mode's rules but not drawn a second time over the track.
  Text* score = HudText(p, "Score", "0", 56, Vector2(0, -250));
  score->gameObject()->SetActive(false);
  hud->scoreText = Ref<Text>(score);
  // The bar's frame across the top below the play's own row, then its fill growing from the left.
  GameObject* frame = GameObject::CreateUI("ProgressFrame", p);
  RectTransform* frameRect = HudPlace(frame, Vector2(0.5f, 1), Vector2(0, -kHudBarTop), Vector2(0, 26));
  // HudPlace anchored the frame to one point; these anchors stretch it across the parent instead.
  // sizeDelta then counts as a difference from the parent's width: 720 units less two margins of
  // 24 leaves a bar of 672. The top pivot makes the y offset the distance to the bar's top edge.
  frameRect->anchorMin = Vector2(0, 1);
  frameRect->anchorMax = Vector2(1, 1);
  frameRect->sizeDelta = Vector2(-2 * kHudBarMargin, 26);
  frameRect->pivot = Vector2(0.5f, 1);
  frame->AddComponent<Image>()->color = Color(0, 0, 0, 0.5f);
  GameObject* fill = GameObject::CreateUI("ProgressStar", frame->transform());
  RectTransform* fillRect = HudPlace(fill, Vector2(0, 0.5f), Vector2(4, 0), Vector2(0, 18));
  // The left pivot keeps the left end still while the width grows from 0. The fill sits 4 units in
  // from the frame on each side, which is why BouncewayHudLink takes 8 off the frame's width.
  fillRect->pivot = Vector2(0, 0.5f);
  fill->AddComponent<Image>()->color = Color(1, 0.85f, 0.3f, 1);
  hud->progressStar = Ref<RectTransform>(fillRect);
  hud->progressFrame = Ref<RectTransform>(frameRect);
  Ref<GameObject>* stars[] = {&hud->star1, &hud->star2, &hud->star3};
  for (int i = 0; i < 3; ++i) {
    GameObject* star = GameObject::CreateUI("Star" + std::to_string(i + 1), frame->transform());
    // The stars stand at 0.3, 0.6 and 0.9 of the frame's width and follow it when the window
    // changes. They are added after the fill, so they draw over it.
    HudPlace(star, Vector2(0.3f + 0.3f * static_cast<float>(i), 0.5f), Vector2(0, 0), Vector2(32, 32));
    star->AddComponent<Image>()->color = Color(1, 0.95f, 0.4f, 1);
    star->SetActive(false);
    *stars[i] = Ref<GameObject>(star);
  }
  Text* loading = HudText(p, "LoadingText", "Loading...", 40, Vector2(0, 0));
  TextTranslatorUI::AddTo(loading);
  // HudText anchors to the top edge, so the anchors are moved to bring this text to the middle of
  // the screen.
  RectTransform* loadingRect = static_cast<RectTransform*>(loading->transform());
  loadingRect->anchorMin = loadingRect->anchorMax = Vector2(0.5f, 0.5f);
  loadingRect->sizeDelta = Vector2(300, 56);
  hud->loadingTextObj = Ref<GameObject>(loading->gameObject());
  return hud;
}

// The last score and star count are remembered, so the display is told only of changes. Both start
// at -1, which makes the first frame with a display and a controller send even a 0.
void BouncewayHudLink::Update() {
  Bounceway::GameUI* ui = hud.get();
  BouncewayGameController* gc = play.get();
  if (!ui || !gc) return;
  if (gc->isPlaying()) ui->HideLoadingText();
  if (gc->tally.score != score_) ui->UpdateScoreUI(score_ = gc->tally.score);
  // The bar is as wide as the window lets it be, less the fill's inset.
  if (RectTransform* frame = ui->progressFrame.get()) ui->progressWidth = std::max(0.0f, frame->rect().width - 8);
  BouncewayMusicController* m = music.get();
  // The length is 0 until the audio has loaded, and the test keeps it out of the division. At 30
  // seconds of 120 the bar gets 0.25; a clock below zero or past the end is held to 0 or 1.
  const float length = m ? m->totalTimePlay : 0.0f;
  if (length > 0) ui->UpdateProgressStar(std::clamp(static_cast<float>(gc->songClock.Now()) / length, 0.0f, 1.0f));
  const int stars = m ? m->GetGameStarByNotePass(0) : 0;
  if (stars != stars_) ui->UpdateStarUI(stars_ = stars);
}

// Gives the layer's number, not its mask, so callers shift 1 by it. A layer already defined under
// the name keeps its number; otherwise the name is given to number 12.
int BouncewayTrack::Layer() {
  int layer = LayerMask::NameToLayer(kLayer);
  if (layer < 0 && LayerMask::Define(kLayerNumber, kLayer)) layer = kLayerNumber;
  return layer < 0 ? kLayerNumber : layer;
}

void TrackCameraFollow::Start() {
  // The play's camera draws everything but the stage; the track is this camera's alone.
  BouncewayGameController* gc = play.get();
  // Only the track's bit is cleared, so whatever else the play's camera draws is kept. Without a
  // controller or camera nothing changes.
  if (Camera* main = gc ? gc->Wiring().mainCamera.get() : nullptr) main->cullingMask &= ~(1 << BouncewayTrack::Layer());
}

void StageMaskFit::LateUpdate() {
  BouncewayGameController* gc = play.get();
  Camera* stage = gc ? gc->Wiring().mapCamera.get() : nullptr;
  if (!stage) return;
  // orthographicSize is half the view's height: a size of 5 with an aspect of 0.5 gives a mask 10
  // high and 5 wide. The mask's picture must be one unit across for the scale to equal its size.
  const float height = 2 * stage->orthographicSize;
  const Vector3 at = stage->transform()->position();
  transform()->set_position(Vector3(at.x, at.y, 0));
  transform()->localScale = Vector3(height * stage->aspect(), height, 1);
}

void TrackCameraFollow::LateUpdate() {
  const Player* b = ball.get();
  // Only z follows the ball, so a change of lane does not shift the view. With the camera 14 ahead
  // and a half height of 20, the view runs from 6 units behind the ball to 34 in front. Without a
  // ball the camera keeps its starting place.
  const float z = b ? b->transform()->position().z : 0.0f;
  transform()->set_position(Vector3(0, kHeight, z + kAhead));
}

void BouncewayTrack::Build(BouncewayGameController& controller, GameObject& root, BouncewayMusicController* music) {
  GameObject* track = GameObject::Create("Track");
  Transform* t = track->transform();

  GameObject* cameraObject = GameObject::Create("TrackCamera", t);
  cameraObject->transform()->set_rotation(kTrackFlat);
  cameraObject->transform()->set_position(Vector3(0, TrackCameraFollow::kHeight, TrackCameraFollow::kAhead));
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kCameraSize;
  camera->depth = -0.5f;
  // Only depth is cleared, so what cameras of lower depth have drawn stays and shows through the
  // half-clear road.
  camera->clearFlags = CameraClearFlags::Depth;
  camera->cullingMask = 1 << Layer();
  auto* follow = cameraObject->AddComponent<TrackCameraFollow>();
  follow->play = Ref<BouncewayGameController>(&controller);

  // The road the platforms stand on.
  GameObject* road = GameObject::Create("Road", cameraObject->transform());
  // The road is the camera's child and moves with it, so it never runs out. Set off by the
  // camera's height along its view, it lies at world height 0, and it takes the camera's tilt by
  // having no rotation of its own.
  road->transform()->localPosition = Vector3(0, 0, TrackCameraFollow::kHeight);
  road->transform()->localRotation = Quaternion::Euler(0, 0, 0);
  auto* roadSprite = road->AddComponent<SpriteRenderer>();
  roadSprite->sprite = TrackPicture(kTrackPicture);
  // 11 units wide and 40 long, the full height of the camera's view.
  road->transform()->localScale = TrackFit(*roadSprite->sprite, Vector2(11, 2 * kCameraSize));
  roadSprite->color = Color(0.1f, 0.1f, 0.16f, 0.55f);
  roadSprite->sortingOrder = -1;

  GameObject* ballRoot = GameObject::Create("Ball", t);
  auto* ball = ballRoot->AddComponent<Player>();
  // The look hangs from a part of its own, so a hop can move it without moving the root that the
  // camera follows.
  GameObject* jumping = GameObject::Create("JumpingPart", ballRoot->transform());
  TrackSprite("BallLook", jumping->transform(), kBallPicture, Color(1, 0.85f, 0.3f, 1), Vector3(1, 1, 1), 10);
  ball->jumpingPart = jumping->transform();
  ball->mainCamera = Ref<Camera>(camera);
  ball->hitEffect = Ref<ParticleSystem>(TrackHitEffect(t));
  ball->gameController = Ref<BouncewayGameController>(&controller);
  follow->ball = Ref<Player>(ball);

  // The templates hang from the track so that the layer pass at the end takes them in as well.
  GameObject* templates = GameObject::Create("Templates", t);
  auto* generator = track->AddComponent<LevelGenerator>();
  generator->player = Ref<Player>(ball);
  generator->gameController = Ref<BouncewayGameController>(&controller);
  generator->platformPool =
      Ref<Pool>(TrackPool("PlatformPool", t, TrackPlatformTemplate("Platform", templates->transform(), false), 8));
  generator->movingPlatformPool = Ref<Pool>(
      TrackPool("MovingPlatformPool", t, TrackPlatformTemplate("MovingPlatform", templates->transform(), true), 2));
  generator->platformBackPool = Ref<Pool>(TrackPool("StripPool", t, TrackStripTemplate(templates->transform()), 8));

  auto* theme = track->AddComponent<GameTheme>();
  // As a background of the theme, the road is tinted whenever SetTheme picks a colour.
  theme->bgList.emplace_back(road);

  auto* manager = track->AddComponent<BouncewayGameManager>();
  manager->player = Ref<Player>(ball);
  manager->levelGenerator = Ref<LevelGenerator>(generator);
  manager->gameTheme = Ref<GameTheme>(theme);
  manager->gameController = Ref<BouncewayGameController>(&controller);
  manager->roundRingPool = Ref<Pool>(TrackPool("RingPool", t, TrackRingTemplate(templates->transform()), 4));
  manager->videoPlayer = Ref<Bounceway::StreamedVideoSongPlayer>(
      GameObject::Create("StreamedVideo", t)->AddComponent<Bounceway::StreamedVideoSongPlayer>());
  track->AddComponent<BouncewaySceneController>();

  controller.player = Ref<Player>(ball);
  controller.gameManager = Ref<BouncewayGameManager>(manager);
  controller.hopMusic = Ref<BouncewayMusicController>(music);
  if (music) {
    // The callback fires a second after the audio has loaded, when the manager may be gone. It
    // therefore holds a Ref and tests it instead of keeping the plain pointer.
    Ref<BouncewayGameManager> reset(manager);
    music->initGame = [reset] {
      if (BouncewayGameManager* m = reset.get()) m->InitGame();
    };
  }
  // Every stage picture is drawn inside masks only (ApplyMapMasks): this one shows the stage.
  GameObject* maskObject = GameObject::Create("StageMask");
  auto* mask = maskObject->AddComponent<SpriteMask>();
  mask->sprite = PlayPictures::White();
  maskObject->AddComponent<StageMaskFit>()->play = Ref<BouncewayGameController>(&controller);
  // The mask stands outside the track and on the map layer, so the layer pass below does not move
  // it to the track's.
  maskObject->layer = MapLayer();
  (void)root;
  auto* link = track->AddComponent<BouncewayHudLink>();
  link->play = Ref<BouncewayGameController>(&controller);
  link->music = Ref<BouncewayMusicController>(music);
  link->hud = Ref<Bounceway::GameUI>(BuildHud());
  // The frame exists only once BuildHud has run, so this has to follow the link's set-up.
  controller.stageTop = link->hud->progressFrame;
  controller.trackRoad = Ref<SpriteRenderer>(roadSprite);
  Layer();
  // This comes last because an object added to the track afterwards would keep its own layer, and
  // the track camera would not draw it. The layer is passed by name, so Layer has to have defined
  // it first.
  GameController::SetLayerRecursively(track, kLayer, nullptr);
}

}  // namespace game
