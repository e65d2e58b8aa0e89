/*
 * Turns a graph of ObjectValue nodes into a binary record stream and back, and maps float and
 * string vectors onto list objects in that graph. Writer gives each object or array an id, writes
 * references in its place and works through a queue of pending definitions until the end record.
 * Reader goes the other way in two passes: ReadRecord collects RawNode entries by id, then Resolve
 * links them from the root. Class descriptions and library names are kept under ids for reuse, so
 * they must come before the records that name them. Malformed input is reported by throwing
 * ObjectFileError.
 */
#include "engine/files/ObjectFile.h"

#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>

namespace engine {

namespace {

// Record kinds of the format.
enum Rec : uint8_t {
  // Each value is the byte that opens its record in the file, so changing one makes existing files
  // unreadable.
  kHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};

// Member type kinds.
enum BinType : uint8_t {
  kPrimitive = 0,
  kString = 1,
  kObject = 2,
  kSystemClass = 3,
  kClass = 4,
  kObjectArray = 5,
  kStringArray = 6,
  // Has to stay the highest value, because ReadClassInfo refuses a greater byte as a bad member
  // type.
  kPrimitiveArray = 7
};

// Primitive kinds.
enum Prim : uint8_t {
  // The numbering has gaps. PrimName throws for a value without a name here, and the reader uses
  // that as its check.
  kBoolean = 1,
  kByte = 2,
  kDouble = 6,
  kInt16 = 7,
  kInt32 = 8,
  kInt64 = 9,
  kSByte = 10,
  kSingle = 11,
  kUInt16 = 14,
  kUInt32 = 15,
  kUInt64 = 16
};

// Library named in the element type of core generic types. Readers match
// the type up to its library, so files naming another core library load too.
constexpr const char* kCoreLibrary = "CoreLibrary, Version=4.0.0.0, Culture=neutral, PublicKeyToken=null";

// Whether a list's type names that core element type, whatever library.
bool IsListOf(const std::string& listType, const std::string& element) {
  // rfind with position 0 tests just the start of the name. The comma closes the element name, so
  // "String" does not match a list of "StringBuilder", while the library text after it plays no
  // part.
  return listType.rfind("System.Collections.Generic.List`1[[System." + element + ",", 0) == 0;
}
// Bounds the recursion of ReadRecord and of Resolve, so a deeply nested file ends in an error
// rather than a stack overflow. Depth 256 passes, 257 throws.
constexpr int kMaxDepth = 256;

std::string PrimName(uint8_t p) {
  switch (p) {
    case kBoolean: return "Boolean";
    case kByte: return "Byte";
    case kDouble: return "Double";
    case kInt16: return "Int16";
    case kInt32: return "Int32";
    case kInt64: return "Int64";
    case kSByte: return "SByte";
    case kSingle: return "Single";
    case kUInt16: return "UInt16";
    case kUInt32: return "UInt32";
    case kUInt64: return "UInt64";
    default: throw ObjectFileError("unsupported primitive type " + std::to_string(p));
  }
}

// Inverse of PrimName. None is an ordinary answer: TypeOf uses it to tell an array of primitives
// from an array of some class.
std::optional<uint8_t> PrimOf(const std::string& name) {
  static const std::map<std::string, uint8_t> m = {{"Boolean", kBoolean}, {"Byte", kByte},     {"Double", kDouble},
                                                   {"Int16", kInt16},     {"Int32", kInt32},   {"Int64", kInt64},
                                                   {"SByte", kSByte},     {"Single", kSingle}, {"UInt16", kUInt16},
                                                   {"UInt32", kUInt32},   {"UInt64", kUInt64}};
  auto it = m.find(name);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

// Bytes one value takes in the file. The default stands for Double, Int64 and UInt64 but would
// also take an unknown kind, so callers pass the kind through PrimName first.
size_t PrimSize(uint8_t p) {
  switch (p) {
    case kBoolean:
    case kByte:
    case kSByte: return 1;
    case kInt16:
    case kUInt16: return 2;
    case kInt32:
    case kUInt32:
    case kSingle: return 4;
    default: return 8;
  }
}

// ---------------------------------------------------------------- writing

class Writer {
 public:
  // A Writer serves one graph: ids, libraries and class descriptions carry over between calls, and
  // the buffer is moved out at the end.
  Bytes Run(const ObjectValue& root) {
    if (root.kind != ObjectValue::Kind::Object && root.kind != ObjectValue::Kind::Array) {
      throw ObjectFileError("the root must be an object or an array");
    }
    U8(kHeader);
    // Fixed at 1 because next_ starts at 1 and the root is the first node to be given an id.
    I32(1);   // root id
    I32(-1);  // header id
    // Major and minor version; Reader::Run accepts no pair other than 1 and 0.
    I32(1);
    I32(0);
    Enqueue(&root);
    while (!queue_.empty()) {
      // Copies the pair, since the erase below removes it and WriteDefinition may append to the
      // queue, which can move its storage.
      auto [node, id] = queue_.front();
      queue_.erase(queue_.begin());
      WriteDefinition(*node, id);
    }
    U8(kMessageEnd);
    return std::move(out_);
  }

 private:
  int32_t NewId() { return next_++; }

  // Returns the node's id and queues its definition the first time it is met. Identity is the
  // address: a node with two parents is written once and both refer to the same id, while two
  // equal nodes at different addresses are written twice. The nodes must therefore stay in place
  // until Run returns.
  int32_t Enqueue(const ObjectValue* node) {
    auto it = ids_.find(node);
    if (it != ids_.end()) return it->second;
    int32_t id = NewId();
    ids_[node] = id;
    queue_.emplace_back(node, id);
    return id;
  }

  // Writes the library record at once when the name is new, so it must be called before the first
  // byte of the record that uses the id. A call halfway would put one record inside another.
  int32_t Library(const std::string& name) {
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    int32_t id = NewId();
    libraries_[name] = id;
    U8(kBinaryLibrary);
    I32(id);
    Str(name);
    return id;
  }

  struct MemberType {
    uint8_t bin = kObject;
    uint8_t prim = 0;
    std::string className;
    std::string library;
  };

  // Chooses how a member is declared from the value it holds now, not from a fixed schema. A null
  // says nothing about its class and is declared as a plain object, so two objects of one class
  // can end up with different type lists.
  static MemberType TypeOf(const ObjectValue& v) {
    using K = ObjectValue::Kind;
    MemberType t;
    switch (v.kind) {
      case K::Null: t.bin = kObject; break;
      case K::Bool: t = {kPrimitive, kBoolean, {}, {}}; break;
      case K::Int32: t = {kPrimitive, kInt32, {}, {}}; break;
      case K::Int64: t = {kPrimitive, kInt64, {}, {}}; break;
      case K::Single: t = {kPrimitive, kSingle, {}, {}}; break;
      case K::Double: t = {kPrimitive, kDouble, {}, {}}; break;
      case K::String: t.bin = kString; break;
      case K::Object:
        // An empty library name marks a system class, whose record carries no library id.
        if (v.libraryName.empty()) {
          t.bin = kSystemClass;
          t.className = v.typeName;
        } else {
          t.bin = kClass;
          t.className = v.typeName;
          t.library = v.libraryName;
        }
        break;
      case K::Array:
        if (v.typeName == "String") {
          t.bin = kStringArray;
        } else if (auto p = PrimOf(v.typeName)) {
          t.bin = kPrimitiveArray;
          t.prim = *p;
        } else if (!v.typeName.empty() && !v.libraryName.empty()) {
          // Needs both names, because the declaration stores a library id. An element type Item is
          // declared here as "Item[]", while WriteArray stores the plain "Item".
          t.bin = kClass;
          t.className = v.typeName + "[]";
          t.library = v.libraryName;
        } else {
          t.bin = kObjectArray;
        }
        break;
    }
    return t;
  }

  void WriteDefinition(const ObjectValue& node, int32_t id) {
    if (node.kind == ObjectValue::Kind::Array) return WriteArray(node, id);
    std::string classKey = node.libraryName + "|" + node.typeName;
    auto meta = classes_.find(classKey);
    std::vector<MemberType> types;
    for (const auto& [name, value] : node.members) types.push_back(TypeOf(*value));
    // The short form names an earlier object of the class and takes over its description. If that
    // object held a null (kObject) where this one holds a string (kString), the lists differ and a
    // full description is written again.
    if (meta != classes_.end() && meta->second.second == types) {
      U8(kClassWithId);
      I32(id);
      I32(meta->second.first);
    } else {
      std::optional<int32_t> lib;
      if (!node.libraryName.empty()) lib = Library(node.libraryName);
      // Libraries of member classes go out before the class record starts, which also guarantees
      // that the at() lookup below finds them.
      for (const auto& t : types) {
        if (t.bin == kClass) Library(t.library);
      }
      U8(lib ? kClassWithMembersAndTypes : kSystemClassWithMembersAndTypes);
      I32(id);
      Str(node.typeName);
      I32(static_cast<int32_t>(node.members.size()));
      for (const auto& m : node.members) Str(m.first);
      for (const auto& t : types) U8(t.bin);
      // The extra data follows after all the type bytes, in member order. Kinds such as kString
      // and kObject add nothing, and ReadClassInfo relies on the same layout.
      for (const auto& t : types) {
        if (t.bin == kPrimitive || t.bin == kPrimitiveArray) U8(t.prim);
        if (t.bin == kSystemClass) Str(t.className);
        if (t.bin == kClass) {
          Str(t.className);
          I32(libraries_.at(t.library));
        }
      }
      if (lib) I32(*lib);
      // Replaces any earlier description, so later objects are compared with the latest one.
      classes_[classKey] = {id, types};
    }
    for (size_t i = 0; i < node.members.size(); ++i) {
      // A declared primitive is written as bare bytes without a record byte, since the class
      // description already gives its kind.
      if (types[i].bin == kPrimitive) {
        WritePrimitive(types[i].prim, *node.members[i].second);
      } else {
        WriteValueRecord(*node.members[i].second);
      }
    }
  }

  // Picks the record by element type. Primitive elements are packed back to back after one kind
  // byte; the other forms write each element as a record of its own, so nulls and references can
  // occur among them.
  void WriteArray(const ObjectValue& node, int32_t id) {
    MemberType t = TypeOf(node);
    const auto n = static_cast<int32_t>(node.items.size());
    if (t.bin == kPrimitiveArray) {
      U8(kArraySinglePrimitive);
      I32(id);
      I32(n);
      U8(t.prim);
      for (const auto& item : node.items) WritePrimitive(t.prim, *item);
      return;
    }
    if (t.bin == kStringArray) {
      U8(kArraySingleString);
      I32(id);
      I32(n);
    } else if (t.bin == kClass) {
      // Fetched before the array's own record byte, since a new library writes a record itself.
      int32_t lib = Library(node.libraryName);
      U8(kBinaryArray);
      I32(id);
      U8(0);  // single dimension
      I32(1);
      I32(n);
      U8(kClass);
      Str(node.typeName);
      I32(lib);
    } else {
      U8(kArraySingleObject);
      I32(id);
      I32(n);
    }
    for (const auto& item : node.items) WriteValueRecord(*item);
  }

  void WriteValueRecord(const ObjectValue& v) {
    using K = ObjectValue::Kind;
    switch (v.kind) {
      case K::Null: U8(kObjectNull); return;
      case K::String:
        U8(kBinaryObjectString);
        // Each string record takes a fresh id, even for equal text, and nothing written here
        // refers back to it.
        I32(NewId());
        Str(v.text);
        return;
      case K::Object:
      case K::Array:
        U8(kMemberReference);
        // Objects are not written in place but queued, so the writer does not recurse however deep
        // the graph is. With no strings or libraries, a root with one child writes record 1
        // holding a reference to 2, and record 2 follows.
        I32(Enqueue(&v));
        return;
      // A primitive in a place without a declared type, such as an element of an object array,
      // carries its kind in front of the value.
      default: {
        MemberType t = TypeOf(v);
        U8(kMemberPrimitiveTyped);
        U8(t.prim);
        WritePrimitive(t.prim, v);
      }
    }
  }

  // Bool, Int32 and Int64 live in the integer field, Single and Double in number. Kinds for which
  // ObjectValue has no form of its own reach the default, so a non-empty array named "Byte" can be
  // read but is refused here.
  void WritePrimitive(uint8_t prim, const ObjectValue& v) {
    switch (prim) {
      case kBoolean: U8(v.integer ? 1 : 0); break;
      case kInt32: I32(static_cast<int32_t>(v.integer)); break;
      case kInt64: Raw(static_cast<int64_t>(v.integer)); break;
      case kSingle: Raw(static_cast<float>(v.number)); break;
      case kDouble: Raw(v.number); break;
      default: throw ObjectFileError("cannot write primitive " + PrimName(prim));
    }
  }

  template <class T>
  void Raw(T v) {
    uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));  // little-endian hosts only, as the format
    out_.insert(out_.end(), b, b + sizeof(T));
  }
  void U8(uint8_t v) { out_.push_back(v); }
  void I32(int32_t v) { Raw(v); }
  // The length goes first, seven bits per byte with the lowest bits in front and the high bit set
  // while more follow. Length 300 gives 0xAC, 0x02. An empty string still writes one zero byte,
  // because the test comes after the body.
  void Str(const std::string& s) {
    auto n = static_cast<uint32_t>(s.size());
    do {
      uint8_t b = n & 0x7f;
      n >>= 7;
      if (n) b |= 0x80;
      out_.push_back(b);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
  }

  Bytes out_;
  int32_t next_ = 1;
  std::unordered_map<const ObjectValue*, int32_t> ids_;
  std::vector<std::pair<const ObjectValue*, int32_t>> queue_;
  std::map<std::string, int32_t> libraries_;
  std::map<std::string, std::pair<int32_t, std::vector<MemberType>>> classes_;

  // Lets WriteDefinition compare whole type lists. A different class or library in one member is
  // enough to rule out the short form.
  friend bool operator==(const MemberType& a, const MemberType& b) {
    return a.bin == b.bin && a.prim == b.prim && a.className == b.className && a.library == b.library;
  }
};

// ---------------------------------------------------------------- reading

// A node as read, before references are resolved: children are record ids
// (for objects, arrays and strings) or inline values.
struct RawValue {
  // When set, ref holds the id and inlineValue is null; otherwise ref is 0 and inlineValue holds
  // the node.
  bool isRef = false;
  int32_t ref = 0;
  ObjectValuePtr inlineValue;  // primitives and nulls
};

struct RawNode {
  ObjectValue shell;  // kind, typeName, libraryName, text; children empty
  std::vector<std::pair<std::string, RawValue>> members;
  std::vector<RawValue> items;
};

// The three vectors run in parallel, one entry per member, so index i means the same member in
// each.
struct ClassMeta {
  std::string name;
  std::string library;
  std::vector<std::string> names;
  std::vector<uint8_t> bins;
  std::vector<uint8_t> prims;  // primitive kind per member (0 when not primitive)
};

class Reader {
 public:
  // Keeps a reference and no copy, so the bytes must outlive the Reader.
  explicit Reader(const Bytes& b) : b_(b) {}

