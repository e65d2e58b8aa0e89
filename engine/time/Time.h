#pragma once
// Frame clock. The loop advances it once per frame (virtual in headless runs).
// Scaled values stop while timeScale is 0; unscaled and real time keep going.
namespace engine {

class Time {
 public:
  // Scaled seconds since start; inside FixedUpdate, the fixed-step time.
  static float time();
  static float deltaTime();  // inside FixedUpdate: fixedDeltaTime
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float timeScale();
  // Negative or not-a-number scales are refused (error log); at most 100.
  static void set_timeScale(float scale);
  static float fixedDeltaTime();
  // At least 0.0001 s so a frame can never hold endless fixed steps.
  static void set_fixedDeltaTime(float seconds);
  static float fixedTime();
  static float maximumDeltaTime();
  static void set_maximumDeltaTime(float seconds);
  static float realtimeSinceStartup();
  static float timeSinceLevelLoad();
  static int frameCount();
  static bool inFixedTimeStep();

  // Double-precision clocks for waits and timers.
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
  static double realtimeAsDouble();
};

namespace detail {
struct Clock {
  double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0, levelLoadTime = 0, accumulator = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
  float timeScale = 1, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
  int frameCount = 0;
  bool inFixedStep = false;

  // Starts a frame that lasted realDelta seconds.
  void Advance(double realDelta);
  void MarkLevelLoaded() { levelLoadTime = time; }
};
Clock& GetClock();
}  // namespace detail

}  // namespace engine
