// IReference: what the reference pool can hand out. OnSpawn runs every time the pool hands the
// object out (new or reused) and resets only what the class chooses; everything else keeps the
// value of the object's previous use, on purpose for several messages.
#pragma once

namespace ember {

class IReference {
 public:
  virtual ~IReference() = default;
  virtual void OnSpawn() = 0;

 protected:
  IReference() = default;
  IReference(const IReference&) = default;
  IReference& operator=(const IReference&) = default;
};

}  // namespace ember
