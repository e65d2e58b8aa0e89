/*
 * Parses a typed line into a command word and typed values, then runs the matching handler.
 * Execute reads tokens from left to right through one shared position and converts each to the
 * kind the command declares. The handler runs only after the whole line has been accepted, so a
 * rejected line has no effect beyond the stored message and a warning.
 */
#include "platform/console/DebugConsole.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/log/Debug.h"

namespace platform {
namespace {

// The cast is needed because isspace is undefined for negative char values, which bytes of UTF-8
// text can be.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void SkipSpaces(const std::string& s, size_t& pos) {
  while (pos < s.size() && IsSpace(s[pos])) ++pos;
}

// One token: up to the next space, or a quoted run. False on an unclosed quote.
bool NextToken(const std::string& s, size_t& pos, std::string& out) {
  SkipSpaces(s, pos);
  out.clear();
  if (pos >= s.size()) return false;
  if (s[pos] == '"') {
    size_t end = s.find('"', pos + 1);
    // The position stays on the opening quote and the output stays empty.
    if (end == std::string::npos) return false;
    out = s.substr(pos + 1, end - pos - 1);
    pos = end + 1;
    return true;
  }
  size_t start = pos;
  while (pos < s.size() && !IsSpace(s[pos])) ++pos;
  out = s.substr(start, pos - start);
  return true;
}

bool ParseInt(const std::string& t, int& out) {
  const char* b = t.data();
  const char* e = b + t.size();
  // from_chars does not accept a leading plus, so it is skipped here.
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  // The end check rejects partly numeric text such as "12abc"; a number too large for int fails
  // through the error code.
  return b != e && r.ec == std::errc() && r.ptr == e;
}

bool ParseFloat(const std::string& t, float& out) {
  const char* b = t.data();
  const char* e = b + t.size();
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, out, std::chars_format::general);
  // from_chars also reads "inf" and "nan", which the finite check turns away.
  return b != e && r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

}  // namespace

void DebugConsole::Register(Command command) {
  auto it = std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) { return c.word == command.word; });
  // Replaced in place, so the command keeps its position in commands().
  if (it != commands_.end()) *it = std::move(command);
  else commands_.push_back(std::move(command));
}

bool DebugConsole::RemoveCommand(const std::string& word) {
  auto it = std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) { return c.word == word; });
  if (it == commands_.end()) return false;
  commands_.erase(it);
  return true;
}

ConsoleResult DebugConsole::Fail(ConsoleResult result, std::string message) {
  lastMessage_ = std::move(message);
  engine::Debug::LogWarning(lastMessage_);
  return result;
}

ConsoleResult DebugConsole::Execute(const std::string& line) {
  lastMessage_.clear();
  if (!debugMode) return Fail(ConsoleResult::Refused, "Debug console is off");

  size_t pos = 0;
  std::string word;
  if (!NextToken(line, pos, word)) return Fail(ConsoleResult::UnknownCommand, "Empty command");
  auto it = std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) { return c.word == word; });
  if (it == commands_.end()) return Fail(ConsoleResult::UnknownCommand, "Unknown command: " + word);
  // Valid only until the handler runs, since changing the command list can move or erase the
  // entry; code after the call uses word instead.
  const Command& command = *it;

  std::vector<ConsoleValue> values;
  for (size_t i = 0; i < command.args.size(); ++i) {
    std::string token;
    bool last = i + 1 == command.args.size();
    // Only a final text argument takes this path. It keeps inner spaces, trims both ends and drops
    // one enclosing pair of quotes.
    if (last && command.args[i] == ConsoleArgKind::Text) {
      SkipSpaces(line, pos);
      token = line.substr(pos);
      while (!token.empty() && IsSpace(token.back())) token.pop_back();
      // The size check stops a lone quote from counting as both the opening and the closing one.
      if (token.size() >= 2 && token.front() == '"' && token.back() == '"') token = token.substr(1, token.size() - 2);
      // Marks the line as used up, so the check for extra arguments finds nothing.
      pos = line.size();
      // An empty text is a value of its own ("dgpp" with an empty key), so it is allowed.
      values.emplace_back(token);
      continue;
    }
    if (!NextToken(line, pos, token))
      return Fail(ConsoleResult::BadArguments,
                  word + ": expected " + std::to_string(command.args.size()) + " argument(s)");
    switch (command.args[i]) {
      case ConsoleArgKind::Int: {
        int v = 0;
        if (!ParseInt(token, v)) return Fail(ConsoleResult::BadArguments, word + ": not a whole number: " + token);
        values.emplace_back(v);
        break;
      }
      case ConsoleArgKind::Float: {
        float v = 0;
        if (!ParseFloat(token, v)) return Fail(ConsoleResult::BadArguments, word + ": not a number: " + token);
        values.emplace_back(v);
        break;
      }
      case ConsoleArgKind::Text: values.emplace_back(token); break;
    }
  }
  std::string extra;
  // With one int argument, "kc 5 6" converts 5 and is refused here because of the 6.
  if (NextToken(line, pos, extra)) return Fail(ConsoleResult::BadArguments, word + ": too many arguments");

  // A copy: the handler may add or remove commands while it runs.
  auto invoke = command.invoke;
  try {
    invoke(values);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e, "console command " + word);
    // Set directly rather than through Fail, as the exception has already been logged.
    lastMessage_ = e.what();
    return ConsoleResult::Failed;
  }
  return ConsoleResult::Done;
}

}  // namespace platform
