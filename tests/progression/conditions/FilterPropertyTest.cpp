// Random filter trees against a plain evaluator written here: for each of
// 10,000 seeds, a tree of grouping filters (combined, or, multiple, both
// counting kinds in every comparison) over random leaves is built twice, as
// filters and as a model, then asked about a run of random events the way
// an achievement asks (every top filter, each stamped first). Answers,
// joined texts, broken flags, counters and who was asked must agree.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>
#include <stdexcept>

#include "content/storage/ApplicationStorageRegistry.h"
#include "progression/conditions/ActionEventFilter.h"
#include "progression/conditions/CombinedFilter.h"
#include "progression/conditions/DifficultyModeFilter.h"
#include "progression/conditions/MissFilter.h"
#include "progression/conditions/MultipleFilter.h"
#include "progression/conditions/NoneVolatineCountableFilter.h"
#include "progression/conditions/OrFilter.h"
#include "progression/conditions/ScoreFilter.h"
#include "progression/conditions/VolatineCountableFilter.h"
#include "tests/progression/conditions/ConditionFixture.h"

namespace game {
namespace filter_property {

// The model's view of an event. The fields that do not belong to the kind are filled but ignored,
// and None stands for a null event.
struct Event {
  enum Kind { Record, Action, None } kind = None;
  int score = 0, miss = 0;
  Difficulty difficulty = Difficulty::easy;
  std::string action;
};

// One node type serves all filters, and each kind reads only its own fields. The order of the
// enumerators matters: Builder draws leaves from Score to Probe and groups from Combined to
// Stored, and Print uses the kind as an index into its names.
struct Node {
  enum Kind { Score, Miss, Action, Diff, Probe, Combined, Or, Multiple, Volatile, Stored } kind = Probe;
  // The threshold of a score or miss leaf, or the target of a counting filter; the running count
  // is kept apart from it.
  int value = 0;
  CompareMode mode = CompareMode::EQUALS;
  FilterConditionMode join = FilterConditionMode::AND;
  bool answer = false;
  std::string text;  // action event id
  Difficulty difficulty = Difficulty::easy;
  std::string owner;  // counting filters
  std::vector<Node> kids;

  // The model's own state.
  int count = 0;
  int asked = 0;
  // The filter built from this node.
  FilterPtr real;

  // The kinds whose filters also implement IResultFilter. The casts to that interface depend on
  // this test, because a failing reference cast throws.
  bool IsResult() const { return kind == Score || kind == Miss || kind == Combined || kind == Or; }
  bool IsCounting() const { return kind == Volatile || kind == Stored; }
};

// Thrown by the model where the real counting filter reports a missing achievement id.
struct Unstamped {};

class Model {
 public:
  // Keyed by owner and not by node, so two stored counters with the same owner raise one common
  // count.
  std::map<std::string, int> stored;

  // Any mode other than MORE_THAN and LESS_THAN is treated as equality.
  static bool Compare(CompareMode mode, int a, int b) {
    if (mode == CompareMode::MORE_THAN) return a > b;
    if (mode == CompareMode::LESS_THAN) return a < b;
    return a == b;
  }

