/*
 * Checks a reader and writer for the platform's binary object records, with emphasis on refusing
 * damaged input. Bytes8 assembles records by hand, so parsing is tested against bytes that our own
 * serializer did not produce. ObjectFile::Parse turns bytes into a graph of nodes, and
 * ObjectFileTraits turns that graph into a typed list; each step has its own checks and both
 * report trouble by throwing ObjectFileError. The round-trip tests run the same path backwards
 * first, from list to graph to bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/files/ObjectFile.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// Builds records by hand, the way the platform's serializer lays them out.
struct Bytes8 {
  Bytes b;
  // Each writer returns the object itself, so a chain of calls reads in the order of the bytes.
  Bytes8& u8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  // Copies the integer as it lies in memory, which is low byte first on a little-endian machine.
  Bytes8& i32(int32_t v) {
    uint8_t x[4];
    std::memcpy(x, &v, 4);
    b.insert(b.end(), x, x + 4);
    return *this;
  }
  // The length goes into a single byte, which is the whole length field only up to 127. The
  // longest string written this way, kStringList, has 116 characters.
  Bytes8& str(const std::string& s) {
    u8(static_cast<uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // Record type 0, then root id 1, header id -1 and version 1.0. The root id must match the id
  // given to the list that follows.
  Bytes8& header() { return u8(0).i32(1).i32(-1).i32(1).i32(0); }
};

// As another writer names it: the element's core library differs from ours.
const std::string kStringList =
    "System.Collections.Generic.List`1[[System.String, OtherCore, Version=2.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";

// A list of string whose array has room for four items and holds a string,
// a null, a second reference to the first string and one null of a null run,
// followed by stray bytes that an earlier, longer file left behind.
Bytes PlatformStringList() {
  Bytes8 w;
  w.header();
  w.u8(4).i32(1).str(kStringList).i32(3).str("_items").str("_size").str("_version");
  w.u8(6).u8(0).u8(0).u8(8).u8(8);  // StringArray, Int32, Int32
  w.u8(9).i32(2).i32(3).i32(7);     // _items -> 2, _size 3, _version 7
  w.u8(17).i32(2).i32(4);           // string array of 4
  // Fills the four slots in order: string "a" with id 3, a null, a reference back to id 3, and a
  // run of one null.
  w.u8(6).i32(3).str("a").u8(10).u8(9).i32(3).u8(13).u8(1);
  // The end record. Parsing stops here, which is why the two bytes after it do no harm.
  w.u8(11);
  w.u8(0xEE).u8(0xFF);
  return w.b;
}

TEST(ObjectFileTest, ReadsThePlatformLayout) {
  auto graph = ObjectFile::Parse(PlatformStringList());
  // The size of 3 cuts off the fourth slot, and the null in the second slot reads as an empty
  // string.
  EXPECT_EQ(ObjectFileTraits<Strings>::FromGraph(*graph), (Strings{"a", "", "a"}));
  auto items = graph->Member("_items");
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->items[0].get(), items->items[2].get()) << "a reference reads as the same node";
}

TEST(ObjectFileTest, RoundTripsListsAndClasses) {
  const std::vector<float> floats = {0.5f, -1.25f, 3e-7f};
  EXPECT_EQ(ObjectFileTraits<std::vector<float>>::FromGraph(
                *ObjectFile::Parse(ObjectFile::Serialize(*ObjectFileTraits<std::vector<float>>::ToGraph(floats)))),
            floats);
  // The 300 characters do not fit a one-byte length, so this covers the longer length form that
  // Bytes8 does not write.
  const Strings strings = {"", std::string(300, 'x'), "Tiếng Việt"};
  EXPECT_EQ(ObjectFileTraits<Strings>::FromGraph(
                *ObjectFile::Parse(ObjectFile::Serialize(*ObjectFileTraits<Strings>::ToGraph(strings)))),
            strings);
  EXPECT_TRUE(ObjectFileTraits<Strings>::FromGraph(
                  *ObjectFile::Parse(ObjectFile::Serialize(*ObjectFileTraits<Strings>::ToGraph({}))))
                  .empty());

  // Objects of a library class in an array, the second reusing the first's metadata.
  auto rec = [](const std::string& id, int n) {
    return ObjectValue::Object("Rec", "Game", {{"id", ObjectValue::String(id)}, {"n", ObjectValue::Int32(n)}});
  };
  // The outer object holds a list, which holds an array of objects, so member lookup is checked
  // through several levels after the round trip.
  auto root = ObjectValue::Object(
      "Holder", "Game",
      {{"list", ObjectList::Make("Rec, Game", ObjectValue::Array("Rec", "Game", {rec("a", 1), rec("b", 2)}))}});
  auto back = ObjectFile::Parse(ObjectFile::Serialize(*root));
  EXPECT_EQ(back->typeName, "Holder");
  EXPECT_EQ(back->libraryName, "Game");
  auto list = ObjectList::Items(*back->Member("list"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]->Member("id")->text, "b");
  EXPECT_EQ(list[1]->Member("n")->integer, 2);
}

TEST(ObjectFileTest, EveryTruncationIsRefused) {
  Bytes full = PlatformStringList();
  // What remains ends with the end record, so each shorter prefix lacks at least that one and has
  // to throw, the empty input included.
  full.resize(full.size() - 2);  // without the stray tail
  for (size_t n = 0; n < full.size(); ++n) {
    Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(ObjectFile::Parse(cut), ObjectFileError) << "cut at " << n;
  }
}

TEST(ObjectFileTest, ForgedFilesAreRefused) {
  // Writes a valid header and list description, lets the caller supply the member values and the
  // records after them, then closes with the end record. Each forged file is thus wrong only in
  // the part its row supplies.
  auto list = [](std::function<void(Bytes8&)> body) {
    Bytes8 w;
    w.header();
    w.u8(4).i32(1).str(kStringList).i32(3).str("_items").str("_size").str("_version");
    w.u8(6).u8(0).u8(0).u8(8).u8(8);
    body(w);
    w.u8(11);
    return w.b;
  };
  // How some rows break the rules: the cycle makes `_items` point at id 1, the list itself; the
  // duplicate gives id 2 to both the array and its string; the long string claims 120 bytes with
  // one left; the null run claims 5 slots in an array of 1. The huge count promises over two
  // billion items with none following.
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"huge count", list([](Bytes8& w) { w.u8(9).i32(2).i32(1).i32(1).u8(17).i32(2).i32(0x7fffffff); })},
      {"negative count", list([](Bytes8& w) { w.u8(9).i32(2).i32(1).i32(1).u8(17).i32(2).i32(-1); })},
      {"unknown reference", list([](Bytes8& w) { w.u8(9).i32(99).i32(0).i32(0); })},
      {"cycle", list([](Bytes8& w) { w.u8(9).i32(1).i32(0).i32(0); })},
      {"duplicate id",
       list([](Bytes8& w) { w.u8(9).i32(2).i32(0).i32(0).u8(17).i32(2).i32(1).u8(6).i32(2).str("x"); })},
      {"unknown record", list([](Bytes8& w) { w.u8(9).i32(2).i32(0).i32(0).u8(21); })},
      {"string past the end",
       list([](Bytes8& w) { w.u8(9).i32(2).i32(0).i32(0).u8(17).i32(2).i32(1).u8(6).i32(3).u8(120); })},
      {"too many nulls", list([](Bytes8& w) { w.u8(9).i32(2).i32(0).i32(0).u8(17).i32(2).i32(1).u8(13).u8(5); })},
      {"bad header",
       [] {
         Bytes8 w;
         // Differs from the valid header only in the major version, 2 in place of 1.
         w.u8(0).i32(1).i32(-1).i32(2).i32(0).u8(11);
         return w.b;
       }()},
      {"not a header", Bytes{11}},
  };
  for (const auto& c : cases) EXPECT_THROW(ObjectFile::Parse(c.bytes), ObjectFileError) << c.what;

  // A valid graph of another type converts to nothing.
  auto floats = ObjectFile::Parse(ObjectFile::Serialize(*ObjectFileTraits<std::vector<float>>::ToGraph({1.0f})));
  EXPECT_THROW(ObjectFileTraits<Strings>::FromGraph(*floats), ObjectFileError);
}

TEST(ObjectFileTest, ListSizeMustFitItsItems) {
  // Claims two items over an array of one. The records themselves are well formed, so Parse
  // accepts them, and the mismatch is caught only when the graph becomes a list.
  auto bad = ObjectValue::Object(kStringList, "",
                                 {{"_items", ObjectValue::Array("String", "", {ObjectValue::String("a")})},
                                  {"_size", ObjectValue::Int32(2)},
                                  {"_version", ObjectValue::Int32(0)}});
  auto graph = ObjectFile::Parse(ObjectFile::Serialize(*bad));
  EXPECT_THROW(ObjectFileTraits<Strings>::FromGraph(*graph), ObjectFileError);
}

}  // namespace
}  // namespace engine
