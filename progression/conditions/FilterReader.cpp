/*
 * Turns a JSON list of filters that name each other by id into linked filter objects, leaving out
 * faulty ones with a logged error while the rest still load. The Loader works in fixed steps:
 * Parse builds the entries and resolves names to indices, CheckStamps rejects counting filters
 * that would never get an owner id, Resolve links them children first, and Finish publishes the
 * good ones and stamps the owners' ids. A failure spreads to each filter that depends on the
 * failed one, so CheckStamps must come before Resolve.
 */
#include "progression/conditions/FilterReader.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/log/Debug.h"
#include "progression/conditions/BaseCountableFilter.h"
#include "progression/conditions/FilterRegistry.h"

namespace game {

// All or nothing: one unknown id records an error and yields no list, so an owner never runs with
// part of its conditions.
std::optional<FilterList> FilterSet::Resolve(const std::string& ownerId, const std::vector<std::string>& ids) {
  FilterList out;
  for (const auto& id : ids) {
    auto f = Find(id);
    if (!f) {
      AddError("\"" + ownerId + "\" names the filter \"" + id + "\", which is not loaded");
      return std::nullopt;
    }
    out.push_back(std::move(f));
  }
  return out;
}

void FilterSet::AddError(std::string message) {
  // Logged before the move below empties the message.
  engine::Debug::LogError(message);
  errors_.push_back(std::move(message));
}

namespace {

constexpr int kNone = -1;

// One filter of the list while it loads. Failed entries stay in place too, because children and
// index_ refer to entries by position.
struct Entry {
  std::string id;
  const FilterRegistry::Type* type = nullptr;
  FilterPtr filter;
  // Per reference of the type: the ids it names.
  std::vector<std::vector<std::string>> named;
  // Every named asset as an index (kNone: no such asset).
  std::vector<int> children;
  // Goes from true to false only, through Fail or an unknown type.
  bool ok = true;
  int state = 0;  // 0 not visited, 1 on the walk, 2 done
  // Levels of nesting, this filter included: 1 for a filter naming no others. It is final only
  // after Complete.
  int height = 0;
  // The filters asked when this one is, shared ones once per use.
  long long unfolded = 0;
  // Position on the walk's stack, meaningful only while state is 1; it marks where a cycle begins.
  size_t stackPos = 0;
};

class Loader {
 public:
  Loader(FilterSet& set, std::string source) : set_(set), source_(std::move(source)) {}

  void Parse(const engine::JsonNode& list) {
    if (!list.IsArray()) {
      // A missing list is accepted quietly as no filters; anything else that is not a list is an
      // error.
      if (!list.IsMissing()) set_.AddError(source_ + ": \"filters\" is not a list");
      return;
    }
    long long index = 0;
    for (const auto& node : list) Take(node, index++);
    // Names are looked up only after all entries are in, so a filter may name one that stands
    // later in the list.
    for (auto& e : entries_)
      for (const auto& ids : e.named)
        for (const auto& id : ids) {
          auto it = index_.find(id);
          e.children.push_back(it == index_.end() ? kNone : it->second);
        }
  }

  // A counting filter only ever counts under the id an owner stamped into it.
  void CheckStamps(const std::vector<FilterOwner>& owners) {
    std::unordered_set<std::string> direct;
    for (const auto& o : owners) direct.insert(o.filters.begin(), o.filters.end());
    for (auto& parent : entries_)
      for (int c : parent.children) {
        if (c == kNone) continue;
        Entry& child = entries_[c];
        // The ok test also covers entries of unknown type, which hold no filter object.
        if (!child.ok || direct.count(child.id) || !dynamic_cast<BaseCountableFilter*>(child.filter.get())) continue;
        Fail(child, "the counting filter is nested in \"" + parent.id +
                        "\" but no achievement names it directly, so none stamps its achievement id");
      }
  }

  void Resolve() {
    for (size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].state == 0) Walk(static_cast<int>(i));
  }

  void Finish(const std::vector<FilterOwner>& owners) {
    // Filters go into the set first, since the stamping below finds them there; ids that were left
    // out are passed over.
    for (auto& e : entries_)
      if (e.ok) set_.Add(e.id, e.filter);
    // When several owners name the same filter, the last one's id stays in it.
    for (const auto& o : owners)
      for (const auto& id : o.filters)
        if (auto f = set_.Find(id)) f->SetAchievementId(o.id);
  }

