// The program's settings: one JSON object, from which each part of the program reads its own record.
#pragma once

#include <string>

#include "engine/core/world.h"
#include "engine/io/json.h"

namespace tavora {

class Settings {
 public:
  /// Lays the members of a JSON object over the present ones. Throws `json::Error`.
  void Override(std::string_view objectText);

  /// Fills a record from the top-level members that it names. Throws `json::Error`.
  template <class Record>
  Record Read() const {
    return json::Parse<Record>(text);
  }

 private:
  std::string text = "{}";
};

template <class Record>
Record ReadSettings() {
  return Service<Settings>().Read<Record>();
}

}  // namespace tavora
