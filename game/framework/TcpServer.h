// TcpServer: the developers' console on a loopback TCP port (one of the log back-ends, but no log
// line goes there). It greets each client with "Connect Success!", prints what clients send
// ("收到客户端{0}发来的{1}", control characters stripped), and sends the rest of each console input
// line that starts with "s:" to every client; "quit" or the end of input stops the input. Binds
// 127.0.0.1 only, with SO_REUSEADDR so the port of a session just ended is free at once; made only
// when a setting asks for it. Three threads (accept, receive, input) wait in poll with a wake-up
// pipe and are joined by Disconnect; the client list is guarded by the server's lock.
#pragma once

#include "game/framework/AbstractTcpSocket.h"

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace ember {

struct TcpServerSettings {
  int maxClients = 8;                                  // later ones are told so and closed
  std::size_t maxReadBytes = 102400;                   // bytes of one read from a client
  int inputFd = 0;                                     // the console input: standard input
  std::function<void(const std::string& line)> print;  // printed lines; null: standard output
};

class TcpServer final : public AbstractTcpSocket {
 public:
  static constexpr int kBacklog = 1024;
  static constexpr std::string_view kGreeting = "Connect Success!";
  static constexpr std::string_view kFull = "Too many clients";

  explicit TcpServer(TcpServerSettings settings = {});
  ~TcpServer() override;  // Disconnect, then closes the listening socket

  // Binds 127.0.0.1:port (0: any free port) and starts the three loops. A port that cannot be
  // bound prints "Bind Wrong: Port is not usable! or " and the reason, then throws.
  void Listen(int port);
  int Port() const { return _port; }           // the bound port, 0 before Listen
  void Send(std::string_view msg) override {}  // the console sends through its input
  // Stops and joins the loops, then shuts down and closes every client; the listening socket stays.
  void Disconnect() override;
  void HandleMsg(const std::string& peer, std::string_view msg);
  std::size_t ClientCount() const;

  // Keeps tabs; drops other C0 controls, DEL, C1 controls (raw or as U+0080..U+009F), bidirectional
  // overrides and bytes that start no UTF-8 character.
  static std::string StripControls(std::string_view text);

 private:
  void AcceptLoop(int stopFd);
  void ReceiveLoop(int stopFd);
  void InputLoop(int stopFd);
  bool HandleInputLine(std::string line);  // false for "quit"
  void SendAll(std::string_view msg);
  void Wake();               // the receive loop sees a new client
  void CloseClient(int fd);  // under the lock
  void Print(const std::string& line);

  TcpServerSettings _settings;
  int _port = 0;
  int _stopPipe[2] = {-1, -1};
  int _changePipe[2] = {-1, -1};
  mutable std::mutex _lock;
  std::vector<int> _clientSockets;      // in order of arrival
  std::map<int, std::string> _peers;    // "127.0.0.1:port" by socket
  std::map<int, std::string> _pending;  // a character cut by a read, by socket
  std::mutex _outLock;
  std::vector<std::thread> _loops;
};

}  // namespace ember
