/*
 * Keeps the subscriber list of an event as copy-on-write. Raising holds a shared snapshot, while
 * each change goes through Edit, which copies a list in use and drops entries whose owner is gone.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace engine {
namespace {
// Counts Entry objects, not list slots: a copied list shares its entries and adds nothing.
int subscriptionCount = 0;
}

Subscribers::Entry::Entry(Life subscriber, MethodKey key) : Subscriber(subscriber), Key(key) {
  ++subscriptionCount;
}
Subscribers::Entry::~Entry() { --subscriptionCount; }

int Subscribers::Total() { return subscriptionCount; }

bool Subscribers::Empty() const {
  // Dead entries may linger until the next Edit, so size alone would not tell.
  return !_list ||
         std::none_of(_list->begin(), _list->end(), [](auto& entry) { return entry->Subscriber.Alive(); });
}

void Subscribers::Append(std::shared_ptr<Entry> entry) { Edit().push_back(std::move(entry)); }

void Subscribers::RemoveAll(const Owner* owner) {
  std::erase_if(Edit(), [&](auto& entry) { return entry->Subscriber == owner->Lifetime(); });
}

void Subscribers::RemoveLast(const Owner* owner, MethodKey key) {
  List& list = Edit();
  const auto found = std::find_if(list.rbegin(), list.rend(), [&](auto& entry) {
    return entry->Subscriber == owner->Lifetime() && entry->Key == key;
  });
  // A reverse iterator's base() lies one element further on, so stepping first makes it point at
  // the found entry itself.
  if (found != list.rend()) list.erase(std::next(found).base());
}

// A raising in progress shares the list, so a change then goes to a copy.
Subscribers::List& Subscribers::Edit() {
  // The count is 0 with no list yet and above 1 during a raising; both need a new list.
  if (_list.use_count() != 1) _list = std::make_shared<List>(_list ? *_list : List());
  std::erase_if(*_list, [](auto& entry) { return !entry->Subscriber.Alive(); });
  return *_list;
}

}  // namespace engine
