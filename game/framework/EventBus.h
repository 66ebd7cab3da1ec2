// EventBus: the one process-wide event bus. SendMessage calls every listener of the message's own
// class at once, newest first, then returns the message to the pool; PostMessage queues it for the
// pump in a later frame (the game posts nothing). Main thread only, no lock; dispatch may nest.
// Ownership: a message handed to SendMessage/PostMessage belongs to the bus; it is valid for its
// listeners only while they are called, so they copy what they keep.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include "game/framework/ClassValue.h"
#include "game/framework/IEventMessage.h"
#include "game/framework/IReference.h"
#include "game/framework/Listener.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace ember {

class EventBus {
 public:
  EventBus() = delete;

  // A posted message waiting for a later frame. Pooled.
  class PostWrapper final : public IReference {
   public:
    std::int32_t PostFrame = 0;  // the engine's frame number when posted
    std::int32_t EventID = 0;
    IEventMessage* Message = nullptr;
    void OnSpawn() override;
  };

  // Creates the "[EventBus]" object with its driver (not kept across scenes) and logs
  // "EventBus initalize !". A second call does nothing. Needs a world.
  static void Initialize();
  // ClearAll, destroys the "[EventBus]" object if it still exists, logs "EventBus destroy all !".
  // Nothing when not initialised.
  static void Destroy();
  static bool IsInitialized();
  static eng::Object* Driver();  // the "[EventBus]" object, or null; valid for this call

  // The pump: dispatches posted messages of earlier frames, the one posted last first.
  static void Update();
  // Drops every listener list and every posted message (posted ones are deleted, not pooled).
  // Send observers stay.
  static void ClearAll();

  // Registering an equal listener twice leaves one entry; removing an unknown one does nothing.
  template <class T>
  static void AddListener(const Listener& listener) {
    AddListener(EventIdOf<T>(), listener);
  }
  // The class given as a value (EventGroup): its message id. A class that is not a message has
  // no id, so nothing is registered or removed.
  static void AddListener(const ClassValue& type, const Listener& listener) { AddListener(type.EventId(), listener); }
  static void AddListener(std::int32_t eventId, const Listener& listener);
  template <class T>
  static void RemoveListener(const Listener& listener) {
    RemoveListener(EventIdOf<T>(), listener);
  }
  static void RemoveListener(const ClassValue& type, const Listener& listener) {
    RemoveListener(type.EventId(), listener);
  }
  static void RemoveListener(std::int32_t eventId, const Listener& listener);

  // The dispatch. With no list for the id the message is deleted (it never goes back to the pool,
  // so the pool makes a fresh one next time); otherwise it is released to the pool afterwards,
  // also when a listener throws (the exception goes on to the caller).
  static void SendMessage(IEventMessage* message);
  static void SendMessage(std::int32_t eventId, IEventMessage* message);
  static void PostMessage(IEventMessage* message);
  static void PostMessage(std::int32_t eventId, IEventMessage* message);

  // Send observers (tools: emberark trace) see every message handed to SendMessage, before its
  // listeners and before anything they send in reply; dropped messages included. They must not
  // keep the message, send, or change listeners. They change neither pooling nor listener order.
  using SendObserver = std::function<void(const IEventMessage& message)>;
  static int AddSendObserver(SendObserver observer);  // returns an id for RemoveSendObserver
  static void RemoveSendObserver(int id);

  // For tests and tools: whether the id has a list (also an empty one) and how many it holds.
  static bool HasList(std::int32_t eventId);
  static int ListenerCount(std::int32_t eventId);
  static int PostedCount();
};

}  // namespace ember
