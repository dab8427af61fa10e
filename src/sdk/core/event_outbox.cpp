#include "sdk/core/event_outbox.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavora::vek {
namespace {

/// What every event carries first: its time and the SDK's version.
constexpr size_t kStampParameters = 2;

}  // namespace

void EventOutbox::Push(EventItem event) {
  const std::lock_guard lock(mutex);
  if (event.eventId.empty()) event.eventId = fmt::format("{}-{}", idPrefix, nextId++);
  changedPages.insert(PageOf(nextSequence));
  events.push_back({nextSequence++, std::move(event)});
  ++unsaved;
  if (events.size() > kMostEvents) DropOldest();
}

// What is out may yet arrive, so the oldest of the rest goes.
void EventOutbox::DropOldest() {
  if (eventsOut >= events.size()) return;
  const auto oldest = events.begin() + static_cast<std::ptrdiff_t>(eventsOut);
  changedPages.insert(PageOf(oldest->sequence));
  events.erase(oldest);
  ++dropped;
}

size_t EventOutbox::Count() const {
  const std::lock_guard lock(mutex);
  return events.size();
}

size_t EventOutbox::Unsaved() const {
  const std::lock_guard lock(mutex);
  return unsaved;
}

size_t EventOutbox::UnsavedAcceptances() const {
  const std::lock_guard lock(mutex);
  return unsavedAcceptances;
}

bool EventOutbox::StartSending() {
  const std::lock_guard lock(mutex);
  return !std::exchange(sending, true);
}

void EventOutbox::StopSending() {
  const std::lock_guard lock(mutex);
  sending = false;
}

bool EventOutbox::Sending() const {
  const std::lock_guard lock(mutex);
  return sending;
}

EventBatch EventOutbox::Next(size_t least, size_t most) {
  const std::lock_guard lock(mutex);
  if (events.size() < std::max<size_t>(least, 1) && dropped == 0) return {};
  EventBatch batch;
  droppedOut = dropped;
  if (droppedOut > 0) batch.push_back(DroppedNote());
  eventsOut = std::min(events.size(), most - batch.size());
  for (size_t i = 0; i < eventsOut; ++i) batch.push_back(events[i].event);
  return batch;
}

// It keeps one id until it is accepted, so that a note that arrived twice counts once.
EventItem EventOutbox::DroppedNote() const {
  EventItem note{kDroppedEventName};
  note.eventId = fmt::format("{}-dropped-{}", idPrefix, droppedNotes);
  if (!events.empty() && events.front().event.parameters.size() >= kStampParameters) {
    const auto& stamps = events.front().event.parameters;
    note.parameters.assign(stamps.begin(), stamps.begin() + kStampParameters);
  }
  note.AddParameter({"count", dropped});
  return note;
}

void EventOutbox::Accepted() {
  const std::lock_guard lock(mutex);
  events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(eventsOut));
  unsavedAcceptances += std::exchange(eventsOut, 0);
  if (droppedOut > 0) ++droppedNotes;
  dropped -= std::exchange(droppedOut, 0);
}

void EventOutbox::Refused() {
  const std::lock_guard lock(mutex);
  eventsOut = 0;
  droppedOut = 0;
}

StoredEventIndex EventOutbox::Index() const {
  const std::lock_guard lock(mutex);
  return {Head(), nextSequence, dropped};
}

// The pages before the head's hold nothing more; the head's own page is read past the index's head.
EventOutbox::Changes EventOutbox::TakeChanges() {
  const std::lock_guard lock(mutex);
  unsaved = 0;
  unsavedAcceptances = 0;
  Changes changes{.index = {Head(), nextSequence, dropped}};
  const std::int64_t headPage = PageOf(Head());
  for (std::int64_t page = firstKeptPage; page < headPage; ++page) changes.emptiedPages.push_back(page);
  firstKeptPage = std::max(firstKeptPage, headPage);
  for (const std::int64_t page : changedPages)
    if (page >= headPage) changes.changedPages.push_back(page);
  changedPages.clear();
  return changes;
}

StoredEventPage EventOutbox::Page(std::int64_t page) const {
  const std::lock_guard lock(mutex);
  const auto first = std::ranges::lower_bound(events, page * kPageEvents, {}, &Queued::sequence);
  StoredEventPage stored;
  for (auto queued = first; queued != events.end() && PageOf(queued->sequence) == page; ++queued) {
    stored.sequence.push_back(queued->sequence);
    stored.events.push_back(queued->event);
  }
  return stored;
}

// A run's events keep their places, so that their pages need not be written again. Events pushed before them, which
// only a test makes, are numbered after them, and every page is written again.
void EventOutbox::Restore(const StoredEventIndex& index, const std::vector<StoredEventPage>& pages) {
  const std::lock_guard lock(mutex);
  std::deque<Queued> restored;
  for (const StoredEventPage& page : pages)
    for (size_t i = 0; i < page.events.size() && i < page.sequence.size(); ++i)
      if (page.sequence[i] >= index.head && page.sequence[i] < index.next &&
          (restored.empty() || page.sequence[i] > restored.back().sequence))
        restored.push_back({page.sequence[i], page.events[i]});
  dropped += index.dropped;
  firstKeptPage = PageOf(index.head);
  nextSequence = std::max(index.next, nextSequence);
  if (events.empty()) {
    events = std::move(restored);
  } else {
    const auto rest = events.begin() + static_cast<std::ptrdiff_t>(eventsOut);
    events.insert(rest, std::make_move_iterator(restored.begin()), std::make_move_iterator(restored.end()));
    nextSequence = index.head;
    for (Queued& queued : events) {
      queued.sequence = nextSequence++;
      changedPages.insert(PageOf(queued.sequence));
    }
  }
  while (events.size() > kMostEvents) DropOldest();
}

}  // namespace tavora::vek
