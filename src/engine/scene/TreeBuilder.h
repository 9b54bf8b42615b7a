#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Makes object trees that are in no scene yet, so no hook has run. What is wrong in the data is noted and
// left out, and the rest is built.
class TreeBuilder {
 public:
  // `thorough` is for the content check: asset names are followed and components check themselves.
  explicit TreeBuilder(bool thorough = false) : _thorough(thorough) {}

  std::unique_ptr<SceneObject> Build(const Value& expandedTemplate);
  std::unique_ptr<SceneObject> Copy(const SceneObject& original);

  // Each names the file and the place in it.
  std::vector<std::string> Problems;

 private:
  class CopyLinks;
  struct Unread {
    Component* Target;
    const Value* Fields;
    std::string_view File;
  };

  void Fill(SceneObject& object, const Value& node, std::string_view file);
  void ReadProperty(SceneObject& object, const std::string& key, const Value& value);
  void AddComponent(SceneObject& object, const Value& fields, std::string_view file);
  void ReadComponent(const Unread& unread);
  void CheckComponent(const Unread& unread);
  void Attempt(std::string_view file, const SceneObject& object, std::string_view what,
               const std::function<void()>& work);
  std::unique_ptr<SceneObject> CopyShell(const SceneObject& original, CopyLinks& links);

  bool _thorough;
  std::vector<Unread> _unread;
};

}  // namespace engine