  ObjectValuePtr Run() {
    if (U8() != kHeader) throw ObjectFileError("missing serialization header");
    int32_t rootId = I32();
    I32();  // header id
    int32_t major = I32(), minor = I32();
    if (major != 1 || minor != 0) throw ObjectFileError("unsupported format version");
    while (true) {
      uint8_t rec = U8();
      if (rec == kMessageEnd) break;
      RawValue v = ReadRecord(rec, 0);
      // An inline value has no id, so no other record could refer to it from here.
      if (!v.isRef) throw ObjectFileError("a top-level record must define an object");
    }
    // Linking waits for the end record, because a reference may name an object defined later, as
    // is usual in Writer's output.
    return Resolve(rootId);
  }

 private:
  // ---- bounds-checked primitives ----
  void Need(size_t n) const {
    // pos_ never passes the end, so this subtraction cannot wrap, whereas pos_ + n could for a
    // huge n.
    if (n > b_.size() - pos_) throw ObjectFileError("truncated at byte " + std::to_string(pos_));
  }
  uint8_t U8() {
    Need(1);
    return b_[pos_++];
  }
  template <class T>
  T Raw() {
    Need(sizeof(T));
    T v;
    std::memcpy(&v, b_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }
  int32_t I32() { return Raw<int32_t>(); }
  int32_t Count() {
    int32_t n = I32();
    if (n < 0) throw ObjectFileError("negative count");
    // Every counted element takes at least one byte.
    Need(static_cast<size_t>(n));
    return n;
  }
  int32_t Id() {
    int32_t id = I32();
    if (id <= 0) throw ObjectFileError("invalid object id " + std::to_string(id));
    return id;
  }
  // Reverses Writer::Str: 0xAC, 0x02 gives 44 + (2 << 7) = 300. Shifts 0 to 28 allow five length
  // bytes, and a sixth throws.
  std::string Str() {
    uint32_t len = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) throw ObjectFileError("bad string length");
      uint8_t b = U8();
      len |= static_cast<uint32_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) break;
    }
    Need(len);
    std::string s(reinterpret_cast<const char*>(b_.data() + pos_), len);
    pos_ += len;
    return s;
  }

