// Small text helpers: case-insensitive comparison, MQ generic names, blank-padded
// MQ fields, dates and times in MQSC form.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mqsim {

bool EqualNoCase(std::string_view a, std::string_view b);
std::string Upper(std::string_view s);
std::string_view Trim(std::string_view s);
// The text of a fixed-length blank- or NUL-padded MQ field.
std::string FromField(const char* field, size_t len);
// Copies text into a fixed-length field, padding with blanks.
void ToField(char* field, size_t len, std::string_view text);
// MQSC generic name: a trailing "*" matches any rest; "*" alone matches all.
bool IsGeneric(std::string_view pattern);
bool GenericMatch(std::string_view pattern, std::string_view name);
// "yyyy-mm-dd" and "hh.mm.ss" of the current local time.
void NowStamps(std::string* date, std::string* time);
// True when text is a valid MQ object name (characters A-Z a-z 0-9 . / _ %).
bool ValidObjectName(std::string_view name);
// Parses a decimal integer (optional sign); false when it is not one.
bool ParseInt(std::string_view s, long long* out);

}  // namespace mqsim

namespace mqsim {
// Splits a stored list value "A,B" into its entries (none for "").
std::vector<std::string> SplitComma(std::string_view list);

// A value as a reply shows it inside KEYWORD(...): as it is, unless its
// brackets do not pair up or it starts with a quote; then in quotes, inner
// quotes doubled, as MQSC text quotes it, so that it reads back as one value.
std::string ReplyValue(std::string_view value);
}  // namespace mqsim
