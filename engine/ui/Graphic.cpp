/*
 * Works out a graphic's rect and drawn opacity afresh on each call; the rect is null when the
 * object's transform is not a RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

Graphic::Graphic() = default;
Graphic::Graphic(const Graphic&) = default;
Graphic::~Graphic() = default;

}  // namespace engine