  // Narrow kinds widen to the few that ObjectValue has, so the stored width is not kept: Byte 200
  // becomes Int32 200. UInt32 goes to Int64, since 4294967295 does not fit an Int32.
  ObjectValuePtr ReadPrimitive(uint8_t prim) {
    switch (prim) {
      case kBoolean: return ObjectValue::Bool(U8() != 0);
      case kByte: return ObjectValue::Int32(U8());
      case kSByte: return ObjectValue::Int32(static_cast<int8_t>(U8()));
      case kInt16: return ObjectValue::Int32(Raw<int16_t>());
      case kUInt16: return ObjectValue::Int32(Raw<uint16_t>());
      case kInt32: return ObjectValue::Int32(Raw<int32_t>());
      case kUInt32: return ObjectValue::Int64(Raw<uint32_t>());
      case kInt64: return ObjectValue::Int64(Raw<int64_t>());
      case kUInt64: return ObjectValue::Int64(static_cast<int64_t>(Raw<uint64_t>()));
      case kSingle: return ObjectValue::Single(Raw<float>());
      case kDouble: return ObjectValue::Double(Raw<double>());
      default: throw ObjectFileError("unsupported primitive type " + std::to_string(prim));
    }
  }

  // emplace leaves an existing entry alone, so a repeated id is refused instead of replacing a
  // node that others may refer to.
  void Define(int32_t id, RawNode node) {
    if (!nodes_.emplace(id, std::move(node)).second) {
      throw ObjectFileError("object id " + std::to_string(id) + " defined twice");
    }
  }

