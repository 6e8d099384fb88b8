// Dates and times: DATE (formatted local time) and MQTIME (seconds since the
// epoch of an MQ date and time pair).
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

#include "common/memory.h"
#include "common/timeutil.h"
#include "script/convert.h"
#include "script/fn_handlers.h"
#include "script/fn_util.h"

namespace {

constexpr const char* kDefaultFormat = "H:M d/mm/y";
constexpr int kMaxFormat = 99;

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// 1st, 2nd, 3rd, 4th ... 11th, 12th, 13th ... 21st.
const char* ordinalSuffix(int day) {
  if (day / 10 == 1) return "th";
  switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

// The 12-hour clock reads 12 at noon and midnight.
int hour12(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

void appendf(std::string& out, const char* format, int value) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  out += text;
}

// The longest run of a format letter that forms one code.
int longestCode(char c) {
  switch (c) {
    case 'm': return 3;
    case 'H': case 'h': case 'd': case 'y': case 'D': return 2;
    case 'M': case 'S': case 't': case 'j': case 'J': case 'p': case 'P': return 1;
    default: return 0;
  }
}

// Appends the code of run letters c.
void appendCode(std::string& out, char c, int run, const tm& t) {
  switch (c) {
    case 'H': appendf(out, run == 1 ? "%2.2d" : "%d", t.tm_hour); break;
    case 'h': appendf(out, run == 1 ? "%2.2d" : "%d", hour12(t.tm_hour)); break;
    case 'M': appendf(out, "%2.2d", t.tm_min); break;
    case 'S': appendf(out, "%2.2d", t.tm_sec); break;
    case 't':
      appendf(out, "%2.2d:", t.tm_hour);
      appendf(out, "%2.2d:", t.tm_min);
      appendf(out, "%2.2d", t.tm_sec);
      break;
    case 'd':
      appendf(out, run == 1 ? "%2.2d" : "%d", t.tm_mday);
      if (run == 2) out += ordinalSuffix(t.tm_mday);
      break;
    case 'm':
      if (run == 2) appendf(out, "%2.2d", t.tm_mon + 1);
      else out += std::string_view(kMonths[t.tm_mon]).substr(0, run == 1 ? 3 : std::string_view::npos);
      break;
    case 'y': appendf(out, run == 1 ? "%4.4d" : "%2.2d", run == 1 ? t.tm_year + 1900 : (t.tm_year + 1900) % 100); break;
    case 'D': out += std::string_view(kDays[t.tm_wday]).substr(0, run == 1 ? 3 : std::string_view::npos); break;
    case 'j': appendf(out, "%d", t.tm_yday); break;
    case 'J': appendf(out, "%d", t.tm_yday + 1); break;
    case 'p': out += t.tm_hour < 12 ? "am" : "pm"; break;
    case 'P': out += t.tm_hour < 12 ? "AM" : "PM"; break;
    default: break;
  }
}

std::string formatTime(const tm& t, const char* format, int length) {
  std::string out;
  for (int i = 0; i < length;) {
    char c = format[i];
    if (c == '\\') {
      if (i + 1 < length) out += format[i + 1];
      i += 2;
      continue;
    }
    int most = longestCode(c), run = 1;
    if (most == 0) {
      out += c;
      i++;
      continue;
    }
    while (run < most && i + run < length && format[i + run] == c) run++;
    appendCode(out, c, run, t);
    i += run;
  }
  return out;
}

// The time parameter: a number, or a string holding a whole number of seconds.
bool timeOf(const Lexeme* value, time_t* when) {
  if (value->type == LEX_INT || value->type == LEX_DBL) {
    *when = static_cast<time_t>(expGetLexAsInt(value));
    return true;
  }
  int64_t seconds;
  if (!lexIsString(value) || !fnParseInteger(fnText(value), lexLength(value), &seconds)) return false;
  *when = static_cast<time_t>(seconds);
  return true;
}

int number(const char* text, int length) {
  int v = 0;
  for (int i = 0; i < length; i++) v = v * 10 + (text[i] - '0');
  return v;
}

// MQMD put date and time, "YYYYMMDD" and "HHMMSSTH", which MQ gives in UTC.
time_t mqmdTime(const char* date, const char* time) {
  tm t{};
  t.tm_year = number(date, 4) - 1900;
  t.tm_mon = number(date + 4, 2) - 1;
  t.tm_mday = number(date + 6, 2);
  t.tm_hour = number(time, 2);
  t.tm_min = number(time + 2, 2);
  t.tm_sec = number(time + 4, 2);
  return timegm(&t);
}

// The displayed forms "YYYY-MM-DD" and "HH.MM.SS" (local time).
bool displayedForm(const char* date, int dateLength, const char* time, int timeLength) {
  if (dateLength < 10 || timeLength < 8) return false;
  return fnAllDigits(date, 4) && fnAllDigits(date + 5, 2) && fnAllDigits(date + 8, 2) && fnAllDigits(time, 2) &&
         fnAllDigits(time + 3, 2) && fnAllDigits(time + 6, 2);
}

}  // namespace

// DATE([time [, format]]): the local time (now by default) as "H:M d/mm/y" or the
// given format.
int expFncDate(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  int count = fnCount(parameters);
  if (count > 2) return expError(ctx, 0, "Unrecognised parameters to date() function");
  if (ctx->check) return fnSetEmpty(result);
  time_t when = ::time(nullptr);
  tm local{};
  if ((count >= 1 && !timeOf(&parameters[0], &when)) || !localtime_r(&when, &local))
    return expError(ctx, 0, "Invalid date in date() function");
  char* format = count == 2 ? fnAsText(ctx, &parameters[1], 2) : nullptr;
  if (count == 2 && !format) return 0;
  const char* f = format ? format : kDefaultFormat;
  int length = static_cast<int>(std::char_traits<char>::length(f));
  std::string text = formatTime(local, f, length < kMaxFormat ? length : kMaxFormat);
  CSFreeMemInd(format);
  return fnSetText(ctx, result, text.data(), text.size());
}

// MQTIME(date, time): 0 when either text is missing or in no known form.
int expFncMQTime(ExpContext* ctx, const ExpOperator*, Lexeme* parameters, Lexeme*, Lexeme* result) {
  if (ctx->check || !lexIsString(&parameters[0]) || !lexIsString(&parameters[1])) return fnSetInt(result, 0);
  const char* date = fnText(&parameters[0]);
  const char* time = fnText(&parameters[1]);
  int dateLength = lexLength(&parameters[0]), timeLength = lexLength(&parameters[1]);
  if (dateLength == 8 && timeLength == 8 && fnAllDigits(date, 8) && fnAllDigits(time, 8))
    return fnSetInt(result, mqmdTime(date, time));
  if (displayedForm(date, dateLength, time, timeLength))
    return fnSetInt(result, ConvertToTime(date, dateLength, time, timeLength));
  return fnSetInt(result, 0);
}