 private:
  void Fail(Entry& e, const std::string& why) {
    // Only the first reason is reported; later ones for the same filter are ignored.
    if (!e.ok) return;
    e.ok = false;
    set_.AddError(source_ + ": filter \"" + e.id + "\" is left out: " + why);
  }

  void Take(const engine::JsonNode& node, long long index) {
    const std::string where = source_ + ": filter #" + std::to_string(index);
    if (!node.IsObject()) return set_.AddError(where + " is not an object");
    const engine::JsonNode id = node["id"];
    if (!id.IsString() || id.Value().empty()) return set_.AddError(where + " has no id");
    Entry e;
    e.id = id.Value();
    // The first filter keeps the id and a later duplicate is dropped whole, even if the first one
    // turns out faulty.
    if (index_.count(e.id)) return set_.AddError(where + ": the id \"" + e.id + "\" is taken by an earlier filter");
    // Must be taken before the entry is pushed, when the size is still the position it will get.
    // Both ways out below push it.
    index_[e.id] = static_cast<int>(entries_.size());
    const engine::JsonNode type = node["type"];
    e.type = type.IsString() ? FilterRegistry::Find(type.Value()) : nullptr;
    if (!e.type) {
      e.ok = false;
      set_.AddError(source_ + ": filter \"" + e.id + "\" is left out: unknown type \"" +
                    (type.IsString() ? type.Value() : type.ToString()) + "\"");
      // Kept although unusable, so that filters naming it are told it was left out and not that it
      // does not exist.
      entries_.push_back(std::move(e));
      return;
    }
    e.filter = e.type->read(node);
    e.filter->name = e.id;
    for (const auto& ref : e.type->references) {
      std::vector<std::string> ids;
      const engine::JsonNode member = node[ref.field];
      if (member.IsMissing() || member.IsNull()) {
        // An absent optional reference is no fault and goes on as an empty list.
        if (ref.required) Fail(e, "it has no " + ref.field);
      } else if (ref.list && member.IsArray()) {
        for (const auto& item : member) {
          if (!item.IsString()) {
            Fail(e, ref.field + " must list filter ids");
            break;
          }
          ids.push_back(item.Value());
        }
      } else if (!ref.list && member.IsString()) {
        ids.push_back(member.Value());
      } else {
        Fail(e, ref.field + (ref.list ? " must list filter ids" : " must name a filter id"));
      }
      // Pushed even when empty or faulty, so that named[r] always belongs to references[r], as
      // Complete expects.
      e.named.push_back(std::move(ids));
    }
    entries_.push_back(std::move(e));
  }

  // Depth-first over the named filters without recursion, so a long chain
  // in a bad file cannot exhaust the stack.
  void Walk(int root) {
    struct Frame {
      // The entry's index, with the position of the next child to look at.
      int node;
      size_t next;
    };
    std::vector<Frame> stack;
    auto push = [&](int n) {
      entries_[n].state = 1;
      entries_[n].stackPos = stack.size();
      stack.push_back({n, 0});
    };
    push(root);
    while (!stack.empty()) {
      const int u = stack.back().node;
      // These references stay valid because the walk never adds to entries_.
      Entry& eu = entries_[u];
      if (stack.back().next < eu.children.size()) {
        // Advanced before the child is handled, so after a push the parent resumes at the
        // following child.
        const size_t k = stack.back().next++;
        const int v = eu.children[k];
        if (v == kNone) {
          Fail(eu, "it names \"" + NamedId(eu, k) + "\", which is no filter of " + source_);
          continue;
        }
        Entry& ev = entries_[v];
        // The child is still on the stack, so the names form a loop. Everything from it to the top
        // is in that loop and fails: with A, B, C stacked and C naming B, B and C fail here, and A
        // fails later for naming B.
        if (ev.state == 1) {
          for (size_t s = ev.stackPos; s < stack.size(); ++s)
            Fail(entries_[stack[s].node], "its filters lead back to it through \"" + ev.id + "\"");
        } else if (ev.state == 0) {
          push(v);
        } else if (!ev.ok) {
          Fail(eu, "it names \"" + ev.id + "\", which is left out");
        } else {
          // The child was finished earlier, so its totals are added at once; a child pushed just
          // now is added when it is popped.
          Gather(eu, ev);
        }
        continue;
      }
      stack.pop_back();
      // Done whether it succeeded or not; a later parent reads ok to tell which.
      eu.state = 2;
      if (eu.ok) Complete(eu);
      if (stack.empty()) break;
      Entry& parent = entries_[stack.back().node];
      if (!eu.ok) {
        Fail(parent, "it names \"" + eu.id + "\", which is left out");
      } else {
        Gather(parent, eu);
      }
    }
  }

