// A health widget that finds the play by a route the scene hands down.
void Redraw() {
  if (auto* play = ScoringPlay::Controller()) play->OnUpdateHealthBar();
}
