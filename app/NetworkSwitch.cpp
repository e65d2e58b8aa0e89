/*
 * Passes numbered requests and their answers between two processes as one-line text files. Both
 * writers go through WriteWhole and both readers through FirstLine, and a reader gives none for a
 * file that is absent or malformed, so a side can simply ask again later.
 */
#include "app/NetworkSwitch.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

namespace fs = std::filesystem;

bool WriteWhole(const fs::path& path, const std::string& text) {
  const fs::path part = path.string() + ".part";
  {
    // The inner block closes the stream before the rename, so the text has left its buffer by the
    // time the file gets its final name.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(part, path, ec);
  return !ec;
}

// The file's first line, at most a short one: both sides write a few words.
std::optional<std::string> FirstLine(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string line;
  std::getline(in, line);
  if (line.size() > 512) line.resize(512);
  return line;
}

}  // namespace

bool NetworkSwitch::WriteAsk(const std::string& folder, const Ask& ask) {
  return WriteWhole(fs::path(folder) / "ask", std::to_string(ask.number) + (ask.up ? " up\n" : " down\n"));
}

std::optional<NetworkSwitch::Ask> NetworkSwitch::ReadAsk(const std::string& folder) {
  const auto line = FirstLine(fs::path(folder) / "ask");
  if (!line) return std::nullopt;
  std::istringstream words(*line);
  Ask ask;
  std::string way;
  // Numbers start at 1; zero and below are refused like an unknown word.
  if (!(words >> ask.number >> way) || ask.number <= 0 || (way != "up" && way != "down")) return std::nullopt;
  ask.up = way == "up";
  return ask;
}

bool NetworkSwitch::WriteAnswer(const std::string& folder, const Answer& answer) {
  return WriteWhole(fs::path(folder) / "answer",
                    std::to_string(answer.number) + " " + (answer.why.empty() ? "ok" : answer.why) + "\n");
}

std::optional<NetworkSwitch::Answer> NetworkSwitch::ReadAnswer(const std::string& folder) {
  const auto line = FirstLine(fs::path(folder) / "answer");
  if (!line) return std::nullopt;
  Answer answer;
  std::istringstream words(*line);
  if (!(words >> answer.number) || answer.number <= 0) return std::nullopt;
  std::getline(words, answer.why);
  answer.why.erase(0, answer.why.find_first_not_of(' '));
  if (answer.why == "ok") answer.why.clear();
  else if (answer.why.empty()) answer.why = "the runner gave no reason";
  return answer;
}

}  // namespace app
