// IPermission and IProcess: a permission that can be asked for, and a start-up process that runs
// a list of them. Nothing in the game makes or runs one yet (GameMain keeps an empty list).
#pragma once

#include "engine/core/Routine.h"

namespace ember {

class IPermission {
 public:
  virtual ~IPermission() = default;
  virtual void RequestPermission() = 0;
};

class IProcess {
 public:
  virtual ~IProcess() = default;
  // Further steps to run as a routine, or an empty Routine when there are none.
  virtual eng::Routine ProcessAsync() = 0;
};

}  // namespace ember
