// The analytics queues. One batch of each queue is out at a time, its events leave the queue only once the server
// has them, and the queues are kept in the data folder between runs, in pages.
#include <random>

#include "engine/io/storage.h"
#include "sdk/core/constants.h"
#include "sdk/core/utils.h"
#include "sdk/core/vek_core_base.h"
#include "sdk/wire/message_pack.h"

namespace tavora::vek {
namespace {

/// Where each queue begins and ends in its pages.
constexpr const char* kIndexFile = "vek_event_index.dat";
constexpr const char* kSendNowPages = "now";
constexpr const char* kBatchPages = "batch";
/// Where earlier versions kept both queues whole.
constexpr const char* kWholeQueuesFile = "vek_event_queues.dat";
/// However much a pause or a long wait has gathered, one request carries no more.
constexpr size_t kMostInOneBatch = 100;

std::string PageFile(const char* queue, std::int64_t page) { return fmt::format("vek_events_{}_{}.dat", queue, page); }

}  // namespace

std::string VekCoreBase::MakeIdPrefix() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

std::shared_ptr<VekCoreBase::EventQueues> VekCoreBase::MakeEventQueues() {
  return std::make_shared<EventQueues>(MakeIdPrefix());
}

void VekCoreBase::AddLogRequestToQueue(EventItem event) {
  queues->batch.Push(std::move(event));
  if (queues->batch.Unsaved() >= static_cast<size_t>(Constants::Current().LogBatchSize)) SaveEventQueues();
  if (IsLoggedIn()) SendEventQueue();
}

void VekCoreBase::AddLogRequestNowToQueue(EventItem event) {
  queues->sendNow.Push(std::move(event));
  SaveEventQueues();
  if (IsLoggedIn()) SendEventQueueNow();
}

bool VekCoreBase::MaySendEvents() const {
  return IsLoggedIn() && Utils::IsOnline() && isAllowTracking && Time().realNow >= sendDue;
}

void VekCoreBase::PumpEventQueues() {
  NoteSendOutcomes();
  SendEventQueueNow();
  SendEventQueue();
}

// An accepted batch is saved once a page's worth has been accepted, or once the queues have let out all they had: a
// long queue that leaves a batch a frame then costs a commit every few frames and not each one. A kill loses the
// acceptance of fewer events than the server remembers, so those that come again count once.
void VekCoreBase::NoteSendOutcomes() {
  const int failed = sendsFailed.exchange(0);
  const int accepted = sendsAccepted.exchange(0);
  const size_t unsaved = queues->batch.UnsavedAcceptances() + queues->sendNow.UnsavedAcceptances();
  const bool drained = queues->batch.Count() < LimitsOf(Flush::FullBatches).least && queues->sendNow.Count() == 0;
  if (accepted > 0 && (drained || unsaved >= static_cast<size_t>(EventOutbox::kPageEvents))) SaveEventQueues();
  if (failed > 0)
    sendDue = Time().realNow + sendBackoff.Fail();
  else if (accepted > 0)
    sendBackoff.Succeed();
}

void VekCoreBase::SendEventQueue() { StartSending(queues->batch, Flush::FullBatches); }

void VekCoreBase::SendEventQueueNow() { StartSending(queues->sendNow, Flush::Everything); }

void VekCoreBase::DrainEventQueues() {
  if (Utils::IsWebPlayer()) return;
  StartSending(queues->sendNow, Flush::Everything);
  StartSending(queues->batch, Flush::Everything);
}

VekCoreBase::BatchLimits VekCoreBase::LimitsOf(Flush flush) {
  if (flush == Flush::Everything) return {1, kMostInOneBatch};
  const size_t size = std::clamp<size_t>(Constants::Current().LogBatchSize, 1, kMostInOneBatch);
  return {size, size};
}

// The one send loop: each frame starts the next batch of a queue whose last one has been answered, and the back-off
// paces the try after a failure. A thread carries the batch, or, on a web player, the frames do.
void VekCoreBase::StartSending(EventOutbox& queue, Flush flush) {
  if (!MaySendEvents() || !queue.StartSending()) return;
  const auto [least, most] = LimitsOf(flush);
  EventBatch batch = queue.Next(least, most);
  if (batch.empty()) return queue.StopSending();
  if (Utils::IsWebPlayer()) return void(StartRoutine(SendFromFrames(queue, Post(Domains().GetLogEventUrl(), batch))));
  senders.Run(SendFromThread(queue, Post(Domains().GetLogEventUrl(), EventBatch{}), std::move(batch)));
}

// The batch is packed on the thread, so that a large one costs the frame nothing.
BackgroundTask VekCoreBase::SendFromThread(EventOutbox& queue, RequestInfo request, EventBatch batch) {
  return [this, &queue, request = std::move(request), batch = std::move(batch)](std::stop_token stop) mutable {
    GetRequestResolver().Resolve(request, batch);
    bool arrived = false;
    Quietly([&] { arrived = SendBlocking(std::move(request), stop); });
    Answered(queue, arrived);
  };
}

Routine VekCoreBase::SendFromFrames(EventOutbox& queue, RequestInfo request) {
  bool arrived = false;
  Routine send = SendRequest<std::string>(
      std::move(request), [&arrived](const std::string&) { arrived = true; }, nullptr, true);
  co_await send;
  Answered(queue, arrived);
}

void VekCoreBase::Answered(EventOutbox& queue, bool arrived) {
  if (arrived) {
    queue.Accepted();
    ++sendsAccepted;
  } else {
    queue.Refused();
    ++sendsFailed;
  }
  queue.StopSending();
}

// No frame and no sender thread may follow, so what is queued leaves at once; the client lets calls in flight finish
// for a moment before the process ends.
void VekCoreBase::SendEventQueuesAtExit() {
  SaveEventQueues();
  if (!MaySendEvents()) return;
  for (EventOutbox* queue : {&queues->sendNow, &queues->batch}) {
    if (queue->Sending()) continue;
    const auto [least, most] = LimitsOf(Flush::Everything);
    const EventBatch batch = queue->Next(least, most);
    queue->Refused();
    if (batch.empty()) continue;
    RequestInfo requestInfo = Post(Domains().GetLogEventUrl(), batch);
    requestInfo.SetTimeout(requestTimeOut);
    http.Send(requestInfo.ToHttpRequestMessage(vekToken.Get()));
  }
}

void VekCoreBase::LoadEventQueues() {
  LoadWholeEventQueues();
  const auto bytes = DataFolder().Read(kIndexFile);
  if (!bytes) return;
  try {
    const StoredEventIndices indices = UnpackMessage<StoredEventIndices>(*bytes).value();
    LoadEventPages(queues->sendNow, kSendNowPages, indices.sendNow);
    LoadEventPages(queues->batch, kBatchPages, indices.batch);
  } catch (const std::exception& failure) {
    DataFolder().KeepDamaged(kIndexFile, failure.what(), "empty analytics queues");
  }
}

// A damaged page costs its own events only.
void VekCoreBase::LoadEventPages(EventOutbox& queue, const char* name, const StoredEventIndex& index) {
  // Dropped events leave gaps in the numbers, but no queue spans anything like this many.
  constexpr std::int64_t kWidestQueue = static_cast<std::int64_t>(EventOutbox::kMostEvents) * EventOutbox::kPageEvents;
  if (index.head < 0 || index.next < index.head || index.next - index.head > kWidestQueue || index.dropped < 0)
    throw std::runtime_error("the index of the analytics queues is out of bounds");
  const std::int64_t first = EventOutbox::PageOf(index.head), last = EventOutbox::PageOf(index.next - 1);
  std::vector<StoredEventPage> pages;
  for (std::int64_t page = first; index.next > index.head && page <= last; ++page) {
    const std::string file = PageFile(name, page);
    try {
      if (const auto bytes = DataFolder().Read(file)) pages.push_back(UnpackMessage<StoredEventPage>(*bytes).value());
    } catch (const std::exception& failure) {
      DataFolder().KeepDamaged(file, failure.what(), "a page of analytics events lost");
    }
  }
  queue.Restore(index, pages);
  RemoveStrayEventPages(name, first, last);
}

// Pages that a run emptied just before it ended, whose removal never came.
void VekCoreBase::RemoveStrayEventPages(const char* name, std::int64_t first, std::int64_t last) {
  const std::string prefix = PageFile(name, 0).substr(0, PageFile(name, 0).size() - std::string_view("0.dat").size());
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder().Folder(), ignored)) {
    const std::string file = entry.path().filename();
    if (!file.starts_with(prefix) || !file.ends_with(".dat")) continue;
    const auto page = ParseNumber<std::int64_t>(file.substr(prefix.size(), file.size() - prefix.size() - 4));
    if (page && (*page < first || *page > last)) DataFolder().Remove(file);
  }
}

