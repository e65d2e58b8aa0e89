/*
 * Checks callback lists that may change, throw or lose their owners while in use. The handlers
 * write into vectors and counters, and the tests compare those with exact expected lists, so a
 * wrong order, a missing call or an extra call shows up. Event and SceneEvent are called, changed
 * from inside a handler or between calls, and called again. WhileAlive is checked through plain
 * callables that outlive the object they call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Messages.h"
#include "engine/objects/SceneEvent.h"
#include "engine/objects/WhileAlive.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// The sign of a recorded value tells which handler ran: On keeps it, Other negates it and Clicked
// stores 0. One vector therefore shows both the order and the handler.
class Listener : public Behaviour {
 public:
  std::vector<int> got;
  void On(int v) { got.push_back(v); }
  void Other(int v) { got.push_back(-v); }
  void Clicked() { got.push_back(0); }
  // Const, so that adding and removing are also tried with a pointer to a const member function;
  // the counter has to be mutable for that.
  void Peek(int v) const { peeked += v; }
  mutable int peeked = 0;
};
// Runs during static initialisation, so the names are there before a test looks them up. && stops
// at the first failure, which leaves the flag false for the ASSERT below.
const bool listenerMessages =
    Messages::Register<Listener>("Clicked", &Listener::Clicked) && Messages::Register<Listener>("On", &Listener::On);

class EventTest : public EngineTest {};

TEST_F(EventTest, OrderRemovalByIdentityAndSnapshot) {
  Event<int> e;
  auto* a = Create("A")->AddComponent<Listener>();
  std::vector<std::string> order;
  int id = e.Add([&](int) { order.push_back("lambda"); });
  e.Add(a, &Listener::On);
  e.Add(a, &Listener::Other);
  e.Add([&](int) {
    order.push_back("adder");
    e.Add([&](int) { order.push_back("late"); });  // not in this call
    e.Remove(id);                                  // still runs this call
  });
  e.Invoke(1);
  EXPECT_EQ(order, (std::vector<std::string>{"lambda", "adder"}));
  EXPECT_EQ(a->got, (std::vector<int>{1, -1}));
  // A member handler is identified by object and method together, so Other on the same object
  // stays. The second Remove finds nothing left and returns false.
  EXPECT_TRUE(e.Remove(a, &Listener::On));
  EXPECT_FALSE(e.Remove(a, &Listener::On));
  order.clear();
  // The list is now Other, adder and the first "late". The adder appends a second "late" during
  // this call, but it has to wait, so "late" is seen once.
  e.Invoke(2);
  EXPECT_EQ(a->got, (std::vector<int>{1, -1, -2}));
  EXPECT_EQ(order, (std::vector<std::string>{"adder", "late"}));
  e.Add(a, &Listener::Peek);
  e.Invoke(4);
  EXPECT_EQ(a->peeked, 4);
  EXPECT_TRUE(e.Remove(a, &Listener::Peek));
}

TEST_F(EventTest, DestroyedOwnerIsSkippedAndDroppedAndThrowingHandlerIsIsolated) {
  LogCapture logs;
  Event<> e;
  auto* go = Create("A");
  auto* a = go->AddComponent<Listener>();
  int calls = 0;
  // Placed first, so the handlers behind it are reached only if its exception is caught for each
  // handler on its own.
  e.Add([] { throw std::runtime_error("handler failed"); });
  e.Add(a, &Listener::Clicked);
  // The lambda captures nothing of a, yet passing a as its owner ties the entry to a's life.
  e.Add(a, [&] { ++calls; });
  e.Add([&] { ++calls; });
  e.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "handler failed"));
  DestroyImmediate(go);
  e.Invoke();
  // Only the ownerless lambda counts now: 2 + 1 = 3.
  EXPECT_EQ(calls, 3);
  // The two left are the throwing handler and the ownerless lambda; both entries owned by a are
  // gone.
  EXPECT_EQ(e.Count(), 2);
}

TEST_F(EventTest, SceneEventPersistentFirstAndRemoveAllKeepsThem) {
  ASSERT_TRUE(listenerMessages);
  auto* a = Create("A")->AddComponent<Listener>();
  SceneEvent<int> onValue;
  onValue.AddPersistentListener(a, "On");
  onValue.AddPersistentListener(a, "On", MessageArg(42));  // fixed argument
  // Runs after the persistent listeners: Invoke(3) gives 3 from the first, 42 from the fixed
  // argument and 3 * 100 = 300 here.
  onValue.AddListener([&](int v) { a->got.push_back(v * 100); });
  onValue.Invoke(3);
  EXPECT_EQ(a->got, (std::vector<int>{3, 42, 300}));
  onValue.RemoveAllListeners();
  // Index 1 is the entry with the fixed 42. Switching it off keeps it in the list, so the count
  // below is still 2 while only the 5 is recorded.
  onValue.SetPersistentListenerState(1, ListenerState::Off);
  a->got.clear();
  onValue.Invoke(5);
  EXPECT_EQ(a->got, (std::vector<int>{5}));
  EXPECT_EQ(onValue.GetPersistentEventCount(), 2);
  EXPECT_EQ(onValue.GetPersistentMethodName(0), "On");

  SceneEvent<int> direct;
  direct.AddPersistentListener(a, &Listener::Other, "Other");
  // Clicked takes no parameter, so the event's value is dropped for it: Invoke(7) records -7 and
  // then 0.
  direct.AddPersistentListener(a, &Listener::Clicked);
  direct.RemoveAllListeners();
  a->got.clear();
  direct.Invoke(7);
  EXPECT_EQ(a->got, (std::vector<int>{-7, 0}));
  EXPECT_EQ(direct.GetPersistentMethodName(0), "Other");

  SceneEvent<> toggle;
  auto* panel = Create("Panel");
  // The target is a GameObject, not a component, and the fixed false supplies an argument that an
  // event without parameters cannot.
  toggle.AddPersistentListener(panel, "SetActive", MessageArg(false));
  toggle.Invoke();
  EXPECT_FALSE(panel->activeSelf());
}

// A listener that changes the persistent list while it runs: the Invoke goes
// on over the list as it stood, the change holds from the next one, and a
// copy made before keeps the list it had.
class Recording : public Behaviour {
 public:
  // Points to a vector outside the component, so the results can still be read after the component
  // is destroyed.
  std::vector<int>* seen = nullptr;
  void On(int v) { seen->push_back(v); }
};
class Keeper : public Recording {
 public:
  void Clicked() { seen->push_back(0); }
  // The parameter is move-only, so a wrapper has to forward its argument instead of copying it.
  void Take(std::unique_ptr<int> v) { seen->push_back(*v); }
};

TEST_F(EventTest, WhileAliveCallsTheOwnerUntilItIsDestroyed) {
  std::vector<int> seen;
  auto* go = Create("A");
  auto* k = go->AddComponent<Keeper>();
  k->seen = &seen;
  std::function<void(int)> on = WhileAlive(k, &Keeper::On);  // a base's method on the owner
  std::function<void()> clicked = WhileAlive(k, &Keeper::Clicked);
  auto take = WhileAlive(k, &Keeper::Take);
  on(3);
  clicked();
  take(std::make_unique<int>(7));
  EXPECT_EQ(seen, (std::vector<int>{3, 0, 7}));
  // From here the three callables outlive their target; each call must do nothing, so 4, 0 and 8
  // never reach the vector.
  DestroyImmediate(go);
  on(4);
  clicked();
  take(std::make_unique<int>(8));
  EXPECT_EQ(seen, (std::vector<int>{3, 0, 7}));
}

TEST_F(EventTest, SceneEventListenersChangedDuringInvokeWaitForTheNext) {
  struct Host : Listener {
    SceneEvent<int>* event = nullptr;
    Listener* late = nullptr;
    // Edits the list that is calling it: appends an entry and switches off index 0, which is its
    // own.
    void Grow(int v) {
      got.push_back(v);
      event->AddPersistentListener(late, &Listener::On);
      event->SetPersistentListenerState(0, ListenerState::Off);
    }
  };
  auto* host = Create("Host")->AddComponent<Host>();
  auto* late = Create("Late")->AddComponent<Listener>();
  SceneEvent<int> e;
  host->event = &e;
  host->late = late;
  e.AddPersistentListener(host, &Host::Grow);
  e.AddPersistentListener(late, &Listener::Other);
  const SceneEvent<int> before = e;
  e.Invoke(1);
  EXPECT_EQ(host->got, (std::vector<int>{1}));
  EXPECT_EQ(late->got, (std::vector<int>{-1}));  // the one added meanwhile waits
  // Host is off now. Other adds -2 and the On entry appended in the first call adds 2, giving -1,
  // -2, 2.
  e.Invoke(2);
  EXPECT_EQ(host->got, (std::vector<int>{1}));  // switched off by its own call
  EXPECT_EQ(late->got, (std::vector<int>{-1, -2, 2}));
  EXPECT_EQ(e.GetPersistentEventCount(), 3);
  EXPECT_EQ(before.GetPersistentEventCount(), 2);
}

}  // namespace
}  // namespace engine
