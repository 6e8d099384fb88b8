// Writing a JSON channel table: every definition by the element tables, two
// blanks of indent per level, members separated by ",\n".
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "channeltables/jsonelements.h"
#include "channeltables/jsonlexer.h"
#include "channeltables/jsontext.h"
#include "mqi/values.h"

namespace {

// Each level is two blanks, so an indent of 3 gives six spaces.
std::string pad(int indent) { return std::string(static_cast<size_t>(indent) * 2, ' '); }

std::string quoted(const std::string& text) { return "\"" + jsnEscape(text) + "\""; }

// A block of parts between its brackets, the brackets at `indent`.
std::string block(int indent, const char* open, const char* close, const std::vector<std::string>& parts) {
  // Each part carries its own indent and the brackets sit on lines of their own; an empty list of
  // parts gives the open bracket, a newline and the close bracket with no blank line between.
  std::string out = pad(indent) + open + "\n";
  for (size_t i = 0; i < parts.size(); i++) out += (i ? ",\n" : "") + parts[i];
  if (!parts.empty()) out += "\n";
  return out + pad(indent) + close;
}

// The copy is cut to size - 1 bytes and always ends in a NUL, so size must be at least 1; for
// example, "abcdef" into 4 bytes gives "abc".
void copyText(char* target, size_t size, const std::string& text) {
  size_t n = std::min(text.size(), size - 1);
  std::memcpy(target, text.data(), n);
  target[n] = '\0';
}

// A port as the reader takes it: digits, 0 to 65535.
bool portNumber(const std::string& text, int32_t* port) {
  // Five digits at most keeps std::stoi from overflowing before the 65535 test; leading zeros pass
  // the digit test.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  *port = std::stoi(text);
  return *port <= 65535;
}

// "host(port)" and "host(low,high)" entries of an address list, split at the
// commas outside brackets.
std::vector<JsonItem> addressItems(const std::string& list, bool ranges) {
  std::vector<JsonItem> items;
  std::string one;
  int depth = 0;
  // Splits one gathered entry at its first '(' and last ')', and the ports count only when that
  // ')' is the entry's last character: "host(1414)" gives host "host" and ports "1414".
  auto flush = [&items, &one, ranges]() {
    if (one.empty()) return;
    JsonItem item{};
    size_t open = one.find('(');
    size_t close = one.rfind(')');
    std::string host = one.substr(0, open);
    std::string ports = open != std::string::npos && close == one.size() - 1 ? one.substr(open + 1, close - open - 1) : "";
    size_t comma = ports.find(',');
    // A range is taken only for local addresses: "addr(1000,1010)" gives low 1000 and high 1010,
    // while "addr(1010,1000)" fails the order test, then fails as one port because of the comma,
    // and stays whole as a host.
    if (ranges && comma != std::string::npos && portNumber(ports.substr(0, comma), &item.low) &&
        portNumber(ports.substr(comma + 1), &item.high) && item.low <= item.high) {
      item.given = JSON_GIVEN_RANGE | JSON_GIVEN_LOW | JSON_GIVEN_HIGH;
    } else if (portNumber(ports, &item.port)) {
      item.given = JSON_GIVEN_PORT;
    } else {
      // With no usable port the brackets stay in the host text, so nothing of the entry is lost.
      host = one;
    }
    copyText(item.host, sizeof item.host, host);
    items.push_back(item);
    one.clear();
  };
  for (char c : list) {
    // Counting brackets keeps the comma of a port range inside its entry: "a(1000,1010),b" splits
    // only at the second comma.
    depth += c == '(' ? 1 : c == ')' ? -1 : 0;
    if (c == ',' && depth <= 0) {
      flush();
    } else {
      one.push_back(c);
    }
  }
  // The last entry has no comma after it, so it is flushed here.
  flush();
  // Text that entries cannot give back (an empty entry, brackets of its own)
  // stays whole as one host.
  if (jsnAddressList(items) != list) {
    // One item with no given flags makes the writer leave out any port and write only the host.
    items.assign(1, JsonItem{});
    copyText(items[0].host, sizeof items[0].host, list);
  }
  return items;
}

// Names and user data are paired by position and the longer list sets the count: two names with
// one user data give a second item whose user data is empty.
std::vector<JsonItem> exitItems(const std::vector<std::string>& names, const std::vector<std::string>& data) {
  std::vector<JsonItem> items;
  for (size_t i = 0; i < names.size() || i < data.size(); i++) {
    JsonItem item{};
    copyText(item.name, sizeof item.name, i < names.size() ? names[i] : "");
    copyText(item.userData, sizeof item.userData, i < data.size() ? data[i] : "");
    items.push_back(item);
  }
  return items;
}

class Writer {
 public:
  // defaults_ is what each member is compared against to drop default values when the fields
  // setting is not JSON_FIELDS_ALL; e_ is a reference, so the entry must outlive the writer.
  Writer(const ChannelEntry& entry, int fields) : e_(entry), defaults_(chlDefaultEntry()), fields_(fields) {}
  std::string channel(int indent) { return objectOf(JsonChannelElements, nullptr, indent); }

