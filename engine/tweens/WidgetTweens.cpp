/*
 * Builds tweens for concrete components by pairing a getter and a setter lambda with an end value
 * and duration. Most go through two small helpers that create the tween and attach its target in
 * one step. Component lambdas hold raw pointers and so depend on that target, while material
 * lambdas share ownership of the material. A null argument is turned away first, before a lambda
 * could dereference it.
 */
#include "engine/tweens/WidgetTweens.h"

namespace engine::Tweens {

namespace {

// Getter and setter capture the raw component; the target check ends the
// tween before they could touch a destroyed one.
TweenPtr FloatOn(const Object* target, std::function<float()> get, std::function<void(float)> set, float to, float d) {
  return To<float>(std::move(get), std::move(set), to, d)->SetTarget(target);
}

// The type is written engine::Color throughout because the Color functions of this namespace hide
// the plain name.
TweenPtr ColorOn(const Object* target, std::function<engine::Color()> get, std::function<void(engine::Color)> set,
                 engine::Color to, float d) {
  return To<engine::Color>(std::move(get), std::move(set), to, d)->SetTarget(target);
}

}  // namespace

TweenPtr Fade(SpriteRenderer* r, float alpha, float d) {
  if (!r) return detail::SpentTween();
  return FloatOn(
      r, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, alpha, d);
}

TweenPtr Fade(Graphic* g, float alpha, float d) {
  if (!g) return detail::SpentTween();
  return FloatOn(
      g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alpha, d);
}

TweenPtr Fade(CanvasGroup* g, float alpha, float d) {
  if (!g) return detail::SpentTween();
  return FloatOn(
      g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, alpha, d);
}

// The copies of m in the lambdas keep the material alive as long as the tween holds them, so the
// raw target pointer stays valid for that time. The property name is copied too, since the
// caller's string may be gone by the first step.
TweenPtr Fade(std::shared_ptr<Material> m, float alpha, float d, const std::string& property) {
  if (!m) return detail::SpentTween();
  const Material* target = m.get();
  return FloatOn(
      target, [m, property] { return m->GetColor(property).a; },
      [m, property](float a) {
        // Reads the colour afresh at each step and replaces alpha alone, so red, green and blue
        // set by other code during the fade are kept.
        engine::Color c = m->GetColor(property);
        c.a = a;
        m->SetColor(property, c);
      },
      alpha, d);
}

TweenPtr Fade(AudioSource* s, float volume, float d) {
  if (!s) return detail::SpentTween();
  return FloatOn(
      s, [s] { return s->volume; }, [s](float v) { s->volume = v; }, volume, d);
}

TweenPtr Color(SpriteRenderer* r, engine::Color to, float d) {
  if (!r) return detail::SpentTween();
  return ColorOn(
      r, [r] { return r->color; }, [r](engine::Color c) { r->color = c; }, to, d);
}

TweenPtr Color(Graphic* g, engine::Color to, float d) {
  if (!g) return detail::SpentTween();
  return ColorOn(
      g, [g] { return g->color; }, [g](engine::Color c) { g->color = c; }, to, d);
}

// Writes the whole colour, alpha included, so a Fade running on the same property competes with it
// and the later write of a frame shows.
TweenPtr Color(std::shared_ptr<Material> m, engine::Color to, float d, const std::string& property) {
  if (!m) return detail::SpentTween();
  const Material* target = m.get();
  return ColorOn(
      target, [m, property] { return m->GetColor(property); },
      [m, property](engine::Color c) { m->SetColor(property, c); }, to, d);
}

TweenPtr FillAmount(Image* image, float to, float d) {
  if (!image) return detail::SpentTween();
  return FloatOn(
      image, [image] { return image->fillAmount(); }, [image](float v) { image->set_fillAmount(v); }, to, d);
}

// Snapping is set on the tween the helper returns, after its target, and suits sliders that should
// move in whole numbers.
TweenPtr Value(Slider* slider, float to, float d, bool snapping) {
  if (!slider) return detail::SpentTween();
  return FloatOn(
             slider, [slider] { return slider->value(); }, [slider](float v) { slider->set_value(v); }, to, d)
      ->SetSnapping(snapping);
}

// Positions run 0 to 1, so rounding to whole numbers leaves no steps in between: 0.4 becomes 0 and
// 0.6 becomes 1.
TweenPtr NormalizedPosH(ScrollRect* scroll, float to, float d, bool snapping) {
  if (!scroll) return detail::SpentTween();
  return FloatOn(
             scroll, [scroll] { return scroll->horizontalNormalizedPosition(); },
             [scroll](float v) { scroll->set_horizontalNormalizedPosition(v); }, to, d)
      ->SetSnapping(snapping);
}

TweenPtr NormalizedPosV(ScrollRect* scroll, float to, float d, bool snapping) {
  if (!scroll) return detail::SpentTween();
  return FloatOn(
             scroll, [scroll] { return scroll->verticalNormalizedPosition(); },
             [scroll](float v) { scroll->set_verticalNormalizedPosition(v); }, to, d)
      ->SetSnapping(snapping);
}

TweenPtr OrthoSize(Camera* camera, float to, float d) {
  if (!camera) return detail::SpentTween();
  return FloatOn(
      camera, [camera] { return camera->orthographicSize; }, [camera](float v) { camera->orthographicSize = v; }, to,
      d);
}

// The lambda as first argument picks the overload that takes a setter, so this isn't a call to
// itself. The label is captured raw, which is why it must also be the target.
TweenPtr Typewrite(Text* label, std::string text, float d, bool richText) {
  if (!label) return detail::SpentTween();
  return Typewrite([label](const std::string& s) { label->text = s; }, std::move(text), d, richText)->SetTarget(label);
}

}  // namespace engine::Tweens
