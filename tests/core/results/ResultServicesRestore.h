/*
 * Copies the nine ResultServices slots when it is built and writes them back when it is destroyed.
 * Build it before changing a slot, and let it go before anything the installed doubles point to is
 * gone.
 */
#pragma once
// The result scene's service slots as a test found them, put back when it ends,
// so a double one test installs never answers the next.
#include "core/results/ResultServices.h"

namespace game::testing {

class ResultServicesRestore {
 public:
  ResultServicesRestore() = default;
  ~ResultServicesRestore() {
    ResultServices::ads = ads_;
    ResultServices::loading = loading_;
    ResultServices::audio = audio_;
    ResultServices::activities = activities_;
    ResultServices::leaderboards = leaderboards_;
    ResultServices::platform = platform_;
    ResultServices::notice = notice_;
    ResultServices::translator = translator_;
    ResultServices::playSong = playSong_;
  }
  // A copy would write the same slots a second time at its own end, over whatever had been
  // installed since.
  ResultServicesRestore(const ResultServicesRestore&) = delete;
  ResultServicesRestore& operator=(const ResultServicesRestore&) = delete;

 private:
  // These initialisers do the saving, so the constructor can stay defaulted. A slot added here
  // needs its line in the destructor too.
  std::shared_ptr<IResultAds> ads_ = ResultServices::ads;
  std::shared_ptr<IResultLoading> loading_ = ResultServices::loading;
  std::shared_ptr<IResultAudio> audio_ = ResultServices::audio;
  std::shared_ptr<IGameActivityQueue> activities_ = ResultServices::activities;
  std::shared_ptr<IResultLeaderboards> leaderboards_ = ResultServices::leaderboards;
  std::shared_ptr<IResultPlatform> platform_ = ResultServices::platform;
  std::shared_ptr<INewVersionNotice> notice_ = ResultServices::notice;
  std::shared_ptr<ITextTranslator> translator_ = ResultServices::translator;
  std::function<void(const PlaySongRequest&)> playSong_ = ResultServices::playSong;
};

}  // namespace game::testing
