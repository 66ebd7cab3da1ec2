// TraceWriter: the forms of the message lines. A table by message id picks the formatter, so a
// line costs one indirect call and a few appends; classes without a form of their own print their
// fields in declaration order.

#include "game/trace/TraceWriter.h"

#include "game/framework/IEventMessage.h"
#include "game/reactor/Element.h"
#include "game/reactor/ReactionContext.h"
#include "game/reactor/event/GameMessages.h"

#include <charconv>
#include <span>
#include <stdexcept>
#include <vector>

namespace ember {

TraceWriter::TraceWriter(std::FILE* out)
    : _out(out),
      _buffer(std::make_unique_for_overwrite<char[]>(kBufferSize)),
      _at(_buffer.get()),
      _end(_buffer.get() + kBufferSize) {}

TraceWriter::~TraceWriter() {
  try {
    Flush();
  } catch (const std::runtime_error&) {
    // Nowhere to report it from a destructor; Run flushes before this and reports there.
  }
}

void TraceWriter::Flush() {
  char* const begin = _buffer.get();
  const std::size_t size = static_cast<std::size_t>(_at - begin);
  _at = begin;
  if (size == 0) return;
  if (std::fwrite(begin, 1, size, _out) != size) throw std::runtime_error("trace: writing the output failed");
}

TraceWriter& TraceWriter::LongText(std::string_view text) {
  Flush();
  if (text.size() <= Room()) {
    _at = Put(_at, text);
  } else if (std::fwrite(text.data(), 1, text.size(), _out) != text.size()) {
    throw std::runtime_error("trace: writing the output failed");
  }
  return *this;
}

// A line of the bounded forms, written through a cursor that is handed to the form and back by
// value: the writer made room for the longest such line, so no character is checked, and the
// cursor stays in a register across the indirect call (through a reference it would go to memory
// at every character).
class BoundedLine {
 public:
  explicit BoundedLine(char* at) : _at(at) {}
  BoundedLine& Char(char c) {
    *_at++ = c;
    return *this;
  }
  BoundedLine& Int(std::int64_t value) {
    _at = TraceWriter::PutInt(_at, value);
    return *this;
  }
  BoundedLine& Pos(GridPos p) { return Int(p.x).Char(',').Int(p.y); }
  char* End() const { return _at; }

 private:
  char* _at;
};

namespace {

// Fields of a class that has no form of its own, in the order its Set takes them.
class GenericFields final : public MessageFieldVisitor {
 public:
  explicit GenericFields(TraceWriter& out) : _out(out) {}
  void Field(std::string_view, std::int32_t value) override { _out.Char(' ').Int(value); }
  void Field(std::string_view, float value) override {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    _out.Char(' ').Text(std::string_view(text, static_cast<std::size_t>(end - text)));
  }
  void Field(std::string_view, bool value) override { _out.Char(' ').Text(value ? "true" : "false"); }
  void Field(std::string_view, std::string_view value) override { _out.Char(' ').Text(value); }
  void Field(std::string_view, GridPos value) override { _out.Char(' ').Pos(value); }
  void EnumField(std::string_view, std::string_view valueName, std::int32_t value) override {
    if (valueName.empty()) {
      _out.Char(' ').Int(value);
    } else {
      _out.Char(' ').Text(valueName);
    }
  }
  // The two lists of cells; a model object prints nothing.
  void Field(std::string_view, ObjectSpanField value) override {
    for (const FusionInfo& i : value.As<FusionInfo>()) _out.Char(' ').Pos(i.IndexPos).Char('=').Int(i.Value);
    for (const AddGrid& g : value.As<AddGrid>()) _out.Char(' ').Pos(g.to).Char('=').Int(g.value);
  }

