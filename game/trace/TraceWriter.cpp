// TraceWriter: the forms of the message lines. A table by message id picks the formatter, so a
// line costs one indirect call and a few appends; classes without a form of their own print their
// fields in declaration order.

#include "game/trace/TraceWriter.h"

#include "game/framework/IEventMessage.h"
#include "game/framework/event/GameMessages.h"
#include "game/reactor/Element.h"
#include "game/reactor/ReactionContext.h"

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
    _at = std::copy(text.begin(), text.end(), _at);
  } else if (std::fwrite(text.data(), 1, text.size(), _out) != text.size()) {
    throw std::runtime_error("trace: writing the output failed");
  }
  return *this;
}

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
  void Field(std::string_view, std::span<const FusionInfo> value) override {
    for (const FusionInfo& i : value) _out.Char(' ').Pos(i.IndexPos).Char('=').Int(i.Value);
  }
  void Field(std::string_view, std::span<const AddGrid> value) override {
    for (const AddGrid& g : value) _out.Char(' ').Pos(g.to).Char('=').Int(g.value);
  }

 private:
  TraceWriter& _out;
};

using Form = void (*)(const IEventMessage&, TraceWriter&);

template <class T>
const T& as(const IEventMessage& m) {
  return static_cast<const T&>(m);
}

void contextChange(const IEventMessage& m, TraceWriter& out) {
  const ReactionContext* c = as<Evt_ReactionContextChange>(m).Context;
  out.Char(' ').Int(c ? c->FissionCount() : 0).Char(' ').Int(c ? c->ElementZeroCount() : 0);
}

void move(const IEventMessage& m, TraceWriter& out) {
  const auto& e = as<FissionElementMoveEvent>(m);
  out.Char(' ').Pos(e.FromIndex).Char(' ').Pos(e.ToIndex);
}

void overflow(const IEventMessage& m, TraceWriter& out) {
  const auto& e = as<ElementOverflow>(m);
  out.Char(' ').Pos(e.from).Char(' ').Pos(e.to);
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

void nextLayer(const IEventMessage& m, TraceWriter& out) { out.Char(' ').Int(as<NextLayerEvent>(m).layerCount); }

void fusionResult(const IEventMessage& m, TraceWriter& out) {
  for (const FusionInfo& i : as<ElementFusionResultEvent>(m).Infos)
    out.Char(' ').Pos(i.IndexPos).Char('=').Int(i.Value);
}

void energyChange(const IEventMessage& m, TraceWriter& out) {
  const auto& e = as<EnergyChangeEvent>(m);
  out.Char(' ').Int(e.changeValue).Char(' ').Int(e.finalValue).Char(' ').Int(e.maxValue);
}

void triggerFission(const IEventMessage& m, TraceWriter& out) {
  const auto& e = as<Evt_Trigger_Fission>(m);
  out.Char(' ').Pos(e.Element ? e.Element->IndexPos : GridPos{}).Char(' ').Int(e.PreValue).Char(' ').Int(e.CurValue);
}

void fission(const IEventMessage& m, TraceWriter& out) { out.Char(' ').Pos(as<ElementFissionEvent>(m).from); }

void noFields(const IEventMessage&, TraceWriter&) {}

void generic(const IEventMessage& m, TraceWriter& out) {
  GenericFields fields(out);
  m.DescribeFields(fields);
}

const std::vector<Form>& forms() {
  static const std::vector<Form> table = [] {
    std::vector<Form> t;
    const auto set = [&t](std::int32_t id, Form f) {
      if (id < 0) return;
      if (static_cast<std::size_t>(id) >= t.size()) t.resize(static_cast<std::size_t>(id) + 1, nullptr);
      t[static_cast<std::size_t>(id)] = f;
    };
    set(EventIdOf<Evt_ReactionContextChange>(), contextChange);
    set(EventIdOf<FissionElementMoveEvent>(), move);
    set(EventIdOf<ElementOverflow>(), overflow);
    set(EventIdOf<PluginElementGiveBackEvent>(), giveBack);
    set(EventIdOf<Evt_EnergyContainerActiveCountChange>(), containerCount);
    set(EventIdOf<NextLayerEvent>(), nextLayer);
    set(EventIdOf<ElementFusionResultEvent>(), fusionResult);
    set(EventIdOf<EnergyChangeEvent>(), energyChange);
    set(EventIdOf<Evt_Trigger_Fission>(), triggerFission);
    set(EventIdOf<ElementFissionEvent>(), fission);
    for (std::int32_t id :
         {EventIdOf<StartLinkEvent>(), EventIdOf<BeforeNowLayerEndEvent>(), EventIdOf<NowLayerEndEvent>(),
          EventIdOf<GameWinEvent>(), EventIdOf<EndLinkEvent>(), EventIdOf<HaveNoneStepRemainEvent>()})
      set(id, noFields);
    return t;
  }();
  return table;
}

}  // namespace

void TraceWriter::Message(const IEventMessage& message) {
  Text(message.ClassName());
  const std::vector<Form>& table = forms();
  const std::int32_t id = message.EventId();
  const Form form =
      (id >= 0 && static_cast<std::size_t>(id) < table.size()) ? table[static_cast<std::size_t>(id)] : nullptr;
  (form ? form : generic)(message, *this);
  EndLine();
}

}  // namespace ember