  // Answers for one event and changes counts on the way, so it must run exactly once per event.
  // Children are asked from left to right and the walk stops at the first that decides, which
  // makes the probe counts comparable with the real filters.
  bool Match(Node& n, const Event& e) {
    switch (n.kind) {
      case Node::Score: return e.kind == Event::Record && Compare(n.mode, e.score, n.value);
      case Node::Miss: return e.kind == Event::Record && Compare(n.mode, e.miss, n.value);
      case Node::Action: return e.kind == Event::Action && e.action == n.text;
      case Node::Diff: return e.kind == Event::Record && e.difficulty == n.difficulty;
      case Node::Probe: ++n.asked; return n.answer;
      // An empty Combined matches everything, while an empty Or below matches nothing.
      case Node::Combined:
        for (auto& k : n.kids)
          if (!Match(k, e)) return false;
        return true;
      case Node::Or:
        for (auto& k : n.kids)
          if (Match(k, e)) return true;
        return false;
      case Node::Multiple: {
        // Unlike Combined, an empty Multiple is false even when it joins by AND.
        if (n.kids.empty()) return false;
        if (n.join == FilterConditionMode::AND) {
          for (auto& k : n.kids)
            if (!Match(k, e)) return false;
          return true;
        }
        if (n.join == FilterConditionMode::OR) {
          for (auto& k : n.kids)
            if (Match(k, e)) return true;
          return false;
        }
        // Any other join answers false without asking a child, so probes below it are not counted.
        return false;
      }
      case Node::Volatile:
      case Node::Stored: {
        // Checked before the children, so a counter without an owner throws even when it has none.
        // Counts raised earlier in the same evaluation stay raised.
        if (n.owner.empty()) throw Unstamped{};
        if (n.kids.empty()) return false;
        for (auto& k : n.kids)
          if (!Match(k, e)) return false;
        // A reference, so the increment below lands in the node or in the map, where a new owner
        // starts at 0.
        int& c = n.kind == Node::Volatile ? n.count : stored[n.owner];
        // Counts first and compares afterwards. With target 2, three matching events answer no,
        // yes, no for EQUALS, yes, no, no for LESS_THAN and no, no, yes for MORE_THAN. An event
        // that fails a child returns above and leaves the count alone.
        ++c;
        return Compare(n.mode, c, n.value);
      }
    }
    return false;
  }

  // Tells whether a condition is past saving if the score or the misses only go up.
  static bool Broken(const Node& n, const Event& e) {
    switch (n.kind) {
      case Node::Score:
      case Node::Miss: {
        const int v = n.kind == Node::Score ? e.score : e.miss;
        // With a value of 3, LESS_THAN is broken from 3 on, but EQUALS only from 4 on, since 3
        // itself still fits.
        if (n.mode == CompareMode::LESS_THAN) return v >= n.value;
        if (n.mode == CompareMode::EQUALS) return v > n.value;
        // MORE_THAN can still be reached later. The extra mode that Builder adds also ends here,
        // although Compare treats it as equality.
        return false;
      }
      // One broken result child is enough. Children of other kinds have no say, so a failed probe
      // or counter does not break the group.
      case Node::Combined:
        for (const auto& k : n.kids)
          if (k.IsResult() && Broken(k, e)) return true;
        return false;
      // Broken only when every alternative is, which makes an Or without children broken. An empty
      // Combined among them is never broken and so keeps the Or alive.
      case Node::Or:
        for (const auto& k : n.kids)
          if (!Broken(k, e)) return false;
        return true;
      default: return false;
    }
  }

  // Leaf texts are the leaves' own (checked by the filter table); the
  // joins are what this evaluator states.
  static std::string Describe(const Node& n) {
    switch (n.kind) {
      case Node::Combined:
        return Join(
            n.kids, " & ", [](const Node& k) { return Describe(k); }, false);
      case Node::Or:
        return Join(
            n.kids, "\n", [](const Node& k) { return Describe(k); }, false);
      // The empty text still takes its place in a parent's join: a Combined of two counters reads
      // " & ".
      case Node::Multiple:
      case Node::Volatile:
      case Node::Stored: return "";
      default: return n.real->Description();
    }
  }

  // The lines for a finished play. Combined leaves out children that are not result filters; Or
  // needs no such test, because its children are all Combined.
  static std::string Lines(const Node& n, const MatchRecorder& r) {
    switch (n.kind) {
      case Node::Combined:
        return Join(
            n.kids, "\n", [&](const Node& k) { return Lines(k, r); }, true);
      case Node::Or:
        return Join(
            n.kids, "\n", [&](const Node& k) { return Lines(k, r); }, false);
      // Only score and miss leaves get here, given that callers pass result nodes.
      default: return dynamic_cast<const IResultFilter&>(*n.real).DescribeResult(r);
    }
  }

