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
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace ember::test {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Records each action as a line of text, so a test can compare the whole sequence and its order
// with one list. The flags choose what the calls answer.
class FakeConsole final : public ISystemConsole {
 public:
  bool allocates = true;
  bool frees = true;
  bool window = true;
  // ShowWindow updates this flag, so code that asks for the state and then flips it sees its own
  // last change.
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
  // The two queries leave no entry in calls, so the expected lists hold actions only.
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

// Puts the fake in place for one scope and takes it out at the end, also when an ASSERT leaves the
// test early. Ownership is shared, so the test can read the recorded calls while the console code
// holds the same object.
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
    // The reset must come after the line; otherwise the colours of one entry would run on into
    // whatever is written next.
    EXPECT_EQ(installed.fake->calls, (Strings{c.colors, "line 一行", "reset"}));
  }
}

// Collects what has already been written and stops once 100 ms pass without data. The timeout
// matters because the other end is still open, so no end of file would ever end the loop.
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
  // The background comes first, then the font. Dark colours use the base codes and bright ones lie
  // 60 higher: a DarkBlue background is 44 and a Red one 101, a DarkRed font is 31 and a White one
  // 97.
  EXPECT_EQ(TerminalConsole::AnsiSequence(ConsoleColor::Red, ConsoleColor::Black), "\x1b[101;30m");
  EXPECT_EQ(TerminalConsole::AnsiSequence(ConsoleColor::Yellow, ConsoleColor::Black), "\x1b[103;30m");
  EXPECT_EQ(TerminalConsole::AnsiSequence(ConsoleColor::Black, ConsoleColor::White), "\x1b[40;97m");
  EXPECT_EQ(TerminalConsole::AnsiSequence(ConsoleColor::DarkBlue, ConsoleColor::DarkRed), "\x1b[44;31m");

  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  TerminalConsole piped(pipeFds[1]);
  EXPECT_FALSE(piped.IsTerminal());
  // On a pipe both colour calls write nothing, which is why the exact text "plain\n" can be
  // expected below.
  piped.SetColors(ConsoleColor::Red, ConsoleColor::Black);
  piped.WriteLine("plain");
  piped.ResetColors();
  EXPECT_EQ(readAvailable(pipeFds[0]), "plain\n");
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);

  // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test process.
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
  // What is written to the slave side is read from the master. The checks search for parts instead
  // of comparing the whole text because the terminal layer may turn the line end into "\r\n".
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
  game.pressKey("f2");  // the desktop backend's name of the key
  game.runFrame();
  // The component hid the window at its start, so the first press shows it and the second hides it
  // again.
  EXPECT_EQ(installed.fake->calls, (Strings{"show", "hide"}));
  // Set just before the object goes, so the release of the console fails and has to be logged. The
  // frame that follows is what carries out the destroy.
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
  // The process id keeps test processes running side by side apart, and remove_all clears what an
  // earlier run with the same id left. Two of these alive at once in one process would share a
  // folder.
  DataFolder() {
    path = fs::temp_directory_path() / ("emberark-logs-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    eng::App::setDataFolder(path);
  }
  ~DataFolder() {
    // The application's setting is cleared first, so it does not go on naming a folder that is
    // about to be deleted.
    eng::App::setDataFolder({});
    fs::remove_all(path);
  }
  fs::path path;
};

