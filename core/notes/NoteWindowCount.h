#pragma once
// One question to a chart when sizing a pool: the most notes of a kind
// (0 short, 1 long, -1 any) that a note and the later ones starting within
// `window` seconds of its end make together. `count` takes the answer (the
// pool size: that many plus one, at least two).
namespace game {

struct NoteWindowCount {
  int kind = -1;
  float window = 0;
  int count = 0;
};

}  // namespace game