 private:
  TraceWriter& _out;
};

using Form = void (*)(const IEventMessage&, TraceWriter&);
using BoundedForm = BoundedLine (*)(const IEventMessage&, BoundedLine);

template <class T>
const T& as(const IEventMessage& m) {
  return static_cast<const T&>(m);
}

BoundedLine contextChange(const IEventMessage& m, BoundedLine out) {
  const ReactionContext* c = as<Evt_ReactionContextChange>(m).Context;
  return out.Char(' ').Int(c ? c->FissionCount() : 0).Char(' ').Int(c ? c->ElementZeroCount() : 0);
}

BoundedLine move(const IEventMessage& m, BoundedLine out) {
  const auto& e = as<FissionElementMoveEvent>(m);
  return out.Char(' ').Pos(e.FromIndex).Char(' ').Pos(e.ToIndex);
}

BoundedLine overflow(const IEventMessage& m, BoundedLine out) {
  const auto& e = as<ElementOverflow>(m);
  return out.Char(' ').Pos(e.from).Char(' ').Pos(e.to);
}

void giveBack(const IEventMessage& m, TraceWriter& out) {
  const auto& e = as<PluginElementGiveBackEvent>(m);
  out.Char(' ').Text(e.pluginId).Char(' ').Pos(e.from).Char(' ').Int(e.ActiveValue);
  for (const AddGrid& g : e.toGrids) out.Char(' ').Pos(g.to).Char('=').Int(g.value);
}

void containerCount(const IEventMessage& m, TraceWriter& out) {
  const auto& e = as<Evt_EnergyContainerActiveCountChange>(m);
  out.Char(' ').Int(e.ActiveCount).Char(' ').Int(e.MaxActiveCount).Char(' ');
  const std::string_view name = EnumName(e.State);
  if (name.empty()) {
    out.Int(static_cast<std::int32_t>(e.State));
  } else {
    out.Text(name);
  }
}

BoundedLine nextLayer(const IEventMessage& m, BoundedLine out) {
  return out.Char(' ').Int(as<NextLayerEvent>(m).layerCount);
}

void fusionResult(const IEventMessage& m, TraceWriter& out) {
  for (const FusionInfo& i : as<ElementFusionResultEvent>(m).Infos)
    out.Char(' ').Pos(i.IndexPos).Char('=').Int(i.Value);
}

BoundedLine energyChange(const IEventMessage& m, BoundedLine out) {
  const auto& e = as<EnergyChangeEvent>(m);
  return out.Char(' ').Int(e.changeValue).Char(' ').Int(e.finalValue).Char(' ').Int(e.maxValue);
}

BoundedLine triggerFission(const IEventMessage& m, BoundedLine out) {
  const auto& e = as<Evt_Trigger_Fission>(m);
  return out.Char(' ')
      .Pos(e.Element ? e.Element->IndexPos : GridPos{})
      .Char(' ')
      .Int(e.PreValue)
      .Char(' ')
      .Int(e.CurValue);
}

BoundedLine fission(const IEventMessage& m, BoundedLine out) {
  return out.Char(' ').Pos(as<ElementFissionEvent>(m).from);
}

BoundedLine noFields(const IEventMessage&, BoundedLine out) { return out; }

void generic(const IEventMessage& m, TraceWriter& out) {
  GenericFields fields(out);
  m.DescribeFields(fields);
}

// A class's line form: bounded ones (a known longest line) write through a BoundedLine, after
// the class name kept here, so such a line makes no virtual call.
struct Entry {
  BoundedForm bounded = nullptr;
  Form checked = nullptr;
  std::string_view name;
};

const std::vector<Entry>& forms() {
  static const std::vector<Entry> table = [] {
    std::vector<Entry> t;
    const auto set = [&t](std::int32_t id, Entry e) {
      if (id < 0) return;
      if (static_cast<std::size_t>(id) >= t.size()) t.resize(static_cast<std::size_t>(id) + 1);
      t[static_cast<std::size_t>(id)] = e;
    };
    const auto bounded = [&set]<class T>(T*, BoundedForm form) {
      static_assert(T::kClassName.size() <= TraceWriter::kNameRoom, "a bounded line's class name must fit its room");
      set(EventIdOf<T>(), {.bounded = form, .name = T::kClassName});
    };
    bounded(static_cast<Evt_ReactionContextChange*>(nullptr), contextChange);
    bounded(static_cast<FissionElementMoveEvent*>(nullptr), move);
    bounded(static_cast<ElementOverflow*>(nullptr), overflow);
    set(EventIdOf<PluginElementGiveBackEvent>(), {.checked = giveBack});
    set(EventIdOf<Evt_EnergyContainerActiveCountChange>(), {.checked = containerCount});
    bounded(static_cast<NextLayerEvent*>(nullptr), nextLayer);
    set(EventIdOf<ElementFusionResultEvent>(), {.checked = fusionResult});
    bounded(static_cast<EnergyChangeEvent*>(nullptr), energyChange);
    bounded(static_cast<Evt_Trigger_Fission*>(nullptr), triggerFission);
    bounded(static_cast<ElementFissionEvent*>(nullptr), fission);
    bounded(static_cast<StartLinkEvent*>(nullptr), noFields);
    bounded(static_cast<BeforeNowLayerEndEvent*>(nullptr), noFields);
    bounded(static_cast<NowLayerEndEvent*>(nullptr), noFields);
    bounded(static_cast<GameWinEvent*>(nullptr), noFields);
    bounded(static_cast<EndLinkEvent*>(nullptr), noFields);
    bounded(static_cast<HaveNoneStepRemainEvent*>(nullptr), noFields);
    return t;
  }();
  return table;
}

}  // namespace

void TraceWriter::Message(const IEventMessage& message) {
  const std::vector<Entry>& table = forms();
  const std::int32_t id = message.EventId();
  const Entry entry =
      (id >= 0 && static_cast<std::size_t>(id) < table.size()) ? table[static_cast<std::size_t>(id)] : Entry{};
  if (entry.bounded) {
    if (Room() < kLineRoom) Flush();
    _at = entry.bounded(message, BoundedLine(Put(_at, entry.name))).Char('\n').End();
    return;
  }
  Text(message.ClassName());
  (entry.checked ? entry.checked : generic)(message, *this);
  EndLine();
}

}  // namespace ember