  static RawValue Ref(int32_t id) { return {true, id, nullptr}; }
  static RawValue Inline(ObjectValuePtr v) { return {false, 0, std::move(v)}; }

  ClassMeta ReadClassInfo() {
    ClassMeta m;
    m.name = Str();
    int32_t n = Count();
    for (int32_t i = 0; i < n; ++i) m.names.push_back(Str());
    for (int32_t i = 0; i < n; ++i) {
      uint8_t bin = U8();
      if (bin > kPrimitiveArray) throw ObjectFileError("bad member type");
      m.bins.push_back(bin);
    }
    // Pushes an entry for each member, 0 included, to keep prims in step with bins. Class names
    // are read just to move past them, since the values bring their own type.
    for (int32_t i = 0; i < n; ++i) {
      uint8_t prim = 0;
      switch (m.bins[static_cast<size_t>(i)]) {
        case kPrimitive:
        case kPrimitiveArray:
          prim = U8();
          PrimName(prim);  // refuses kinds outside the subset
          break;
        case kSystemClass: Str(); break;
        case kClass:
          Str();
          // The name is dropped, but the lookup still refuses a library that has not been
          // declared.
          LibraryName(I32());
          break;
        default: break;
      }
      m.prims.push_back(prim);
    }
    return m;
  }

