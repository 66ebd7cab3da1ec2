// TraceWriter: the buffered output of `emberark trace`: fast integer and position formatting into
// one buffer, written out in large blocks. Also turns a bus message into its trace line (the
// known classes in their own form, any other as its class name and fields). Main thread.
#pragma once

#include "game/framework/GridPos.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace ember {

class IEventMessage;

class TraceWriter {
 public:
  explicit TraceWriter(std::FILE* out) : _out(out) { _buffer.reserve(kFlushAt + 4096); }
  ~TraceWriter() { Flush(); }
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  TraceWriter& Text(std::string_view text) {
    _buffer.append(text);
    return *this;
  }
  TraceWriter& Char(char c) {
    _buffer.push_back(c);
    return *this;
  }
  TraceWriter& Int(std::int64_t value);
  TraceWriter& Pos(GridPos p);  // "x,y"
  void EndLine();               // '\n', flushing once the buffer is large
  // Writes what is buffered; throws std::runtime_error when the stream refuses it.
  void Flush();

  // One message line: the class name, then its fields separated by single spaces.
  void Message(const IEventMessage& message);

 private:
  static constexpr std::size_t kFlushAt = 1 << 16;  // bytes buffered before a write
  std::FILE* _out;
  std::string _buffer;
};

}  // namespace ember
