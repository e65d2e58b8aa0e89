// The loader chain in both styles, over loaders that follow a script.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/store/PlayerDataStore.h"
#include "content/loading/ObjectLoaderChain.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "tests/content/loading/LoadTestSupport.h"

namespace game {
namespace {

using load_test::Marker;
using Journal = std::vector<std::string>;

// The ways a loader can end. FailQuietly and EndSilently never call onFailed, so a chain that
// moved on by that callback alone would stop at them.
enum class Script {
  Fail,         // onFailed, then a failure
  FailQuietly,  // a failure without the callback
  EndSilently,  // neither callback nor result
  Succeed,      // a wait, then onSuccess and a success
  FailTwice,    // onFailed twice, then a failure
};

// A loader that plays one script and notes when it is asked, so that the journal shows which
// loaders the chain reached and in what order.
class ScriptedLoader : public ObjectLoaderBase, public IObjectLoader {
 public:
  ScriptedLoader(std::string name, Script script, Journal* journal, engine::GameObject* object)
      : name_(std::move(name)), script_(script), journal_(journal), object_(object) {}

  // This is a plain function, not a coroutine: "asked" is noted at the call itself, while the
  // script in Run waits for the first step.
  LoadRoutine LoadTyped(const LoadedType& type, LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override {
    journal_->push_back(name_ + " asked");
    // A typed load turns the object into the wanted part, such as its Marker. A type without that
    // function gets the whole object.
    engine::Object* loaded = type.fromTemplate ? type.fromTemplate(*object_) : object_;
    return Run(script_, loaded, std::move(onSuccess), std::move(onFailed));
  }
  LoadRoutine LoadObject(LoadSuccessCallback onSuccess, LoadFailedCallback onFailed) override {
    journal_->push_back(name_ + " asked");
    return Run(script_, object_, std::move(onSuccess), std::move(onFailed));
  }

 private:
  // Static and fed by value, so the coroutine keeps its own script and callbacks and does not
  // reach back into the loader. The object is still a plain pointer and must live until the result
  // is made.
  static LoadRoutine Run(Script script, engine::Object* object, LoadSuccessCallback onSuccess,
                         LoadFailedCallback onFailed) {
    LoadValue failure = LoadFailureResult{};
    switch (script) {
      case Script::Fail:
        // Callbacks may be null, as in loads by results. When there is one, it runs before the
        // failure is yielded, so the chain may hear of the same failure twice, by callback and by
        // result.
        if (onFailed) onFailed();
        co_yield failure;
        break;
      case Script::FailQuietly: co_yield failure; break;
      case Script::EndSilently: break;
      case Script::Succeed: {
        // Makes success take a frame, so a chain cannot pass by treating the first step as the
        // whole load.
        co_await engine::NextFrame();
        LoadSuccessResult result{engine::Ref<engine::Object>(object), nullptr};
        if (onSuccess) onSuccess(result);
        LoadValue success = result;
        co_yield success;
        break;
      }
      case Script::FailTwice:
        if (onFailed) onFailed();
        if (onFailed) onFailed();
        co_yield failure;
        break;
    }
  }
  std::string name_;
  Script script_;
  Journal* journal_;
  engine::GameObject* object_;
};

class ObjectLoaderChainTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = Create("Host")->AddComponent<Marker>();
    found = Create("found");
    found->AddComponent<Marker>()->label = "found";
  }
  // Debug mode lives in the store for the whole run. Switching it off here also covers a test that
  // an ASSERT ends early.
  void TearDown() override {
    PlayerDataStore::ThisRun().debugMode = false;
    EngineTest::TearDown();
  }
  // Takes at most four scripts, one for each name in the table. The loaders share the fixture's
  // journal and the same found object.
  std::shared_ptr<ObjectLoaderChain> Chain(const std::vector<Script>& scripts) {
    static const char* kNames[] = {"first", "second", "third", "fourth"};
    auto chain = ObjectLoaderChain::Create(host);
    for (size_t i = 0; i < scripts.size(); ++i)
      chain->Add(std::make_shared<ScriptedLoader>(kNames[i], scripts[i], &journal, found));
    return chain;
  }
  // The caller must keep the chain for the length of this call. Ten frames leave room for the
  // frame that a Succeed script waits.
  void LoadWithCallbacks(ObjectLoaderChain& chain) {
    chain.LoadObject(
        [this](const LoadSuccessResult& r) {
          engine::Object* o = r.LoadedObject.get();
          journal.push_back("onSuccess " + (o ? o->name : "none"));
        },
        [this] { journal.push_back("onFailed"); });
    RunFrames(10);
  }
  int Count(const std::string& entry) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
  }

