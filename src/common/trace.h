// Trace facility ("-T") and the internal-consistency trap ("cstrap.txt").
#pragma once
#include <cstdint>

// Component bits of the trace mask.
constexpr uint32_t CS_TRC_MEMORY = 1;
constexpr uint32_t CS_TRC_E = 2;
constexpr uint32_t CS_TRC_T = 4;
constexpr uint32_t CS_TRC_GENERAL = 8;
constexpr uint32_t CS_TRC_M = 16;

// Starts tracing to "stdout", "stderr" or a file; 0 on success (also when a
// trace is already active: nothing changes then), 99 when the file will not open.
int CSTraceStart(const char* name);
void CSTraceStop();
bool CSTraceActive();
void CSTraceAddComponents(uint32_t bits);
uint32_t CSTraceComponents();
void CSTraceIn(uint32_t component, const char* function);
void CSTraceOut(uint32_t component, const char* function, uint32_t returnCode);
// Free text to the trace, as it stands (no newline added).
void CSPrintf(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Appends "cstrap line %d file %s (%s) value %d" to cstrap.txt; nothing else.
void CSTrapfn(const char* sourceFile, const char* dateStamp, int line, int value);
#define CSTRAP(value) CSTrapfn(__FILE__, __DATE__, __LINE__, (value))