 private:
  template <class F>
  static std::string Join(const std::vector<Node>& kids, const char* sep, F&& text, bool resultsOnly) {
    std::string out;
    // A flag is used instead of testing whether out is empty, because an empty first text must
    // still be followed by a separator: "" and "a" joined by a newline give "\na".
    bool first = true;
    for (const auto& k : kids) {
      // Skipped before the separator is added, so a left-out child leaves no stray one behind.
      if (resultsOnly && !k.IsResult()) continue;
      if (!first) out += sep;
      first = false;
      out += text(k);
    }
    return out;
  }
};

// Draws trees and events from one generator, so a seed reproduces its whole case with the same
// standard library. The order of the draws is part of that: adding or moving one changes what
// later draws give for the same seed.
class Builder {
 public:
  explicit Builder(unsigned seed) : rng_(seed) {}

  // Both bounds are included.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Chance(int percent) { return Int(1, 100) <= percent; }

  CompareMode AnyMode() {
    static const CompareMode modes[] = {CompareMode::EQUALS, CompareMode::LESS_THAN, CompareMode::MORE_THAN,
                                        static_cast<CompareMode>(5)};
    return modes[Int(0, 3)];
  }

  // Draws a subtree. With Tree(1, 4), groups drawn here sit at depths 1 to 3, and depth 4 always
  // gives a leaf, which ends the recursion.
  Node Tree(int depth, int maxDepth) {
    if (depth >= maxDepth || Chance(30)) return Leaf();
    Node n;
    n.kind = static_cast<Node::Kind>(Int(Node::Combined, Node::Stored));
    // Zero is a wanted result, since the groups differ in how they answer without children.
    const int kids = Int(0, 3);
    if (n.kind == Node::Or) {
      // An OrFilter holds CombinedFilter children only, and Build casts them on the strength of
      // this branch.
      for (int i = 0; i < kids; ++i) n.kids.push_back(CombinedAt(depth + 1, maxDepth));
    } else {
      for (int i = 0; i < kids; ++i) n.kids.push_back(Tree(depth + 1, maxDepth));
    }
    if (n.kind == Node::Multiple) {
      static const FilterConditionMode joins[] = {FilterConditionMode::AND, FilterConditionMode::OR,
                                                  static_cast<FilterConditionMode>(2)};
      // One draw in ten takes the third entry; the others are split between AND and OR.
      n.join = joins[Int(0, 9) == 0 ? 2 : Int(0, 1)];
    }
    if (n.IsCounting()) {
      // Small targets, so a run of at most five events can reach and pass them. EQUALS with target
      // 0 never matches, because the count is at least 1 when it is compared.
      n.value = Int(0, 3);
      n.mode = AnyMode();
      // Now and then a counter nobody stamped: its error ends the evaluation.
      n.owner = Chance(3) ? "" : std::string(1, static_cast<char>('a' + Int(0, 2)));
    }
    return n;
  }

  // Out of ten draws, seven give a record, two an action and one no event. The remaining fields
  // are drawn for each kind, so the sequence of draws does not depend on it.
  Event AnyEvent() {
    Event e;
    const int k = Int(0, 9);
    e.kind = k < 7 ? Event::Record : k < 9 ? Event::Action : Event::None;
    // The scores go one above the largest leaf value of 5, so each threshold can be exceeded.
    e.score = Int(0, 6);
    e.miss = Int(0, 3);
    e.difficulty = static_cast<Difficulty>(Int(0, 1));
    e.action = Chance(50) ? "x" : "y";
    return e;
  }

 private:
  Node CombinedAt(int depth, int maxDepth) {
    Node n;
    n.kind = Node::Combined;
    // At the depth limit the node stays empty, and an empty Combined matches everything. The
    // number of children is drawn once, in the loop's initialiser.
    if (depth < maxDepth)
      for (int i = Int(0, 2); i > 0; --i) n.kids.push_back(Tree(depth + 1, maxDepth));
    return n;
  }

  Node Leaf() {
    Node n;
    n.kind = static_cast<Node::Kind>(Int(Node::Score, Node::Probe));
    n.mode = AnyMode();
    n.value = Int(0, 5);
    n.answer = Chance(60);
    n.text = Chance(50) ? "x" : "y";
    n.difficulty = static_cast<Difficulty>(Int(0, 1));
    return n;
  }

