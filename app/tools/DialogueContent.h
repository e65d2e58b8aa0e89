#pragma once
// The story's dialogue: a script for each song of the demo week (the first
// in the plain form, the second in the JSON form, each also in French), the
// speakers' talking portraits drawn from their stage art, the box picture,
// the box's blip voice, and the credits roll the beat-timed reveal shows.
#include <string>
#include <vector>

#include "app/tools/FormsContent.h"
#include "app/tools/Pictures.h"

namespace content {

// Where the credits screen's roll lies (a text resource, without extension).
inline constexpr const char* kCreditsRoll = "ui/credits/credits-roll";

// The songs whose stages open with the dialogue box.
const std::vector<std::string>& StoryDialogueSongs();
// Scripts, portraits of the given speakers, the box picture and the credits roll.
std::vector<ContentFile> DialogueFiles(const std::vector<CharacterLook>& speakers);
// The voice typed lines blip with ("Audio/pixelText").
std::vector<float> RenderDialogueVoice(int sampleRate);

}  // namespace content
