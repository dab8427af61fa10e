/*
 * Reads a pair's texts as numbers through ParseNumber, and throws std::invalid_argument with the
 * text quoted when that yields nothing. Code that must survive bad text has to catch this or parse
 * the text itself.
 */
#include "foundation/data/key_value.h"

#include "engine/core/strings.h"

namespace tavora {
namespace {

template <class T>
T Number(const std::string& text) {
  if (const auto number = ParseNumber<T>(text)) return *number;
  throw std::invalid_argument("\"" + text + "\" is not a number");
}

}  // namespace

int KeyValue::GetKeyToInt() const { return Number<int>(Key); }
int KeyValue::GetValueToInt() const { return Number<int>(Value); }
float KeyValue::GetKeyToFloat() const { return Number<float>(Key); }
float KeyValue::GetValueToFloat() const { return Number<float>(Value); }
double KeyValue::GetValueToDouble() const { return Number<double>(Value); }

}  // namespace tavora
