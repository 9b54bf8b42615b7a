#pragma once

#include <functional>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/serial/Value.h"

namespace engine {

class Archive;

// How references to scene objects and components are written down and found again.
class Links {
 public:
  using Filter = bool (*)(Owner&);

  virtual ~Links() = default;
  // Throws `ReadError` when the link leads to nothing that passes the filter.
  virtual Owner* Follow(const Value& link, Filter wanted) = 0;
  virtual Value Describe(Owner&) { return {}; }
};

struct ReadOptions {
  // For our own content: an unknown member is an error, and no kind of value stands in for another.
  bool Strict = false;
  // Every asset that the data names must exist.
  bool CheckAssets = false;
  Links* Scene = nullptr;
};

struct WriteOptions {
  // Leaves out members that are null, false or 0.
  bool SkipDefaults = false;
  // Adds "$type" where an object's class is not the one that its member declares.
  bool TypeNames = true;
  Links* Scene = nullptr;
};

// One reading of a document: its options, and the place reached, for error messages.
class Reader {
 public:
  explicit Reader(ReadOptions options = {}) : Options(options) {}

  const ReadOptions Options;

  // Runs a whole reading; a `ReadError` from it gains the place at which it stopped.
  void Run(const std::function<void()>& read);
  void Enter(std::string_view member) { _place.emplace_back(member); }
  void Leave() { _place.pop_back(); }

  // Unless the reading is strict, these also take a scalar written as text, and the other way round.
  bool Bool(const Value& value) const;
  int64_t Integer(const Value& value, int64_t lowest, int64_t highest) const;
  double Number(const Value& value) const;
  std::string Text(const Value& value) const;

  Owner* Follow(const Value& link, Links::Filter wanted) const;

 private:
  std::vector<std::string> _place;
};

}  // namespace engine
