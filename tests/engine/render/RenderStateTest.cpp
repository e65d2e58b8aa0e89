/*
 * Checks the state that rendering components expose without drawing anything: sprite bounds,
 * materials, 2D colliders and their trigger and mouse messages, particles, canvas groups and
 * canvas scaling. Tests build small scenes from objects and components, then either query them at
 * once or run frames so that physics, input, particles or layout can act. Message tests register
 * their receiver's methods by name first, since the engine calls them through that table.
 */
#include <gtest/gtest.h>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/objects/Messages.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class RenderStateTest : public EngineTest {};

void ExpectNearVector(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(RenderStateTest, SpriteBoundsFollowSizePivotScaleAndFlip) {
  auto tex = std::make_shared<Texture2D>(200, 100);
  // 200 x 100 px at 100 px per unit is 2 x 1 units, which the scale (2, 3) turns into 4 x 3.
  auto centred = Sprite::Create(tex, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100);
  auto corner = Sprite::Create(tex, Rect(0, 0, 200, 100), {0, 0}, 50);
  auto* go = Create("Star");
  go->transform()->set_position({1, 2, 3});
  go->transform()->localScale = {2, 3, 1};
  auto* sr = go->AddComponent<SpriteRenderer>();

  // Without a sprite the bounds shrink to a point at the object's position, so callers still get a
  // usable centre.
  ExpectNearVector(sr->bounds().size(), {0, 0, 0});  // no sprite yet
  ExpectNearVector(sr->bounds().center, {1, 2, 3});

  sr->sprite = centred;
  ExpectNearVector(sr->bounds().center, {1, 2, 3});
  ExpectNearVector(sr->bounds().size(), {4, 3, 0});

  sr->sprite = corner;  // 4 x 2 units from its bottom-left corner
  ExpectNearVector(sr->bounds().size(), {8, 6, 0});
  ExpectNearVector(sr->bounds().min(), {1, 2, 3});
  // The flip mirrors about the pivot, not the middle. With the pivot in the corner, the box that
  // ran from x 1 to 9 now runs from -7 to 1.
  sr->flipX = true;
  ExpectNearVector(sr->bounds().min(), {-7, 2, 3});

  sr->flipX = false;
  sr->sprite = centred;
  go->transform()->set_rotation(Quaternion::Euler(0, 0, 90));
  // The bounds stay aligned to the world axes, so a quarter turn swaps the 4 x 3 sides.
  ExpectNearVector(sr->bounds().size(), {3, 4, 0});

  auto* parent = Create("Parent");
  parent->transform()->localScale = {0.5f, 0.5f, 1};
  // False keeps the local values instead of the world placement, so the parent's 0.5 halves the
  // size: 2 * 2 * 0.5 = 2 and 1 * 3 * 0.5 = 1.5.
  go->transform()->SetParent(parent->transform(), false);
  go->transform()->localRotation = Quaternion::identity();
  ExpectNearVector(sr->bounds().size(), {2, 1.5f, 0});  // lossy scale counts the parent
}

TEST_F(RenderStateTest, RendererMaterialIsItsOwnCopy) {
  auto shared = std::make_shared<Material>();
  shared->name = "Note";
  shared->SetColor("_TintColor", Color(1, 0, 0, 1));
  auto* a = Create("A")->AddComponent<SpriteRenderer>();
  auto* b = Create("B")->AddComponent<SpriteRenderer>();
  a->set_sharedMaterial(shared);
  b->set_sharedMaterial(shared);
  // The first material() call clones the shared material for this renderer alone; the edit reaches
  // neither the shared one nor b.
  a->material()->SetColor("_TintColor", Color(0, 1, 0, 1));
  EXPECT_EQ(a->material(), a->material());  // copied once
  EXPECT_EQ(shared->GetColor("_TintColor"), Color(1, 0, 0, 1));
  EXPECT_EQ(b->sharedMaterial()->GetColor("_TintColor"), Color(1, 0, 0, 1));
  EXPECT_EQ(a->material()->name, "Note (Instance)");
  EXPECT_TRUE(shared->HasProperty("_Color"));
  EXPECT_FALSE(shared->HasProperty("_EmisColor"));
  // Opened just before the read, so the count covers only the warning for the unknown property,
  // which yields transparent black.
  LogCapture log;
  EXPECT_EQ(shared->GetColor("_EmisColor"), Color(0, 0, 0, 0));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(RenderStateTest, BoxColliderPointsAndRays) {
  auto* go = Create("Lane");
  go->transform()->set_position({10, 0, 0});
  go->transform()->localScale = {2, 1, 1};
  auto* box = go->AddComponent<BoxCollider2D>();
  box->size = {1, 4};
  // Size and offset are local and scale with the object: the centre is 10 + 0.5 * 2 = 11 and the
  // half width 1 * 2 / 2 = 1.
  box->offset = {0.5f, 0};
  // World box: x 10..12, y -2..2.
  ExpectNearVector(box->bounds().min(), {10, -2, 0});
  ExpectNearVector(box->bounds().max(), {12, 2, 0});
  EXPECT_TRUE(box->OverlapPoint({11, 1.9f}));
  EXPECT_TRUE(box->OverlapPoint({10, 0}));  // edge
  EXPECT_FALSE(box->OverlapPoint({9.9f, 0}));

  auto* near = Create("Near");
  near->AddComponent<BoxCollider2D>()->size = {2, 2};
  auto* masked = Create("Masked");
  masked->layer = 5;
  masked->transform()->set_position({5, 0, 0});
  masked->AddComponent<BoxCollider2D>();

  // Hits come back nearest first. The ray starts at x -5, so Near's left side at -1 is 4 away and
  // the lane's at 10 is 15 away, with a normal that points back at the ray.
  auto hits = Physics2D::RaycastAll({-5, 0}, {1, 0});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->gameObject(), near);
  EXPECT_FLOAT_EQ(hits[0].distance, 4);
  EXPECT_EQ(hits[1].collider->gameObject(), masked);
  EXPECT_EQ(hits[2].collider, box);
  EXPECT_FLOAT_EQ(hits[2].distance, 15);
  EXPECT_NEAR(hits[2].normal.x, -1, 1e-5f);

  // The mask has every bit set but the fifth, which leaves out Masked and keeps the two on other
  // layers.
  EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}, 100, ~(1 << 5)).size(), 2u);
  EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}, 10).size(), 2u);  // distance limit
  EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {-1, 0}).empty());      // behind the origin

  // No direction: what lies under the point (a tap through an orthographic camera).
  auto under = Physics2D::RaycastAll({11, 0}, {0, 0});
  ASSERT_EQ(under.size(), 1u);
  EXPECT_EQ(under[0].collider, box);
  go->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({11, 0}), nullptr);
  // Point queries skip this layer without being given a mask.
  masked->layer = Physics2D::IgnoreRaycastLayer;
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);

  // Equal distances in scene order, whatever order the colliders were made in.
  auto* second = Create("Second");
  second->transform()->set_position({30, 0, 0});
  second->AddComponent<BoxCollider2D>();
  auto* first = Create("First");
  first->transform()->set_position({30, 0, 0});
  first->AddComponent<BoxCollider2D>();
  auto* inner = Create("Inner", first->transform());
  inner->AddComponent<BoxCollider2D>();
  // Second was made before First, so moving First to the front makes scene order differ from
  // creation order. Inner sits at its parent's position and follows it, ahead of the next root.
  first->transform()->SetAsFirstSibling();
  std::vector<std::string> names;
  for (Collider2D* c : Physics2D::OverlapPointAll({30, 0})) names.push_back(c->gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Inner", "Second"}));
  names.clear();
  for (const RaycastHit2D& h : Physics2D::RaycastAll({20, 0}, {1, 0})) names.push_back(h.collider->gameObject()->name);
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Inner", "Second"}));
}

