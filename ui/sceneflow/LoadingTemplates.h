#pragma once
// Builders of the loading overlays' templates ("SceneLoadingCanvas",
// "SceneLoadingCanvasIcon", "AlphaLoadingCanvas", "SmallLoadingCanvas"),
// drawn in code: a canvas, flat-colour pictures and labels.
namespace game {

void RegisterLoadingTemplates();

}  // namespace game
