#pragma once
// How a journey's `network down` and `network up` reach the runner that
// started the backend and the content host: through two small files in the
// folder RB_JOURNEY_HOSTS names. The game writes "ask" ("3 down": the third
// switch of the run), the runner stops or starts the hosts and writes
// "answer" ("3 ok", or "3 " and why it could not). Each file is written
// whole and then renamed over the old one, so neither side reads half.
#include <optional>
#include <string>

namespace app {

class NetworkSwitch {
 public:
  static constexpr const char* kFolderVariable = "RB_JOURNEY_HOSTS";

  struct Ask {
    int number = 0;
    bool up = false;
  };
  struct Answer {
    int number = 0;
    std::string why;  // empty: done
  };

  // The game's side.
  static bool WriteAsk(const std::string& folder, const Ask& ask);
  static std::optional<Answer> ReadAnswer(const std::string& folder);
  // The runner's side.
  static std::optional<Ask> ReadAsk(const std::string& folder);
  static bool WriteAnswer(const std::string& folder, const Answer& answer);
};

}  // namespace app
