#pragma once
// Tweens of renderers, UI widgets, cameras, materials and audio sources.
// Each takes the component as its target (Kill(component) stops it; a
// destroyed component ends it quietly). A null component gives a tween that
// is already over.
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::Tweens {

// Alpha of the colour (sprites, images, texts), of a group, of a material
// colour property; the volume of an audio source.
TweenPtr Fade(SpriteRenderer* r, float alpha, float duration);
TweenPtr Fade(Graphic* g, float alpha, float duration);
TweenPtr Fade(CanvasGroup* g, float alpha, float duration);
TweenPtr Fade(std::shared_ptr<Material> m, float alpha, float duration, const std::string& property = "_Color");
TweenPtr Fade(AudioSource* s, float volume, float duration);

TweenPtr Color(SpriteRenderer* r, engine::Color to, float duration);
TweenPtr Color(Graphic* g, engine::Color to, float duration);
TweenPtr Color(std::shared_ptr<Material> m, engine::Color to, float duration, const std::string& property = "_Color");

TweenPtr FillAmount(Image* image, float to, float duration);
// Each step goes through the slider's setter, so its listeners hear it.
TweenPtr Value(Slider* slider, float to, float duration, bool snapping = false);
// Scroll positions, 0 = left/bottom, 1 = right/top.
TweenPtr NormalizedPosH(ScrollRect* scroll, float to, float duration, bool snapping = false);
TweenPtr NormalizedPosV(ScrollRect* scroll, float to, float duration, bool snapping = false);
TweenPtr OrthoSize(Camera* camera, float to, float duration);

// Types `text` into the label over the duration (default ease).
TweenPtr Typewrite(Text* label, std::string text, float duration, bool richText = true);

}  // namespace engine::Tweens
