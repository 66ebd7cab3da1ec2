// The small binding interfaces that model and view classes implement: a model object bound to
// its read-only configuration record, a view bound to the model it shows, a run-scoped holder
// that returns to its start state, and an editor test hook.
#pragma once

namespace ember {

template <class T>
class ISetConfig {
 public:
  virtual ~ISetConfig() = default;
  virtual void SetConfig(T cfgData) = 0;
};

template <class T>
class ISetModel {
 public:
  virtual ~ISetModel() = default;
  virtual void SetModel(T model) = 0;
};

// Callers call the class's own Reset, never through this interface.
class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void Reset() = 0;
};

class IEditorTest {
 public:
  virtual ~IEditorTest() = default;
  virtual void AddListener() = 0;
  virtual void RemoveListener() = 0;
};

}  // namespace ember
