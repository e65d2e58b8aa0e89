/*
 * Asks the alternatives in list order and joins their texts by line. With no alternatives nothing
 * matches, the filter counts as broken and the texts are empty.
 */
#include "progression/conditions/OrFilter.h"

namespace game {

namespace {

// The break goes before each text but the first, so nothing trails; an empty text still takes up a
// line.
template <class F>
std::string JoinLines(const std::vector<std::shared_ptr<CombinedFilter>>& alternatives, F&& text) {
  std::string out;
  for (size_t i = 0; i < alternatives.size(); ++i) {
    if (i) out += "\n";
    out += text(*alternatives[i]);
  }
  return out;
}

}  // namespace

// Stopping at the first match means a later alternative whose IsMatched changes state does not see
// the event, so list order can matter.
bool OrFilter::IsMatched(const IAchievementEvent* event) {
  for (const auto& c : orCollection)
    if (c->IsMatched(event)) return true;
  return false;
}

std::string OrFilter::Description() const {
  return JoinLines(orCollection, [](const CombinedFilter& c) { return c.Description(); });
}

bool OrFilter::IsBroken(const MatchRecorder& record) const {
  for (const auto& c : orCollection)
    if (!c->IsBroken(record)) return false;
  return true;
}

std::string OrFilter::DescribeResult(const MatchRecorder& record) const {
  return JoinLines(orCollection, [&](const CombinedFilter& c) { return c.DescribeResult(record); });
}

std::string OrFilter::DescribeResultCondition(const MatchRecordEvent& event) {
  return JoinLines(orCollection, [&](CombinedFilter& c) { return c.DescribeResultCondition(event); });
}

}  // namespace game
