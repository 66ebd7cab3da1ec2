// Log back-ends: the console colours (over a fake console and a pseudo-terminal), the console
// window component, the rotating log files and the loopback TCP console.

#include "engine/core/App.h"
#include "engine/test/TestGame.h"

#include "game/framework/ConsoleAppender.h"
#include "game/framework/FileHelper.h"
#include "game/framework/FileWriterAppender.h"
#include "game/framework/TcpServer.h"
#include "game/framework/WindowsConsole.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ember::test {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class FakeConsole final : public ISystemConsole {
 public:
  bool allocates = true;
  bool frees = true;
  bool window = true;
  bool visible = true;
  Strings calls;
  bool Allocate() override {
    calls.push_back("allocate");
    return allocates;
  }
  bool Free() override {
    calls.push_back("free");
    return frees;
  }
  bool HasWindow() const override { return window; }
  bool IsWindowVisible() const override { return visible; }
  void ShowWindow(bool show) override {
    visible = show;
    calls.push_back(show ? "show" : "hide");
  }
  void SetColors(ConsoleColor bg, ConsoleColor font) override {
    calls.push_back("colors " + std::to_string(static_cast<int>(bg)) + " " + std::to_string(static_cast<int>(font)));
  }
  void ResetColors() override { calls.push_back("reset"); }
  void WriteLine(std::string_view text) override { calls.push_back("line " + std::string(text)); }
};

struct FakeConsoleInstalled {
  FakeConsoleInstalled() : fake(std::make_shared<FakeConsole>()) { WindowsConsole::SetConsole(fake); }
  ~FakeConsoleInstalled() { WindowsConsole::SetConsole(nullptr); }
  std::shared_ptr<FakeConsole> fake;
};

TEST(ConsoleAppender, EachLevelHasItsColours) {
  FakeConsoleInstalled installed;
  Logger logger("Test");
  struct Case {
    LogLevel level;
    const char* colors;
  };
  for (const Case& c : {Case{LogLevel::Trace, "colors 0 15"}, Case{LogLevel::Debug, "colors 0 15"},
                        Case{LogLevel::Info, "colors 0 15"}, Case{LogLevel::Warn, "colors 14 0"},
                        Case{LogLevel::Error, "colors 12 0"}, Case{LogLevel::Fatal, "colors 0 15"}}) {
    SCOPED_TRACE(static_cast<int>(c.level));
    installed.fake->calls.clear();
    ConsoleAppender::WriteLine(logger, c.level, "一行");
    EXPECT_EQ(installed.fake->calls, (Strings{c.colors, "line 一行", "reset"}));
  }
}

std::string readAvailable(int fd) {
  std::string out;
  char buffer[512];
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, 100) > 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

TEST(TerminalConsole, ColoursAreAnsiOnATerminalAndAbsentElsewhere) {
  EXPECT_EQ(TerminalConsole::AnsiSequence(ConsoleColor::Red, ConsoleColor::Black), "\x1b[101;30m");
  EXPECT_EQ(TerminalConsole::AnsiSequence(ConsoleColor::Yellow, ConsoleColor::Black), "\x1b[103;30m");
  EXPECT_EQ(TerminalConsole::AnsiSequence(ConsoleColor::Black, ConsoleColor::White), "\x1b[40;97m");
  EXPECT_EQ(TerminalConsole::AnsiSequence(ConsoleColor::DarkBlue, ConsoleColor::DarkRed), "\x1b[44;31m");

  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  TerminalConsole piped(pipeFds[1]);
  EXPECT_FALSE(piped.IsTerminal());
  piped.SetColors(ConsoleColor::Red, ConsoleColor::Black);
  piped.WriteLine("plain");
  piped.ResetColors();
  EXPECT_EQ(readAvailable(pipeFds[0]), "plain\n");
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);

  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  TerminalConsole terminal(slave);
  EXPECT_TRUE(terminal.IsTerminal());
  terminal.SetColors(ConsoleColor::Red, ConsoleColor::Black);
  terminal.WriteLine("red");
  terminal.ResetColors();
  const std::string seen = readAvailable(master);
  EXPECT_NE(seen.find("\x1b[101;30mred"), std::string::npos);
  EXPECT_NE(seen.find("\x1b[0m"), std::string::npos);
  ::close(slave);
  ::close(master);
}

