#pragma once
// Small builders the code-made screens share: a sized box at an anchor, a
// plain colour fill, the screen's canvas and a white centred label.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"

namespace game::layout {

engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size);
engine::Image* Fill(engine::RectTransform* r, engine::Color c);
// The screen of a code-made scene: a main camera and a full-screen canvas,
// sorted over the stage, on a plain backdrop. Returns the canvas's rectangle.
engine::RectTransform* ScreenCanvas(const std::string& name, engine::Color backdrop);
// A canvas laid out for a 450 x 800 screen grows with a taller phone and keeps
// its size in a wide window (width and height blended). Call it after
// FitCanvasToScreen, which would make the match follow the aspect instead.
void GrowWithScreen(engine::GameObject* canvas);
// A screen of its own over another screen: a plain object `name` under
// `parent` holding an opaque canvas sorted at `sortingOrder`, laid out for a
// 450 x 800 screen. Returns the object; `area` gets the canvas's safe area.
engine::GameObject* OverlayScreen(engine::Transform* parent, const std::string& name, int sortingOrder,
                                  engine::Color backdrop, engine::Transform** area);
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
// The same label in the player's language: its designed text translates and
// follows a language change. CodeLabel is a label whose text code writes:
// only its font follows the language.
engine::Text* TranslatedLabel(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                              engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box,
                              engine::TextAnchor align = engine::TextAnchor::MiddleCenter);
engine::Text* CodeLabel(engine::Transform* parent, const std::string& name, const std::string& text, int size,
                        engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 box,
                        engine::TextAnchor align = engine::TextAnchor::MiddleCenter);

// A vertical list of recycled rows on `view`: a scroll rect over a content
// as wide as the view, growing down from its top.
engine::RecycledList* VerticalList(engine::GameObject* view, float spacing);

}  // namespace game::layout