  Marker* host = nullptr;
  engine::GameObject* found = nullptr;
  Journal journal;
};

TEST_F(ObjectLoaderChainTest, WithCallbacksTheLoadersAreAskedInTurnUntilOneDelivers) {
  struct Case {
    const char* name;
    std::vector<Script> scripts;
    Journal journal;
  };
  // In "all fail" three loaders report a failure, but the caller hears onFailed once, after the
  // last. An empty chain reports it too, rather than ending without a word.
  const Case cases[] = {
      {"no loaders", {}, {"onFailed"}},
      {"the second delivers",
       {Script::Fail, Script::Succeed, Script::Succeed},
       {"first asked", "second asked", "onSuccess found"}},
      {"all fail",
       {Script::Fail, Script::Fail, Script::Fail},
       {"first asked", "second asked", "third asked", "onFailed"}},
      // A loader that gives up without a word must not end the walk.
      {"a failure without its callback",
       {Script::FailQuietly, Script::Succeed},
       {"first asked", "second asked", "onSuccess found"}},
      {"an end without a result", {Script::EndSilently, Script::Fail}, {"first asked", "second asked", "onFailed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    auto chain = Chain(c.scripts);
    LoadWithCallbacks(*chain);
    EXPECT_EQ(journal, c.journal);
  }
}

TEST_F(ObjectLoaderChainTest, AFailureCallbackCalledTwiceStartsTwoFurtherAttempts) {
  auto chain = Chain({Script::FailTwice, Script::Fail, Script::Fail});
  LoadWithCallbacks(*chain);
  // The repeated call does not ask the second loader again. The chain has already moved past it,
  // so that call goes on to the third: one request for the second, two for the third.
  EXPECT_EQ(Count("second asked"), 1);
  EXPECT_EQ(Count("third asked"), 2) << "once from the second's failure, once from the repeated call";
}

TEST_F(ObjectLoaderChainTest, ByResultsTheFirstSuccessIsYieldedAndLaterLoadersAreNeverAsked) {
  struct Case {
    const char* name;
    std::vector<Script> scripts;
    Journal journal;
    // Whether the chain should write its failure line, which it does when no loader delivered.
    bool failedLine;
  };
  // Succeed waits a frame, yet no "wait" is expected here: stepping a chain by results does not
  // show its loaders' waits. The three kinds of failing script also add nothing of their own, and
  // one "failure" stands for the whole chain.
  const Case cases[] = {
      {"no loaders", {}, {"failure", "end"}, true},
      {"the second delivers",
       {Script::Fail, Script::Succeed, Script::Succeed},
       {"first asked", "second asked", "success GameObject:found", "end"},
       false},
      {"all fail",
       {Script::Fail, Script::FailQuietly, Script::EndSilently},
       {"first asked", "second asked", "third asked", "failure", "end"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    engine::LogCapture log;
    auto chain = Chain(c.scripts);
    LoadRoutine routine = chain->LoadObject();
    EXPECT_TRUE(journal.empty()) << "nothing is asked before the first step";
    load_test::StepInto(routine, journal);
    EXPECT_EQ(journal, c.journal);
    // The whole list of Info lines is compared, so any further line fails the test. Debug mode is
    // off here, which keeps the start line out.
    EXPECT_EQ(log.Texts(engine::LogLevel::Info),
              c.failedLine ? std::vector<std::string>{"LOAD OBJECT FAILED"} : std::vector<std::string>{});
  }
}

TEST_F(ObjectLoaderChainTest, TypedLoadsHandOutTheComponentAndTheStartLineCountsTheLoaders) {
  PlayerDataStore::ThisRun().debugMode = true;
  engine::LogCapture log;
  auto chain = Chain({Script::Fail, Script::Succeed});
  EXPECT_EQ(&chain->Add(nullptr), chain.get()) << "Add gives back the chain itself";
  // Takes the null entry out again. The start line checked below therefore counts the two scripted
  // loaders.
  chain->Loaders.pop_back();
  Marker* got = nullptr;
  chain->Load<Marker>([&](Marker* m) { got = m; }, nullptr);
  RunFrames(5);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->label, "found");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[DEBUG] START LOAD OBJECT: 2"));

  // The same chain serves a second load, now by results. The name is still "found", since a
  // component goes by the name of its object.
  LoadRoutine byResult = chain->Load<Marker>();
  EXPECT_EQ(load_test::StepAll(byResult), (Journal{"success Marker:found", "end"}));
}

}  // namespace
}  // namespace game
