// Screen helpers: images fitted to their sprite, copies placed under a
// parent, pictures fetched into raw images (from files of the data folder),
// and the free-play list's state per game mode.
#include "ui/helpers/UIUtility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/ScrollRect.h"
#include "ui/helpers/FreePlayListState.h"
#include "ui/sceneflow/AlphaLoading.h"
#include "ui/sceneflow/LoadingTemplates.h"

namespace game {
namespace {

using namespace engine;

// Runs the picture routines.
class EmptyBehaviour : public CopyableComponent<EmptyBehaviour, Behaviour> {
 public:
  std::string TypeName() const override { return "EmptyBehaviour"; }
};

class UIUtilityTest : public EngineTest {
 protected:
  // A sprite size of 0 by 0 leaves the image without a sprite. The 400 by 400 texture is large
  // enough for each sprite rectangle the tests cut from it.
  static Image* ImageWith(float spriteW, float spriteH, Vector2 size) {
    GameObject* go = GameObject::CreateUI("Icon");
    auto* image = go->AddComponent<Image>();
    dynamic_cast<RectTransform*>(go->transform())->sizeDelta = size;
    if (spriteW > 0 || spriteH > 0) {
      auto texture = std::make_shared<Texture2D>(400, 400);
      image->sprite = Sprite::Create(texture, Rect(0, 0, spriteW, spriteH), Vector2(0.5f, 0.5f));
    }
    return image;
  }
  static Vector2 Size(Component* c) { return dynamic_cast<RectTransform*>(c->transform())->sizeDelta; }