  static void Gather(Entry& parent, const Entry& child) {
    parent.height = std::max(parent.height, child.height);
    // Capped at one over the limit, which is enough to fail Complete's test and keeps repeated
    // doubling from overflowing.
    parent.unfolded = std::min(parent.unfolded + child.unfolded, FilterReader::kMaxUnfolded + 1);
  }

  // Runs once the children are done, so the totals are whole and the linked filters already
  // complete. Sharing adds up: if each filter names the one below it twice, the counts run 1, 3,
  // 7, 15.
  void Complete(Entry& e) {
    e.height += 1;
    e.unfolded += 1;
    if (e.height > FilterReader::kMaxNesting)
      return Fail(e, "its filters nest more than " + std::to_string(FilterReader::kMaxNesting) + " deep");
    // Shared members are asked once per use, so a small file could
    // otherwise ask millions of filters about every play.
    if (e.unfolded > FilterReader::kMaxUnfolded)
      return Fail(e, "its filters unfold to more than " + std::to_string(FilterReader::kMaxUnfolded) + " filters");
    for (size_t r = 0; r < e.type->references.size(); ++r) {
      const auto& ref = e.type->references[r];
      FilterList named;
      // The lookup cannot miss: an id without an entry has already failed this filter in Walk.
      for (const auto& id : e.named[r]) named.push_back(entries_[index_.at(id)].filter);
      // The type's setter refuses members of the wrong kind, and the error names the kind it
      // wants.
      if (!ref.set(*e.filter, named)) return Fail(e, ref.field + " must name a " + ref.kind);
    }
  }

  // Turns a position in the flat children list back into the id as written, which relies on Parse
  // flattening in the same order. With lists of 2 and 3 ids, child 3 is the second list's item 1.
  std::string NamedId(const Entry& e, size_t child) const {
    for (const auto& ids : e.named) {
      if (child < ids.size()) return ids[child];
      child -= ids.size();
    }
    return "";
  }

  FilterSet& set_;
  std::string source_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, int> index_;
};

}  // namespace

std::vector<FilterOwner> FilterReader::OwnersOf(const engine::JsonNode& records) {
  std::vector<FilterOwner> owners;
  if (!records.IsArray()) return owners;
  for (const auto& r : records) {
    // A record without an id stamps nothing.
    if (!r.IsObject() || !r["id"].IsString() || r["id"].Value().empty()) continue;
    FilterOwner o;
    o.id = r["id"].Value();
    const engine::JsonNode filters = r["filters"];
    // An owner whose filters are missing or not a list is still kept, with no names; items that
    // are not strings are skipped.
    if (filters.IsArray())
      for (const auto& f : filters)
        if (f.IsString()) o.filters.push_back(f.Value());
    owners.push_back(std::move(o));
  }
  return owners;
}

FilterSet FilterReader::Read(const engine::JsonNode& filters, const std::vector<FilterOwner>& owners,
                             const std::string& source) {
  FilterSet set;
  Loader loader(set, source);
  loader.Parse(filters);
  loader.CheckStamps(owners);
  loader.Resolve();
  loader.Finish(owners);
  return set;
}

FilterSet FilterReader::ReadText(std::string_view json, const std::string& source,
                                 const std::vector<std::string>& ownerLists) {
  auto doc = engine::Json::Parse(json);
  // Unparsable text gives a set holding just the error and no filters.
  if (!doc) {
    FilterSet set;
    set.AddError(source + ": " + doc.error);
    return set;
  }
  std::vector<FilterOwner> owners;
  // Owners are gathered in the order of ownerLists, which decides whose id stays in a shared
  // filter.
  for (const auto& list : ownerLists) {
    auto more = OwnersOf((*doc)[list]);
    owners.insert(owners.end(), more.begin(), more.end());
  }
  return Read((*doc)["filters"], owners, source);
}

}  // namespace game
