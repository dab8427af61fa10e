// One analytics queue: bounded, kept between runs, and emptied only by the server's acceptance of a batch.
#pragma once

#include <deque>
#include <mutex>
#include <set>

#include "sdk/wire/event_item.h"

namespace tavora::vek {

/// One batch is out at a time, and it is always the oldest events, so each event leaves once and in order. Safe on
/// any thread.
///
/// The data folder keeps the queue as pages of `kPageEvents` consecutive events and an index of where the queue
/// begins and ends, so that a save writes the pages that changed and not the whole queue: an accepted batch moves the
/// beginning, a pushed event changes the last page.
class EventOutbox {
 public:
  static constexpr size_t kMostEvents = 10'000;
  static constexpr std::int64_t kPageEvents = 100;
  /// The name of the event that stands, at the head of the next batch, for the events that the bound dropped.
  static constexpr const char* kDroppedEventName = "events_dropped";

  /// `idPrefix` starts the id of each event pushed without one, and is new for each run.
  explicit EventOutbox(std::string idPrefix) : idPrefix(std::move(idPrefix)) {}

  /// Beyond the bound, drops the oldest event that is not out.
  void Push(EventItem event);
  size_t Count() const;
  /// Events pushed since the last `TakeChanges`.
  size_t Unsaved() const;
  /// Events accepted since the last `TakeChanges`.
  size_t UnsavedAcceptances() const;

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

  /// Where the queue begins and ends now.
  StoredEventIndex Index() const;
  /// What the data folder needs to catch up with the queue since the last call.
  struct Changes {
    /// As it was then.
    StoredEventIndex index;
    /// Pages to write again; each is read with `Page` when the file is written.
    std::vector<std::int64_t> changedPages;
    /// Pages that no longer hold a queued event, whose files can go.
    std::vector<std::int64_t> emptiedPages;
  };
  Changes TakeChanges();
  /// The events of the page that are queued now.
  StoredEventPage Page(std::int64_t page) const;
  /// Puts a run's events in front of those already pushed, within the bound.
  void Restore(const StoredEventIndex& index, const std::vector<StoredEventPage>& pages);

  static std::int64_t PageOf(std::int64_t sequence) { return sequence / kPageEvents; }

 private:
  struct Queued {
    std::int64_t sequence;
    EventItem event;
  };

  void DropOldest();
  EventItem DroppedNote() const;
  std::int64_t Head() const { return events.empty() ? nextSequence : events.front().sequence; }

  const std::string idPrefix;
  mutable std::mutex mutex;
  std::deque<Queued> events;
  std::int64_t nextId = 0;
  std::int64_t nextSequence = 0;
  /// Dropped by the bound and not yet reported.
  std::int64_t dropped = 0;
  std::int64_t droppedNotes = 0;
  bool sending = false;
  /// The batch that is out: that many events from the head, after the note for that many dropped ones.
  size_t eventsOut = 0;
  std::int64_t droppedOut = 0;
  size_t unsaved = 0;
  size_t unsavedAcceptances = 0;
  /// What changed since `TakeChanges`: the pages to write, and the first page that may still have a file.
  std::set<std::int64_t> changedPages;
  std::int64_t firstKeptPage = 0;
};

}  // namespace tavora::vek