TEST(WindowsConsole, ItAllocatesHidesTogglesWithF2AndFreesOverTheConsoleInterface) {
  FakeConsoleInstalled installed;
  eng::test::Game game;
  eng::Object* object = nullptr;
  game.build([&] {
    object = eng::createObject("Console");
    object->addComponent<WindowsConsole>();
  });
  EXPECT_EQ(installed.fake->calls, (Strings{"allocate", "hide", "line Console window created and ready."}));
  installed.fake->calls.clear();
  game.pressKey("F2");
  game.runFrame();
  game.pressKey("F2");
  game.runFrame();
  EXPECT_EQ(installed.fake->calls, (Strings{"show", "hide"}));
  installed.fake->frees = false;
  eng::destroy(object);
  game.runFrame();
  EXPECT_TRUE(game.logContains("Failed to free console: "));

  installed.fake->allocates = false;
  game.clearLog();
  game.build([&] { eng::createObject("Console 2")->addComponent<WindowsConsole>(); });
  EXPECT_TRUE(game.logContains("Failed to create console window: the process could not get a console"));
}

// A data folder of its own for each test.
struct DataFolder {
  DataFolder() {
    path = fs::temp_directory_path() / ("emberark-logs-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    eng::App::setDataFolder(path);
  }
  ~DataFolder() {
    eng::App::setDataFolder({});
    fs::remove_all(path);
  }
  fs::path path;
};

Strings namesIn(const fs::path& folder) {
  Strings names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileWriterAppender, RotationDeletesOnlyItsOwnOldestFiles) {
  struct Case {
    const char* name;
    int files;  // own log files already there, "0.log" the oldest
    bool folderExists;
    Strings left;
  };
  const Strings foreign{"keep.txt", "link.log"};
  for (const Case& c : {Case{"nine of seven", 9, true, {"3.log", "4.log", "5.log", "6.log", "7.log", "8.log"}},
                        Case{"six of seven", 6, true, {"0.log", "1.log", "2.log", "3.log", "4.log", "5.log"}},
                        Case{"missing folder", 0, false, {}}}) {
    SCOPED_TRACE(c.name);
    DataFolder data;
    const fs::path logs = data.path / "Logs";
    if (c.folderExists) {
      fs::create_directories(logs);
      const auto base = fs::file_time_type::clock::now() - std::chrono::hours(1);
      for (int i = 0; i < c.files; ++i) {
        std::ofstream(logs / (std::to_string(i) + ".log")) << i;
        // 0 and 1 share a time: the name decides
        fs::last_write_time(logs / (std::to_string(i) + ".log"), base + std::chrono::seconds(i == 0 ? 1 : i));
      }
      std::ofstream(logs / "keep.txt") << "not a log";
      std::ofstream(data.path / "outside.log") << "x";
      fs::create_symlink(data.path / "outside.log", logs / "link.log");
      fs::last_write_time(data.path / "outside.log", base - std::chrono::hours(5));
    }
    FileWriterAppender appender("Logs", "next.log", 7);
    Strings expected = c.left;
    if (c.folderExists) expected.insert(expected.end(), foreign.begin(), foreign.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(fs::is_directory(logs));
    EXPECT_EQ(namesIn(logs), expected);
    if (c.folderExists) {
      EXPECT_TRUE(fs::exists(data.path / "outside.log")) << "a link's target is never touched";
    }
  }
}

TEST(FileWriterAppender, LogFilesStayInsideTheDataFolder) {
  DataFolder data;
  for (const auto& [folder, file] : std::vector<std::pair<const char*, const char*>>{
           {"../elsewhere", "a.log"}, {"/tmp", "a.log"}, {"Logs", "../a.log"}, {"Logs", "sub/a.log"}, {"", "a.log"}}) {
    SCOPED_TRACE(std::string(folder) + " " + file);
    EXPECT_THROW(FileWriterAppender(folder, file, 7), std::invalid_argument);
  }
  FileWriterAppender inside("Logs/Game", "a.log", 7);
  EXPECT_EQ(inside.FilePath(), data.path / "Logs/Game/a.log");
}

TEST(FileWriterAppender, LinesFromSeveralThreadsStayWholeAndClearLeavesOneLineEnd) {
  DataFolder data;
  FileWriterAppender appender("Logs", "game.log", 7);
  Logger logger("Test");
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&, t] {
      for (int i = 0; i < 100; ++i) appender.WriteLine(logger, LogLevel::Info, "线程" + std::to_string(t) + "-行");
    });
  for (auto& w : writers) w.join();
  std::ifstream in(appender.FilePath());
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) EXPECT_EQ(line.find("线程"), 0u) << line;
  EXPECT_EQ(lines, 400);

  appender.ClearFile();
  std::ifstream cleared(appender.FilePath(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cleared), {}), "\n");
}