  std::minstd_rand rng_;
};

// Builds the children first, because a parent takes finished filters, and stores each filter in
// its node's real. It must therefore run on the nodes that are kept for the comparison.
FilterPtr Build(Node& n) {
  FilterList kids;
  for (auto& k : n.kids) kids.push_back(Build(k));
  switch (n.kind) {
    case Node::Score: n.real = ScoreFilter::Create(n.value, n.mode); break;
    case Node::Miss: n.real = MissFilter::Create(n.value, n.mode); break;
    case Node::Action: {
      auto f = engine::CreateInstance<ActionEventFilter>();
      f->eventId = n.text;
      n.real = f;
      break;
    }
    case Node::Diff: {
      auto f = DifficultyModeFilter::Easy();
      f->difficultMode = n.difficulty;
      n.real = f;
      break;
    }
    case Node::Probe: {
      n.real = Probe::Make(n.answer);
      break;
    }
    case Node::Combined: {
      auto f = engine::CreateInstance<CombinedFilter>();
      f->filters = kids;
      n.real = f;
      break;
    }
    case Node::Or: {
      auto f = engine::CreateInstance<OrFilter>();
      // The cast is unchecked and relies on Tree giving an Or only Combined children.
      for (auto& k : kids) f->orCollection.push_back(std::static_pointer_cast<CombinedFilter>(k));
      n.real = f;
      break;
    }
    case Node::Multiple: {
      auto f = engine::CreateInstance<MultipleFilter>();
      f->ConditionMode = n.join;
      f->targets = kids;
      n.real = f;
      break;
    }
    case Node::Volatile:
    case Node::Stored: {
      std::shared_ptr<BaseCountableFilter> f;
      if (n.kind == Node::Volatile) f = engine::CreateInstance<VolatineCountableFilter>();
      else f = engine::CreateInstance<NoneVolatineCountableFilter>();
      // On the filter, count is the target; on the node, the target is value and count is the
      // running number.
      f->count = n.value;
      f->compareModes = n.mode;
      f->targets = kids;
      // Nested counters get their owner here, since the test loop calls SetAchievementId on the
      // top filters only.
      f->SetAchievementId(n.owner);
      n.real = f;
      break;
    }
  }
  return n.real;
}

std::string Print(const Node& n) {
  // Listed in the order of Node::Kind.
  static const char* names[] = {"score",    "miss", "action",   "difficulty", "probe",
                                "combined", "or",   "multiple", "volatile",   "stored"};
  std::ostringstream out;
  out << names[n.kind];
  if (n.kind <= Node::Miss || n.IsCounting()) out << "(" << static_cast<int>(n.mode) << " " << n.value << ")";
  if (n.kind == Node::Action) out << "(" << n.text << ")";
  if (n.kind == Node::Diff) out << "(" << static_cast<int>(n.difficulty) << ")";
  if (n.kind == Node::Probe) out << "(" << (n.answer ? "yes" : "no") << ")";
  if (n.kind == Node::Multiple) out << "(" << static_cast<int>(n.join) << ")";
  if (n.IsCounting()) out << "[" << n.owner << "]";
  if (!n.kids.empty()) {
    out << "{";
    for (size_t i = 0; i < n.kids.size(); ++i) out << (i ? ", " : "") << Print(n.kids[i]);
    out << "}";
  }
  return out.str();
}

std::shared_ptr<IAchievementEvent> ToEvent(const Event& e) {
  if (e.kind == Event::Action) return ActionFired(e.action);
  if (e.kind == Event::None) return nullptr;
  // Fields not named here keep Play's defaults, so a record differs only in what the drawn leaves
  // look at.
  return Play{.score = e.score, .miss = e.miss, .difficulty = e.difficulty}.Event();
}

// Where a failure happened: written out only when one is reported.
struct Context {
  unsigned seed;
  const std::vector<Node>* top;
  // -1 marks a check made before the first event, and Print leaves the event out then.
  int event;
};
std::ostream& operator<<(std::ostream& out, const Context& c) {
  out << "seed " << c.seed << ", filters";
  for (const auto& n : *c.top) out << "  " << Print(n);
  if (c.event >= 0) out << ", event " << c.event;
  return out;
}

// Walks the tree and compares what the filters remember. A failed ASSERT leaves only this call, so
// the caller has to ask for fatal failures itself.
void CheckState(const Node& n, const Model& model, const Context& where) {
  if (n.kind == Node::Probe) {
    // Equal call counts mean that the real groups stopped at the same child as the model did.
    ASSERT_EQ(static_cast<Probe&>(*n.real).asked, n.asked) << where << " probe calls";
  }
  if (n.kind == Node::Volatile) {
    ASSERT_EQ(n.real->Progress(), AchievementProgress(n.count, n.value)) << where;
  }
  if (n.kind == Node::Stored && !n.owner.empty()) {
    // Uses find because the model is const, and because a counter that has not counted yet has no
    // entry and must read 0.
    auto it = model.stored.find(n.owner);
    const int expected = it == model.stored.end() ? 0 : it->second;
    ASSERT_EQ(static_cast<BaseCountableFilter&>(*n.real).CurrentCount(), expected) << where << " stored count";
  }
  for (const auto& k : n.kids) CheckState(k, model, where);
}

class FilterPropertyTest : public ConditionTest {};

TEST_F(FilterPropertyTest, RandomTreesAgreeWithThePlainEvaluator) {
  constexpr unsigned kSeeds = 10000;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) {
    // Owners repeat between seeds and the model starts each seed with an empty map, so stored
    // counts from the previous seed must go.
    engine::Settings::DeleteAll();
    Builder b(seed);
    std::vector<Node> top(static_cast<size_t>(b.Int(1, 3)));
    for (auto& n : top) {
      n = b.Tree(1, 4);
      Build(n);
    }
    const Context where{seed, &top, -1};

    Model model;
    // Descriptions do not depend on events, so one comparison before the run is enough.
    for (const auto& n : top) ASSERT_EQ(n.real->Description(), Model::Describe(n)) << where;
    const int events = b.Int(1, 5);
    for (int i = 0; i < events; ++i) {
      const Event e = b.AnyEvent();
      const auto event = ToEvent(e);
      const Context at{seed, &top, i};
      // An achievement asks every filter; an error ends its evaluation.
      bool expected = true, actual = true, expectedThrow = false, actualThrow = false;
      for (auto& n : top) {
        try {
          // Match stands on the left so that it runs even when expected is already false. With the
          // operands swapped, later filters would not be asked and their counts would fall behind.
          expected = model.Match(n, e) && expected;
        } catch (const Unstamped&) {
          expectedThrow = true;
          // Filters after the failing one are not asked in this round, in the model or in the loop
          // below.
          break;
        }
      }
      for (auto& n : top) {
        // Counters keep the owner the model knows, including a missing one; the other filters get
        // a fixed id.
        n.real->SetAchievementId(n.IsCounting() ? n.owner : "top");
        try {
          actual = n.real->IsMatched(event.get()) && actual;
        } catch (const std::runtime_error& err) {
          // Pins the message, so a different runtime error is not taken for the expected one.
          ASSERT_STREQ(err.what(), "Achievement id is not assigned!") << at;
          actualThrow = true;
          break;
        }
      }
      ASSERT_EQ(actualThrow, expectedThrow) << at;
      // After an error there is no complete answer to compare, but the counters are still checked
      // below.
      if (!expectedThrow) {
        ASSERT_EQ(actual, expected) << at;
      }
      for (const auto& n : top) CheckState(n, model, at);
      // Returns from the test body when CheckState failed, which its own ASSERT cannot do.
      if (HasFatalFailure()) return;
      // Only a record event carries a match record, which also makes the static cast below valid.
      if (e.kind != Event::Record) continue;
      const auto& record = *std::static_pointer_cast<MatchRecordEvent>(event)->MatchRecord();
      for (const auto& n : top) {
        if (!n.IsResult()) continue;
        const auto& result = dynamic_cast<const IResultFilter&>(*n.real);
        ASSERT_EQ(result.IsBroken(record), Model::Broken(n, e)) << at;
        ASSERT_EQ(result.DescribeResult(record), Model::Lines(n, record)) << at;
      }
    }
  }
}

}  // namespace filter_property
}  // namespace game
