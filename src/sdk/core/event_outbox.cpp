#include "sdk/core/event_outbox.h"

#include <fmt/format.h>

namespace tavora::vek {
namespace {

/// What every event carries first: its time and the SDK's version.
constexpr size_t kStampParameters = 2;

}  // namespace

void EventOutbox::Push(EventItem event) {
  const std::lock_guard lock(mutex);
  if (event.eventId.empty()) event.eventId = fmt::format("{}-{}", idPrefix, nextId++);
  events.push_back(std::move(event));
  ++unsaved;
  if (events.size() > kMostEvents) DropOldest();
}

// What is out may yet arrive, so the oldest of the rest goes.
void EventOutbox::DropOldest() {
  if (eventsOut >= events.size()) return;
  events.erase(events.begin() + static_cast<std::ptrdiff_t>(eventsOut));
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
  batch.insert(batch.end(), events.begin(), events.begin() + static_cast<std::ptrdiff_t>(eventsOut));
  return batch;
}

// It keeps one id until it is accepted, so that a note that arrived twice counts once.
EventItem EventOutbox::DroppedNote() const {
  EventItem note{kDroppedEventName};
  note.eventId = fmt::format("{}-dropped-{}", idPrefix, droppedNotes);
  if (!events.empty() && events.front().parameters.size() >= kStampParameters)
    note.parameters.assign(events.front().parameters.begin(), events.front().parameters.begin() + kStampParameters);
  note.AddParameter({"count", dropped});
  return note;
}

void EventOutbox::Accepted() {
  const std::lock_guard lock(mutex);
  events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(eventsOut));
  eventsOut = 0;
  if (droppedOut > 0) ++droppedNotes;
  dropped -= std::exchange(droppedOut, 0);
}

void EventOutbox::Refused() {
  const std::lock_guard lock(mutex);
  eventsOut = 0;
  droppedOut = 0;
}

EventOutbox::Stored EventOutbox::Snapshot() {
  const std::lock_guard lock(mutex);
  unsaved = 0;
  return {{events.begin(), events.end()}, dropped};
}

void EventOutbox::Restore(Stored stored) {
  const std::lock_guard lock(mutex);
  events.insert(events.begin() + static_cast<std::ptrdiff_t>(eventsOut), std::make_move_iterator(stored.events.begin()),
                std::make_move_iterator(stored.events.end()));
  dropped += stored.dropped;
  while (events.size() > kMostEvents) DropOldest();
}

}  // namespace tavora::vek
