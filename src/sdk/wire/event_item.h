// An analytics event, and how it is routed.
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tavora::vek {

/// Every value travels as text.
struct Parameter {
  Parameter() = default;
  Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  Parameter(std::string name, std::signed_integral auto value) : Parameter(std::move(name), std::to_string(value)) {}
  Parameter(std::string name, double value) : Parameter(std::move(name), fmt::to_string(value)) {}
  bool operator==(const Parameter&) const = default;

  std::string name;
  std::string value;
};

struct EventItem {
  void AddParameter(Parameter parameter) { parameters.push_back(std::move(parameter)); }

  std::string eventName;
  std::vector<Parameter> parameters;
  /// Unique to the event. A batch whose reply was lost is sent again, and the server counts each id once.
  std::string eventId;
};

using EventBatch = std::vector<EventItem>;

/// The events of one page of an analytics queue in the data folder, each with its place in the queue.
struct StoredEventPage {
  std::vector<std::int64_t> sequence;
  EventBatch events;
};

/// Where an analytics queue begins and ends in its pages, and how many events its bound dropped unreported.
struct StoredEventIndex {
  std::int64_t head = 0;
  std::int64_t next = 0;
  std::int64_t dropped = 0;
};

/// The indices of both analytics queues.
struct StoredEventIndices {
  StoredEventIndex sendNow;
  StoredEventIndex batch;
};

/// The analytics queues as earlier versions kept them between runs, whole in one file.
struct StoredEventQueues {
  EventBatch sendNow;
  std::int64_t droppedSendNow = 0;
  EventBatch batch;
  std::int64_t droppedBatch = 0;
};

struct CounterItem {
  std::string paramterName;
  std::int64_t value = 0;
};

enum class EventType { SendNow, SendBatch };

/// By event name.
using EventRoutes = std::map<std::string, EventType>;

}  // namespace tavora::vek
