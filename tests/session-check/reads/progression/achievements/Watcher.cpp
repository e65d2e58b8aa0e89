// The achievements watch every play from outside it: they may ask for the running one.
bool InPlay() { return RunningPlay::IsPlaying(); }