Strings namesIn(const fs::path& folder) {
  Strings names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted before any comparison.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FileWriterAppender, RotationDeletesOnlyItsOwnOldestFiles) {
  struct Case {
    const char* name;
    int files;  // own log files already there, "0.log" the oldest
    bool folderExists;
    int maxFileCount;
    Strings left;  // besides the new file
  };
  const Strings foreign{"keep.txt", "link.log"};
  // The limit counts the new file. With nine files and a limit of 7, six old ones may stay, so 0,
  // 1 and 2 go; with six files, 6 + 1 is exactly 7 and none goes. Limits of 1, 0 and -5 all end
  // the same way: every old log goes and the new file remains.
  for (const Case& c :
       {Case{"nine of seven", 9, true, 7, {"3.log", "4.log", "5.log", "6.log", "7.log", "8.log"}},
        Case{"six of seven", 6, true, 7, {"0.log", "1.log", "2.log", "3.log", "4.log", "5.log"}},
        Case{"missing folder", 0, false, 7, {}}, Case{"three of one", 3, true, 1, {}},
        Case{"three of none (read past the list before)", 3, true, 0, {}}, Case{"three of -5", 3, true, -5, {}}}) {
    SCOPED_TRACE(c.name);
    DataFolder data;
    const fs::path logs = data.path / "Logs";
    if (c.folderExists) {
      fs::create_directories(logs);
      // An hour in the past, so each planted log is older than the file the appender is about to
      // create.
      const auto base = fs::file_time_type::clock::now() - std::chrono::hours(1);
      for (int i = 0; i < c.files; ++i) {
        std::ofstream(logs / (std::to_string(i) + ".log")) << i;
        // 0 and 1 share a time: the name decides
        fs::last_write_time(logs / (std::to_string(i) + ".log"), base + std::chrono::seconds(i == 0 ? 1 : i));
      }
      std::ofstream(logs / "keep.txt") << "not a log";
      std::ofstream(data.path / "outside.log") << "x";
      fs::create_symlink(data.path / "outside.log", logs / "link.log");
      // The link's target gets the oldest time of all, so it would be the first to go if rotation
      // counted links or followed them.
      fs::last_write_time(data.path / "outside.log", base - std::chrono::hours(5));
    }
    // The constructor alone makes a missing folder, rotates the old files and creates the new one;
    // no line has to be written first.
    FileWriterAppender appender("Logs", "next.log", c.maxFileCount);
    Strings expected = c.left;
    expected.push_back("next.log");
    if (c.folderExists) expected.insert(expected.end(), foreign.begin(), foreign.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(fs::is_directory(logs));
    EXPECT_EQ(namesIn(logs), expected);
    if (c.folderExists) {
      EXPECT_TRUE(fs::exists(data.path / "outside.log")) << "a link's target is never touched";
    }
  }
}

// A folder beside the data folder that the log must never reach: its files and their contents.
struct Outside {
  Outside() {
    path = fs::temp_directory_path() / ("emberark-outside-" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    // Ten logs are more than the limit of 7 used by the tests, so a rotation that reached this
    // folder would have something to delete.
    for (int i = 0; i < 10; ++i) std::ofstream(path / (std::to_string(i) + ".log")) << "theirs " << i;
    before = contents();
  }
  ~Outside() { fs::remove_all(path); }
  // Name and content go into one string each, so a deleted, added or changed file makes the lists
  // differ.
  Strings contents() const {
    Strings all;
    for (const auto& name : namesIn(path)) {
      std::ifstream in(path / name, std::ios::binary);
      all.push_back(name + "=" + std::string(std::istreambuf_iterator<char>(in), {}));
    }
    return all;
  }
  fs::path path;
  Strings before;
};

TEST(FileWriterAppender, ALogFolderThatIsNotARealFolderInsideIsRefusedAndNothingOutsideIsTouched) {
  struct Case {
    const char* name;
    const char* folder;
    std::function<void(const fs::path& data, const fs::path& outside)> prepare;
    const char* message;  // after the folder's path
  };
  const std::vector<Case> cases = {
      {"Logs a link to another folder", "Logs",
       [](const fs::path& data, const fs::path& outside) { fs::create_directory_symlink(outside, data / "Logs"); },
       " is a link; log files are written only to a real folder inside the data folder"},
      {"a link deeper down", "Logs/Game",
       [](const fs::path& data, const fs::path& outside) {
         fs::create_directories(data / "Logs");
         fs::create_directory_symlink(outside, data / "Logs/Game");
       },
       " is a link"},
      {"Logs a file", "Logs", [](const fs::path& data, const fs::path&) { std::ofstream(data / "Logs") << "x"; },
       " is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataFolder data;
    Outside outside;
    c.prepare(data.path, outside.path);
    try {
      FileWriterAppender appender(c.folder, "next.log", 7);
      // A non-fatal failure, so the check that the outside folder is untouched still runs after
      // it.
      ADD_FAILURE() << "a log folder that is no real folder was taken";
    } catch (const std::runtime_error& e) {
      const std::string named = "the log folder \"" + (data.path / c.folder).string() + "\"" + c.message;
      // Finding the text at position 0 is a test for "starts with", so a row may give just the
      // beginning of the message, as "a link deeper down" does.
      EXPECT_EQ(std::string(e.what()).rfind(named, 0), 0u) << e.what();
    }
    EXPECT_EQ(outside.contents(), outside.before) << "nothing outside is written or deleted";
  }
}

TEST(FileWriterAppender, ALinkAtTheNextFilesNameIsLeftAloneAndTheLogGetsANewFile) {
  DataFolder data;
  Outside outside;
  const fs::path logs = data.path / "Logs";
  fs::create_directories(logs);
  // Each name is taken in a different way: next.log is a link to a real file, next-2.log a
  // dangling link and next-3.log an ordinary file. The first free name is therefore next-4.log.
  fs::create_symlink(outside.path / "0.log", logs / "next.log");
  fs::create_symlink(outside.path / "missing.log", logs / "next-2.log");  // a dangling one is not followed either
  std::ofstream(logs / "next-3.log") << "an earlier start's log";         // nor is another start's file reused
  {
    FileWriterAppender appender("Logs", "next.log", 7);
    EXPECT_EQ(appender.FilePath(), logs / "next-4.log");
    Logger logger("Test");
    appender.WriteLine(logger, LogLevel::Info, "一行");
    // Clearing leaves a single line end in the file, so the first line is gone and the content
    // read below is "\n二行\n".
    appender.ClearFile();
    appender.WriteLine(logger, LogLevel::Info, "二行");
  }
  std::ifstream written(logs / "next-4.log", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "\n二行\n");
  std::ifstream earlier(logs / "next-3.log", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(earlier), {}), "an earlier start's log");
  EXPECT_EQ(outside.contents(), outside.before);
  // Opening the dangling link for writing would have created this file outside the data folder.
  EXPECT_FALSE(fs::exists(outside.path / "missing.log"));
}

TEST(FileWriterAppender, FolderAndFileFaultsNameWhatFailedAndWhere) {
  DataFolder data;
  std::ofstream(data.path / "file") << "x";
  // The parent of this path is an ordinary file, so creating the folder fails with ENOTDIR
  // whatever rights the test runs with. The destructor of data clears the setting again.
  eng::App::setDataFolder(data.path / "file" / "data");  // the data folder cannot be made
  try {
    FileWriterAppender appender("Logs", "next.log", 7);
    ADD_FAILURE() << "no data folder, yet a log file";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot create the data folder \"" + (data.path / "file/data").string() +
                                         "\": " + std::strerror(ENOTDIR));
  }
}

// A file that cannot grow (as on a full disk): the fault is kept once, nothing more is written.
TEST(FileWriterAppender, AFailedWriteIsKeptAndStopsTheFile) {
  DataFolder data;
  FileWriterAppender appender("Logs", "game.log", 7);
  Logger logger("Test");
  appender.WriteLine(logger, LogLevel::Info, "first");
  EXPECT_EQ(appender.Failure(), "");
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit. With the signal
  // ignored, the write fails with EFBIG, which is the error the appender has to keep.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  // "first\n" already takes 6 of the 10 bytes, so just "seco" of the second line still fits. Only
  // the soft limit is lowered, which lets the test raise it again afterwards.
  small.rlim_cur = 10;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  appender.WriteLine(logger, LogLevel::Info, "second line, past the limit");
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(appender.Failure(),
            "cannot write the log file \"" + appender.FilePath().string() + "\": " + std::strerror(EFBIG));
  // The old limit is back by now, so this line could be written; its absence shows that the
  // remembered failure stops the file, not the limit.
  appender.WriteLine(logger, LogLevel::Info, "third");
  std::ifstream in(appender.FilePath(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "first\nseco") << "no line after the failure";
}

TEST(FileWriterAppender, LogFilesStayInsideTheDataFolder) {
  DataFolder data;
  // The folder may not climb out, be absolute or be empty, and the file name may not contain a
  // folder. These are std::invalid_argument, unlike the std::runtime_error for a folder that turns
  // out to be a link.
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
  // Two lines run together would lower the count, and a torn one would leave a piece that does not
  // begin with the expected word. The file is read while the appender is still open, so each line
  // must have reached it already.
  for (std::string line; std::getline(in, line); ++lines) EXPECT_EQ(line.find("线程"), 0u) << line;
  EXPECT_EQ(lines, 400);

  appender.ClearFile();
  std::ifstream cleared(appender.FilePath(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cleared), {}), "\n");
}

TEST(FileHelper, AMissingFolderGivesNoFiles) {
  // The message about the missing folder goes to the running game's log, so a game has to exist
  // before the call.
  eng::test::Game game;
  EXPECT_TRUE(FileHelper::GetNOldestFiles("/nonexistent/emberark", 3).empty());
  EXPECT_TRUE(game.logContains("目录不存在"));
}

// --- the TCP console

// What the server printed, read from the test thread.
struct Printed {
  // Guards lines, since the server may print from its own threads while the test thread reads.
  std::mutex mutex;
  Strings lines;
  std::function<void(const std::string&)> sink() {
    // The returned function points back to this object, so a Printed must outlive the server that
    // was given it.
    return [this](const std::string& line) {
      std::lock_guard lock(mutex);
      lines.push_back(line);
    };
  }
  // Looks every 10 ms, 200 times at most, so about two seconds. The lock is released before each
  // sleep; otherwise the server could not add the line being waited for.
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

// A running server with a pipe in place of the keyboard. The test writes console input into
// input[1], and the server reads it from input[0].
struct Console {
  explicit Console(int maxClients = 8) {
    EXPECT_EQ(::pipe(input), 0);
    server = std::make_unique<TcpServer>(
        TcpServerSettings{.maxClients = maxClients, .inputFd = input[0], .print = printed.sink()});
    // Port 0 lets the system choose a free port, so tests do not collide; connect asks the server
    // which one it got.
    server->Listen(0);
  }
  ~Console() {
    // The server goes first because its settings still name input[0]; closing that descriptor
    // under a running server would take away its input.
    server.reset();
    ::close(input[0]);
    if (input[1] >= 0) ::close(input[1]);
  }
  void type(const std::string& text) { ASSERT_EQ(::write(input[1], text.data(), text.size()), ssize_t(text.size())); }
  // The returned socket belongs to the caller, who has to close it.
  int connect() const {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server->Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
  }
  // A client's connect can return before the server has registered it, so the count is polled for
  // up to about two seconds instead of being read once.
  bool waitClients(std::size_t n) const {
    for (int i = 0; i < 200 && server->ClientCount() != n; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server->ClientCount() == n;
  }
  int input[2] = {-1, -1};
  Printed printed;
  std::unique_ptr<TcpServer> server;
};

// TCP may deliver a text in pieces, so reading goes on until the asked number of bytes has come.
// The timeout applies to each wait, not to the whole call. A close or a quiet spell returns what
// there is, and the result may also be longer than asked.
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
  // A broadcast goes to the clients known at that moment, so both must be registered before
  // anything is typed.
  ASSERT_TRUE(console.waitClients(2));

  // The lines "s" and "x" are too short to carry a text. From "s:你好" the part after the colon goes
  // out, six bytes in UTF-8.
  console.type("s\nx\ns:你好\n");  // one-character lines send nothing
  EXPECT_EQ(receive(a, 6), "你好");
  EXPECT_EQ(receive(b, 6), "你好");

  sockaddr_in local{};
  socklen_t length = sizeof local;
  ::getsockname(a, reinterpret_cast<sockaddr*>(&local), &length);
  // The client's own address and port are what the server sees as its peer, so the printed prefix
  // can be built from them.
  const std::string peer = "127.0.0.1:" + std::to_string(ntohs(local.sin_port));
  sendText(a, "a\x1b[31mb\x07");  // control characters never reach the terminal
  EXPECT_TRUE(console.printed.waitFor("收到客户端" + peer + "发来的a[31mb"));
  // A character cut between two reads: the first read is seen to end (its whole character is
  // printed) before the rest of the cut one is sent, so the two halves never arrive together.
  const std::string cut = "量";
  // The cut character has three bytes and only two go out here. The server has to print the whole
  // character before them, hold these two back and join them with the last byte sent below.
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
  // A short wait of 100 ms, because here silence is the expected result. The greeting and the
  // broadcast were read earlier, so any byte now would come from "s:late".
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
  // 64 is more than the notice holds, so receive reads on until the connection ends or falls
  // quiet, and any extra text would show up in the comparison.
  EXPECT_EQ(receive(c, 64), "Too many clients");
  EXPECT_EQ(console.server->ClientCount(), 2u);
  for (int fd : {a, b, c}) ::close(fd);
}

TEST(TcpServer, AUsedPortFailsWithItsMessage) {
  Console first;
  Printed printed;
  TcpServer second(TcpServerSettings{.print = printed.sink()});
  EXPECT_THROW(second.Listen(first.server->Port()), std::runtime_error);
  // Fatal on a mismatch, because the next line reads the first entry.
  ASSERT_EQ(printed.lines.size(), 1u);
  // Only the beginning is compared, so whatever follows the fixed words may differ between
  // systems.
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
  // Stopping must work both while the input loop is waiting for a line and after its input has
  // already ended.
  for (bool inputEnded : {false, true}) {
    SCOPED_TRACE(inputEnded);
    Console console;
    const int a = console.connect();
    ASSERT_TRUE(console.waitClients(1));
    if (inputEnded) {
      ::close(console.input[1]);
      // Marks the write end as closed, so the destructor does not close the number a second time
      // after the system may have given it to another descriptor.
      console.input[1] = -1;
    }
    const auto started = std::chrono::steady_clock::now();
    console.server->Disconnect();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(console.server->ClientCount(), 0u);
    // The greeting was never read before the stop. It is still delivered, and nothing else follows
    // it.
    EXPECT_EQ(receive(a, 64), "Connect Success!") << "then the connection ends";
    ::close(a);
    console.server->Listen(0);  // the listening socket stays: it starts again on its port
    const int b = console.connect();
    EXPECT_EQ(receive(b, 16), "Connect Success!");
    ::close(b);
  }
}

TEST(TcpServer, ThePortOfASessionWithAClientIsBoundAgainAtOnce) {
  int port = 0;
  {
    Console first;
    port = first.server->Port();
    const int a = first.connect();
    EXPECT_EQ(receive(a, 16), "Connect Success!");
    sendText(a, "hello");
    // Once the line is printed, the server has read everything the client sent. Closing with
    // unread bytes would reset the connection instead, and no TIME_WAIT would be left to test
    // against.
    EXPECT_TRUE(first.printed.waitFor("收到客户端127.0.0.1:" + [&] {
      sockaddr_in l{};
      socklen_t len = sizeof l;
      ::getsockname(a, reinterpret_cast<sockaddr*>(&l), &len);
      return std::to_string(ntohs(l.sin_port));
    }() + "发来的hello"));
    first.server.reset();  // the server closes first: its side of the connection waits in TIME_WAIT
    ::close(a);
  }
  Printed printed;
  TcpServer again(TcpServerSettings{.print = printed.sink()});
  // A plain bind to a port with a connection in TIME_WAIT normally fails, so success here depends
  // on the server allowing the address to be reused.
  EXPECT_NO_THROW(again.Listen(port));
  EXPECT_EQ(again.Port(), port);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(printed.lines.empty()) << printed.lines.front();
}

TEST(TcpServer, ALastInputLineWithoutItsLineEndIsStillSent) {
  Console console;
  const int a = console.connect();
  EXPECT_EQ(receive(a, 16), "Connect Success!");
  ASSERT_TRUE(console.waitClients(1));
  console.type("s:first\ns:last");
  ::close(console.input[1]);  // the end of input
  console.input[1] = -1;
  // Nine bytes are the two texts back to back: neither the "s:" prefix nor a line end is sent
  // along.
  EXPECT_EQ(receive(a, 9), "firstlast");
  ::close(a);
}

TEST(TcpServer, StripControlsDropsEveryTerminalControl) {
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  };
  // Some literals are split because a hex escape takes in every hex digit that follows: unsplit,
  // "\x9b" would swallow the 31 after it. The last row matters because 能 holds the byte 0x83,
  // which alone would be a control; bytes have to be judged as part of their character.
  for (const Case& c : std::vector<Case>{
           {"escape sequence", "a\x1b[31mb", "a[31mb"},
           {"tab kept, bell and DEL dropped", "a\tb\x07\x7f", "a\tb"},
           {"a raw C1 byte (CSI)",
            "a\x9b"
            "31mb",
            "a31mb"},
           {"C1 as a character (U+009B)",
            "a\xc2\x9b"
            "31mb",
            "a31mb"},
           {"right-to-left override",
            "a\xe2\x80\xae"
            "cba",
            "acba"},
           {"isolates and marks", "\xe2\x81\xa6x\xe2\x81\xa9\xe2\x80\x8f", "x"},
           {"text kept whole", "能量 é 😀", "能量 é 😀"},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TcpServer::StripControls(c.text), c.shown);
  }
}

TEST(AbstractTcpSocket, AReadCutsNoCharacter) {
  struct Case {
    std::string text;
    std::size_t whole;
  };
  const std::string neng = "能";  // three bytes
  const std::string face = "😀";   // four bytes
  // The result is the number of leading bytes that can be used now. "a" with two of the three
  // bytes of 能 gives 1, and three of the four bytes of the face give 0. The two stray continuation
  // bytes give 2: they begin no character that later bytes could complete, so they are not held
  // back.
  for (const Case& c :
       {Case{"abc", 3}, Case{neng, 3}, Case{"a" + neng.substr(0, 1), 1}, Case{"a" + neng.substr(0, 2), 1},
        Case{face.substr(0, 3), 0}, Case{face, 4}, Case{"\x80\x80", 2}, Case{"", 0}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AbstractTcpSocket::WholeUtf8Prefix(c.text), c.whole);
  }
}

}  // namespace
}  // namespace ember::test
