/*
 * Checks the field tables that DescribeFields functions build, the copy that walks them, and the
 * enum tables that turn values into text and back. The structs form a chain, Creature to Hero to
 * SideHero, with Impostor branching off Creature to clash with Hero. Source values differ from the
 * defaults, so a copied field can be told from an untouched one.
 */
#include "engine/reflect/Fields.h"

#include <gtest/gtest.h>

#include "engine/reflect/EnumTable.h"

namespace engine {
namespace reflect_test {

// The gap between 1 and 5 leaves 3 without a name, which the ToString check needs.
enum class Mode { Easy, Normal, Hard = 5 };
RB_ENUM(Mode, Easy, Normal, Hard)

enum class Rank : std::uint8_t { C = 2, B = 1, A = 0 };
// Added from highest to lowest, so the ascending check on Values proves an order other than this
// one. B has no description and answers with its name.
inline void DescribeEnum(EnumBuilder<Rank>& e) {
  e.Add(Rank::C, "C", "Keep trying").Add(Rank::B, "B").Add(Rank::A, "A", "Top");
}

enum class Bare { X, Y };

struct Creature : Object {
  int health = 10;
  std::string title = "none";
  int secret = 1;
  static void DescribeFields(FieldList<Creature>& f) {
    f.Add("health", &Creature::health);
    f.Add("title", &Creature::title);
    // Private keeps the field in the table but out of CopyPublicFields.
    f.Add("secret", &Creature::secret).Private();
  }
};

struct Hero : Creature {
  float speed = 1.5f;
  Ref<Object> target;
  std::vector<int> combos;
  static void DescribeFields(FieldList<Hero>& f) {
    // Calling Base first puts the inherited fields ahead of these; the order also decides what is
    // already copied when a copy fails.
    f.Base<Creature>();
    f.Add("speed", &Hero::speed);
    f.Add("target", &Hero::target);
    // Clears only the serialized flag: CopyPublicFields still carries combos across.
    f.Add("combos", &Hero::combos).NotSerialized();
  }
};
RB_REGISTER_FIELDS(Hero);

struct SideHero : Hero {
  bool extra = false;
  static void DescribeFields(FieldList<SideHero>& f) {
    f.Base<Hero>();
    f.Add("extra", &SideHero::extra);
  }
};
RB_REGISTER_FIELDS(SideHero);

// A type with a field the source type does not have under the same name.
struct Impostor : Creature {
  // Hero's speed is a float, this one a double. Impostor also lacks target and combos, so a copy
  // from a Hero cannot complete.
  double speed = 0;
  static void DescribeFields(FieldList<Impostor>& f) {
    f.Base<Creature>();
    f.Add("speed", &Impostor::speed);
  }
};
RB_REGISTER_FIELDS(Impostor);

TEST(FieldsTest, TableListsBaseFieldsFirstWithKindsAndFlags) {
  const auto& fields = Fields<Hero>::All();
  std::vector<std::string> names;
  for (const auto& f : fields) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"health", "title", "secret", "speed", "target", "combos"}));
  EXPECT_EQ(Fields<Hero>::Find("health")->kind, FieldKind::Int);
  EXPECT_EQ(Fields<Hero>::Find("speed")->kind, FieldKind::Float);
  EXPECT_EQ(Fields<Hero>::Find("target")->kind, FieldKind::Reference);
  EXPECT_EQ(Fields<Hero>::Find("combos")->kind, FieldKind::List);
  EXPECT_EQ(Fields<Hero>::Find("combos")->type->element->kind, FieldKind::Int);
  EXPECT_FALSE(Fields<Hero>::Find("combos")->serialized);
  EXPECT_FALSE(Fields<Hero>::Find("secret")->isPublic);
  EXPECT_EQ(Fields<Hero>::Table().typeName, "Hero");

  // Accessors of inherited fields reach the base part of the object.
  Hero h;
  *static_cast<int*>(Fields<Hero>::Find("health")->Address(static_cast<void*>(&h))) = 77;
  EXPECT_EQ(h.health, 77);
}

