#pragma once
// The engine's log. Lines go to a sink (stderr by default); tests install a
// capturing sink and match exact texts.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Debug {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Log(const std::string& text) { Write(LogLevel::Info, text); }
  static void LogWarning(const std::string& text) { Write(LogLevel::Warning, text); }
  static void LogError(const std::string& text) { Write(LogLevel::Error, text); }
  static void LogException(const std::exception& e, const std::string& context = "");
  static void Write(LogLevel level, const std::string& text);

  // Replaces the sink; returns the previous one. An empty sink restores stderr.
  static Sink SetSink(Sink sink);
  // Lowest level the default sink prints (Info unless RB_LOG_LEVEL says otherwise).
  static void SetMinimumLevel(LogLevel level);

  static void DrawLine(...) {}

 private:
  static std::mutex& Mutex();
  static Sink& CurrentSink();
};

// Collects every line logged while it lives; restores the previous sink after.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(const std::string& fragment) const;
  bool Contains(LogLevel level, const std::string& fragment) const;
  size_t Count(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  Debug::Sink previous_;
};

}  // namespace engine
