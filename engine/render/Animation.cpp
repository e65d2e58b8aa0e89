/*
 * Plays one clip at a time: a pointer holds the running clip, null meaning none, and Update moves
 * its clock by scaled frame time.
 */
#include "engine/render/Animation.h"

#include "engine/time/Time.h"

namespace engine {

bool Animation::Play() {
  calls_.push_back("Play");
  if (!clip) return false;
  playing_ = clip;
  time_ = 0;
  return true;
}

bool Animation::Play(const std::string& name) {
  calls_.push_back("Play " + name);
  std::shared_ptr<AnimationClip> found = clip && clip->name == name ? clip : nullptr;
  // The default clip wins over a namesake here, then the first match; an unknown name leaves the
  // current clip running.
  for (const auto& c : clips)
    if (!found && c && c->name == name) found = c;
  if (!found) return false;
  playing_ = found;
  time_ = 0;
  return true;
}

void Animation::Stop() {
  calls_.push_back("Stop");
  playing_ = nullptr;
  time_ = 0;
}

void Animation::OnEnable() {
  if (playAutomatically && clip) {
    playing_ = clip;
    time_ = 0;
  }
}

void Animation::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime() * speed;
  if (!playing_->isLooping && time_ >= playing_->length) {
    playing_ = nullptr;
    time_ = 0;
  }
}

}  // namespace engine
