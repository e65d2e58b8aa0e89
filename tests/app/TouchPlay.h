#pragma once
// A play started the way the play tests start one: up and stepped to the
// song's first playing frame, so what a test checks next runs on a live play.
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessPlay.h"

namespace app {

inline ::testing::AssertionResult StartTouchPlay(HeadlessPlay& play,
                                                 int frameLimit = HeadlessPlay::kDefaultFrameLimit) {
  std::string error;
  if (!play.Start(error)) return ::testing::AssertionFailure() << "the play did not start: " << error;
  for (int i = 0; i < frameLimit && !play.firstPlayingFrame(); ++i) play.Step();
  if (!play.firstPlayingFrame())
    return ::testing::AssertionFailure() << "the song did not start playing in " << frameLimit << " frames";
  return ::testing::AssertionSuccess();
}

}  // namespace app
