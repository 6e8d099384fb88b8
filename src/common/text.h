// Text helpers over counted byte strings: case-insensitive comparison and search
// (ASCII folding only), blank-padded MQ field copies, trimming and hexadecimal.
#pragma once
#include <cstddef>

int memicmp(const void* a, const void* b, size_t n);
int stricmp(const char* a, const char* b);
int memcompare(const void* a, int lenA, const void* b, int lenB);
int memicompare(const void* a, int lenA, const void* b, int lenB);
// Script sort order: folded bytes decide first, then raw bytes (A < a < B), then
// the shorter text; -1, 0 or 1.
int memcompare_sort(const void* a, int lenA, const void* b, int lenB);
char* stristr(const char* haystack, const char* needle);
char* strupr(char* s);
// Negative lengths mean NUL-terminated; an empty pattern matches at the start.
const char* memfind(const char* buffer, int length, const char* pattern, int patternLength);
const char* memifind(const char* buffer, int length, const char* pattern, int patternLength);
const char* memichr(const char* buffer, int length, int c);
// The first character of s not in set, or null when all are.
const char* ContainsOnly(const char* s, const char* set);
bool cmpnchr(const void* p, int n, int c);
// The ")" that closes a keyword's value starting at p (just after its "("):
// quoted parts and nested brackets belong to the value; null when none is
// found before end.  A digitSeparator (a thousands separator such as "'")
// standing between two digits is part of a number, not a quote.
const char* ValueCloseBracket(const char* p, const char* end, char digitSeparator = 0);
bool cmpnstr(const void* p, int n, const char* set);

// Removes trailing blanks, NULs, tabs and line feeds, writing NULs over them.
int Strip(char* s, int n);
int StripLen(const char* s, int n);
char* TrimString(char* s, const char* set);
// Copies up to the first blank or NUL (at most min(n, limit), n when limit is 0).
int blcpy(char* to, const char* from, int n, int limit);
// Copies min(n, limit) bytes less their trailing blanks.
int blcpya(char* to, const char* from, int n, int limit);

constexpr int HEX_GROUP4 = 2;   // a blank before each group of four bytes
constexpr int HEX_NOTERM = 8;   // no terminating NUL
// Two upper-case digits per byte; width > n pads with blank pairs.
char* HexStr(const void* bytes, int n, int width, char* out, int unused, int flags);
// Reads digit pairs into bytes (at most maxDigits / 2), zero-filling the rest;
// 0, or 1 when a non-hexadecimal digit is met.
int StrHex(const char* text, int maxDigits, void* out);
