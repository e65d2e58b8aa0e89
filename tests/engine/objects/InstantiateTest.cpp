/*
 * Checks that copying an object yields an independent, live tree whose inner links point into the
 * copy. A "Cannon" template is registered before each test, holding plain fields, handles inside
 * and outside its tree, and an event that calls its own component. The tests instantiate it, or
 * trees built by hand, and compare handles and the shared call log on both sides. Templates must
 * stay dormant throughout: their components get no callbacks and scene searches do not find them.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Messages.h"
#include "engine/objects/SceneEvent.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/objects/Recorder.h"

namespace engine {
namespace {

using test::CallLog;
using Log = std::vector<std::string>;

// Fields copy for free; Refs into the tree are remapped in the hook.
class Launcher : public Behaviour {
 public:
  int power = 0;
  std::vector<int> pattern;
  Ref<GameObject> barrel;  // inside the tree
  Ref<GameObject> target;  // outside the tree
  SceneEvent<> onFire;
  // Stores what the barrel handle led to at the time of Awake, so a remap that came too late would
  // leave "none" or a wrong name here.
  std::string awakeSawBarrel;
  void Awake() override { awakeSawBarrel = barrel ? barrel->name : "none"; }
  void Fire() { ++fired; }
  int fired = 0;
  // Passes each handle through the remap. One that points into the copied tree is moved to its
  // counterpart; one that points elsewhere, like target, stays. The event forwards the remap to
  // the targets of its listeners.
  void RemapRefs(const RefRemap& remap) override {
    remap(barrel);
    remap(target);
    onFire.RemapRefs(remap);
  }
};
const bool launcherMessages = Messages::Register<Launcher>("Fire", &Launcher::Fire);

// A polymorphic base listed before Behaviour in the classes below, so their Behaviour part does
// not start at the object's own address.
struct IPing {
  virtual ~IPing() = default;
  virtual int Ping() = 0;
};
// Object base not first in the layout: handles to it keep their offset.
class Pinger : public IPing, public Behaviour {
 public:
  int Ping() override { return 1; }
  void Count() { ++count; }
  int count = 0;
};

// No hook at all: direct Ref and SceneEvent members follow the copy;
// handles kept in a container are left as they are.
class AutoLinks : public Behaviour {
 public:
  Ref<GameObject> child;
  Ref<Pinger> pinger;
  Ref<GameObject> outside;
  SceneEvent<> onUse;
  // Holds a handle inside a container, to pin down that a copy keeps pointing at the source's
  // child here.
  std::vector<Ref<GameObject>> listed;
};

// Copies itself through its own Clone, its Component after an interface:
// its handles lie past its Component's address.
class SelfCopied : public IPing, public CopyableComponent<SelfCopied, Behaviour> {
 public:
  int Ping() override { return 2; }
  Ref<GameObject> child;
};

class NoCopy : public Behaviour {
 public:
  // A unique_ptr member removes the implicit copy constructor, so this component cannot be
  // duplicated although it can be added.
  std::unique_ptr<int> owned = std::make_unique<int>(1);
};

class InstantiateTest : public EngineTest {
 protected:
  // The call log is shared between tests and must start empty. Outside is made before the
  // template, whose builder captures a handle to it by value and so does not depend on the
  // fixture's member.
  void SetUp() override {
    EngineTest::SetUp();
    CallLog().clear();
    outside = Create("Outside");
    Ref<GameObject> out = outside;
    Templates::Register("Cannon", [out](GameObject& root) {
      auto* barrel = GameObject::Create("Barrel", root.transform());
      auto* l = root.AddComponent<Launcher>();
      l->power = 9;
      l->pattern = {1, 2, 3};
      l->barrel = barrel;
      l->target = out;
      // The listener's target is the Launcher itself, which lies inside the tree, so each copy
      // must end up calling its own Fire.
      l->onFire.AddPersistentListener(l, "Fire");
      barrel->AddComponent<test::Recorder>()->label = "barrel";
    });
  }
  GameObject* outside = nullptr;
};

TEST_F(InstantiateTest, TemplateIsDormantAndCopyIsLiveWithFieldsAndRemappedRefs) {
  ASSERT_TRUE(launcherMessages);
  GameObject* tpl = Templates::Get("Cannon");
  ASSERT_NE(tpl, nullptr);
  EXPECT_TRUE(CallLog().empty());  // template callbacks never run
  EXPECT_FALSE(tpl->isLive());
  // A whole frame goes by to show that Start and the updates are withheld from the template too,
  // not just Awake.
  RunFrame();
  EXPECT_TRUE(CallLog().empty());

  GameObject* copy = Instantiate(tpl);
  EXPECT_EQ(copy->name, "Cannon(Clone)");
  EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name, "Barrel");
  auto* l = copy->GetComponent<Launcher>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->power, 9);
  EXPECT_EQ(l->pattern, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(l->barrel.get(), copy->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(l->target.get(), outside);
  EXPECT_EQ(l->awakeSawBarrel, "Barrel");                          // refs fixed before Awake
  EXPECT_EQ(CallLog(), (Log{"barrel.Awake", "barrel.OnEnable"}));  // before Instantiate returned
  // Fires the copy's event; the template's counter staying at 0 shows that the listener no longer
  // points at the source.
  l->onFire.Invoke();
  EXPECT_EQ(l->fired, 1);
  EXPECT_EQ(tpl->GetComponent<Launcher>()->fired, 0);  // the listener followed the copy
  RunFrame();
  // Entries 0 and 1 are Awake and OnEnable from Instantiate itself; Start waits for the next
  // frame.
  EXPECT_EQ(CallLog()[2], "barrel.Start");
  EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().back(), copy);
}

TEST_F(InstantiateTest, DirectHandleMembersAreRemappedWithoutAHook) {
  auto* src = Create("Src");
  auto* child = Create("Child", src->transform());
  auto* pinger = child->AddComponent<Pinger>();
  auto* links = src->AddComponent<AutoLinks>();
  links->child = child;
  links->pinger = pinger;
  links->outside = outside;
  // One listener is bound by name to a GameObject and one by member pointer to a component, so
  // both forms of target have to be remapped.
  links->onUse.AddPersistentListener(child, "SetActive", MessageArg(false));
  links->onUse.AddPersistentListener(pinger, &Pinger::Count);
  links->listed = {child};
  src->AddComponent<SelfCopied>()->child = child;

  GameObject* copy = Instantiate(src);
  auto* cl = copy->GetComponent<AutoLinks>();
  GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(cl->child.get(), copiedChild);
  ASSERT_EQ(cl->pinger.get(), copiedChild->GetComponent<Pinger>());
  // A virtual call through the remapped handle works only if the handle points at the right part
  // of an object with two bases.
  EXPECT_EQ(cl->pinger->Ping(), 1);
  EXPECT_EQ(cl->outside.get(), outside);
  EXPECT_EQ(cl->listed[0].get(), child);
  // The first listener switches the copied child off; the second still reaches the pinger on that
  // child, so its count becomes 1. The source child stays active and its pinger stays at 0.
  cl->onUse.Invoke();
  EXPECT_EQ(pinger->count, 0);  // the member-bound listener followed the copy too
  EXPECT_EQ(cl->pinger->count, 1);
  EXPECT_FALSE(copiedChild->activeSelf());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(links->child.get(), child);  // the source is untouched
  auto* self = copy->GetComponent<SelfCopied>();
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self->child.get(), copiedChild);
  EXPECT_EQ(self->Ping(), 2);
}

TEST_F(InstantiateTest, CopyOfCopyKeepsActiveMarkAndPlacement) {
  GameObject* tpl = Templates::Get("Cannon");
  // The active flag is changed on the template itself, and copies take it over.
  tpl->SetActive(false);
  auto* parent = Create("Parent");
  parent->transform()->localPosition = {100, 0, 0};
  GameObject* a = Instantiate(tpl, parent->transform());
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), parent->transform());
  EXPECT_TRUE(CallLog().empty());  // inactive copy: no Awake yet
  // The first activation delivers the Awake that the inactive copy had been owed.
  a->SetActive(true);
  EXPECT_EQ(CallLog().front(), "barrel.Awake");
  a->transform()->localPosition = {5, 0, 0};  // world x 105
  auto* other = Create("Other");
  other->transform()->localPosition = {200, 0, 0};
  // The source stands at world x 100 + 5 = 105. Under a parent at 200, keeping that takes a local
  // x of 105 - 200 = -95.
  GameObject* kept = Instantiate(a, other->transform(), true);  // keeps the world pose
  EXPECT_EQ(kept->transform()->position(), Vector3(105, 0, 0));
  EXPECT_EQ(kept->transform()->localPosition, Vector3(-95, 0, 0));
  // Without the flag the local x of 5 is kept, so the world x becomes 200 + 5 = 205.
  GameObject* local = Instantiate(a, other->transform());  // keeps the local values
  EXPECT_EQ(local->transform()->position(), Vector3(205, 0, 0));
  // The form with a position and rotation makes a root object, even though the source has a
  // parent. The copy takes over the active state the source has now, and the name gains a second
  // suffix.
  GameObject* b = Instantiate(a, Vector3(1, 2, 3), Quaternion::identity());
  EXPECT_EQ(b->name, "Cannon(Clone)(Clone)");
  EXPECT_TRUE(b->activeSelf());
  EXPECT_EQ(b->transform()->parent(), nullptr);
  EXPECT_EQ(b->transform()->position(), Vector3(1, 2, 3));
  EXPECT_EQ(b->GetComponent<Launcher>()->barrel.get(), b->transform()->GetChild(0)->gameObject());
}

TEST_F(InstantiateTest, InstantiateComponentReturnsCopysComponent) {
  auto* src = Templates::Get("Cannon")->GetComponent<Launcher>();
  // Copies the whole object that owns the component and returns the matching component of the
  // copy.
  Launcher* copy = Instantiate(src);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, src);
  EXPECT_EQ(copy->gameObject()->name, "Cannon(Clone)");
}

TEST_F(InstantiateTest, NullSourceAndUncopyableComponentAreLogged) {
  LogCapture logs;
  // The cast picks the GameObject form, since a bare nullptr has no type to choose by.
  EXPECT_EQ(Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "The Object you want to instantiate is null."));
  Ref<GameObject> dead = Create("Dead");
  DestroyImmediate(dead.get());
  // A handle to a destroyed object counts as null, just like an empty one.
  EXPECT_EQ(Instantiate(dead), nullptr);
  auto* go = Create("Holder");
  go->AddComponent<NoCopy>();
  GameObject* copy = Instantiate(go);
  ASSERT_NE(copy, nullptr);
  // The object is still copied; only the component that cannot be copied is left out, with an
  // error naming its class.
  EXPECT_EQ(copy->GetComponent<NoCopy>(), nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "NoCopy"));
}

TEST_F(InstantiateTest, CopiesMadeInsideATemplateBuilderStayDormant) {
  Templates::Register("Battery", [](GameObject& root) {
    // One copy is placed under the template's root and one gets no parent. Neither may come alive,
    // and only the first becomes part of the template.
    Instantiate(Templates::Get("Cannon"), root.transform());
    Instantiate(Templates::Get("Cannon"));
  });
  GameObject* battery = Templates::Get("Battery");
  ASSERT_EQ(battery->transform()->childCount(), 1);
  EXPECT_FALSE(battery->transform()->GetChild(0)->gameObject()->isLive());
  EXPECT_TRUE(CallLog().empty());
  // Passing true includes inactive objects, so 0 means the copies are outside the scene and not
  // merely switched off.
  EXPECT_EQ(FindObjectsOfType<Launcher>(true).size(), 0u);
  GameObject* live = Instantiate(battery);
  // Only the Cannon under the root came along, so there is one Launcher and one recorder's pair of
  // callbacks.
  EXPECT_EQ(live->GetComponentsInChildren<Launcher>().size(), 1u);
  EXPECT_EQ(CallLog(), (Log{"barrel.Awake", "barrel.OnEnable"}));
}

struct Record : Object {
  int level = 3;
};

// An Object that is not a GameObject is copied by its fields, but gets its own instance ID and the
// same name suffix.
TEST_F(InstantiateTest, AssetCopyGetsCloneNameAndOwnIdentity) {
  Record r;
  r.name = "Preset";
  auto copy = InstantiateAsset(r);
  EXPECT_EQ(copy->name, "Preset(Clone)");
  EXPECT_EQ(copy->level, 3);
  EXPECT_NE(copy->GetInstanceID(), r.GetInstanceID());
}

TEST_F(InstantiateTest, AUiTemplateHasARectRootThatItsCopiesKeepUntilRegisteredPlainAgain) {
  // The static_cast in the builder relies on RegisterUI having made the root with a RectTransform;
  // a root from plain Register has none.
  Templates::RegisterUI(
      "Panel", [](GameObject& root) { static_cast<RectTransform*>(root.transform())->sizeDelta = Vector2(40, 20); });
  GameObject* copy = Object::Instantiate(Templates::Get("Panel"));
  auto* rect = dynamic_cast<RectTransform*>(copy->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta, Vector2(40, 20));
  // Registering the same name again replaces the template, so the next Get returns one with a
  // plain Transform.
  Templates::Register("Panel", [](GameObject&) {});
  EXPECT_EQ(dynamic_cast<RectTransform*>(Templates::Get("Panel")->transform()), nullptr);
}

TEST_F(InstantiateTest, UnknownTemplateIsAnError) {
  LogCapture logs;
  EXPECT_EQ(Templates::Get("Nope"), nullptr);
  EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace engine
