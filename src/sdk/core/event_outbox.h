// One analytics queue: bounded, kept between runs, and emptied only by the server's acceptance of a batch.
#pragma once

#include <deque>
#include <mutex>

#include "sdk/wire/event_item.h"

namespace tavora::vek {

/// One batch is out at a time, and it is always the oldest events, so each event leaves once and in order. Safe on
/// any thread.
class EventOutbox {
 public:
  static constexpr size_t kMostEvents = 10'000;
  /// The name of the event that stands, at the head of the next batch, for the events that the bound dropped.
  static constexpr const char* kDroppedEventName = "events_dropped";

  /// `idPrefix` starts the id of each event pushed without one, and is new for each run.
  explicit EventOutbox(std::string idPrefix) : idPrefix(std::move(idPrefix)) {}

  /// Beyond the bound, drops the oldest event that is not out.
  void Push(EventItem event);
  size_t Count() const;
  /// Events pushed since the last `Snapshot`.
  size_t Unsaved() const;

  /// Only one sender at a time: false when another one is at work.
  bool StartSending();
  void StopSending();
  bool Sending() const;
  /// The oldest events, at most `most`, when at least `least` wait; else none. They stay queued until `Accepted`.
  EventBatch Next(size_t least, size_t most);
  /// The server has the batch that `Next` gave.
  void Accepted();
  /// The batch did not arrive; its events stay where they are.
  void Refused();

  /// For the file.
  struct Stored {
    EventBatch events;
    std::int64_t dropped = 0;
  };
  Stored Snapshot();
  /// Puts a run's events in front of those already pushed, within the bound.
  void Restore(Stored stored);

 private:
  void DropOldest();
  EventItem DroppedNote() const;

  const std::string idPrefix;
  mutable std::mutex mutex;
  std::deque<EventItem> events;
  std::int64_t nextId = 0;
  /// Dropped by the bound and not yet reported.
  std::int64_t dropped = 0;
  std::int64_t droppedNotes = 0;
  bool sending = false;
  /// The batch that is out: that many events from the head, after the note for that many dropped ones.
  size_t eventsOut = 0;
  std::int64_t droppedOut = 0;
  size_t unsaved = 0;
};

}  // namespace tavora::vek
