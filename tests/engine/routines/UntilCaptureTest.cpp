// A predicate that captures owning values (texts, handles) must survive its
// wait and be destroyed exactly once: the sanitizer build checks it.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/EngineLoop.h"

using namespace engine;

namespace {
struct CaptureHost : Behaviour {};

Routine WaitForFlag(int* flag, std::string label, int* out) {
  auto wait = Until([flag, label] { return *flag == 1 && label.size() == 40; });
  co_await wait;
  *out = 1;
}
}  // namespace

class UntilCaptureTest : public EngineTest {};

TEST_F(UntilCaptureTest, NamedWaitWithOwningCapturesResumesOnce) {
  auto* host = GameObject::Create("host")->AddComponent<CaptureHost>();
  int flag = 0, out = 0;
  host->StartCoroutine(WaitForFlag(&flag, std::string(40, 'x'), &out));
  EngineLoop::RunFrames(3);
  EXPECT_EQ(out, 0);
  flag = 1;
  EngineLoop::RunFrames(2);
  EXPECT_EQ(out, 1);
}