// Notes each contact message with the other object's name, so one log shows both the order and the
// partner.
struct Pickup : public CopyableComponent<Pickup, Behaviour> {
  std::vector<std::string> log;
  void OnTriggerEnter2D(Collider2D* other) { log.push_back("enter " + other->gameObject()->name); }
  void OnTriggerExit2D(Collider2D* other) { log.push_back("exit " + other->gameObject()->name); }
};

TEST_F(RenderStateTest, TriggerContactsStartAndEndInFixedSteps) {
  // Both handlers are registered in one static initialiser, so this happens once per process; the
  // second call runs only if the first returns true.
  static bool reg = Messages::Register<Pickup, Collider2D*>("OnTriggerEnter2D", &Pickup::OnTriggerEnter2D) &&
                    Messages::Register<Pickup, Collider2D*>("OnTriggerExit2D", &Pickup::OnTriggerExit2D);
  (void)reg;
  auto* star = Create("Star");
  star->AddComponent<BoxCollider2D>()->isTrigger = true;
  auto* starLog = star->AddComponent<Pickup>();
  auto* player = Create("Player");
  player->transform()->set_position({3, 0, 0});
  player->AddComponent<CircleCollider2D>()->radius = 0.5f;
  auto* playerLog = player->AddComponent<Pickup>();
  auto* wall = Create("Wall");  // solid against solid: no trigger contact
  wall->transform()->set_position({3, 0, 0});
  wall->AddComponent<BoxCollider2D>();

  // Contacts are worked out in fixed steps, not per frame, so a few frames run after each move
  // before the log is read.
  RunFrames(3);
  EXPECT_TRUE(playerLog->log.empty());
  // The box reaches 0.5 from the star and the circle 0.5 from the player, so at distance 1 they
  // meet without overlapping; at 0.9 they overlap by 0.1.
  player->transform()->set_position({1, 0, 0});  // edges touch only: no contact (strict)
  RunFrames(3);
  EXPECT_TRUE(playerLog->log.empty());
  player->transform()->set_position({0.9f, 0, 0});
  RunFrames(3);
  // One entry after several frames: the message marks the start of a contact and does not repeat
  // while it lasts. Both sides are told, though only the star is a trigger.
  EXPECT_EQ(playerLog->log, std::vector<std::string>{"enter Star"});
  EXPECT_EQ(starLog->log, std::vector<std::string>{"enter Player"});
  // Deactivating one side ends the contact, and the player that stays active still hears of it.
  star->SetActive(false);
  RunFrames(2);
  EXPECT_EQ(playerLog->log, (std::vector<std::string>{"enter Star", "exit Star"}));

  SetTimeScale(0);  // no fixed steps, no contacts
  star->SetActive(true);
  RunFrames(3);
  // The star overlaps the player again, but with time stopped the log keeps its two entries.
  EXPECT_EQ(playerLog->log.size(), 2u);
}

