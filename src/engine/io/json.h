// Reads and writes records as JSON. A record lists its members once, with JSON_FIELDS, and that serves both ways.
//
//   struct Collectible {
//     int id = 0;
//     int amount = 0;
//     JSON_FIELDS(id, amount)
//   };
//
// Members are written in that order. One that is absent or null keeps its default; one of the wrong kind is an error.
// Where a member's JSON name is not its C++ name, write `Fields` by hand: `archive.Member("default", byDefault)`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/moment.h"

#define JSON_MEMBERS(archive, ...) (archive).Members(#__VA_ARGS__, __VA_ARGS__)
#define JSON_FIELDS(...) \
  void Fields(::tavora::json::Archive& archive) { JSON_MEMBERS(archive, __VA_ARGS__); }

namespace tavora::json {

/// A free-form document. Only forward-declared here: the library's header is slow to compile.
using Tree = nlohmann::ordered_json;

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws `Error` for bad syntax and for nesting deep enough to overflow the stack.
Tree ParseTree(std::string_view text);
/// Compact; bytes that are not UTF-8 are replaced.
std::string DumpTree(const Tree& tree);

/// One place in a document, being either read or written.
class Archive {
 public:
  using Visit = std::function<void(Archive&)>;

  Archive(Tree& tree, bool reading) : tree(tree), reading(reading) {}
  static void Read(std::string_view text, const Visit& visit);
  static std::string Write(const Visit& visit);
  bool Reading() const { return reading; }

  template <class T>
  void Member(std::string_view name, T& value) {
    if (Tree* member = Child(name)) Archive(*member, reading).Value(value);
  }
  /// A moment is saved as two numbers: its local reading under the member's own name, so that older files still read,
  /// and its UTC reading beside it.
  void Member(std::string_view name, Moment& moment) {
    Member(name, moment.local);
    Member(std::string(name) + kUtcTwinSuffix, moment.utc);
  }
  template <class... T>
  void Members(std::string_view names, T&... values) {
    (Member(TakeName(names), values), ...);
  }

  void Value(bool& value);
  void Value(int& value);
  void Value(std::int64_t& value);
  void Value(float& value);
  void Value(double& value);
  void Value(std::string& value);
  void Value(Tree& value);

  template <class T>
  requires std::is_enum_v<T>
  void Value(T& value) {
    int number = static_cast<int>(value);
    Value(number);
    value = static_cast<T>(number);
  }
  template <class T>
  requires requires(T record, Archive archive) { record.Fields(archive); }
  void Value(T& record) {
    BeginObject();
    record.Fields(*this);
  }
  template <class T>
  void Value(std::vector<T>& list) {
    const size_t count = BeginArray(list.size());
    if (reading) list = std::vector<T>(count);
    for (size_t i = 0; i < count; ++i) Archive(Element(i), reading).Value(list[i]);
  }
  template <class T>
  void Value(std::map<std::string, T>& map) {
    BeginObject();
    if (reading)
      for (const std::string& key : Keys()) map[key];
    for (auto& [key, value] : map) Member(key, value);
  }
  /// A null element of a list is an error, so a list that was read holds no null pointer.
  template <class T>
  void Value(std::shared_ptr<T>& shared) {
    if (reading) shared = std::make_shared<T>();
    if (shared) Value(*shared);
  }
  template <class T>
  void Value(std::optional<T>& optional) {
    if (reading) optional.emplace();
    if (optional) Value(*optional);
  }

 private:
  static std::string_view TakeName(std::string_view& names);
  Tree* Child(std::string_view name);
  Tree& Element(size_t index);
  std::vector<std::string> Keys() const;
  void BeginObject();
  size_t BeginArray(size_t writtenCount);
  void Expect(bool matches, const char* kind) const;

  Tree& tree;
  bool reading;
};

/// Throws `Error`.
template <class T>
T Parse(std::string_view text) {
  T value{};
  Archive::Read(text, [&](Archive& archive) { archive.Value(value); });
  return value;
}

template <class T>
std::string Dump(const T& value) {
  // One `Fields` serves both ways, so it cannot be const; writing changes nothing.
  return Archive::Write([&](Archive& archive) { archive.Value(const_cast<T&>(value)); });
}

}  // namespace tavora::json
