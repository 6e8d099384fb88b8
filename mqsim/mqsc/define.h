// DEFINE, ALTER, DELETE and CLEAR of stored objects, and ALTER QMGR.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "mqi/types.h"

namespace mqsim {
struct Cmd;
struct MqObject;
struct MqscItem;

// Applies the attribute items of the command to the object; `define` allows the
// define-only attributes, and the items named in `skip` are left to the caller.
// Replies with a syntax error and returns false on a bad item.
bool ApplyItems(Cmd& c, MqObject& o, bool define, std::initializer_list<const char*> skip = {});
// The item of the command with this keyword, or null.
const MqscItem* FindItem(const Cmd& c, std::string_view kw);
// The subtype given by CHLTYPE, AUTHTYPE or TYPE, or that of the object word;
// false after replying with a syntax error.
bool CommandSubtype(Cmd& c, uint32_t* sub);
// Sets the alteration (and with `created` the creation) stamps to now.
void Stamp(MqObject& o, bool created);
// Saves the definitions after a change and replies with the text.
void Saved(Cmd& c, std::string text);
void RunDefine(Cmd& c);
void RunAlter(Cmd& c);
void RunAlterQMgr(Cmd& c);
void RunDelete(Cmd& c);
void RunClear(Cmd& c);
}  // namespace mqsim
