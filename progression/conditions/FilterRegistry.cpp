/*
 * Builds the one table that turns a filter asset's type name into a filter object. Loading takes
 * two steps: a type's read creates the object and fills its plain fields, then the set function of
 * each reference takes filters already resolved from ids and stores them in the typed member. The
 * table is built on the first lookup and stays constant afterwards, so pointers into it remain
 * valid.
 */
#include "progression/conditions/FilterRegistry.h"

#include "engine/json/JsonRecords.h"
#include "progression/conditions/AccuracyFilter.h"
#include "progression/conditions/ActionEventFilter.h"
#include "progression/conditions/CombinedFilter.h"
#include "progression/conditions/CoolFilter.h"
#include "progression/conditions/DifficultyModeFilter.h"
#include "progression/conditions/GameModeFilter.h"
#include "progression/conditions/GoodFilter.h"
#include "progression/conditions/LimitLaneFilter.h"
#include "progression/conditions/MaxTopPercentFilter.h"
#include "progression/conditions/MissFilter.h"
#include "progression/conditions/MultipleFilter.h"
#include "progression/conditions/NoneVolatineCountableFilter.h"
#include "progression/conditions/OrFilter.h"
#include "progression/conditions/PerfectFilter.h"
#include "progression/conditions/PlayAtDayOfWeekFilter.h"
#include "progression/conditions/ScoreFilter.h"
#include "progression/conditions/SongFilter.h"
#include "progression/conditions/StoryModeWeekFilter.h"
#include "progression/conditions/TopPercentFilter.h"
#include "progression/conditions/VolatineCountableFilter.h"
#include "progression/conditions/WeekFilter.h"

namespace game {

namespace {

using Type = FilterRegistry::Type;
using Reference = FilterRegistry::Reference;

// T survives only inside the lambda, which lets entries of unrelated classes share one Type. The
// name is passed apart from T and is what Find compares, so the two must be kept in step by hand.
template <class T>
Type Plain(std::string name, std::vector<Reference> references = {}) {
  Type t;
  t.name = std::move(name);
  t.read = [](const engine::JsonNode& node) -> FilterPtr {
    auto filter = engine::CreateInstance<T>();
    engine::Json::FromJsonOverwrite(node, *filter);
    return filter;
  };
  t.references = std::move(references);
  return t;
}

// The base class gives an empty kind because every filter qualifies; other classes give their
// engine type name.
template <class C>
std::string KindOf() {
  return std::is_same_v<C, BaseAchievementFilter> ? std::string() : engine::TypeNameOf<C>();
}

// T and C are deduced from the member pointer, so for an inherited member T is the base that
// declares it. The static_cast in set is unchecked: it must be given a filter made by the same
// Type's read, since another class would be undefined behaviour.
template <class T, class C>
Reference ListOf(std::string field, std::vector<std::shared_ptr<C>> T::*member) {
  Reference r;
  r.field = std::move(field);
  r.list = true;
  r.kind = KindOf<C>();
  r.set = [member](BaseAchievementFilter& f, const FilterList& named) {
    auto& out = static_cast<T&>(f).*member;
    out.clear();
    for (const auto& n : named) {
      // A null or wrong-class entry ends the loop with the earlier ones already stored: of three
      // filters with the second wrong, the member holds one and the result is false, so a filter
      // that fails here is only partly filled.
      auto c = std::dynamic_pointer_cast<C>(n);
      if (!c) return false;
      out.push_back(std::move(c));
    }
    return true;
  };
  return r;
}

template <class T, class C>
Reference Required(std::string field, std::shared_ptr<C> T::*member) {
  Reference r;
  r.field = std::move(field);
  r.required = true;
  r.kind = KindOf<C>();
  r.set = [member](BaseAchievementFilter& f, const FilterList& named) {
    // An empty list, a null first entry and one of the wrong class all store null and return
    // false; entries after the first are ignored.
    auto c = named.empty() ? nullptr : std::dynamic_pointer_cast<C>(named.front());
    static_cast<T&>(f).*member = c;
    return c != nullptr;
  };
  return r;
}

// Find knows only the names listed here, and a member holding other filters is filled through its
// reference, so a new class needs both.
std::vector<Type> Build() {
  std::vector<Type> types;
  types.push_back(Plain<ActionEventFilter>("ActionEventFilter"));
  types.push_back(Plain<CombinedFilter>("CombinedFilter", {ListOf("filters", &CombinedFilter::filters)}));
  types.push_back(Plain<OrFilter>("OrFilter", {ListOf("orCollection", &OrFilter::orCollection)}));
  types.push_back(Plain<MultipleFilter>("MultipleFilter", {ListOf("targets", &MultipleFilter::targets)}));
  types.push_back(Plain<VolatineCountableFilter>("VolatineCountableFilter",
                                                 {ListOf("targets", &VolatineCountableFilter::targets)}));
  types.push_back(Plain<NoneVolatineCountableFilter>("NoneVolatineCountableFilter",
                                                     {ListOf("targets", &NoneVolatineCountableFilter::targets)}));
  types.push_back(Plain<ScoreFilter>("ScoreFilter"));
  types.push_back(Plain<PerfectFilter>("PerfectFilter"));
  types.push_back(Plain<GoodFilter>("GoodFilter"));
  types.push_back(Plain<CoolFilter>("CoolFilter"));
  types.push_back(Plain<MissFilter>("MissFilter"));
  types.push_back(Plain<AccuracyFilter>("AccuracyFilter"));
  types.push_back(Plain<TopPercentFilter>("TopPercentFilter"));
  types.push_back(Plain<MaxTopPercentFilter>("MaxTopPercentFilter"));
  types.push_back(Plain<GameModeFilter>("GameModeFilter"));
  types.push_back(Plain<DifficultyModeFilter>("DifficultyModeFilter"));
  types.push_back(Plain<SongFilter>("SongFilter"));
  types.push_back(Plain<WeekFilter>("WeekFilter"));
  types.push_back(
      Plain<StoryModeWeekFilter>("StoryModeWeekFilter", {Required("weekFilter", &StoryModeWeekFilter::weekFilter),
                                                         Required("missFilter", &StoryModeWeekFilter::missFilter)}));
  types.push_back(Plain<LimitLaneFilter>("LimitLaneFilter"));
  types.push_back(Plain<PlayAtDayOfWeekFilter>("PlayAtDayOfWeekFilter"));
  return types;
}

}  // namespace

const std::vector<Type>& FilterRegistry::All() {
  static const std::vector<Type> types = Build();
  return types;
}

// The match is exact and case-sensitive. An unknown name gives null, which the caller must check.
const Type* FilterRegistry::Find(std::string_view name) {
  for (const auto& t : All())
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace game
