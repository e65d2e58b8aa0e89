// A play controller whose face the counter reads: declarations wrapped over
// lines, a trailing comment and a callback field count as they read.
class GameController : public SceneController, public PlayState {
 public:
  static inline Ref<GameController> THIS;  // the running one
  std::function<void(int)> onLane;
  int& combo = tally.combo;
  void Load(const std::string& songId, const std::string& weekId, Difficulty difficulty);
  struct Wiring {
    int lanes = 4;
  };
  bool IsPlaying() const { return playing; }

 protected:
  int hidden = 0;
};
