// EventBus: per-class doubly linked listener lists walked in place from the newest node, the
// posting list and its pump, and the send observers.
// Walk rule: after a listener returns, the walk moves to the node before it as the list links it
// then. An unlinked node has no node before it, so a listener that removes itself ends the walk.
// Unlinked nodes are kept until the outermost dispatch ends, since a walk may still stand on one.

#include "game/framework/EventBus.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include "game/framework/EventBusDriver.h"
#include "game/framework/ReferencePool.h"

#include <memory>
#include <utility>
#include <vector>

namespace ember {

namespace {
constexpr std::size_t kInitialRoom = 1000;  // ids and posted messages; so neither grows in play

struct Node {
  Listener listener;
  Node* prev = nullptr;  // older neighbour; null for the first node and for an unlinked one
  Node* next = nullptr;
};

struct ListenerList {
  Node* head = nullptr;  // oldest
  Node* tail = nullptr;  // newest
  int count = 0;
};

struct BusState {
  bool initialized = false;
  eng::Ref<eng::Object> driver;
  std::vector<std::unique_ptr<ListenerList>> lists;  // by event id; null: no list for that id
  std::vector<EventBus::PostWrapper*> posting;       // posting order
  std::vector<std::pair<int, EventBus::SendObserver>> observers;
  int nextObserverId = 1;
  int dispatchDepth = 0;
  std::vector<Node*> retired;  // unlinked during a dispatch; deleted when the outermost one ends
};

// Constant-initialised, so no first-use guard on the send path and no start-up order to mind.
constinit BusState g_state;

BusState& state() { return g_state; }

void reserveRoom(BusState& s) {
  if (s.lists.capacity() < kInitialRoom) s.lists.reserve(kInitialRoom);
  if (s.posting.capacity() < kInitialRoom) s.posting.reserve(kInitialRoom);
}

ListenerList* listFor(std::int32_t eventId) {
  auto& lists = state().lists;
  if (eventId < 0 || static_cast<std::size_t>(eventId) >= lists.size()) return nullptr;
  return lists[static_cast<std::size_t>(eventId)].get();
}

void retire(Node* node) {
  auto& s = state();
  if (s.dispatchDepth > 0)
    s.retired.push_back(node);
  else
    delete node;
}

void unlink(ListenerList& list, Node* node) {
  if (node->prev)
    node->prev->next = node->next;
  else
    list.head = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else
    list.tail = node->prev;
  node->prev = nullptr;
  node->next = nullptr;
  --list.count;
  retire(node);
}

void clearList(ListenerList& list) {
  while (list.tail) unlink(list, list.tail);
}

// Counts nested dispatches; the nodes unlinked meanwhile are freed when the outermost ends.
class DispatchScope {
 public:
  DispatchScope() { ++state().dispatchDepth; }
  ~DispatchScope() {
    auto& s = state();
    if (--s.dispatchDepth > 0) return;
    for (Node* n : s.retired) delete n;
    s.retired.clear();
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;
};

std::int32_t currentFrame() { return eng::hasWorld() ? static_cast<std::int32_t>(eng::world().frameCount()) : 0; }
}  // namespace

void EventBus::PostWrapper::OnSpawn() {
  PostFrame = 0;
  EventID = 0;
  Message = nullptr;
}

// --- lifecycle

void EventBus::Initialize() {
  auto& s = state();
  if (s.initialized) return;
  s.initialized = true;
  eng::Object* object = eng::createObject("[EventBus]");
  object->addComponent<EventBusDriver>();
  s.driver = object;
  eng::Log::log("EventBus initalize !");
}

void EventBus::Destroy() {
  auto& s = state();
  if (!s.initialized) return;
  ClearAll();
  s.initialized = false;
  if (eng::Object* object = s.driver.get(); object && !object->pendingDestroy()) eng::destroy(object);
  s.driver = nullptr;
  eng::Log::log("EventBus destroy all !");
}

bool EventBus::IsInitialized() { return state().initialized; }

eng::Object* EventBus::Driver() { return state().driver.get(); }

void EventBus::ClearAll() {
  auto& s = state();
  for (auto& list : s.lists)
    if (list) clearList(*list);
  s.lists.clear();
  // Posted messages are dropped, not pooled.
  std::vector<PostWrapper*> posted;
  posted.swap(s.posting);
  reserveRoom(s);
  for (PostWrapper* w : posted) {
    delete w->Message;
    delete w;
  }
}

// --- registration

void EventBus::AddListener(std::int32_t eventId, const Listener& listener) {
  if (eventId < 0) return;               // ids come from EventIdOf and are never negative
  if (!listener.takes(eventId)) return;  // a typed listener would only ignore another class
  auto& s = state();
  reserveRoom(s);
  const auto index = static_cast<std::size_t>(eventId);
  if (index >= s.lists.size()) s.lists.resize(index + 1);
  if (!s.lists[index]) s.lists[index] = std::make_unique<ListenerList>();
  ListenerList& list = *s.lists[index];
  for (Node* n = list.head; n; n = n->next)
    if (n->listener == listener) return;
  Node* node = new Node{listener, list.tail, nullptr};
  if (list.tail)
    list.tail->next = node;
  else
    list.head = node;
  list.tail = node;
  ++list.count;
}

void EventBus::RemoveListener(std::int32_t eventId, const Listener& listener) {
  ListenerList* list = listFor(eventId);
  if (!list) return;
  for (Node* n = list->head; n; n = n->next) {
    if (n->listener == listener) {
      unlink(*list, n);  // an emptied list stays
      return;
    }
  }
}

// --- dispatch

void EventBus::SendMessage(IEventMessage* message) { SendMessage(message->EventId(), message); }

namespace {
// Out of line, so that the send of a message nobody hears stays a few instructions: a reaction
// sends thousands of them.
[[gnu::noinline]] void notifyObservers(const IEventMessage& message) {
  auto& observers = state().observers;
  for (std::size_t i = 0; i < observers.size(); ++i) observers[i].second(message);
}

[[gnu::noinline]] void dispatch(ListenerList& list, IEventMessage* message) {
  {
    DispatchScope scope;
    try {
      for (Node* n = list.tail; n;) {
        n->listener(*message);
        n = n->prev;  // as linked now; null once unlinked
      }
    } catch (...) {
      ReferencePool::Release(message);  // not lost; the caller still sees the exception
      throw;
    }
  }
  ReferencePool::Release(message);
}
}  // namespace

void EventBus::SendMessage(std::int32_t eventId, IEventMessage* message) {
  if (!state().observers.empty()) notifyObservers(*message);
  ListenerList* list = listFor(eventId);
  if (!list) {
    delete message;  // no list for its class: dropped, never pooled
    return;
  }
  dispatch(*list, message);
}

void EventBus::PostMessage(IEventMessage* message) { PostMessage(message->EventId(), message); }

void EventBus::PostMessage(std::int32_t eventId, IEventMessage* message) {
  PostWrapper* wrapper = ReferencePool::Spawn<PostWrapper>();
  wrapper->PostFrame = currentFrame();
  wrapper->EventID = eventId;
  wrapper->Message = message;
  reserveRoom(state());
  state().posting.push_back(wrapper);
}

void EventBus::Update() {
  auto& posting = state().posting;
  const std::int32_t frame = currentFrame();
  for (std::size_t i = posting.size(); i > 0;) {
    --i;
    PostWrapper* wrapper = posting[i];
    if (wrapper->PostFrame >= frame) continue;  // posted this frame: waits for a later one
    // Out of the list before its dispatch, so a ClearAll or a pump inside a listener cannot
    // drop or dispatch it a second time; messages posted meanwhile go to the end and wait.
    posting.erase(posting.begin() + static_cast<std::ptrdiff_t>(i));
    try {
      SendMessage(wrapper->EventID, wrapper->Message);
    } catch (...) {
      ReferencePool::Release(wrapper);
      throw;
    }
    ReferencePool::Release(wrapper);
    if (i > posting.size()) i = posting.size();
  }
}

// --- observers and queries

int EventBus::AddSendObserver(SendObserver observer) {
  auto& s = state();
  s.observers.emplace_back(s.nextObserverId, std::move(observer));
  return s.nextObserverId++;
}

void EventBus::RemoveSendObserver(int id) {
  std::erase_if(state().observers, [id](const auto& entry) { return entry.first == id; });
}

bool EventBus::HasList(std::int32_t eventId) { return listFor(eventId) != nullptr; }

int EventBus::ListenerCount(std::int32_t eventId) {
  const ListenerList* list = listFor(eventId);
  return list ? list->count : 0;
}

int EventBus::PostedCount() { return static_cast<int>(state().posting.size()); }

}  // namespace ember
