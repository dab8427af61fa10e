// The readable form of a type's name, for log lines.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace tavora {

inline std::string Demangled(const char* name) {
  const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                             &std::free);
  return readable ? readable.get() : name;
}

}  // namespace tavora