  std::string LibraryName(int32_t id) {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) throw ObjectFileError("unknown library " + std::to_string(id));
    return it->second;
  }

  // Takes the values in declared order, bare bytes for a primitive and a full record for the rest.
  // The node is stored after its members, so definitions nested inside it enter nodes_ first.
  RawValue ReadObject(int32_t id, const ClassMeta& meta, int depth) {
    RawNode node;
    node.shell.kind = ObjectValue::Kind::Object;
    node.shell.typeName = meta.name;
    node.shell.libraryName = meta.library;
    for (size_t i = 0; i < meta.names.size(); ++i) {
      RawValue v = meta.bins[i] == kPrimitive ? Inline(ReadPrimitive(meta.prims[i])) : ReadMemberRecord(depth);
      node.members.emplace_back(meta.names[i], std::move(v));
    }
    Define(id, std::move(node));
    return Ref(id);
  }

  RawValue ReadMemberRecord(int depth) {
    uint8_t rec = U8();
    return ReadRecord(rec, depth + 1);
  }

  void ReadElements(RawNode& node, int32_t length, int depth) {
    node.items.reserve(static_cast<size_t>(length));
    while (static_cast<int32_t>(node.items.size()) < length) {
      uint8_t rec = U8();
      // One record can fill several slots, so the loop counts items and not records. With length 5
      // and three items in place, a run of 2 fits and a run of 3 throws.
      if (rec == kObjectNullMultiple256 || rec == kObjectNullMultiple) {
        int32_t n = rec == kObjectNullMultiple256 ? U8() : Count();
        if (n > length - static_cast<int32_t>(node.items.size())) throw ObjectFileError("too many nulls");
        for (int32_t i = 0; i < n; ++i) node.items.push_back(Inline(ObjectValue::Null()));
      } else {
        node.items.push_back(ReadRecord(rec, depth + 1));
      }
    }
  }

  RawValue ReadRecord(uint8_t rec, int depth) {
    if (depth > kMaxDepth) throw ObjectFileError("nested too deep");
    switch (rec) {
      case kBinaryLibrary: {
        int32_t id = Id();
        std::string name = Str();
        if (!libraries_.emplace(id, name).second) throw ObjectFileError("library id defined twice");
        return ReadMemberRecord(depth);  // a library precedes the record that uses it
      }
      case kClassWithId: {
        int32_t id = Id();
        int32_t metaId = I32();
        auto it = metas_.find(metaId);
        if (it == metas_.end()) throw ObjectFileError("unknown class metadata " + std::to_string(metaId));
        // Copied, because records nested in the members may assign to metas_ while this
        // description is in use.
        ClassMeta meta = it->second;
        return ReadObject(id, meta, depth);
      }
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes: {
        int32_t id = Id();
        ClassMeta meta = ReadClassInfo();
        if (rec == kClassWithMembersAndTypes) meta.library = LibraryName(I32());
        // Stored before the members are read, since an object nested in them may be of the same
        // class and name this id.
        metas_[id] = meta;
        return ReadObject(id, meta, depth);
      }
      case kBinaryObjectString: {
        int32_t id = Id();
        RawNode node;
        node.shell.kind = ObjectValue::Kind::String;
        node.shell.text = Str();
        Define(id, std::move(node));
        return Ref(id);
      }
      case kMemberPrimitiveTyped: return Inline(ReadPrimitive(U8()));
      case kMemberReference: return Ref(Id());
      case kObjectNull: return Inline(ObjectValue::Null());
      case kArraySinglePrimitive: {
        int32_t id = Id();
        int32_t length = Count();
        uint8_t prim = U8();
        RawNode node;
        node.shell.kind = ObjectValue::Kind::Array;
        node.shell.typeName = PrimName(prim);
        // Checks the whole block ahead: 1000 doubles need 8000 bytes, so a short file fails before
        // the first element is built.
        Need(static_cast<size_t>(length) * PrimSize(prim));
        for (int32_t i = 0; i < length; ++i) node.items.push_back(Inline(ReadPrimitive(prim)));
        Define(id, std::move(node));
        return Ref(id);
      }
      case kArraySingleObject:
      case kArraySingleString: {
        int32_t id = Id();
        int32_t length = Count();
        RawNode node;
        node.shell.kind = ObjectValue::Kind::Array;
        node.shell.typeName = rec == kArraySingleString ? "String" : "";
        ReadElements(node, length, depth);
        Define(id, std::move(node));
        return Ref(id);
      }
      case kBinaryArray: {
        int32_t id = Id();
        uint8_t shape = U8();
        int32_t rank = I32();
        if (shape != 0 || rank != 1) throw ObjectFileError("only single-dimension arrays are read");
        int32_t length = Count();
        uint8_t bin = U8();
        RawNode node;
        node.shell.kind = ObjectValue::Kind::Array;
        switch (bin) {
          case kClass:
            node.shell.typeName = Str();
            node.shell.libraryName = LibraryName(I32());
            break;
          case kSystemClass: node.shell.typeName = Str(); break;
          case kString: node.shell.typeName = "String"; break;
          case kObject: break;
          // Primitive elements have no record bytes of their own, so this case reads them itself
          // and returns without ReadElements.
          case kPrimitive: {
            uint8_t prim = U8();
            node.shell.typeName = PrimName(prim);
            Need(static_cast<size_t>(length) * PrimSize(prim));
            for (int32_t i = 0; i < length; ++i) node.items.push_back(Inline(ReadPrimitive(prim)));
            Define(id, std::move(node));
            return Ref(id);
          }
          default: throw ObjectFileError("unsupported array element type");
        }
        ReadElements(node, length, depth);
        Define(id, std::move(node));
        return Ref(id);
      }
      default: throw ObjectFileError("unsupported record type " + std::to_string(rec));
    }
  }

  // References become shared nodes; a reference to an unknown id or a cycle
  // refuses the whole graph.
  ObjectValuePtr Resolve(int32_t rootId) {
    std::map<int32_t, int> state;  // 1 visiting, 2 done
    std::map<int32_t, ObjectValuePtr> done;
    // Declared ahead of node because the two functions call each other. It is captured by
    // reference and assigned before the first call.
    std::function<ObjectValuePtr(const RawValue&, int)> value;
    std::function<ObjectValuePtr(int32_t, int)> node = [&](int32_t id, int depth) -> ObjectValuePtr {
      if (depth > kMaxDepth) throw ObjectFileError("references nested too deep");
      auto it = nodes_.find(id);
      if (it == nodes_.end()) throw ObjectFileError("reference to unknown object " + std::to_string(id));
      int& s = state[id];
      // A second reference gets the same pointer, so sharing in the file becomes sharing in the
      // graph.
      if (s == 2) return done[id];
      // State 1 means the node is still being built further up the call chain. With 1 -> 2 -> 1
      // the second visit to 1 ends here; linked by shared pointers, such a loop would never be
      // freed.
      if (s == 1) throw ObjectFileError("reference cycle at object " + std::to_string(id));
      s = 1;
      auto out = std::make_shared<ObjectValue>(it->second.shell);
      for (const auto& [name, v] : it->second.members) out->members.emplace_back(name, value(v, depth + 1));
      for (const auto& v : it->second.items) out->items.push_back(value(v, depth + 1));
      state[id] = 2;
      return done[id] = out;
    };
    value = [&](const RawValue& v, int depth) -> ObjectValuePtr {
      return v.isRef ? node(v.ref, depth) : v.inlineValue;
    };
    // Nodes that the root does not reach are left out of the result.
    return node(rootId, 0);
  }

  const Bytes& b_;
  size_t pos_ = 0;
  std::map<int32_t, std::string> libraries_;
  std::map<int32_t, ClassMeta> metas_;
  std::map<int32_t, RawNode> nodes_;
};

