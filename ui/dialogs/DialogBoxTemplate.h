#pragma once
// The story's dialogue box as a template ("DialogueBox"), laid out in code
// over the pictures the content tool draws: a portrait for each speaker of
// the demo week on the stage, and on a screen canvas the box that turns and
// opens towards whoever talks, its typed line, the line before it and a touch
// area over the whole screen. Stage maps place it among their start
// animations, so a play shows it before the song.
#include <string>

#include "engine/objects/GameObject.h"

namespace game {

class Dialog;

class DialogBoxTemplate {
 public:
  static inline const std::string kTemplateName = "DialogueBox";
  // Where the content tool puts the box's pictures.
  static inline const std::string kPictureFolder = "ui/dialogue/";
  // The speakers with a portrait: where each stands (world x, which turns
  // the box: the side ones stand beyond its centre width) and where its
  // portrait shows, inside the narrow view of an upright screen (in a wide
  // window it stands beside the box, see SpeakersBesideBox).
  struct Speaker {
    const char* name;
    float standX;
    float drawX;
  };
  static constexpr Speaker kSpeakers[] = {{"rival", -2.3f, -0.85f}, {"pal", 0.0f, 0.0f}, {"hero", 2.3f, 0.85f}};
  static constexpr float kPortraitY = -1.45f;
  static constexpr float kPortraitScale = 1.1f;
  // Box states the scripts may name; each opens from the side or the centre.
  static constexpr const char* kBoxStates[] = {"", "loud"};

  static void Register();
  // The portraits, the box, its lines and the touch area around `dialog`
  // (a Dialog, or one that derives from it, on `root`); the box's canvas is
  // the child "BoxCanvas".
  static void Dress(engine::GameObject& root, Dialog* dialog);
};

}  // namespace game
