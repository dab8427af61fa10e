// The synchronous bus on which the game's components announce changes to each other.
#pragma once

#include <map>

#include "engine/core/singleton.h"
#include "foundation/core/message.h"

namespace tavora {

/// A handler's subscriptions end by themselves when it is destroyed.
class MessageManager : public Singleton<MessageManager> {
 public:
  MessageManager() { keepAcrossScenes = true; }

  void AddSubcriber(RuxMessageType type, IMessageHandle& handler) { subscribers[type].Add(handler); }
  void RemoveSubcriber(RuxMessageType type, IMessageHandle& handler) { subscribers[type].Remove(handler); }
  /// Calls the type's handlers at once, from the last subscribed to the first, each at most once.
  void SendMessage(const Message& message);
  void SendMessageWithDelay(Message message, float delay);

 private:
  std::map<RuxMessageType, ListenerList<IMessageHandle>> subscribers;
};

/// Short for sending a message through the instance.
template <class... Data>
void Send(RuxMessageType type, Data... data) {
  MessageManager::Instance().SendMessage({type, {std::any(std::move(data))...}});
}

}  // namespace tavora
