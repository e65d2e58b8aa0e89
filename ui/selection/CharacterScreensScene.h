#pragma once
// The custom character list and the GIF character builder as scenes of
// their own, for the window front end (--screen character-list,
// --screen gif-builder) and the window tests.
namespace game {

class CharacterScreensScene {
 public:
  static constexpr const char* kListSceneName = "CharacterList";
  static constexpr const char* kBuilderSceneName = "GifCharacterBuilder";
  static void Register();
};

}  // namespace game
