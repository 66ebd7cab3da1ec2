// TcpServer: the loopback log console's sockets and loops.

#include "game/framework/TcpServer.h"

#include "game/config/ShownText.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace ember {
namespace {

// Takes the descriptor by reference and leaves -1 in it, so closing the same field again does
// nothing; Disconnect relies on this when it runs twice.
void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Non-blocking at both ends: the receive loop can drain its pipe until read fails, and a wake-up
// cannot block on a full one.
void makePipe(int (&fds)[2]) {
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error(std::strerror(errno));
}

// Sends what fits now; a client too slow to take a console line loses it rather than stall the loop.
void sendTo(int fd, std::string_view bytes) {
  (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

bool stopped(const pollfd& stop) { return (stop.revents & (POLLIN | POLLHUP | POLLERR)) != 0; }

}  // namespace

TcpServer::TcpServer(TcpServerSettings settings) : _settings(settings) {
  socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) throw std::runtime_error(std::string("TcpServer: no socket: ") + std::strerror(errno));
}

// The loops must be joined before the listening socket closes, because AcceptLoop polls it.
TcpServer::~TcpServer() {
  Disconnect();
  closeFd(socket);
}

void TcpServer::Listen(int port) {
  try {
    // _loops is emptied only by Disconnect, so a second Listen needs a Disconnect first, even if
    // the loops have already returned.
    if (!_loops.empty()) throw std::runtime_error("already listening");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never another interface
    // Binding happens once per object. Disconnect leaves the socket listening, so a later Listen
    // skips this block and keeps the first port, whatever port it is given.
    if (_port == 0) {
      if (port < 0 || port > 65535) throw std::runtime_error("port out of range");
      const int reuse = 1;  // the port of the last session is free at once, not after its TIME_WAIT
      if (::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0)
        throw std::runtime_error(std::strerror(errno));
      if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
          ::listen(socket, kBacklog) != 0)
        throw std::runtime_error(std::strerror(errno));
      // Reads the address back, since for port 0 the system has picked the number.
      socklen_t length = sizeof address;
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
      _port = ntohs(address.sin_port);
    }
    makePipe(_stopPipe);  // a fresh wake-up for each start: the last one stays signalled
    makePipe(_changePipe);
  } catch (const std::exception& e) {
    Print(std::string("Bind Wrong: Port is not usable! or ") + e.what());
    throw;
  }
  // All three loops poll this one read end and none of them reads it, so the single byte written
  // by Disconnect stays there and wakes them all.
  const int stop = _stopPipe[0];
  _loops.emplace_back([this, stop] { AcceptLoop(stop); });
  _loops.emplace_back([this, stop] { ReceiveLoop(stop); });
  _loops.emplace_back([this, stop] { InputLoop(stop); });
}

// Can be called repeatedly or before Listen. It must not be called from the print callback on the
// receive loop, since a thread cannot join itself.
void TcpServer::Disconnect() {
  if (_stopPipe[1] >= 0) {
    const char byte = 1;
    (void)::write(_stopPipe[1], &byte, 1);
  }
  // Joined before the pipes close, because the loops still poll those descriptors.
  for (auto& loop : _loops) loop.join();
  _loops.clear();
  closeFd(_stopPipe[0]);
  closeFd(_stopPipe[1]);
  closeFd(_changePipe[0]);
  closeFd(_changePipe[1]);
  std::lock_guard lock(_lock);
  for (int fd : _clientSockets) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }
  _clientSockets.clear();
  _peers.clear();
  _pending.clear();
}

std::size_t TcpServer::ClientCount() const {
  std::lock_guard lock(_lock);
  return _clientSockets.size();
}

void TcpServer::Wake() {
  const char byte = 1;
  (void)::write(_changePipe[1], &byte, 1);
}

