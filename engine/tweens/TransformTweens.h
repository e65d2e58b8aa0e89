#pragma once
// Tweens of a transform's pose. Each takes the transform as its target, so
// Tweens::Kill(transform) stops it and destroying the object ends it quietly.
// Position forms move the world position, Local forms the local one.
#include "engine/objects/Transform.h"
#include "engine/tweens/Tweens.h"

namespace engine::Tweens {

TweenPtr Move(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenPtr MoveX(Transform* t, float to, float duration, bool snapping = false);
TweenPtr MoveY(Transform* t, float to, float duration, bool snapping = false);
TweenPtr LocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenPtr LocalMoveX(Transform* t, float to, float duration, bool snapping = false);
TweenPtr LocalMoveY(Transform* t, float to, float duration, bool snapping = false);
// The anchored position of a UI object.
TweenPtr AnchorPos(RectTransform* t, Vector2 to, float duration, bool snapping = false);
TweenPtr AnchorPosX(RectTransform* t, float to, float duration, bool snapping = false);
TweenPtr AnchorPosY(RectTransform* t, float to, float duration, bool snapping = false);

// Local scale.
TweenPtr Scale(Transform* t, Vector3 to, float duration);
TweenPtr Scale(Transform* t, float to, float duration);

// World or local rotation to Euler angles in degrees.
TweenPtr Rotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

// Punches work on the local position, local Euler angles and local scale and
// end on the values they started from.
TweenPtr PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1,
                       bool snapping = false);
TweenPtr PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenPtr PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// Shakes likewise. A single strength shakes in the screen plane: x and y for
// position and scale, about z for rotation (degrees).
TweenPtr ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
TweenPtr ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                       bool snapping = false, bool fadeOut = true);
TweenPtr ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenPtr ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);
TweenPtr ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
TweenPtr ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

}  // namespace engine::Tweens
