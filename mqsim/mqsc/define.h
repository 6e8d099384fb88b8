// DEFINE, ALTER, DELETE and CLEAR of stored objects, and ALTER QMGR.
#pragma once

namespace mqsim {
struct Cmd;
void RunDefine(Cmd& c);
void RunAlter(Cmd& c);
void RunAlterQMgr(Cmd& c);
void RunDelete(Cmd& c);
void RunClear(Cmd& c);
}  // namespace mqsim