// Logs the mouse messages in the order they arrive, which is what tells a full click from a press
// released elsewhere.
struct Tappable : public CopyableComponent<Tappable, Behaviour> {
  std::vector<std::string> log;
  void OnMouseDown() { log.push_back("down"); }
  void OnMouseUp() { log.push_back("up"); }
  void OnMouseUpAsButton() { log.push_back("button"); }
};

TEST_F(RenderStateTest, MousePressOnColliderThroughMainCamera) {
  static bool reg = Messages::Register<Tappable>("OnMouseDown", &Tappable::OnMouseDown) &&
                    Messages::Register<Tappable>("OnMouseUp", &Tappable::OnMouseUp) &&
                    Messages::Register<Tappable>("OnMouseUpAsButton", &Tappable::OnMouseUpAsButton);
  (void)reg;
  Screen::SetResolution(720, 1280);
  auto* camGo = Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->set_position({0, 0, -10});
  // Mouse picking goes through the main camera, so the tag set above is needed for the press to
  // reach the collider.
  camGo->AddComponent<Camera>();
  auto* sprite = Create("Tap");
  sprite->transform()->set_position({1, 0, 0});
  sprite->AddComponent<BoxCollider2D>();
  auto* tap = sprite->AddComponent<Tappable>();

  // 720 px span 2 * 5 * 0.5625 units, so world (1, 0) is screen (360 + 128, 640).
  Input::Inject(InputEvent::MouseDown(0, {488, 640}));
  RunFrame();
  Input::Inject(InputEvent::MouseUp(0));
  RunFrame();
  EXPECT_EQ(tap->log, (std::vector<std::string>{"down", "up", "button"}));

  tap->log.clear();
  Input::Inject(InputEvent::MouseDown(0, {488, 640}));
  RunFrame();
  // MouseUp carries no position, so the move decides where the release happens. The pressed object
  // still gets its up, but the button message needs the release to be over it.
  Input::Inject(InputEvent::MouseMove({10, 10}));  // released elsewhere
  Input::Inject(InputEvent::MouseUp(0));
  RunFrame();
  EXPECT_EQ(tap->log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(RenderStateTest, ParticleSystemRecordsAndCounts) {
  auto* go = Create("Burst");
  auto* ps = go->AddComponent<ParticleSystem>();
  // This automatic start does not enter the call log, which is why the list checked at the end
  // begins with the explicit Play.
  EXPECT_TRUE(ps->isPlaying());  // plays on enable
  ps->main.loop = false;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = 0.25f;
  ps->emission.rateOverTime = 60;
  ps->main.startColor = MinMaxGradient(Color::red(), Color::white());
  // 60 per second for 0.5 s gives 30, with one allowed for rounding at the frame edges. The last
  // are born near 0.5 s and live 0.25 s, so they are alive at 0.6 s and gone by 0.85 s.
  RunSeconds(0.6);
  EXPECT_NEAR(ps->emittedCount(), 30, 1);  // emits for the duration only
  EXPECT_TRUE(ps->isPlaying());            // last particles still alive
  RunSeconds(0.25);
  EXPECT_FALSE(ps->isPlaying());

  ps->Play();
  ps->Emit(5);
  // Clearing also resets the emitted count, including the five just emitted.
  ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->emittedCount(), 0);
  std::vector<std::string> methods;
  for (const auto& c : ps->calls()) methods.push_back(c.method);
  EXPECT_EQ(methods, (std::vector<std::string>{"Play", "Emit", "Stop"}));
  EXPECT_EQ(ps->calls()[1].count, 5);
  EXPECT_EQ(ps->main.startColor.mode, ParticleSystemGradientMode::TwoColors);
}

TEST_F(RenderStateTest, CanvasGroupsMultiplyAndLock) {
  auto* root = Create("Root");
  auto* mid = Create("Mid", root->transform());
  auto* leaf = Create("Leaf", mid->transform());
  auto* g1 = root->AddComponent<CanvasGroup>();
  auto* g2 = mid->AddComponent<CanvasGroup>();
  g1->alpha = 0.5f;
  g2->alpha = 0.5f;
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
  // The walk up from the leaf now ends at Mid, so Root's 0.5 drops out and only Mid's remains.
  g2->ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
  g2->ignoreParentGroups = false;
  // One locked group anywhere up the chain is enough to lock the leaf, although Mid's own group
  // still allows input.
  g1->interactable = false;
  EXPECT_FALSE(CanvasGroup::IsInteractable(leaf));
  g1->set_enabled(false);  // a disabled group has no say
  EXPECT_TRUE(CanvasGroup::IsInteractable(leaf));
}

// A screen canvas made under a stage that is moved and scaled to fit the
// window still covers the screen, at the scale its scaler gives.
TEST_F(RenderStateTest, ScreenCanvasUnderAScaledParentCoversTheScreen) {
  Screen::SetResolution(800, 450);
  for (const float stageScale : {1.0f, 0.45f}) {
    SCOPED_TRACE(stageScale);
    auto* stage = Create("Stage");
    stage->transform()->localPosition = Vector3(3, -2, 0);
    stage->transform()->localScale = Vector3(stageScale, stageScale, 1);
    GameObject* box = GameObject::CreateUI("BoxCanvas", stage->transform());
    auto* canvas = box->AddComponent<Canvas>();
    auto* scaler = box->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1920, 1080};
    // 1 matches the height alone, so the scale is 450 / 1080 and the width has no part in it.
    scaler->matchWidthOrHeight = 1;
    RunFrame();  // the canvas fits, then the layout places it
    RunFrame();
    ASSERT_TRUE(canvas->isRootCanvas());
    // The cast relies on CreateUI giving the object a RectTransform.
    auto* rt = static_cast<RectTransform*>(box->transform());
    // Half of 800 x 450, with no trace of the stage's (3, -2) offset. Both passes expect the same
    // values, so the canvas has to cancel its parent's scale.
    ExpectNearVector(rt->position(), Vector3(400, 225, 0));
    ExpectNearVector(rt->lossyScale(), Vector3(450.0f / 1080, 450.0f / 1080, 450.0f / 1080));
    // Removed at once, so that the second pass does not run beside the first pass's canvas.
    Object::DestroyImmediate(stage);
  }
}

