/*
 * Tests the event queue alone, without server or disk. Next hands out a batch that stays queued
 * until Accepted removes it or Refused frees it to be handed out again. TakeChanges reports which
 * pages a save has to write, and Restore puts an earlier run's pages ahead of the events already
 * queued.
 */
#include "sdk/core/event_outbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tavora::vek {
namespace {

using testing::ElementsAre;

std::vector<std::string> Ids(const EventBatch& batch) {
  std::vector<std::string> ids;
  for (const EventItem& event : batch) ids.push_back(event.eventId);
  return ids;
}

void PushNumbered(EventOutbox& queue, int count) {
  for (int i = 0; i < count; ++i) queue.Push({"e", {{"utcTime", "5"}, {"sdkVersion", "v"}}});
}

TEST(EventOutbox, SendsTheOldestOnceAndKeepsWhatWasRefusedInPlace) {
  EventOutbox queue("p");
  PushNumbered(queue, 12);
  // The first argument is the least number of events worth a batch and the second the most to hand
  // out; 12 are queued, so asking for 13 gives nothing.
  EXPECT_TRUE(queue.Next(13, 10).empty());
  EXPECT_THAT(Ids(queue.Next(1, 3)), ElementsAre("p-0", "p-1", "p-2"));
  PushNumbered(queue, 1);
  queue.Refused();
  EXPECT_THAT(Ids(queue.Next(1, 3)), ElementsAre("p-0", "p-1", "p-2"));
  queue.Accepted();
  // 12 and 1 pushed, less the 3 accepted. The event pushed while the batch was out is not swept
  // away with it.
  EXPECT_EQ(queue.Count(), 10u);
  EXPECT_THAT(Ids(queue.Next(10, 2)), ElementsAre("p-3", "p-4"));

  EXPECT_TRUE(queue.StartSending());
  // A second sender is turned away until the first one stops.
  EXPECT_FALSE(queue.StartSending());
  queue.StopSending();
  EXPECT_TRUE(queue.StartSending());
}

TEST(EventOutbox, BeyondItsBoundDropsTheOldestThatIsNotOutAndSaysHowMany) {
  EventOutbox queue("p");
  PushNumbered(queue, EventOutbox::kMostEvents);
  // p-0 and p-1 are now out and cannot be dropped, so the three pushes beyond the bound cost p-2,
  // p-3 and p-4.
  queue.Next(1, 2);
  PushNumbered(queue, 3);
  EXPECT_EQ(queue.Count(), EventOutbox::kMostEvents);
  queue.Accepted();

  const EventBatch batch = queue.Next(1, 3);
  ASSERT_EQ(batch.size(), 3u);
  EXPECT_EQ(batch[0].eventName, EventOutbox::kDroppedEventName);
  EXPECT_THAT(batch[0].parameters,
              ElementsAre(Parameter("utcTime", "5"), Parameter("sdkVersion", "v"), Parameter("count", "3")));
  EXPECT_THAT(Ids({batch[1], batch[2]}), ElementsAre("p-5", "p-6"));
  queue.Refused();
  // The notice keeps its id after a refusal, and goes away once it is accepted.
  EXPECT_EQ(queue.Next(1, 1).at(0).eventId, batch[0].eventId);
  queue.Accepted();
  EXPECT_EQ(queue.Next(1, 1).at(0).eventId, "p-5");
}

/// What a save writes: the pages that changed, as they are now.
std::vector<StoredEventPage> ChangedPages(EventOutbox& queue, const EventOutbox::Changes& changes) {
  std::vector<StoredEventPage> pages;
  for (const std::int64_t page : changes.changedPages) pages.push_back(queue.Page(page));
  return pages;
}

TEST(EventOutbox, ARestoredRunGoesFirstWithinTheBound) {
  EventOutbox earlier("a");
  PushNumbered(earlier, 2);
  const EventOutbox::Changes changes = earlier.TakeChanges();
  EventOutbox later("b");
  PushNumbered(later, 1);
  later.Restore(changes.index, ChangedPages(earlier, changes));
  EXPECT_THAT(Ids(later.Next(1, 5)), ElementsAre("a-0", "a-1", "b-0"));
  // Just b-0 is unsaved, since the restored events came from a save.
  EXPECT_EQ(later.Unsaved(), 1u);
  later.TakeChanges();
  EXPECT_EQ(later.Unsaved(), 0u);
}

// A save costs what changed: an accepted batch moves the index and empties whole pages, a push changes the last page.
TEST(EventOutbox, ASaveWritesOnlyThePagesThatChanged) {
  EventOutbox queue("p");
  PushNumbered(queue, 250);
  // A page holds 100 events, so 250 of them fill pages 0 and 1 and half of page 2.
  EXPECT_THAT(queue.TakeChanges().changedPages, ElementsAre(0, 1, 2));
  queue.Next(1, 120);
  queue.Accepted();
  PushNumbered(queue, 1);
  EventOutbox::Changes changes = queue.TakeChanges();
  // Accepting 120 events empties page 0 and moves the head into page 1, which needs no rewrite
  // because the index records the head. Event 250 lands on page 2.
  EXPECT_THAT(changes.changedPages, ElementsAre(2));
  EXPECT_THAT(changes.emptiedPages, ElementsAre(0));
  EXPECT_EQ(changes.index.head, 120);
  EXPECT_EQ(changes.index.next, 251);

  // What the pages on the disk hold, past the index's head, is the queue.
  const std::vector<StoredEventPage> pages{queue.Page(1), queue.Page(2)};
  // Events 120 to 199 are left on page 1.
  EXPECT_EQ(pages[0].events.size(), 80u);
  EventOutbox restored("q");
  restored.Restore(changes.index, pages);
  // The next number less the head: 251 - 120.
  EXPECT_EQ(restored.Count(), 131u);
  EXPECT_EQ(restored.Next(1, 1).at(0).eventId, "p-120");
  PushNumbered(restored, 1);
  // Numbering goes on from the restored index, so the new event is number 251 and falls on page 2.
  EXPECT_THAT(restored.TakeChanges().changedPages, ElementsAre(2));
}

}  // namespace
}  // namespace tavora::vek