ObjectValuePtr Make(ObjectValue v) { return std::make_shared<ObjectValue>(std::move(v)); }
ObjectValuePtr Integer(ObjectValue::Kind kind, int64_t v) {
  ObjectValue o;
  o.kind = kind;
  o.integer = v;
  return Make(std::move(o));
}
// Single and Double share this field. A float widens to double exactly, so the cast back in
// WritePrimitive restores the same value.
ObjectValuePtr Number(ObjectValue::Kind kind, double v) {
  ObjectValue o;
  o.kind = kind;
  o.number = v;
  return Make(std::move(o));
}

}  // namespace

// ---------------------------------------------------------------- values

ObjectValuePtr ObjectValue::Null() { return Make({}); }
ObjectValuePtr ObjectValue::Bool(bool v) { return Integer(Kind::Bool, v ? 1 : 0); }
ObjectValuePtr ObjectValue::Int32(int32_t v) { return Integer(Kind::Int32, v); }
ObjectValuePtr ObjectValue::Int64(int64_t v) { return Integer(Kind::Int64, v); }
ObjectValuePtr ObjectValue::Single(float v) { return Number(Kind::Single, v); }
ObjectValuePtr ObjectValue::Double(double v) { return Number(Kind::Double, v); }
ObjectValuePtr ObjectValue::String(std::string v) {
  ObjectValue o;
  o.kind = Kind::String;
  o.text = std::move(v);
  return Make(std::move(o));
}
ObjectValuePtr ObjectValue::Object(std::string typeName, std::string libraryName,
                                   std::vector<std::pair<std::string, ObjectValuePtr>> members) {
  ObjectValue o;
  o.kind = Kind::Object;
  o.typeName = std::move(typeName);
  o.libraryName = std::move(libraryName);
  o.members = std::move(members);
  return Make(std::move(o));
}
ObjectValuePtr ObjectValue::Array(std::string elementType, std::string libraryName, std::vector<ObjectValuePtr> items) {
  ObjectValue o;
  o.kind = Kind::Array;
  o.typeName = std::move(elementType);
  o.libraryName = std::move(libraryName);
  o.items = std::move(items);
  return Make(std::move(o));
}

