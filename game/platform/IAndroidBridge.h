// IAndroidBridge: what the game asks of Android, our interface in front of the Java bridge: a
// static integer field of a class, whether a runtime permission is granted, and asking for one.
// No Android binding is part of this build: Bridge() is NoAndroidBridge, whose calls throw, until
// a platform build sets its own. Main thread.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ember {

class IAndroidBridge {
 public:
  virtual ~IAndroidBridge() = default;
  // The value of a static int field; the class handle is released before it returns. May throw.
  virtual int GetStaticInt(std::string_view className, std::string_view field) = 0;
  virtual bool HasUserAuthorizedPermission(std::string_view permission) = 0;
  virtual void RequestUserPermission(std::string_view permission) = 0;  // returns at once

  static IAndroidBridge& Bridge();
  static void SetBridge(std::shared_ptr<IAndroidBridge> bridge);  // null: NoAndroidBridge
};

class NoAndroidBridge final : public IAndroidBridge {
 public:
  int GetStaticInt(std::string_view, std::string_view) override { throw unavailable(); }
  bool HasUserAuthorizedPermission(std::string_view) override { throw unavailable(); }
  void RequestUserPermission(std::string_view) override { throw unavailable(); }

 private:
  static std::runtime_error unavailable() { return std::runtime_error("no Android bridge in this build"); }
};

}  // namespace ember
