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
#include <cstring>
#include <memory>
#include <string_view>

namespace ember {

class IEventMessage;
class BoundedLine;

class TraceWriter {
 public:
  static constexpr std::size_t kLineRoom = 256;  // made before a line of the bounded forms
  static constexpr std::size_t kNameRoom = 96;   // the longest class name written in such a line

  explicit TraceWriter(std::FILE* out);
  ~TraceWriter();  // flushes; a failure there is lost, so callers Flush first
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  TraceWriter& Text(std::string_view text) {
    if (text.size() > Room()) return LongText(text);
    _at = Put(_at, text);
    return *this;
  }
  TraceWriter& Char(char c) {
    if (Room() == 0) Flush();
    *_at++ = c;
    return *this;
  }
  TraceWriter& Int(std::int64_t value) {
    if (Room() < kIntRoom) Flush();
    _at = PutInt(_at, value);
    return *this;
  }
  TraceWriter& Pos(GridPos p) { return Int(p.x).Char(',').Int(p.y); }  // "x,y"
  void EndLine() { Char('\n'); }
  // Writes what is buffered; throws std::runtime_error when the stream refuses it.
  void Flush();

  // One message line: the class name, then its fields separated by single spaces.
  void Message(const IEventMessage& message);

 private:
  friend class BoundedLine;
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;  // bytes; a 9 MB trace takes 9 writes
  static constexpr std::size_t kIntRoom = 20;                       // digits and sign of any 64-bit integer

  std::size_t Room() const { return static_cast<std::size_t>(_end - _at); }
  // Writes value at at, which has kIntRoom bytes of room.
  static char* PutInt(char* at, std::int64_t value) {
    if (value >= 0 && value < 10) {
      *at++ = static_cast<char>('0' + value);  // most numbers are cells or small counts
    } else if (value >= 10 && value < 100) {
      *at++ = static_cast<char>('0' + value / 10);
      *at++ = static_cast<char>('0' + value % 10);
    } else if (value >= 100 && value < 10000) {  // layers, split counts, energy
      const auto high = static_cast<int>(value / 100);
      const auto low = static_cast<int>(value % 100);
      if (high >= 10) *at++ = static_cast<char>('0' + high / 10);
      *at++ = static_cast<char>('0' + high % 10);
      *at++ = static_cast<char>('0' + low / 10);
      *at++ = static_cast<char>('0' + low % 10);
    } else {
      at = std::to_chars(at, at + kIntRoom, value).ptr;
    }
    return at;
  }
  // Copies text to at, which has room; class names and ids are short, so fixed-size moves that
  // overlap do instead of a call. The branches keep every move inside text; GCC still warns about
  // the branches a short constant never takes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
  static char* Put(char* at, std::string_view text) {
    const std::size_t n = text.size();
    const char* from = text.data();
    if (n >= 16 && n <= 32) {
      std::memcpy(at, from, 16);
      std::memcpy(at + n - 16, from + n - 16, 16);
    } else if (n >= 8 && n < 16) {
      std::memcpy(at, from, 8);
      std::memcpy(at + n - 8, from + n - 8, 8);
    } else if (n < 8) {
      for (std::size_t i = 0; i < n; ++i) at[i] = from[i];
    } else {
      std::memcpy(at, from, n);
    }
    return at + n;
  }
#pragma GCC diagnostic pop
  TraceWriter& LongText(std::string_view text);  // text past the room left

  std::FILE* _out;
  std::unique_ptr<char[]> _buffer;
  char* _at;   // next free byte
  char* _end;  // one past the buffer
};

}  // namespace ember