// Returns the first match, still owned by this node. A missing member gives nullptr, while a null
// read from a file gives a node of kind Null, so callers can tell the two apart.
const ObjectValue* ObjectValue::Member(const std::string& name) const {
  for (const auto& [n, v] : members) {
    if (n == name) return v.get();
  }
  return nullptr;
}

// ---------------------------------------------------------------- lists

std::string ObjectList::CoreType(const std::string& name) { return "System." + name + ", " + kCoreLibrary; }

ObjectValuePtr ObjectList::Make(const std::string& elementAssemblyType, ObjectValuePtr items) {
  // Taken before the initializer below moves items away. The array has no spare slots, so _size is
  // its full length.
  auto size = static_cast<int32_t>(items->items.size());
  return ObjectValue::Object(
      "System.Collections.Generic.List`1[[" + elementAssemblyType + "]]", "",
      {{"_items", std::move(items)}, {"_size", ObjectValue::Int32(size)}, {"_version", ObjectValue::Int32(size)}});
}

bool ObjectList::IsList(const ObjectValue& v) {
  // Lists are system classes, as Make builds them, so a type with a library name is not one even
  // if its name matches.
  return v.kind == ObjectValue::Kind::Object && v.libraryName.empty() &&
         v.typeName.rfind("System.Collections.Generic.List`1[[", 0) == 0;
}

