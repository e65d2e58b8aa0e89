#pragma once
// The testers' console: words mapped to handlers with typed arguments. It runs
// commands only while debug mode is on, so a release player cannot reach them.
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class ConsoleArgKind { Int, Float, Text };
using ConsoleValue = std::variant<int, float, std::string>;

enum class ConsoleResult { Done, Refused, UnknownCommand, BadArguments, Failed };

class DebugConsole {
 public:
  struct Command {
    std::string word;
    std::string description;
    std::string methodName;
    std::string ownerType;
    std::vector<ConsoleArgKind> args;
    std::function<void(const std::vector<ConsoleValue>&)> invoke;
  };

  // Handler arguments may be int, float or std::string, e.g.
  // AddCommand<int>("kc", "No death", [](int v) {...}). A word registered again replaces the old one.
  template <typename... Args, typename F>
  void AddCommand(const std::string& word, const std::string& description, F&& handler,
                  const std::string& methodName = "", const std::string& ownerType = "");

  // Parses the line: the word, then one value per argument. A text argument in
  // the last place takes the rest of the line (dates hold spaces); elsewhere it
  // is one token, or a "double-quoted" one.
  ConsoleResult Execute(const std::string& line);

  bool RemoveCommand(const std::string& word);
  const std::vector<Command>& commands() const { return commands_; }
  // The reason for the last result other than Done.
  const std::string& lastMessage() const { return lastMessage_; }

  bool debugMode = false;

 private:
  template <typename T>
  static constexpr ConsoleArgKind KindOf() {
    if constexpr (std::is_same_v<T, int>) return ConsoleArgKind::Int;
    else if constexpr (std::is_same_v<T, float>) return ConsoleArgKind::Float;
    else return ConsoleArgKind::Text;
  }
  void Register(Command command);
  ConsoleResult Fail(ConsoleResult result, std::string message);

  std::vector<Command> commands_;
  std::string lastMessage_;
};

template <typename... Args, typename F>
void DebugConsole::AddCommand(const std::string& word, const std::string& description, F&& handler,
                              const std::string& methodName, const std::string& ownerType) {
  static_assert(((std::is_same_v<Args, int> || std::is_same_v<Args, float> || std::is_same_v<Args, std::string>)&&...),
                "console arguments are int, float or std::string");
  Command c;
  c.word = word;
  c.description = description;
  c.methodName = methodName;
  c.ownerType = ownerType;
  c.args = {KindOf<Args>()...};
  c.invoke = [h = std::function<void(Args...)>(std::forward<F>(handler))](const std::vector<ConsoleValue>& values) {
    [&]<size_t... I>(std::index_sequence<I...>) { h(std::get<Args>(values[I])...); }
    (std::index_sequence_for<Args...>{});
  };
  Register(std::move(c));
}

}  // namespace platform
