/*
 * Passes log messages to one replaceable process-wide sink, which by default prints to stderr. A
 * mutex guards the sink's replacement and lookup, but the sink runs outside it. LogCapture swaps
 * in a sink that stores lines for later queries and puts the previous one back when destroyed.
 */
#include "engine/log/Debug.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
// Matching is exact and case-sensitive; an unset or unrecognised value gives Info.
LogLevel InitialMinimum() {
  const char* v = std::getenv("RB_LOG_LEVEL");
  if (v == nullptr) return LogLevel::Info;
  if (std::strcmp(v, "error") == 0) return LogLevel::Error;
  if (std::strcmp(v, "warning") == 0) return LogLevel::Warning;
  return LogLevel::Info;
}
LogLevel g_minimum = InitialMinimum();

void DefaultSink(LogLevel level, const std::string& text) {
  // The minimum level is applied only here, so a replacement sink such as LogCapture's receives
  // messages of every level.
  if (level < g_minimum) return;
  const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "";
  std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
}
}  // namespace

// A function-local static is built on first use, so logging works even during the static
// initialisation of other files.
std::mutex& Debug::Mutex() {
  static std::mutex m;
  return m;
}

Debug::Sink& Debug::CurrentSink() {
  static Sink sink = DefaultSink;
  return sink;
}

void Debug::Write(LogLevel level, const std::string& text) {
  Sink sink;
  {
    // The sink is copied under the lock and called after its release, so a sink may itself log or
    // call SetSink without deadlocking on this non-recursive mutex.
    std::lock_guard<std::mutex> lock(Mutex());
    sink = CurrentSink();
  }
  sink(level, text);
}

void Debug::LogException(const std::exception& e, const std::string& context) {
  Write(LogLevel::Error, context.empty() ? std::string("Exception: ") + e.what() : context + ": " + e.what());
}

Debug::Sink Debug::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(Mutex());
  Sink previous = CurrentSink();
  // An empty sink selects the default one, so the stored sink is never empty and Write can call it
  // unchecked.
  CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
  return previous;
}

void Debug::SetMinimumLevel(LogLevel level) { g_minimum = level; }

// The sink holds this object's address. Nested captures must end in reverse order of creation, as
// each restores the sink it found.
LogCapture::LogCapture() {
  previous_ = Debug::SetSink([this](LogLevel level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back({level, text});
  });
}

LogCapture::~LogCapture() { Debug::SetSink(previous_); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (l.level == level) out.push_back(l.text);
  return out;
}

bool LogCapture::Contains(const std::string& fragment) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(LogLevel level, const std::string& fragment) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

size_t LogCapture::Count(LogLevel level) const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  for (const auto& l : lines_) n += l.level == level;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

}  // namespace engine
