/*
 * Requires each member to match, and gathers result lines from those members that also implement
 * IResultFilter. It needs no owner id of its own and does not pass one on to its members.
 */
#include "progression/conditions/CombinedFilter.h"

namespace game {

bool CombinedFilter::IsMatched(const IAchievementEvent* event) {
  for (const auto& f : filters)
    if (!f->IsMatched(event)) return false;
  return true;
}

std::string CombinedFilter::Description() const {
  std::string out;
  for (size_t i = 0; i < filters.size(); ++i) {
    if (i) out += " & ";
    out += filters[i]->Description();
  }
  return out;
}

// One broken member rules out the whole AND; members that cannot judge records have no say.
bool CombinedFilter::IsBroken(const MatchRecorder& record) const {
  for (const auto& f : filters)
    if (const auto* r = dynamic_cast<const IResultFilter*>(f.get()); r && r->IsBroken(record)) return true;
  return false;
}

std::string CombinedFilter::DescribeResult(const MatchRecorder& record) const {
  std::string out;
  bool first = true;
  for (const auto& f : filters) {
    const auto* r = dynamic_cast<const IResultFilter*>(f.get());
    if (!r) continue;
    // The line feed goes before every line but the first, so skipped members leave no blank lines.
    if (!first) out += "\n";
    first = false;
    out += r->DescribeResult(record);
  }
  return out;
}

std::string CombinedFilter::DescribeResultCondition(const MatchRecordEvent& event) {
  std::string out;
  bool first = true;
  for (const auto& f : filters) {
    auto* r = dynamic_cast<IResultFilter*>(f.get());
    if (!r) continue;
    if (!first) out += "\n";
    first = false;
    out += r->DescribeResultCondition(event);
  }
  return out;
}

}  // namespace game
