// The analytics queues. Events leave in batches, and a batch that does not arrive goes back to the end of its queue.
#include "sdk/core/constants.h"
#include "sdk/core/utils.h"
#include "sdk/core/vek_core_base.h"

namespace tavora::vek {

void VekCoreBase::AddLogRequestToQueue(EventItem event) {
  (Utils::IsWebPlayer() ? requestQueueMainThread : requestQueue).Enqueue(std::move(event));
  if (IsLoggedIn()) SendEventQueue();
}

void VekCoreBase::AddLogRequestNowToQueue(EventItem event) {
  (Utils::IsWebPlayer() ? requestQueueSendNowMainThread : requestQueueSendNowBackgroundThread)
      .Enqueue(std::move(event));
  if (IsLoggedIn()) SendEventQueueNow();
}

bool VekCoreBase::MaySendEvents() const { return Utils::IsOnline() && isAllowTracking; }

void VekCoreBase::SendEventQueue() {
  if (!MaySendEvents()) return;
  const auto size = static_cast<size_t>(std::max(1, Constants::Current().LogBatchSize));
  EventQueue& queue = Utils::IsWebPlayer() ? requestQueueMainThread : requestQueue;
  // Counted first: a batch that fails at once is back in the queue before this loop ends.
  for (size_t batches = queue.Count() / size; batches > 0; --batches) {
    if (Utils::IsWebPlayer())
      SendEventBatchMainThread(queue.Take(size));
    else
      senders.Run(SendEventBatchBackgroundThread(queue.Take(size)));
  }
}

void VekCoreBase::SendEventQueueNow() {
  if (!MaySendEvents()) return;
  if (Utils::IsWebPlayer()) return SendEventBatchNowMainThread(requestQueueSendNowMainThread.Take());
  senders.Run(SendAllEventQueueNow());
}

void VekCoreBase::DrainEventQueues() {
  if (MaySendEvents() && !Utils::IsWebPlayer()) senders.RunInOrder(SendAllEventQueueNow(), SendAllEventQueue());
}

// No frame and no sender thread may follow, so every queue leaves at once; the client lets calls in flight finish
// for a moment before the process ends.
void VekCoreBase::SendEventQueuesAtExit() {
  if (!IsLoggedIn() || !MaySendEvents()) return;
  for (EventQueue* queue :
       {&requestQueueSendNowBackgroundThread, &requestQueueSendNowMainThread, &requestQueue, &requestQueueMainThread}) {
    const EventBatch batch = queue->Take();
    if (batch.empty()) continue;
    RequestInfo requestInfo = Post(Domains().GetLogEventUrl(), batch);
    requestInfo.SetTimeout(requestTimeOut);
    http.Send(requestInfo.ToHttpRequestMessage(vekToken.Get()));
  }
}

BackgroundTask VekCoreBase::SendAllEventQueue() { return SendEventBatchBackgroundThread(requestQueue.Take()); }

BackgroundTask VekCoreBase::SendAllEventQueueNow() {
  return SendEventNowBackgroundThread(requestQueueSendNowBackgroundThread.Take());
}

void VekCoreBase::SendEventBatchMainThread(EventBatch batch) {
  SendBatchFromFrames(std::move(batch), requestQueueMainThread);
}

void VekCoreBase::SendEventBatchNowMainThread(EventBatch batch) {
  SendBatchFromFrames(std::move(batch), requestQueueSendNowMainThread);
}

BackgroundTask VekCoreBase::SendEventBatchBackgroundThread(EventBatch batch) {
  return BatchTask(std::move(batch), requestQueue);
}

BackgroundTask VekCoreBase::SendEventNowBackgroundThread(EventBatch batch) {
  return BatchTask(std::move(batch), requestQueueSendNowBackgroundThread);
}

void VekCoreBase::SendBatchFromFrames(EventBatch batch, EventQueue& home) {
  if (batch.empty()) return;
  RequestInfo requestInfo = Post(Domains().GetLogEventUrl(), batch);
  Send(std::move(requestInfo), nullptr,
       [batch = std::move(batch), &home](std::int64_t, const std::string&) { home.EnqueueAll(batch); });
}

BackgroundTask VekCoreBase::BatchTask(EventBatch batch, EventQueue& home) {
  if (batch.empty()) return nullptr;
  RequestInfo requestInfo = Post(Domains().GetLogEventUrl(), batch);
  return SendRequestAsync(std::move(requestInfo), [batch = std::move(batch), &home] { home.EnqueueAll(batch); });
}

}  // namespace tavora::vek
