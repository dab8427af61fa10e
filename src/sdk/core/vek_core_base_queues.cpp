// The analytics queues. One batch of each queue is out at a time, its events leave the queue only once the server
// has them, and the queues are kept in the data folder between runs.
#include <random>

#include "engine/io/storage.h"
#include "sdk/core/constants.h"
#include "sdk/core/utils.h"
#include "sdk/core/vek_core_base.h"
#include "sdk/wire/message_pack.h"

namespace tavora::vek {
namespace {

constexpr const char* kQueuesFile = "vek_event_queues.dat";
/// However much a pause or a long wait has gathered, one request carries no more.
constexpr size_t kMostInOneBatch = 100;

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

void VekCoreBase::NoteSendOutcomes() {
  const int failed = sendsFailed.exchange(0);
  const int accepted = sendsAccepted.exchange(0);
  if (accepted > 0) SaveEventQueues();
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
  const auto bytes = DataFolder().Read(kQueuesFile);
  if (!bytes) return;
  try {
    StoredEventQueues stored = UnpackMessage<StoredEventQueues>(*bytes).value();
    queues->sendNow.Restore({std::move(stored.sendNow), stored.droppedSendNow});
    queues->batch.Restore({std::move(stored.batch), stored.droppedBatch});
  } catch (const std::exception& failure) {
    DataFolder().KeepDamaged(kQueuesFile, failure.what(), "empty analytics queues");
  }
}

// Written with the frame's commit, and so with the save when the same frame changes it.
void VekCoreBase::SaveEventQueues() {
  DataFolder().Stage(kQueuesFile, [queues = queues] {
    auto [sendNow, droppedSendNow] = queues->sendNow.Snapshot();
    auto [batch, droppedBatch] = queues->batch.Snapshot();
    return PackMessage(StoredEventQueues{std::move(sendNow), droppedSendNow, std::move(batch), droppedBatch});
  });
}

}  // namespace tavora::vek