// Earlier versions wrote both queues whole into one file: its events become this run's first, in pages.
void VekCoreBase::LoadWholeEventQueues() {
  const auto bytes = DataFolder().Read(kWholeQueuesFile);
  if (!bytes) return;
  try {
    StoredEventQueues stored = UnpackMessage<StoredEventQueues>(*bytes).value();
    for (EventItem& event : stored.sendNow) queues->sendNow.Push(std::move(event));
    for (EventItem& event : stored.batch) queues->batch.Push(std::move(event));
    queues->sendNow.Restore({.dropped = stored.droppedSendNow}, {});
    queues->batch.Restore({.dropped = stored.droppedBatch}, {});
  } catch (const std::exception& failure) {
    return DataFolder().KeepDamaged(kWholeQueuesFile, failure.what(), "empty analytics queues");
  }
  SaveEventQueues();
  DataFolder().AfterCommit([] { DataFolder().Remove(kWholeQueuesFile); });
}

// Written with the frame's commit, and so with the save when the same frame changes it: the index and the pages that
// changed, both read as the commit writes them, and after it the removal of the pages that were emptied.
void VekCoreBase::SaveEventQueues() {
  const EventOutbox::Changes sendNow = queues->sendNow.TakeChanges();
  const EventOutbox::Changes batch = queues->batch.TakeChanges();
  StageEventPages(queues->sendNow, kSendNowPages, sendNow);
  StageEventPages(queues->batch, kBatchPages, batch);
  DataFolder().Stage(kIndexFile, [queues = queues] {
    return PackMessage(StoredEventIndices{queues->sendNow.Index(), queues->batch.Index()});
  });
}

void VekCoreBase::StageEventPages(EventOutbox& queue, const char* name, const EventOutbox::Changes& changes) {
  for (const std::int64_t page : changes.changedPages)
    DataFolder().Stage(PageFile(name, page), [queues = queues, &queue, page] { return PackMessage(queue.Page(page)); });
  if (changes.emptiedPages.empty()) return;
  std::vector<std::string> emptied;
  for (const std::int64_t page : changes.emptiedPages) emptied.push_back(PageFile(name, page));
  DataFolder().AfterCommit([emptied = std::move(emptied)] {
    for (const std::string& file : emptied) DataFolder().Remove(file);
  });
}

}  // namespace tavora::vek
