// AbstractTcpSocket: the base of the log console's TCP sockets, with the UTF-8 helpers they share.
// TcpServer is the one that works; TcpClient and TcpAppender are stubs of the log library.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace ember {

class AbstractTcpSocket {
 public:
  virtual ~AbstractTcpSocket() = default;
  virtual void Send(std::string_view msg) = 0;
  virtual void Disconnect() = 0;

  static std::string GetBytes(std::string_view msg) { return std::string(msg); }  // our texts are UTF-8
  static std::string GetString(const char* bytes, std::size_t index, std::size_t count) {
    return std::string(bytes + index, count);
  }
  // How many leading bytes of text end on a whole UTF-8 character: a character cut by the end of a
  // read waits for the next read (at most 3 bytes held back).
  static std::size_t WholeUtf8Prefix(std::string_view text);

 protected:
  int socket = -1;  // the socket's file descriptor
};

class TcpClient final : public AbstractTcpSocket {
 public:
  void Connect(std::string_view /*ip*/, int /*port*/) {}
  void Send(std::string_view) override {}
  void Disconnect() override {}
};

// Stores where a TCP log target would be; it has no write operation.
class TcpAppender {
 public:
  TcpAppender(std::string ip, int port) : _ip(std::move(ip)), _port(port) {}
  const std::string& Ip() const { return _ip; }
  int Port() const { return _port; }

 private:
  std::string _ip;
  int _port;
};

}  // namespace ember
