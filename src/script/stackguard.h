// A guard for the recursive parts of the script language (nested blocks, loops
// and function calls): they stop with a message before the stack runs out.
#pragma once

struct CslConsole;

// 1 when more than half of the stack is in use below the outermost script level.
int cmdStackLow(CslConsole* ctx);