void TcpServer::AcceptLoop(int stopFd) {
  for (;;) {
    // Rebuilt on each pass with revents at 0, so a poll interrupted by a signal falls through the
    // checks and simply waits again.
    pollfd fds[2] = {{stopFd, POLLIN, 0}, {socket, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
    if (stopped(fds[0])) return;
    if (!(fds[1].revents & POLLIN)) continue;
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int client = ::accept4(socket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
    if (client < 0) continue;
    char ip[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &peer.sin_addr, ip, sizeof ip);
    {
      std::lock_guard lock(_lock);
      // Counted under the same lock as the insertion below. With maxClients 8, the ninth client
      // gets kFull and is closed.
      if (static_cast<int>(_clientSockets.size()) >= _settings.maxClients) {
        sendTo(client, kFull);
        ::close(client);
        continue;
      }
      _clientSockets.push_back(client);
      _peers[client] = std::string(ip) + ":" + std::to_string(ntohs(peer.sin_port));
      // Sent while the lock is held, so no SendAll line can reach the client before its greeting.
      sendTo(client, kGreeting);
    }
    // ReceiveLoop is waiting on a list copied before this client was added; without the wake-up it
    // would not notice the client's data until something else ended its poll.
    Wake();
  }
}

void TcpServer::ReceiveLoop(int stopFd) {
  std::string buffer(_settings.maxReadBytes, '\0');
  for (;;) {
    // Slots 0 and 1 are the two pipes; clients start at 2, where the loop below begins.
    std::vector<pollfd> fds{{stopFd, POLLIN, 0}, {_changePipe[0], POLLIN, 0}};
    {
      std::lock_guard lock(_lock);
      for (int fd : _clientSockets) fds.push_back({fd, POLLIN, 0});
    }
    if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return;
    if (stopped(fds[0])) return;
    if (fds[1].revents & POLLIN) {
      char drain[64];
      // Emptied completely, or the next poll would return at once. Several wake-ups may merge into
      // one, since the list is copied afresh anyway.
      while (::read(_changePipe[0], drain, sizeof drain) > 0) {
      }
    }
    for (std::size_t i = 2; i < fds.size(); ++i) {
      if (!fds[i].revents) continue;
      const ssize_t n = ::recv(fds[i].fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      std::string peer;
      std::string text;
      {
        std::lock_guard lock(_lock);
        if (n <= 0) {  // the peer closed, or the connection broke
          CloseClient(fds[i].fd);
          continue;
        }
        std::string& pending = _pending[fds[i].fd];
        pending.append(buffer.data(), static_cast<std::size_t>(n));
        // For example, a read ending after the first two of a character's three bytes leaves those
        // two in pending, and the next read completes the character.
        const std::size_t whole = WholeUtf8Prefix(pending);
        text = pending.substr(0, whole);
        pending.erase(0, whole);
        peer = _peers[fds[i].fd];
      }
      // Called after the lock is released, so slow printing does not hold up accepting or sending,
      // and the callback may call ClientCount.
      if (!text.empty()) HandleMsg(peer, text);
    }
  }
}

// The system may give the same number to the next client, so every entry goes at once; a leftover
// in _pending would be put before the newcomer's text.
void TcpServer::CloseClient(int fd) {
  ::close(fd);
  std::erase(_clientSockets, fd);
  _peers.erase(fd);
  _pending.erase(fd);
}

void TcpServer::InputLoop(int stopFd) {
  std::string line;
  char chunk[4096];
  for (;;) {
    pollfd fds[2] = {{stopFd, POLLIN, 0}, {_settings.inputFd, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
    if (stopped(fds[0])) return;
    if (!fds[1].revents) continue;
    const ssize_t n = ::read(_settings.inputFd, chunk, sizeof chunk);
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (n <= 0) {  // end of input: nothing more will come; a last line without its line end still counts
      if (!line.empty()) HandleInputLine(line);
      return;
    }
    line.append(chunk, static_cast<std::size_t>(n));
    // One read can hold several lines: "s:a\ns:b\nqu" handles two and keeps "qu" for the next
    // read.
    for (std::size_t end; (end = line.find('\n')) != std::string::npos;) {
      std::string one = line.substr(0, end);
      line.erase(0, end + 1);
      if (!HandleInputLine(one)) return;  // the other loops go on
    }
  }
}

bool TcpServer::HandleInputLine(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line == "quit") return false;
  if (line.starts_with("s:")) SendAll(std::string_view(line).substr(2));
  return true;
}

void TcpServer::SendAll(std::string_view msg) {
  std::lock_guard lock(_lock);  // a client is closed only under the lock: no descriptor is reused meanwhile
  for (int fd : _clientSockets) sendTo(fd, GetBytes(msg));
}

void TcpServer::HandleMsg(const std::string& peer, std::string_view msg) {
  Print("收到客户端" + peer + "发来的" + StripControls(msg));
}

void TcpServer::Print(const std::string& line) {
  // A separate lock from the client list's, held during the callback, so lines come out one at a
  // time. The callback must not call HandleMsg, which would take this lock again.
  std::lock_guard lock(_outLock);
  if (_settings.print) {
    _settings.print(line);
  } else {
    std::cout << line << std::endl;
  }
}

std::string TcpServer::StripControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Ends only because each unit removes at least one byte. "a\tb\x07" comes out as "a\tb": the tab
  // is let through, the bell is dropped.
  while (!text.empty()) {
    const cfg::TextUnit unit = cfg::firstUnit(text);
    // No escape sequence, C1 control or bidirectional override reaches the terminal.
    if (!unit.control || text[0] == '\t') out.append(text.substr(0, unit.bytes));
    text.remove_prefix(unit.bytes);
  }
  return out;
}

}  // namespace ember
