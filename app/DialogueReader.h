#pragma once
// The automatic player's reading of the story's dialogue: once the shown
// line has typed, a tap on its box moves on, as a finger would give it.
// Headless plays and scripted routes use it; a person in the window taps
// for themselves. The boxes say when they show a line; between dialogues a
// frame's reading costs nothing. A box showing buttons of its own asks
// something: a headless play reads on past it (nobody is there to answer, as
// with the revival), a route leaves it to its own taps.
#include <optional>
#include <string>

namespace app {

class DialogueReader {
 public:
  // Taps the first shown box whose line has typed; the line read
  // ("dialogue <speaker>: <text>"), or none when no box waits.
  static std::optional<std::string> ReadLine(bool readQuestions = true);
};

}  // namespace app
