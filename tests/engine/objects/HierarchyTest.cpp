/*
 * Checks the object tree and the ways to reach things in it. Small trees are built with Create,
 * and poses, sibling order, component lookups, scene-wide finds and named messages are compared
 * with values worked out by hand. Lookups are tried with inactive branches and templates present,
 * because those decide what a search returns. Tags, layers and the swap of a Transform for a
 * RectTransform are covered as well.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/LayerMask.h"
#include "engine/objects/Messages.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class HierarchyTest : public EngineTest {};

// Has no link to Behaviour, so finding a Ticker through it needs a lookup by interface and not
// just by component base class.
struct ITickable {
  virtual ~ITickable() = default;
  virtual int Tick() = 0;
};
class Ticker : public Behaviour, public ITickable {
 public:
  int Tick() override { return 7; }
};
class FastTicker : public Ticker {};
class Other : public Behaviour {};

// Rotations go through float trigonometry, so poses are compared within a small distance and not
// for equality.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; }

TEST_F(HierarchyTest, WorldPoseFollowsParentChain) {
  auto* p = Create("P")->transform();
  auto* c = Create("C", p)->transform();
  p->localPosition = {10, 0, 0};
  p->localRotation = Quaternion::Euler(0, 0, 90);
  p->localScale = {2, 2, 2};
  c->localPosition = {1, 0, 0};
  // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
  // moved by the parent's position to (10, 2, 0).
  EXPECT_TRUE(Near(c->position(), {10, 2, 0}));
  EXPECT_TRUE(Near(c->lossyScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(p->InverseTransformPoint(p->TransformPoint({3, 4, 5})), {3, 4, 5}));
  // Sets a world position equal to the parent's own, so the local position must come out as zero.
  // The child has no rotation of its own; its 90 degrees come from the parent.
  c->set_position({10, 0, 0});
  EXPECT_TRUE(Near(c->localPosition, {0, 0, 0}));
  EXPECT_NEAR(c->eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(HierarchyTest, SetParentKeepsWorldPoseOrLocalValues) {
  auto* p = Create("P")->transform();
  p->localPosition = {5, 5, 0};
  auto* a = Create("A")->transform();
  a->localPosition = {1, 1, 0};
  a->SetParent(p);  // keeps the world pose by default
  EXPECT_TRUE(Near(a->position(), {1, 1, 0}));
  // To stay at world (1, 1, 0) under a parent at (5, 5, 0), the local value becomes 1 - 5 = -4 on
  // both axes.
  EXPECT_TRUE(Near(a->localPosition, {-4, -4, 0}));
  auto* b = Create("B")->transform();
  b->localPosition = {1, 1, 0};
  // With false the local values stay and the world pose moves instead: 1 + 5 = 6.
  b->SetParent(p, false);
  EXPECT_TRUE(Near(b->localPosition, {1, 1, 0}));
  EXPECT_TRUE(Near(b->position(), {6, 6, 0}));
}

TEST_F(HierarchyTest, SiblingOrderFindAndCycleRefusal) {
  auto* root = Create("Root")->transform();
  auto* a = Create("A", root)->transform();
  auto* b = Create("B", root)->transform();
  auto* deep = Create("Deep", b)->transform();
  deep->gameObject()->SetActive(false);
  EXPECT_EQ(root->Find("B/Deep"), deep);   // inactive included
  EXPECT_EQ(root->Find("Deep"), nullptr);  // direct children only
  EXPECT_EQ(root->Find("B/Nope"), nullptr);
  // Moves a from index 0 to 1, so b becomes the first child; SetSiblingIndex(0) then undoes it.
  a->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  a->SetSiblingIndex(0);
  EXPECT_EQ(root->GetChild(0), a);
  LogCapture logs;
  // Deep is a descendant of root, so this would close a loop. The call must leave root without a
  // parent and log one error.
  root->SetParent(deep);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
}

TEST_F(HierarchyTest, ComponentLookupsByBaseInterfaceAndOrder) {
  auto* root = Create("Root");
  auto* c1 = Create("C1", root->transform());
  auto* c2 = Create("C2", root->transform());
  auto* g = Create("G", c1->transform());
  // The components are added in an order that matches a pre-order walk: root, C1, G under C1, then
  // C2. A breadth-first walk would put t2 before tg.
  auto* t0 = root->AddComponent<Ticker>();
  auto* tg = g->AddComponent<FastTicker>();
  auto* t2 = c2->AddComponent<Ticker>();
  EXPECT_EQ(root->GetComponent<ITickable>()->Tick(), 7);
  EXPECT_EQ(root->GetComponent<Other>(), nullptr);
  EXPECT_EQ(g->GetComponent<Ticker>(), tg);                                                // derived found as base
  EXPECT_EQ(root->GetComponentsInChildren<Ticker>(), (std::vector<Ticker*>{t0, tg, t2}));  // pre-order
  // G keeps its own active flag, but its inactive parent is enough to drop tg from the default
  // search.
  c1->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Ticker>(), (std::vector<Ticker*>{t0, t2}));
  EXPECT_EQ(root->GetComponentsInChildren<Ticker>(true).size(), 3u);
  EXPECT_EQ(c2->GetComponentInChildren<Ticker>(), t2);
  // The search starts at the object itself. G is inactive through C1, hence the true.
  EXPECT_EQ(g->GetComponentInParent<Ticker>(true), tg);
  EXPECT_EQ(c2->GetComponentInParent<Ticker>(), t2);
  auto* bare = Create("Bare", c2->transform());
  // The nearest ancestor wins: C2's t2 is found before root's t0.
  EXPECT_EQ(bare->GetComponentInParent<Ticker>(), t2);
}

TEST_F(HierarchyTest, SceneWideFindsSkipTemplatesAndInactiveByDefault) {
  auto* a = Create("A");
  a->AddComponent<Ticker>();
  auto* hidden = Create("Hidden");
  hidden->AddComponent<Ticker>();
  hidden->SetActive(false);
  auto* kept = Create("Kept");
  kept->AddComponent<Ticker>();
  DontDestroyOnLoad(kept);
  Templates::Register("T", [](GameObject& root) { root.AddComponent<Ticker>(); });
  // Brings the template into being, so a fourth Ticker exists that the searches below must not
  // return, not even the one that includes inactive objects.
  Templates::Get("T");
  auto all = FindObjectsOfType<Ticker>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->gameObject(), a);
  EXPECT_EQ(all[1]->gameObject(), kept);  // kept objects after the active scene
  EXPECT_EQ(FindObjectsOfType<Ticker>(true).size(), 3u);
  EXPECT_EQ(FindObjectOfType<Ticker>()->gameObject(), a);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("Kept"), kept);
  EXPECT_EQ(GameObject::Find("T"), nullptr);
  auto* leaf = Create("Leaf", Create("Mid", a->transform())->transform());
  // A path is followed from a root object down; the leading slash in the next lookup is accepted
  // too.
  EXPECT_EQ(GameObject::Find("A/Mid/Leaf"), leaf);
  EXPECT_EQ(GameObject::Find("/A/Mid"), leaf->ParentObject());
  EXPECT_EQ(GameObject::Find("Hidden/Leaf"), nullptr);
  EXPECT_FALSE(Templates::Get("T")->scene().IsValid());
  EXPECT_TRUE(a->scene().IsValid());
}

TEST_F(HierarchyTest, TagsAndLayers) {
  auto* a = Create("A");
  EXPECT_TRUE(a->CompareTag("Untagged"));
  a->tag = "Player";
  EXPECT_EQ(GameObject::FindWithTag("Player"), a);
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  LayerMask::Define(8, "Map");
  EXPECT_EQ(LayerMask::NameToLayer("Map"), 8);
  // Each name sets the bit of its layer: layer 0 gives 1 and layer 8 gives 256, together 257.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Map"}), 1 | (1 << 8));
}

class Tappable : public Behaviour {
 public:
  int taps = 0;
  std::string letter;
  float amount = 0;
  void OnTap() { ++taps; }
  void OnLetter(const std::string& l) { letter = l; }
  // Adds a flat 1000 whatever the value, so the sum reveals which overload was called.
  void Add(int) { amount += 1000; }
  void Add(float v) { amount += v; }
};
// Add is overloaded, so a cast has to pick each member pointer. Both go under one name and are
// told apart by the kind of the argument.
const bool registered = Messages::Register<Tappable>("OnTap", &Tappable::OnTap) &&
                        Messages::Register<Tappable>("OnLetter", &Tappable::OnLetter) &&
                        Messages::Register<Tappable>("Add", static_cast<void (Tappable::*)(int)>(&Tappable::Add)) &&
                        Messages::Register<Tappable>("Add", static_cast<void (Tappable::*)(float)>(&Tappable::Add));

TEST_F(HierarchyTest, SendMessageCallsRegisteredMethodsByNameAndKind) {
  ASSERT_TRUE(registered);
  auto* go = Create("A");
  auto* t1 = go->AddComponent<Tappable>();
  auto* t2 = go->AddComponent<Tappable>();
  go->AddComponent<Other>();
  EXPECT_TRUE(go->SendMessage("OnTap"));
  // A message to the object reaches each matching component: one tap on t1 and one on t2. Other
  // has no such method and is passed over.
  EXPECT_EQ(t1->taps + t2->taps, 2);
  go->SendMessage("OnLetter", std::string("Q"));
  EXPECT_EQ(t1->letter, "Q");
  t1->SendMessage("Add", 2.5f);
  EXPECT_FLOAT_EQ(t1->amount, 2.5f);
  // An int argument must select the int overload: 2.5 + 1000 = 1002.5. Converted to float it would
  // have given 3.5.
  go->SendMessage("Add", 1);
  EXPECT_FLOAT_EQ(t1->amount, 1002.5f);  // the int overload
  LogCapture logs;
  EXPECT_FALSE(go->SendMessage("Missing"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "SendMessage Missing has no receiver!"));
  // Still returns false, but logs nothing, so the error count below stays at the one from the call
  // before.
  EXPECT_FALSE(go->SendMessage("Missing", {}, SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
}

// Each N makes a distinct class, so the object gets many unrelated component types and not many
// copies of one.
template <int N>
class Filler : public Behaviour {};
// OnTap is registered for Tappable alone; this class must receive it through its base.
class TappableChild : public Tappable {};

// A message sent again and again to an object of many components: those not
// of the method's class are passed over, a subclass's each time.
TEST_F(HierarchyTest, ARepeatedMessageReachesItsReceiversAmongManyOtherComponents) {
  auto* go = Create("A");
  // Expands to one AddComponent call per number from 0 to 7, in that order, ahead of the receivers
  // added below.
  [&]<int... N>(std::integer_sequence<int, N...>) { (go->AddComponent<Filler<N>>(), ...); }
  (std::make_integer_sequence<int, 8>{});
  auto* child = go->AddComponent<TappableChild>();
  auto* plain = go->AddComponent<Tappable>();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(go->SendMessage("OnTap"));
  EXPECT_EQ(child->taps, 3);
  EXPECT_EQ(plain->taps, 3);
  // Added after the message has already been sent several times, so a receiver list remembered
  // from those sends would miss it.
  auto* late = go->AddComponent<TappableChild>();
  go->SendMessage("OnTap");
  EXPECT_EQ(late->taps, 1);
  EXPECT_EQ(child->taps, 4);
}

TEST_F(HierarchyTest, RectTransformReplacesTransformAndKeepsLinks) {
  auto* parent = GameObject::CreateUI("Panel");
  static_cast<RectTransform*>(parent->transform())->sizeDelta = {200, 100};
  auto* child = Create("Label", parent->transform());
  // Adding a RectTransform takes the place of the existing Transform. Both the object's
  // transform() and the parent's child list must then point to the new one.
  auto* rt = child->AddComponent<RectTransform>();
  EXPECT_EQ(child->transform(), rt);
  EXPECT_EQ(parent->transform()->GetChild(0), rt);
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {-20, 0};
  // Anchors from 0 to 1 stretch over the parent's 200 by 100, and sizeDelta is added: 200 - 20 =
  // 180 and 100 + 0 = 100. x is the left edge measured from a centred pivot: -180 / 2 = -90.
  EXPECT_FLOAT_EQ(rt->rect().width, 180);
  EXPECT_FLOAT_EQ(rt->rect().height, 100);
  EXPECT_FLOAT_EQ(rt->rect().x, -90);
}

}  // namespace
}  // namespace engine