TEST(FieldsTest, CopyPublicFieldsCopiesActualTypeByReference) {
  SideHero src;
  Object other;
  src.health = 3;
  src.title = "lead";
  src.secret = 99;
  src.speed = 4.0f;
  src.target = &other;
  src.combos = {1, 2};
  src.extra = true;

  SideHero dst;
  Creature& asBase = src;
  Creature& dstBase = dst;
  // Creature's own table has no speed, target, combos or extra, so the checks on those pass only
  // if the copy goes by the actual type.
  CopyPublicFields(asBase, dstBase);  // static type Creature, actual type SideHero
  EXPECT_EQ(dst.health, 3);
  EXPECT_EQ(dst.title, "lead");
  EXPECT_EQ(dst.secret, 1) << "private fields stay";
  EXPECT_EQ(dst.speed, 4.0f);
  EXPECT_EQ(dst.target.get(), &other) << "same object, not a copy";
  EXPECT_EQ(dst.combos, (std::vector<int>{1, 2}));
  EXPECT_TRUE(dst.extra);

  // A derived target takes the source's fields and keeps its own extras.
  Hero hero;
  hero.health = 5;
  SideHero side;
  // Set to true because the default is false: a copy that reset the field would show.
  side.extra = true;
  Hero& sideAsHero = side;
  CopyPublicFields(static_cast<const Hero&>(hero), sideAsHero);
  EXPECT_EQ(side.health, 5);
  EXPECT_TRUE(side.extra);
}

TEST(FieldsTest, CopyPublicFieldsFailsWhenTargetLacksAField) {
  Hero src;
  src.health = 8;
  Impostor dst;
  Creature& s = src;
  Creature& d = dst;
  EXPECT_THROW(CopyPublicFields(static_cast<const Creature&>(s), d), FieldError);
  // There is no rollback: health comes first in the table, so it goes from 10 to 8 before the
  // throw.
  EXPECT_EQ(dst.health, 8) << "fields before the missing one stay copied";
  Creature plain;
  Hero target;
  SideHero bigger;
  Creature& b = bigger;
  EXPECT_THROW(CopyPublicFields(static_cast<const Creature&>(b), static_cast<Creature&>(target)), FieldError)
      << "a base-class target lacks the derived fields";
  // The reverse direction is fine: a Hero has every Creature field, and its additional ones don't
  // matter.
  EXPECT_NO_THROW(CopyPublicFields(plain, static_cast<Creature&>(target)));
}

TEST(EnumTableTest, NamesNumbersAndDescriptions) {
  EXPECT_EQ(EnumTable<Mode>::ToString(Mode::Hard), "Hard");
  EXPECT_EQ(EnumTable<Mode>::ToString(static_cast<Mode>(3)), "3");
  EXPECT_EQ(EnumTable<Rank>::Values(), (std::vector<Rank>{Rank::A, Rank::B, Rank::C})) << "ascending";
  EXPECT_EQ(EnumTable<Rank>::Description(Rank::C), "Keep trying");
  EXPECT_EQ(EnumTable<Rank>::Description(Rank::B), "B");
  EXPECT_EQ(EnumTable<Bare>::ToString(Bare::Y), "1") << "undeclared enums fall back to numbers";

  // Numbers are accepted even without a name, and surrounding spaces are ignored, so " 7 " gives
  // Mode 7. Empty text, a partly matching name and a number too large for int give nullopt.
  struct Case {
    const char* text;
    bool ignoreCase;
    std::optional<Mode> result;
  } cases[] = {
      {"Normal", false, Mode::Normal},      {"normal", false, std::nullopt}, {"normal", true, Mode::Normal},
      {"HARD", true, Mode::Hard},           {"5", false, Mode::Hard},        {" 7 ", false, static_cast<Mode>(7)},
      {"-1", false, static_cast<Mode>(-1)}, {"", true, std::nullopt},        {"Hard2", true, std::nullopt},
      {"99999999999", false, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(EnumTable<Mode>::Parse(c.text, c.ignoreCase), c.result) << c.text;
  // Rank is stored in a uint8_t, so only 0 to 255 fit; Mode, stored as int, accepts the same "-1".
  EXPECT_EQ(EnumTable<Rank>::Parse("-1"), std::nullopt) << "outside an unsigned range";
  EXPECT_EQ(EnumTable<Rank>::Parse("300"), std::nullopt);
  // This overload returns the given fallback where the other one returns nullopt.
  EXPECT_EQ(EnumTable<Mode>::Parse("", Mode::Normal, true), Mode::Normal);
  EXPECT_EQ(EnumTable<Mode>::Parse("bogus", Mode::Normal, true), Mode::Normal);
}

}  // namespace reflect_test
}  // namespace engine
