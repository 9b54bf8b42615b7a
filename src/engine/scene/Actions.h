#pragma once

#include "engine/base/Event.h"
#include "engine/serial/Archive.h"

namespace engine {

// An event that scene data can subscribe to as well as code. Data gives a list of "path:Type.Action" texts or
// of ["path:Type.Action", argument] pairs; "path:SetActive" is there for every object.
class Actions : public Event<> {
 public:
  // Calls what the data listed, then the subscribers.
  void Raise() const;
  bool Empty() const { return _listed.empty() && Event::Empty(); }

 private:
  friend struct Codec<Actions>;
  struct Listed {
    Ref<Owner> Target;
    std::string Name;
    Value Argument;
    Callback<> Call;
  };

  std::vector<Listed> _listed;
};

template <>
struct Codec<Actions> {
  static void Read(Reader& reader, const Value& value, Actions& field);
  static Value Write(const WriteOptions& options, const Actions& field);
};

}  // namespace engine