  // A picture file in the data folder, as a file address.
  // Frames until pred holds, with real time for the transfer thread; false
  // after ~10 s (a safety stop, not a timing check).
  static bool RunUntilFetched(const std::function<bool()>& pred) {
    // The condition is asked after a frame, so at least one frame runs even if it already held.
    for (int i = 0; i < 10000; ++i) {
      RunFrame();
      if (pred()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  std::string Picture(int w, int h) {
    Texture2D texture(w, h);
    // The size is part of the name, so pictures of different sizes in one test do not overwrite
    // each other.
    const std::string path = dataDir() + "/picture-" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    EXPECT_TRUE(File::WriteAllBytes(path, texture.EncodeToPNG()));
    return "file://" + path;
  }
};

TEST_F(UIUtilityTest, AnImageTakesItsSpritesAspectAtItsWidth) {
  struct Case {
    float w, h;
    Vector2 size, expected;
  };
  // The new height is width * sprite height / sprite width, and the old height of 40 plays no
  // part: 300 * 100 / 200 = 150 and 300 * 200 / 100 = 600. A width of 0 gives a height of 0.
  const Case cases[] = {
      {200, 100, {300, 40}, {300, 150}},
      {100, 200, {300, 40}, {300, 600}},
      {200, 100, {0, 40}, {0, 0}},
  };
  for (const auto& k : cases) {
    Image* image = ImageWith(k.w, k.h, k.size);
    UIUtility::FitHeightToSprite(image);
    EXPECT_EQ(Size(image), k.expected) << k.w << "x" << k.h;
    // The width is left alone and the height depends on it and the sprite, so a second call must
    // land on the same size.
    UIUtility::FitHeightToSprite(image);
    EXPECT_EQ(Size(image), k.expected) << "twice is once";
  }
  Image* bare = ImageWith(0, 0, {300, 40});
  UIUtility::FitHeightToSprite(bare);
  EXPECT_EQ(Size(bare), Vector2(300, 40)) << "no sprite";
}

TEST_F(UIUtilityTest, CopiesArePlacedUnderTheParentAndAStretchedRectFillsIt) {
  GameObject* parent = GameObject::CreateUI("Parent");
  // The parent sits away from the origin, so a copy placed by world position would end up with
  // other local coordinates than those expected below.
  parent->transform()->localPosition = Vector3(5, 5, 0);
  GameObject* stretched = Templates::CreateDormant("Stretched", true);
  auto* r = dynamic_cast<RectTransform*>(stretched->transform());
  r->anchorMin = Vector2(0, 0);
  r->anchorMax = Vector2(1, 1);
  // With anchors spanning the parent, sizeDelta is a difference from the parent's size: these
  // values would inset the copy by 20 and 10. Resetting them to zero is what makes the copy fill
  // its parent.
  r->sizeDelta = Vector2(-20, -10);
  GameObject* centred = Templates::CreateDormant("Centred", true);
  dynamic_cast<RectTransform*>(centred->transform())->sizeDelta = Vector2(40, 30);
  GameObject* plain = Templates::CreateDormant("Plain");

  GameObject* a =
      UIUtility::InstantiateUnder(stretched, Vector3(1, 2, 3), Vector3(2, 2, 2), parent->transform(), false);
  auto* ar = dynamic_cast<RectTransform*>(a->transform());
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_EQ(ar->sizeDelta, Vector2(0, 0));
  // A rect takes x and y as its anchored position; the plain transform further down takes the
  // whole vector as its local position.
  EXPECT_EQ(ar->anchoredPosition, Vector2(1, 2));
  EXPECT_EQ(a->transform()->localScale, Vector3(2, 2, 2));
  GameObject* b = UIUtility::InstantiateUnder(centred, Vector3(1, 2, 0), Vector3(1, 1, 1), parent->transform(), false);
  EXPECT_EQ(Size(b->transform()), Vector2(40, 30)) << "a rect that is not stretched keeps its size";
  auto* c = UIUtility::InstantiateUnder<Transform>(plain, Vector3(4, 5, 6), parent->transform(), false);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->localPosition, Vector3(4, 5, 6)) << "no rect: the local position";
  GameObject* d = UIUtility::InstantiateUnder(plain, parent->transform());
  EXPECT_EQ(d->transform()->localScale, Vector3(1, 1, 1));
  EXPECT_EQ(d->transform()->localPosition, Vector3(0, 0, 0)) << "the two-argument form: at the parent's origin";
  EXPECT_EQ(UIUtility::InstantiateUnder<ScrollRect>(plain, parent->transform(), true), nullptr)
      << "no such component: none, the copy stays";
}

TEST_F(UIUtilityTest, APictureFillsTheRawImageAtItsAspect) {
  // Done before the load, because the overlay it brings up is built from the loading templates.
  RegisterLoadingTemplates();
  GameObject* go = GameObject::CreateUI("Banner");
  dynamic_cast<RectTransform*>(go->transform())->sizeDelta = Vector2(300, 10);
  auto* raw = go->AddComponent<RawImage>();
  go->AddComponent<LayoutElement>();
  int completed = 0, failed = 0;
  // Recorded inside the completion callback, since reading the overlay's percentage afterwards
  // would not prove that it reached 100 before the callback ran.
  bool overlayEndedFirst = false;
  go->AddComponent<EmptyBehaviour>()->StartCoroutine(UIUtility::LoadRawImage(
      raw, Picture(400, 200),
      [&] {
        ++completed;
        overlayEndedFirst = AlphaLoading::instance && AlphaLoading::instance->percent == 100;
      },
      [&] { ++failed; }, true));
  ASSERT_TRUE(RunUntilFetched([&] { return completed + failed > 0; }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(overlayEndedFirst);
  ASSERT_NE(raw->texture, nullptr);
  EXPECT_EQ(raw->texture->width(), 400);
  // The picture's aspect is applied to the rect's width: 300 * 200 / 400 = 150. The result goes to
  // the layout element's preferred height.
  EXPECT_FLOAT_EQ(go->GetComponent<LayoutElement>()->preferredHeight, 150);

  // Failures reach the failure callback only, and leave the picture.
  auto before = raw->texture;
  // A missing file, a file that holds no picture and a scheme that cannot be fetched must each end
  // in exactly one failure call.
  for (const std::string& address : {"file://" + dataDir() + "/none.png", std::string("file:///etc/hostname"),
                                     std::string("gopher://example.invalid/x")}) {
    SCOPED_TRACE(address);
    // Cleared each round, or the wait below would be satisfied at once by the previous round's
    // count.
    completed = failed = 0;
    go->GetComponent<EmptyBehaviour>()->StartCoroutine(UIUtility::LoadRawImage(
        raw, address, [&] { ++completed; }, [&] { ++failed; }, false));
    ASSERT_TRUE(RunUntilFetched([&] { return completed + failed > 0; }));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(raw->texture, before);
  }
  // No callbacks at all: nothing raised.
  go->GetComponent<EmptyBehaviour>()->StartCoroutine(
      UIUtility::LoadRawImage(raw, "file:///nowhere", nullptr, nullptr, false));
  // Without callbacks there is nothing to wait on, so a fixed number of frames gives the routine
  // its chance to raise an error.
  RunFrames(30);

  // The host goes while the picture comes: no callback runs.
  GameObject* host = GameObject::Create("Host");
  completed = failed = 0;
  host->AddComponent<EmptyBehaviour>()->StartCoroutine(UIUtility::LoadRawImage(
      raw, Picture(20, 10), [&] { ++completed; }, [&] { ++failed; }, false));
  // The raw image is still alive here, so it is the loss of the coroutine's host alone that
  // silences both callbacks.
  Object::DestroyImmediate(host);
  RunFrames(30);
  EXPECT_EQ(completed + failed, 0);
}

TEST(FreePlayListStateTest, EachModeKeepsItsTabAndRow) {
  std::vector<FreePlayListState> states;
  // This is a reference into the vector. Asking for a mode that is not there yet adds an element
  // and may move the others, so the first state is looked up again below instead of being read
  // through this name.
  FreePlayListState& free = FreePlayListState::For(states, GameMode::FreePlay);
  EXPECT_EQ(free.tab, 1);
  EXPECT_EQ(free.id, "");
  EXPECT_EQ(free.scrollIndex, 0);
  free.tab = 3;
  free.id = "week-demo";
  // The stored index is one more than the row passed in: 9 becomes 10.
  free.Remember(9);
  EXPECT_EQ(free.scrollIndex, 10);
  FreePlayListState& noteUp = FreePlayListState::For(states, GameMode::FreePlayNoteUp);
  EXPECT_EQ(noteUp.tab, 1);
  const FreePlayListState& again = FreePlayListState::For(states, GameMode::FreePlay);
  EXPECT_EQ(again.tab, 3);
  EXPECT_EQ(again.id, "week-demo");
  EXPECT_EQ(again.scrollIndex, 10);
  EXPECT_EQ(states.size(), 2u) << "one state per mode";
}

}  // namespace
}  // namespace game
