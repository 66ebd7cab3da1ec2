// TraceWriter: the buffered output of `emberark trace`: integers and positions formatted with
// std::to_chars (no stream, no locale) into one large buffer, written out when it is full. Also turns a bus message
// into its trace line (the known classes in their own form, any other as its class name and fields). Main thread.
#pragma once

#include "game/framework/GridPos.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

namespace ember {

class IEventMessage;

class TraceWriter {
 public:
  explicit TraceWriter(std::FILE* out);
  ~TraceWriter();  // flushes; a failure there is lost, so callers Flush first
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  TraceWriter& Text(std::string_view text) {
    if (text.size() > Room()) return LongText(text);
    _at = std::copy(text.begin(), text.end(), _at);
    return *this;
  }
  TraceWriter& Char(char c) {
    if (Room() == 0) Flush();
    *_at++ = c;
    return *this;
  }
  TraceWriter& Int(std::int64_t value) {
    if (Room() < kIntRoom) Flush();
    if (value >= 0 && value < 10) {
      *_at++ = static_cast<char>('0' + value);  // most numbers are cells or small counts
    } else {
      _at = std::to_chars(_at, _at + kIntRoom, value).ptr;
    }
    return *this;
  }
  TraceWriter& Pos(GridPos p) { return Int(p.x).Char(',').Int(p.y); }  // "x,y"
  void EndLine() { Char('\n'); }
  // Writes what is buffered; throws std::runtime_error when the stream refuses it.
  void Flush();

  // One message line: the class name, then its fields separated by single spaces.
  void Message(const IEventMessage& message);

 private:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;  // bytes; a 9 MB trace takes 9 writes
  static constexpr std::size_t kIntRoom = 20;                       // digits and sign of any 64-bit integer

  std::size_t Room() const { return static_cast<std::size_t>(_end - _at); }
  TraceWriter& LongText(std::string_view text);  // text past the room left

  std::FILE* _out;
  std::unique_ptr<char[]> _buffer;
  char* _at;   // next free byte
  char* _end;  // one past the buffer
};

}  // namespace ember