TEST(FileHelper, AMissingFolderGivesNoFiles) {
  eng::test::Game game;
  EXPECT_TRUE(FileHelper::GetNOldestFiles("/nonexistent/emberark", 3).empty());
  EXPECT_TRUE(game.logContains("目录不存在"));
}

// --- the TCP console

// What the server printed, read from the test thread.
struct Printed {
  std::mutex mutex;
  Strings lines;
  std::function<void(const std::string&)> sink() {
    return [this](const std::string& line) {
      std::lock_guard lock(mutex);
      lines.push_back(line);
    };
  }
  bool waitFor(const std::string& line) {
    for (int i = 0; i < 200; ++i) {
      {
        std::lock_guard lock(mutex);
        if (std::find(lines.begin(), lines.end(), line) != lines.end()) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
};

struct Console {
  explicit Console(int maxClients = 8) {
    EXPECT_EQ(::pipe(input), 0);
    server = std::make_unique<TcpServer>(
        TcpServerSettings{.maxClients = maxClients, .inputFd = input[0], .print = printed.sink()});
    server->Listen(0);
  }
  ~Console() {
    server.reset();
    ::close(input[0]);
    if (input[1] >= 0) ::close(input[1]);
  }
  void type(const std::string& text) { ASSERT_EQ(::write(input[1], text.data(), text.size()), ssize_t(text.size())); }
  int connect() const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
  }
  bool waitClients(std::size_t n) const {
    for (int i = 0; i < 200 && server->ClientCount() != n; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server->ClientCount() == n;
  }
  int input[2] = {-1, -1};
  Printed printed;
  std::unique_ptr<TcpServer> server;
};

std::string receive(int fd, std::size_t bytes, int timeoutMs = 2000) {
  std::string out;
  char buffer[256];
  pollfd p{fd, POLLIN, 0};
  while (out.size() < bytes && ::poll(&p, 1, timeoutMs) > 0) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

void sendText(int fd, std::string_view text) { ::send(fd, text.data(), text.size(), MSG_NOSIGNAL); }

TEST(TcpServer, GreetsBroadcastsConsoleLinesAndPrintsWhatClientsSend) {
  Console console;
  EXPECT_GT(console.server->Port(), 0);
  const int a = console.connect();
  const int b = console.connect();
  EXPECT_EQ(receive(a, 16), "Connect Success!");
  EXPECT_EQ(receive(b, 16), "Connect Success!");
  ASSERT_TRUE(console.waitClients(2));

  console.type("s\nx\ns:你好\n");  // one-character lines send nothing
  EXPECT_EQ(receive(a, 6), "你好");
  EXPECT_EQ(receive(b, 6), "你好");

  sockaddr_in local{};
  socklen_t length = sizeof local;
  ::getsockname(a, reinterpret_cast<sockaddr*>(&local), &length);
  const std::string peer = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
  sendText(a, "a\x1b[31mb\x07");  // control characters never reach the terminal
  EXPECT_TRUE(console.printed.waitFor("收到客户端" + peer + "发来的a[31mb"));
  // A character cut between two reads: the first read is seen to end (its whole character is
  // printed) before the rest of the cut one is sent, so the two halves never arrive together.
  const std::string cut = "量";
  sendText(a, "能" + cut.substr(0, 2));
  ASSERT_TRUE(console.printed.waitFor("收到客户端" + peer + "发来的能"));
  sendText(a, cut.substr(2));
  EXPECT_TRUE(console.printed.waitFor("收到客户端" + peer + "发来的量"));

  console.type("quit\ns:late\n");  // input stops; clients are still served
  sendText(b, "still");
  EXPECT_TRUE(console.printed.waitFor("收到客户端127.0.0.1:" + [&] {
    sockaddr_in l{};
    socklen_t len = sizeof l;
    ::getsockname(b, reinterpret_cast<sockaddr*>(&l), &len);
    return std::to_string(ntohs(l.sin_port));
  }() + "发来的still"));
  EXPECT_EQ(receive(a, 4, 100), "") << "nothing is sent after quit";
  ::close(a);
  ::close(b);
}

TEST(TcpServer, APeerThatClosesIsRemovedAndSendingToItNeverRaisesSigpipe) {
  Console console;
  const int a = console.connect();
  ASSERT_TRUE(console.waitClients(1));
  ::close(a);
  EXPECT_TRUE(console.waitClients(0));
  const int b = console.connect();
  ASSERT_TRUE(console.waitClients(1));
  ::shutdown(b, SHUT_RD);
  console.type("s:one\ns:two\n");  // the process would die of SIGPIPE here without MSG_NOSIGNAL
  ::close(b);
  EXPECT_TRUE(console.waitClients(0));
}

TEST(TcpServer, ClientsPastTheCapAreToldAndClosed) {
  Console console(2);
  const int a = console.connect();
  const int b = console.connect();
  ASSERT_TRUE(console.waitClients(2));
  const int c = console.connect();
  EXPECT_EQ(receive(c, 64), "Too many clients");
  EXPECT_EQ(console.server->ClientCount(), 2u);
  for (int fd : {a, b, c}) ::close(fd);
}

TEST(TcpServer, AUsedPortFailsWithItsMessage) {
  Console first;
  Printed printed;
  TcpServer second(TcpServerSettings{.print = printed.sink()});
  EXPECT_THROW(second.Listen(first.server->Port()), std::runtime_error);
  ASSERT_EQ(printed.lines.size(), 1u);
  EXPECT_EQ(printed.lines[0].rfind("Bind Wrong: Port is not usable! or ", 0), 0u) << printed.lines[0];
}

TEST(TcpServer, ItListensOnTheLoopbackAddressOnly) {
  Console console;
  const int fd = console.connect();
  sockaddr_in bound{};
  socklen_t length = sizeof bound;
  ::getpeername(fd, reinterpret_cast<sockaddr*>(&bound), &length);
  EXPECT_EQ(ntohl(bound.sin_addr.s_addr), INADDR_LOOPBACK);
  ::close(fd);
}

TEST(TcpServer, StopJoinsEveryLoopPromptlyAlsoAfterTheEndOfInput) {
  for (bool inputEnded : {false, true}) {
    SCOPED_TRACE(inputEnded);
    Console console;
    const int a = console.connect();
    ASSERT_TRUE(console.waitClients(1));
    if (inputEnded) {
      ::close(console.input[1]);
      console.input[1] = -1;
    }
    const auto started = std::chrono::steady_clock::now();
    console.server->Disconnect();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(console.server->ClientCount(), 0u);
    EXPECT_EQ(receive(a, 64), "Connect Success!") << "then the connection ends";
    ::close(a);
    console.server->Listen(0);  // the listening socket stays: it starts again on its port
    const int b = console.connect();
    EXPECT_EQ(receive(b, 16), "Connect Success!");
    ::close(b);
  }
}

TEST(AbstractTcpSocket, AReadCutsNoCharacter) {
  struct Case {
    std::string text;
    std::size_t whole;
  };
  const std::string neng = "能";  // three bytes
  const std::string face = "😀";   // four bytes
  for (const Case& c :
       {Case{"abc", 3}, Case{neng, 3}, Case{"a" + neng.substr(0, 1), 1}, Case{"a" + neng.substr(0, 2), 1},
        Case{face.substr(0, 3), 0}, Case{face, 4}, Case{"\x80\x80", 2}, Case{"", 0}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AbstractTcpSocket::WholeUtf8Prefix(c.text), c.whole);
  }
}

}  // namespace
}  // namespace ember::test
