#pragma once
// Object graphs in the platform's binary serialization format (a bounded
// subset of MS-NRBF): header, library and class records with member types,
// strings, single-dimension arrays, references, nulls and the end record.
// The reader checks every length, count and reference against the bytes it
// has and refuses anything outside the subset; it never runs or loads code.
// Bytes after the end record are ignored.
//
// A graph is a tree of ObjectValue nodes; shared references read back as
// shared nodes. ObjectFileTraits<T> maps a C++ type to and from a graph;
// list of float, list of string and the List`1 shape come with this file.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/File.h"

namespace engine {

class ObjectFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ObjectValue;
using ObjectValuePtr = std::shared_ptr<const ObjectValue>;

struct ObjectValue {
  enum class Kind { Null, Bool, Int32, Int64, Single, Double, String, Object, Array };
  Kind kind = Kind::Null;
  int64_t integer = 0;  // Bool, Int32, Int64
  double number = 0;    // Single, Double
  std::string text;     // String

  // Object: its class and, for classes outside the platform's core library,
  // the library name. Array: the element type (see below).
  std::string typeName;
  std::string libraryName;
  std::vector<std::pair<std::string, ObjectValuePtr>> members;  // Object
  // Array elements. typeName says what they are: "Single" / "Int32" / ...
  // for primitive arrays, "String" for string arrays, a class name for
  // arrays of that class (libraryName set), or empty for object arrays.
  std::vector<ObjectValuePtr> items;

  static ObjectValuePtr Null();
  static ObjectValuePtr Bool(bool v);
  static ObjectValuePtr Int32(int32_t v);
  static ObjectValuePtr Int64(int64_t v);
  static ObjectValuePtr Single(float v);
  static ObjectValuePtr Double(double v);
  static ObjectValuePtr String(std::string v);
  static ObjectValuePtr Object(std::string typeName, std::string libraryName,
                               std::vector<std::pair<std::string, ObjectValuePtr>> members);
  static ObjectValuePtr Array(std::string elementType, std::string libraryName, std::vector<ObjectValuePtr> items);

  // The member of that name, or none.
  const ObjectValue* Member(const std::string& name) const;
  bool IsNull() const { return kind == Kind::Null; }
};

// The platform's generic list: List`1 with _items, _size and _version.
struct ObjectList {
  // elementAssemblyType: "System.Single, <core library>" or the element's
  // "Class, Library" text; items: an Array node.
  static ObjectValuePtr Make(const std::string& elementAssemblyType, ObjectValuePtr items);
  // The list's first _size items; throws ObjectFileError when the node is not
  // a list or its size does not fit its items.
  static std::vector<ObjectValuePtr> Items(const ObjectValue& list);
  static std::string CoreType(const std::string& name);  // "System.Single, <core library>"
  static bool IsList(const ObjectValue& v);
};

class ObjectFile {
 public:
  static Bytes Serialize(const ObjectValue& root);
  // Throws ObjectFileError for anything that is not a graph of the subset.
  static ObjectValuePtr Parse(const Bytes& bytes);
};

// Specialise for each stored type: static ObjectValuePtr ToGraph(const T&)
// and static T FromGraph(const ObjectValue&) (throwing ObjectFileError when
// the graph is not a T).
template <class T>
struct ObjectFileTraits;

template <>
struct ObjectFileTraits<std::vector<float>> {
  static ObjectValuePtr ToGraph(const std::vector<float>& v);
  static std::vector<float> FromGraph(const ObjectValue& g);
};

template <>
struct ObjectFileTraits<std::vector<std::string>> {
  static ObjectValuePtr ToGraph(const std::vector<std::string>& v);
  static std::vector<std::string> FromGraph(const ObjectValue& g);
};

}  // namespace engine
