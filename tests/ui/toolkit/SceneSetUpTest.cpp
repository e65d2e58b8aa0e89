/*
 * Exercises small set-up components that act when their object is enabled or started: a random
 * pick among objects, a sorting order and a video player's camera, plus a material tint called
 * directly. Where enabling triggers the work, the host is switched off first, its fields are
 * filled, and it is switched on again.
 */
#include "ui/toolkit/SceneSetUp.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class SceneSetUpTest : public EngineTest {};

TEST_F(SceneSetUpTest, OneRandomParticleObjectIsShown) {
  int seen[3] = {0, 0, 0};
  for (int round = 0; round < 90; ++round) {
    std::vector<Ref<GameObject>> gos;
    for (int i = 0; i < 3; ++i) {
      GameObject* o = Create("P" + std::to_string(i));
      o->SetActive(false);
      gos.emplace_back(o);
    }
    GameObject* host = Create("Particles");
    host->SetActive(false);
    // The list has to be filled before the host is enabled, since enabling makes the pick.
    host->AddComponent<RadomParticles>()->gos = gos;
    host->SetActive(true);
    int active = 0;
    for (int i = 0; i < 3; ++i)
      if (gos[static_cast<size_t>(i)]->activeSelf()) {
        ++active;
        ++seen[i];
      }
    ASSERT_EQ(active, 1);
  }
  // With 90 rounds over three objects each is expected about 30 times; asking for more than 15
  // leaves room for chance while still catching an object that is rarely picked.
  for (int n : seen) EXPECT_GT(n, 15);
  Create("Empty")->AddComponent<RadomParticles>();  // logged, nothing else
}

TEST_F(SceneSetUpTest, ColourSortingOrderAndVideoCamera) {
  auto material = std::make_shared<Material>();
  auto* change = Create("Tint")->AddComponent<ChangeMaterialColor>();
  change->targetMaterial = material;
  // With one colour in the list, the pick is certain.
  change->colors = {Color(0.2f, 0.4f, 0.6f, 1)};
  change->ChangeColor();
  EXPECT_FLOAT_EQ(material->color().g, 0.4f);

  GameObject* mesh = Create("Mesh");
  auto* renderer = mesh->AddComponent<MeshRenderer>();
  mesh->AddComponent<AutoSetSortingOrderLayer>()->sortingOrder = 12;
  RunFrame();
  EXPECT_EQ(renderer->sortingOrder, 12);

  GameObject* screen = Create("Screen");
  auto* player = screen->AddComponent<VideoPlayer>();
  // Points at some live object first, so that the empty reference below proves it was cleared and
  // not merely never set.
  player->targetCamera = Ref<Object>(player);
  screen->SetActive(false);
  screen->AddComponent<AutoSetMainCamera>()->videoPlayer = player;
  screen->SetActive(true);
  EXPECT_FALSE(player->targetCamera);  // no main camera in the scene
  GameObject* cam = Create("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  GameObject* other = Create("Screen2");
  auto* player2 = other->AddComponent<VideoPlayer>();
  other->SetActive(false);
  other->AddComponent<AutoSetMainCamera>()->videoPlayer = player2;
  other->SetActive(true);
  EXPECT_EQ(player2->targetCamera.get(), camera);
  // Without a video player assigned, enabling must pass without failing.
  Create("NoPlayer")->AddComponent<AutoSetMainCamera>();
}

}  // namespace
}  // namespace game
