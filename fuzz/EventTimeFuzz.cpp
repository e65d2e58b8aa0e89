// Start and end times of the timed events in downloaded song data. Input: the
// start on the first line, the end on the second. A time either reads or is
// refused; one that reads comes back unchanged through its own format; an
// event counts as running only inside what its readable times allow.
#include <string>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "fuzz/FuzzEngine.h"
#include "misc/events/EventService.h"

namespace {

void RoundTrips(const std::string& text) {
  const auto time = game::EventService::ReadTime(text);
  if (!time) return;
  const std::string again = time->ToString("MM/dd/yyyy hh:mm:sstt", engine::Culture::Invariant);
  const auto reread = game::EventService::ReadTime(again);
  RB_FUZZ_CHECK(reread && *reread == *time);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  const size_t cut = text.find('\n');
  game::EventDataMaster event;
  event.eventId = "fuzz";
  event.startTime = text.substr(0, cut);
  event.endTime = cut == std::string::npos ? std::string() : text.substr(cut + 1);
  RoundTrips(event.startTime);
  RoundTrips(event.endTime);

  const engine::DateTime now(2026, 3, 1, 12, 0, 0);
  if (game::EventService::IsRunning(event, now)) {
    if (!event.startTime.empty()) RB_FUZZ_CHECK(*game::EventService::ReadTime(event.startTime) <= now);
    if (!event.endTime.empty()) RB_FUZZ_CHECK(*game::EventService::ReadTime(event.endTime) > now);
  }
  return 0;
}
