#pragma once
// The story's dialogue box as a template ("DialogueBox"), laid out in code
// over the pictures the content tool draws: a portrait for each speaker of
// the demo week on the stage, and on a screen canvas the box that turns and
// opens towards whoever talks, its typed line, the line before it and a touch
// area over the whole screen. Stage maps place it among their start
// animations, so a play shows it before the song.
#include <string>

namespace game {

class DialogBoxTemplate {
 public:
  static inline const std::string kTemplateName = "DialogueBox";
  // Where the content tool puts the box's pictures.
  static inline const std::string kPictureFolder = "ui/dialogue/";
  // The speakers with a portrait, and where each stands (world x, y).
  struct Speaker {
    const char* name;
    float x;
    float y;
  };
  static constexpr Speaker kSpeakers[] = {{"rival", -2.3f, 1.1f}, {"pal", 0.0f, 1.5f}, {"hero", 2.3f, 1.1f}};
  // Box states the scripts may name; each opens from the side or the centre.
  static constexpr const char* kBoxStates[] = {"", "loud"};

  static void Register();
};

}  // namespace game
