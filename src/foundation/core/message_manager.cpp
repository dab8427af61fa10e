/*
 * Delivers messages to their type's subscribers, at once or later.
 */
#include "foundation/core/message_manager.h"

namespace tavora {

void MessageManager::SendMessage(const Message& message) {
  subscribers[message.type].ForEachReversed([&](IMessageHandle& handler) { handler.Handle(message); });
}

void MessageManager::SendMessageWithDelay(Message message, float delay) {
  // Handlers are looked up at delivery, so those subscribed during the delay are called too.
  Invoke(Seconds(delay), [this, message = std::move(message)] { SendMessage(message); });
}

}  // namespace tavora
