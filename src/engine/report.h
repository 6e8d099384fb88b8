// Lines the engine's threads add under a request, and the texts of MQ failures.
#pragma once
#include <cstdint>

struct CslConsole;
struct ConnectionDef;

// Adds a formatted error or information line under request (its group): the
// threads name the request they work for rather than the console's newest one.
void mqtError(CslConsole* ctx, uint32_t request, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void mqtInfo(CslConsole* ctx, uint32_t request, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// The short text of a reason code.
const char* mqtReasonText(int32_t reason);
// The request def's request thread has in hand.
uint32_t mqtRequestOf(const ConnectionDef* def);
// Marks the prompt for repainting (the connection shown in it changed).
void mqtRefreshPrompt(CslConsole* ctx);
