// Shared pieces of the client-table commands: the reply layout of one object,
// the syntax help built from the attribute tables, and the table open.
#include <cstring>

#include "channeltables/clientcmd.h"

namespace {

// An item up to 37 characters shares its line with the next short item; the second one starts
// kColumn + kGap = 40 characters after the indent.
constexpr size_t kColumn = 37;  // items longer than this take a line alone
constexpr size_t kGap = 3;
constexpr const char* kIndent = "   ";
constexpr const char* kSyntaxIndent = "         ";

// Any table other than FldMQSCAi is reported as CHANNEL.
const char* objectWord(const ClientAttr* table) { return table == FldMQSCAi ? "AUTHINFO" : "CHANNEL"; }

// Choice attributes list their keywords joined as "A | B | C". The other types show a placeholder
// word for the kind of value.
std::string valuesOf(const ClientAttr* a) {
  std::string text;
  switch (a->type) {
    case AttrType::Choice:
    case AttrType::ChoiceList:
      for (const ClientChoice* c = a->choices; c->keyword; c++) text += (text.empty() ? "" : " | ") + std::string(c->keyword);
      return text;
    case AttrType::Integer:
    case AttrType::Position: return "integer";
    case AttrType::ExitList: return "string,...";
    case AttrType::Version: return "version | release";
    default: return "string";
  }
}

// The empty string is returned only for a value outside the enum's five verbs.
const char* verbWord(ClientVerb verb) {
  switch (verb) {
    case ClientVerb::Display: return "DISPLAY";
    case ClientVerb::Alter: return "ALTER";
    case ClientVerb::Define: return "DEFINE";
    case ClientVerb::Delete: return "DELETE";
    case ClientVerb::Move: return "MOVE";
  }
  return "";
}

// The lines of a command's syntax, from the attribute table.
std::string syntaxLines(const ClientAttr* table, ClientVerb verb, bool json) {
  // Only DISPLAY and ALTER accept a generic name, so only their head line says
  // generic_channel_name or generic_authinfo_name.
  bool channel = table == FldMQSCChl;
  std::string name = verb == ClientVerb::Display || verb == ClientVerb::Alter ? "generic_" : "";
  name += channel ? "channel_name" : "authinfo_name";
  std::string text = std::string("  ") + verbWord(verb) + " " + objectWord(table) + "( " + name + " )";
  if (verb == ClientVerb::Define && channel) text += " CHLTYPE( CLNTCONN )";
  text += "\n";
  if (verb == ClientVerb::Display) text += std::string(kSyntaxIndent) + "[ ALL ]\n";
  // The loop starts after the table's first entry, which the head line already shows as the object
  // name.
  for (const ClientAttr* a = table + 1; a->keyword; a++) {
    std::string keyword = chlDisplayKeyword(a);
    // For DEFINE CHANNEL, the first attribute after the head entry is not offered, because the
    // head line already carries CHLTYPE( CLNTCONN ).
    bool settable = !(a->flags & (CLA_READONLY | CLA_MOVE)) && !(channel && verb == ClientVerb::Define && a == table + 1);
    if ((a->flags & CLA_JSON_ONLY) && !json) continue;
    if (verb == ClientVerb::Display) {
      text += std::string(kSyntaxIndent) + "[ " + keyword + " ]\n";
    } else if ((verb == ClientVerb::Define || verb == ClientVerb::Alter) && settable) {
      text += std::string(kSyntaxIndent) + "[ " + keyword + "( " + valuesOf(a) + " ) ]\n";
    } else if ((verb == ClientVerb::Delete || verb == ClientVerb::Move) && (a->flags & (CLA_KEY | CLA_MOVE))) {
      text += std::string(kSyntaxIndent) + "[ " + keyword + "( integer ) ]\n";
    }
  }
  if (verb == ClientVerb::Define) text += std::string(kSyntaxIndent) + "[ REPLACE | NOREPLACE ]\n";
  return text;
}

}  // namespace

int chlSyntaxError(ClientRequest* r, const std::string& message, const ClientAttr* table, ClientVerb verb) {
  std::string text = message;
  // A newline is added only when missing, so AMQ8427 always starts its own line. An empty message
  // adds nothing before it.
  if (!text.empty() && text.back() != '\n') text += "\n";
  text += "AMQ8427: Valid syntax for the MQSC command:\n\n" + syntaxLines(table, verb, r->kind == ChannelTableKind::Json);
  r->reply(text);
  return 1;
}

std::string OutputObject(const std::string& messageLine,
                         const std::vector<std::pair<std::string, std::string>>& items) {
  std::string out = messageLine;
  std::string left;
  auto line = [&](const std::string& text) { out += "\n" + std::string(kIndent) + text; };
  for (const auto& [keyword, value] : items) {
    // An empty value prints as "KEYWORD( )", not "KEYWORD()".
    std::string item = keyword + "(" + (value.empty() ? " " : value) + ")";
    // An over-long item first flushes any waiting left item, then takes a line alone. This keeps
    // the items in their given order.
    if (item.size() > kColumn) {
      if (!left.empty()) line(left);
      left.clear();
      line(item);
    } else if (left.empty()) {
      left = item;
    } else {
      // The pad is kColumn + kGap - left.size(); for example, "CHANNEL(CHL1)" (13 characters) gets
      // 27 blanks.
      line(left + std::string(kColumn + kGap - left.size(), ' ') + item);
      left.clear();
    }
  }
  // With an odd count of short items, the last one stands alone.
  if (!left.empty()) line(left);
  return out;
}

// The checks run in this order. JSON-only attributes on a binary table and move attributes are
// never shown, even with ALL or when named. ALWAYS attributes are shown without being asked for.
bool chlDisplayed(const ClientAttr* attr, const ParsedAttrs& asked, bool jsonTable) {
  if ((attr->flags & CLA_JSON_ONLY) && !jsonTable) return false;
  if (attr->flags & CLA_MOVE) return false;
  if (attr->flags & CLA_ALWAYS) return true;
  if (asked.all) return true;
  for (const ParsedAttrs::Value& v : asked.values) {
    if (v.attr == attr) return true;
  }
  return false;
}

std::unique_ptr<ChannelTable> chlOpenTable(ClientRequest* r, bool update, int* rc) {
  std::string error;
  auto table = OpenChannelFile(r->kind, r->table, update, rc, &error);
  if (!table) {
    r->reply(error);
    return table;
  }
  // Messages the table collected while opening are replied even on success, so they come before
  // any object output.
  for (const std::string& problem : table->takeMessages()) r->reply(problem);
  return table;
}