TEST(CanvasScalerTest, ScalesWithScreenInLogSpace) {
  CanvasScaler s;
  s.uiScaleMode = ScaleMode::ScaleWithScreenSize;
  s.referenceResolution = {640, 1137.7778f};
  s.matchWidthOrHeight = 0;
  // Width alone: 1280 / 640 = 2. Height alone gives 1920 / 1137.7778 = 1.6875, and the even mix
  // sqrt(2 * 1.6875), about 1.837, where a plain average would give 1.844.
  EXPECT_NEAR(s.ScaleFor(1280, 1920), 2.0f, 1e-5f);
  s.matchWidthOrHeight = 1;
  EXPECT_NEAR(s.ScaleFor(1280, 1920), 1920 / 1137.7778f, 1e-4f);
  s.matchWidthOrHeight = 0.5f;  // geometric mean of the two
  EXPECT_NEAR(s.ScaleFor(1280, 1920), std::sqrt(2.0f * 1920 / 1137.7778f), 1e-4f);
  s.uiScaleMode = ScaleMode::ConstantPixelSize;
  s.scaleFactor = 1.5f;
  // In this mode the screen size is ignored, so even a 1 x 1 screen gives the set factor.
  EXPECT_FLOAT_EQ(s.ScaleFor(1, 1), 1.5f);
}

}  // namespace