 private:
  bool all() const { return fields_ == JSON_FIELDS_ALL; }
  std::string objectOf(const JsonElement* members, const JsonItem* item, int indent);
  std::string member(const JsonElement* m, const JsonItem* item, int indent);
  std::string scalar(const JsonElement* m, const JsonItem* item);
  std::string objectMember(const JsonElement* m, const JsonItem* item, int indent);
  std::string arrayMember(const JsonElement* m, int indent);
  std::string choiceList(const JsonElement* m, int indent);
  std::vector<JsonItem> items(const JsonElement* m) const;
  const char* fieldOf(const ChannelEntry& e, const JsonElement* m, const JsonItem* item) const {
    // Members aimed at an item read the JsonItem, so item must not be null for them; the others
    // read the definition at the element's offset.
    if (m->target == JsonTarget::Item) return reinterpret_cast<const char*>(item) + m->offset;
    return reinterpret_cast<const char*>(&e.def) + m->offset;
  }
  int32_t longOf(const ChannelEntry& e, const JsonElement* m, const JsonItem* item) const {
    // Copying the bytes avoids relying on the field's alignment.
    int32_t v = 0;
    std::memcpy(&v, fieldOf(e, m, item), sizeof v);
    return v;
  }

  const ChannelEntry& e_;
  ChannelEntry defaults_;
  int fields_;
};

std::string Writer::objectOf(const JsonElement* members, const JsonItem* item, int indent) {
  std::vector<std::string> parts;
  // An element table ends at the element whose member name is null.
  for (const JsonElement* m = members; m->member; m++) {
    std::string text = member(m, item, indent + 1);
    if (!text.empty()) parts.push_back(text);
  }
  // Outside JSON_FIELDS_ALL an object left with no members is dropped, and member() then drops its
  // name too.
  if (parts.empty() && !all()) return "";
  return block(indent, "{", "}", parts);
}

std::string Writer::member(const JsonElement* m, const JsonItem* item, int indent) {
  // Scalars follow the name on the same line after ": "; objects and arrays start on the next line
  // at their own indent.
  std::string head = pad(indent) + quoted(m->member) + ":";
  std::string value;
  switch (m->kind) {
    case JsonKind::Object: value = objectMember(m, item, indent); break;
    case JsonKind::ObjectArray: value = arrayMember(m, indent); break;
    case JsonKind::ChoiceList: value = choiceList(m, indent); break;
    default: {
      std::string s = scalar(m, item);
      return s.empty() ? s : head + " " + s;
    }
  }
  return value.empty() ? value : head + "\n" + value;
}

// The value of a scalar member, or empty when it is left out.
std::string Writer::scalar(const JsonElement* m, const JsonItem* item) {
  // Only the first two elements of the channel table are written even when blank or default, since
  // the pointer test matches no element of another table.
  bool always = all() || m == JsonChannelElements || m == JsonChannelElements + 1;
  if (m->kind == JsonKind::Special && m->special == JsonSpecial::PeerName) {
    return e_.peerName.empty() && !all() ? "" : quoted(e_.peerName);
  }
  if (m->kind == JsonKind::Special) {  // altered
    bool wanted = all() || fields_ == JSON_FIELDS_DATE;
    // The alteration time appears only with JSON_FIELDS_ALL or JSON_FIELDS_DATE and only above
    // 999, so a time of 0 is left out even with JSON_FIELDS_ALL.
    return wanted && e_.def.alterTime > 999 ? quoted(jsnFormatAltered(e_.def.alterTime)) : "";
  }
  if (m->kind == JsonKind::Text) {
    // Item text was stored NUL-terminated by copyText; definition text is a fixed-width field that
    // chlFieldText trims.
    std::string text = m->target == JsonTarget::Item ? std::string(fieldOf(e_, m, item))
                                                     : chlFieldText(fieldOf(e_, m, item), static_cast<size_t>(m->length));
    return text.empty() && !always ? "" : quoted(text);
  }
  int32_t v = longOf(e_, m, item);
  if (m->target == JsonTarget::Item) {
    // A port is written only when JSON_GIVEN_PORT is set, and every other item integer only when
    // JSON_GIVEN_RANGE is.
    uint32_t flag = m->offset == offsetof(JsonItem, port) ? JSON_GIVEN_PORT : JSON_GIVEN_RANGE;
    return item->given & flag ? std::to_string(v) : "";
  }
  // Outside JSON_FIELDS_ALL a value equal to the same field of the default entry is left out.
  if (!always && v == longOf(defaults_, m, nullptr)) return "";
  // A value with a name in the choices is written as that quoted name, and any other value as its
  // number.
  if (m->choices && m->kind == JsonKind::Choice) {
    for (const JsonChoice* c = m->choices; c->name; c++) {
      if (c->value == v) return quoted(c->name);
    }
  }
  return std::to_string(v);
}

std::string Writer::objectMember(const JsonElement* m, const JsonItem* item, int indent) {
  if (m->special == JsonSpecial::PortRange) {
    if (!(item->given & JSON_GIVEN_RANGE)) return "";
    return block(indent, "{", "}", {pad(indent + 1) + "\"low\": " + std::to_string(item->low),
                                    pad(indent + 1) + "\"high\": " + std::to_string(item->high)});
  }
  if (m->special == JsonSpecial::SecurityExit) {
    // The security exit is a single pair of definition fields, so it is turned into an item for
    // the member table to read.
    JsonItem exit{};
    copyText(exit.name, sizeof exit.name, chlFieldText(e_.def.cd.SecurityExit, sizeof e_.def.cd.SecurityExit));
    copyText(exit.userData, sizeof exit.userData,
             chlFieldText(e_.def.cd.SecurityUserData, sizeof e_.def.cd.SecurityUserData));
    return objectOf(m->members, &exit, indent);
  }
  return objectOf(m->members, item, indent);
}

std::vector<JsonItem> Writer::items(const JsonElement* m) const {
  const MQCD& cd = e_.def.cd;
  if (m->special == JsonSpecial::Connections) {
    // Connection names never take port ranges; local addresses do.
    return addressItems(chlFieldText(cd.ConnectionName, sizeof cd.ConnectionName), false);
  }
  if (m->special == JsonSpecial::LocalAddresses) return addressItems(chlFieldText(cd.LocalAddress, sizeof cd.LocalAddress), true);
  // Any array that is not connections, local addresses or send exits gets the receive exit lists.
  std::vector<std::string> lists[CHL_EXIT_LISTS];
  chlParseExitLists(e_.exitLists, lists);
  if (m->special == JsonSpecial::SendExits) return exitItems(lists[SendExits], lists[SendUserData]);
  return exitItems(lists[ReceiveExits], lists[ReceiveUserData]);
}

std::string Writer::arrayMember(const JsonElement* m, int indent) {
  std::vector<std::string> parts;
  for (const JsonItem& item : items(m)) {
    std::string text = objectOf(m->members, &item, indent + 1);
    if (!text.empty()) parts.push_back(text);
  }
  if (parts.empty() && !all()) return "";
  return block(indent, "[", "]", parts);
}

std::string Writer::choiceList(const JsonElement* m, int indent) {
  // The field holds m->length 32-bit values.
  const auto* list = reinterpret_cast<const int32_t*>(fieldOf(e_, m, nullptr));
  const auto* base = reinterpret_cast<const int32_t*>(fieldOf(defaults_, m, nullptr));
  // The whole list is compared with the default one, so one changed value writes the list.
  if (!all() && std::memcmp(list, base, sizeof(int32_t) * static_cast<size_t>(m->length)) == 0) return "";
  std::vector<std::string> parts;
  // Writing stops at the first MQCOMPRESS_NOT_AVAILABLE; values after it are not written.
  for (int32_t i = 0; i < m->length && list[i] != MQCOMPRESS_NOT_AVAILABLE; i++) {
    std::string name = std::to_string(list[i]);
    for (const JsonChoice* c = m->choices; c->name; c++) {
      // With several choices of the same value, the last one's name is kept.
      if (c->value == list[i]) name = quoted(c->name);
    }
    parts.push_back(pad(indent + 1) + name);
  }
  return block(indent, "[", "]", parts);
}

}  // namespace

std::string jsnWriteText(const std::vector<JsonDefinition>& channels, int fields) {
  // Each channel sits at indent 2, inside the "channel" array; an empty list gives "[", an empty
  // line, then "]".
  std::string out = "{\n  \"channel\":\n  [\n";
  for (size_t i = 0; i < channels.size(); i++) {
    if (i) out += ",\n";
    out += Writer(channels[i].entry, fields).channel(2);
  }
  return out + "\n  ]\n}\n";
}