std::vector<ObjectValuePtr> ObjectList::Items(const ObjectValue& list) {
  if (!IsList(list)) throw ObjectFileError("not a list: " + list.typeName);
  const ObjectValue* items = list.Member("_items");
  const ObjectValue* size = list.Member("_size");
  if (!items || !size || size->kind != ObjectValue::Kind::Int32) throw ObjectFileError("list without items");
  // A null array is accepted only for an empty list; with any other size it fails the array check
  // below.
  if (items->IsNull() && size->integer == 0) return {};
  if (items->kind != ObjectValue::Kind::Array) throw ObjectFileError("list items are not an array");
  // The array may be longer than the list: with four slots and _size 3, the first three come back.
  // The size is checked before it is used to move the iterator.
  if (size->integer < 0 || static_cast<uint64_t>(size->integer) > items->items.size()) {
    throw ObjectFileError("list size outside its items");
  }
  return {items->items.begin(), items->items.begin() + size->integer};
}

// ---------------------------------------------------------------- files

Bytes ObjectFile::Serialize(const ObjectValue& root) { return Writer().Run(root); }

// The graph owns its strings and values, so it does not depend on bytes once this returns.
ObjectValuePtr ObjectFile::Parse(const Bytes& bytes) { return Reader(bytes).Run(); }

// ---------------------------------------------------------------- shapes

ObjectValuePtr ObjectFileTraits<std::vector<float>>::ToGraph(const std::vector<float>& v) {
  std::vector<ObjectValuePtr> items;
  // The array is named "Single", so WriteArray packs it: three floats take 12 bytes after the
  // record's head.
  for (float f : v) items.push_back(ObjectValue::Single(f));
  return ObjectList::Make(ObjectList::CoreType("Single"), ObjectValue::Array("Single", "", std::move(items)));
}

std::vector<float> ObjectFileTraits<std::vector<float>>::FromGraph(const ObjectValue& g) {
  // Tested before the items, so even an empty list of another element type is refused.
  if (!IsListOf(g.typeName, "Single")) {
    throw ObjectFileError("not a list of float: " + g.typeName);
  }
  std::vector<float> out;
  for (const auto& item : ObjectList::Items(g)) {
    // The type name does not bind what the array holds, so each item is checked; a Double is
    // refused and not narrowed.
    if (item->kind != ObjectValue::Kind::Single) throw ObjectFileError("list item is not a float");
    out.push_back(static_cast<float>(item->number));
  }
  return out;
}

ObjectValuePtr ObjectFileTraits<std::vector<std::string>>::ToGraph(const std::vector<std::string>& v) {
  std::vector<ObjectValuePtr> items;
  for (const auto& s : v) items.push_back(ObjectValue::String(s));
  return ObjectList::Make(ObjectList::CoreType("String"), ObjectValue::Array("String", "", std::move(items)));
}

std::vector<std::string> ObjectFileTraits<std::vector<std::string>>::FromGraph(const ObjectValue& g) {
  if (!IsListOf(g.typeName, "String")) {
    throw ObjectFileError("not a list of string: " + g.typeName);
  }
  std::vector<std::string> out;
  for (const auto& item : ObjectList::Items(g)) {
    if (item->kind == ObjectValue::Kind::Null) {
      // std::string has no null, so a null item becomes an empty string and is written back as
      // one.
      out.emplace_back();
    } else if (item->kind == ObjectValue::Kind::String) {
      out.push_back(item->text);
    } else {
      throw ObjectFileError("list item is not a string");
    }
  }
  return out;
}

}  // namespace engine
