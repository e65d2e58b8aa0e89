// Touch timelines the player hands the headless game ("--input"), the ui
// scripts of a route from home ("--ui-script") and their "#!" heads, and the
// engine's replay files. A text reads as touches in time order with lanes and
// times in range, or fails with a message naming the line.
#include <cmath>

#include "app/JourneyDirectives.h"
#include "app/TouchScript.h"
#include "app/UiScript.h"
#include "engine/input/InputTimeline.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::Text(data, size);
  std::string error;
  if (auto script = app::TouchScript::Parse(text, "taps.txt", &error)) {
    double last = 0;
    for (const auto& touch : script->touches()) {
      RB_FUZZ_CHECK(std::isfinite(touch.time) && touch.time >= last);
      RB_FUZZ_CHECK(touch.lane >= 0 && touch.lane < app::TouchScript::kLanes);
      RB_FUZZ_CHECK(touch.line >= 1);
      if (touch.drag) RB_FUZZ_CHECK(std::isfinite(touch.x) && touch.x >= 0 && touch.x <= app::TouchScript::kMaxDragX);
      last = touch.time;
    }
  } else {
    RB_FUZZ_CHECK(error.rfind("taps.txt:", 0) == 0);
  }

  error.clear();
  if (auto route = app::UiScript::Parse(text, "route.txt", &error)) {
    RB_FUZZ_CHECK(!route->steps().empty());
    for (const auto& step : route->steps()) {
      RB_FUZZ_CHECK(std::isfinite(step.time) && step.time >= 0 && step.line >= 1);
      using Kind = app::UiStep::Kind;
      const bool paired = step.kind == Kind::Gap || step.kind == Kind::Inside || step.kind == Kind::Covers;
      const bool pathed = paired || step.kind == Kind::Tap || step.kind == Kind::Wheel || step.kind == Kind::Drag ||
                          step.kind == Kind::Expect || step.kind == Kind::Absent || step.kind == Kind::ExpectNumber ||
                          step.kind == Kind::Count || step.kind == Kind::TypeSize || step.kind == Kind::LineShare ||
                          step.kind == Kind::Room || step.kind == Kind::Contrast || step.kind == Kind::Shadow ||
                          step.kind == Kind::Box || step.kind == Kind::Stretch || step.kind == Kind::Picture ||
                          step.kind == Kind::Corner || step.kind == Kind::Painted || step.kind == Kind::OnNote;
      RB_FUZZ_CHECK(pathed == !step.path.empty());
      RB_FUZZ_CHECK(paired == !step.other.empty() || step.kind == Kind::Room);
      for (const auto* path : {&step.path, &step.other})
        for (const auto& name : *path) RB_FUZZ_CHECK(!name.empty() && name.find('/') == std::string::npos);
      if (step.kind == app::UiStep::Kind::Type) RB_FUZZ_CHECK(!step.text.empty());
      if (step.kind == app::UiStep::Kind::Wait || step.kind == app::UiStep::Kind::Hidden ||
          step.kind == app::UiStep::Kind::Unfocused)
        RB_FUZZ_CHECK(std::isfinite(step.seconds) && step.seconds >= 0);
      // An outcome compares with a finite number, or (a stored text) with a word.
      const bool outcome = step.kind == Kind::ExpectNumber || step.kind == Kind::Stored || step.kind == Kind::Coins ||
                           step.kind == Kind::Best || step.kind == Kind::Count || step.kind == Kind::Gap ||
                           step.kind == Kind::TypeSize || step.kind == Kind::Contrast || step.kind == Kind::Shadow ||
                           step.kind == Kind::Box || step.kind == Kind::Stretch || step.kind == Kind::Corner ||
                           step.kind == Kind::Painted;
      if (outcome) RB_FUZZ_CHECK(step.hasNumber ? std::isfinite(step.number) : !step.value.empty());
      if (step.kind == Kind::Touches || step.kind == Kind::Achievement || step.kind == Kind::Picture ||
          step.kind == Kind::Sound)
        RB_FUZZ_CHECK(!step.text.empty());
      // Only a network step switches the hosts up.
      RB_FUZZ_CHECK(!step.up || step.kind == Kind::Network);
      // A double tap is a plain tap made twice.
      RB_FUZZ_CHECK(!step.twice || (step.kind == Kind::Tap && !step.ifShown && !step.repeat));
      // Only `absent!`, the picture measures and a sound not heard look once without waiting.
      RB_FUZZ_CHECK(!step.atOnce || step.kind == Kind::Absent || step.kind == Kind::Stretch ||
                    step.kind == Kind::Corner || step.kind == Kind::Picture ||
                    (step.kind == Kind::Sound && !step.collected));
    }
  } else {
    RB_FUZZ_CHECK(error.rfind("route.txt:", 0) == 0);
  }

  error.clear();
  if (auto timeline = engine::InputTimeline::Parse(text, &error)) {
    const size_t pending = timeline->pending();
    size_t taken = timeline->TakeDue(1.0).size();
    taken += timeline->TakeDue(1e300).size();
    RB_FUZZ_CHECK(taken == pending && timeline->pending() == 0);
  } else {
    RB_FUZZ_CHECK(error.rfind("line ", 0) == 0);
  }

  // A route's head: read whole, or refused naming its line.
  const std::string head = app::ReadJourneyDirectives(text).error;
  RB_FUZZ_CHECK(head.empty() || head.rfind("line ", 0) == 0);
  return 0;
}
