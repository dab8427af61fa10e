#include "engine/io/json.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace tavora::json {
namespace {

constexpr int kDeepestNesting = 64;

// Tables written by hand or exported from a spreadsheet often quote their numbers.
std::optional<double> AsNumber(const Tree& tree) {
  if (tree.is_number()) return tree.get<double>();
  if (!tree.is_string()) return std::nullopt;
  const auto number = ParseNumber<double>(tree.get_ref<const std::string&>());
  return number && std::isfinite(*number) ? number : std::nullopt;
}

// The parser's own depth callback takes time quadratic in the length of a list, so the brackets are counted first.
void RefuseDeepNesting(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) {
      i += c == '\\';
      continue;
    }
    depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    if (depth > kDeepestNesting) throw Error("JSON is nested too deeply");
  }
}

// The library's message quotes the bytes that it read last, which may be anything that a damaged file holds.
std::string WithoutQuotedBytes(std::string message) {
  if (const size_t quote = message.find("; last read:"); quote != std::string::npos) message.resize(quote);
  if (message.starts_with("[json.exception.")) message.erase(0, message.find("] ") + 2);
  return message;
}

}  // namespace

Tree ParseTree(std::string_view text) {
  RefuseDeepNesting(text);
  try {
    return Tree::parse(text);
  } catch (const Tree::exception& error) {
    throw Error(WithoutQuotedBytes(error.what()));
  }
}

std::string DumpTree(const Tree& tree) { return tree.dump(-1, ' ', false, Tree::error_handler_t::replace); }

void Archive::Read(std::string_view text, const Visit& visit) {
  Tree tree = ParseTree(text);
  Archive archive(tree, true);
  visit(archive);
}

std::string Archive::Write(const Visit& visit) {
  Tree tree;
  Archive archive(tree, false);
  visit(archive);
  return DumpTree(tree);
}

void Archive::Value(bool& value) {
  if (!reading) return void(tree = value);
  Expect(tree.is_boolean() || tree.is_number(), "true or false");
  value = tree.is_boolean() ? tree.get<bool>() : tree.get<double>() != 0;
}

void Archive::Value(int& value) {
  std::int64_t wide = value;
  Value(wide);
  Expect(std::in_range<int>(wide), "a 32-bit number");
  value = static_cast<int>(wide);
}

void Archive::Value(std::int64_t& value) {
  if (!reading) return void(tree = value);
  const auto number = AsNumber(tree);
  Expect(number && std::abs(*number) <= 0x1p63, "a whole number");
  if (tree.is_number_integer()) return void(value = tree.get<std::int64_t>());
  Expect(std::abs(*number) < 0x1p63, "a whole number");
  value = static_cast<std::int64_t>(*number);
}

void Archive::Value(float& value) {
  // By way of its shortest text, so that 4.99f is written as 4.99.
  double wide = reading ? 0 : ParseNumber<double>(fmt::to_string(value)).value_or(0);
  Value(wide);
  if (!reading) return;
  Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a 32-bit number");
  value = static_cast<float>(wide);
}

void Archive::Value(double& value) {
  if (!reading) return void(tree = value);
  const auto number = AsNumber(tree);
  Expect(number.has_value(), "a number");
  value = *number;
}

void Archive::Value(std::string& value) {
  if (!reading) return void(tree = value);
  Expect(tree.is_string() || tree.is_number(), "a text");
  value = tree.is_string() ? tree.get<std::string>() : tree.dump();
}

void Archive::Value(Tree& value) { (reading ? value : tree) = reading ? tree : value; }

std::string_view Archive::TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(std::min(names.size(), name.size() + 1));
  return Trim(name);
}

Tree* Archive::Child(std::string_view name) {
  if (!reading) return &tree[std::string(name)];
  const auto member = tree.find(std::string(name));
  return member == tree.end() || member->is_null() ? nullptr : &*member;
}

Tree& Archive::Element(size_t index) { return tree[index]; }

std::vector<std::string> Archive::Keys() const {
  std::vector<std::string> keys;
  for (const auto& member : tree.items()) keys.push_back(member.key());
  return keys;
}

void Archive::BeginObject() {
  if (!reading) tree = Tree::object();
  Expect(tree.is_object(), "an object");
}

size_t Archive::BeginArray(size_t writtenCount) {
  if (!reading) tree = Tree::array_t(writtenCount);
  Expect(tree.is_array(), "a list");
  return tree.size();
}

void Archive::Expect(bool matches, const char* kind) const {
  if (!matches) throw Error(fmt::format("expected {} but found this {}", kind, tree.type_name()));
}

}  // namespace tavora::json
