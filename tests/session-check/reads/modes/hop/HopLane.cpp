// A stage piece of a mode's play: it asks its ancestors, not the running play.
void HopLane::Slide() {
  if (auto* play = RunningPlay::Controller()) play->StopAutoPlay();
}
