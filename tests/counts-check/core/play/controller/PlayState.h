// The state under the controller, public through it: aliases wrapped over lines.
struct PlayState {
  ScoreTally tally;
  float &maxHealth = tuning.maxHealth, &minGap = tuning.minGap;
  std::array<float, 4>& lastStarts = lanes.lastStarts;
};
