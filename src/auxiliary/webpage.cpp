// The page fetch through libcurl, its failures told in the program's own words.
#include "auxiliary/webpage.h"

#include <curl/curl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "common/text.h"

namespace {

constexpr const char* kUserAgent =
    "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 1.1.4322; .NET CLR "
    "2.0.50727)";
// Reserving up front avoids repeated reallocation while the body arrives in chunks.
constexpr size_t kInitialReserve = 100000;
constexpr long kMaxRedirects = 10;
constexpr long kOverallSeconds = 60;  // a server that trickles bytes forever

// What the callbacks fill in.
struct Transfer {
  std::string* page;
  std::string status;  // the last status line: "HTTP/1.1 200 OK"
  bool headerEnded = false;  // the empty line after the last status line came
  bool tooLarge = false;
  // May be null, and onProgress then never cancels.
  const std::atomic<bool>* cancel;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // The check comes before appending, so the page never grows past WEB_PAGE_LIMIT. Returning a
  // count other than n makes libcurl stop with CURLE_WRITE_ERROR, which failureReason tells apart
  // by tooLarge.
  if (t->page->size() + n > WEB_PAGE_LIMIT) {
    t->tooLarge = true;
    return 0;  // ends the transfer
  }
  t->page->append(data, n);
  return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  size_t end = n;
  while (end > 0 && (data[end - 1] == '\r' || data[end - 1] == '\n')) end--;
  // Each header line arrives on its own. A new status line, after a redirect or an interim
  // response, replaces the stored one and clears headerEnded, so only the final response's closing
  // blank line counts.
  if (n >= 5 && std::memcmp(data, "HTTP/", 5) == 0) {
    t->status.assign(data, end);
    t->headerEnded = false;
  } else if (end == 0) {
    t->headerEnded = true;
  }
  return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, reported as "Cancelled".
  return t->cancel && t->cancel->load() ? 1 : 0;
}

// "http://host[:port]/path" or "https://..."; an address without a scheme is
// taken as plain HTTP.  The part after the scheme must hold a host and a "/".
bool normaliseUrl(const char* url, std::string* out) {
  std::string text(url ? url : "");
  size_t scheme = text.find("://");
  if (scheme == std::string::npos) {
    text = "http://" + text;
    scheme = 4;
  }
  std::string name = text.substr(0, scheme);
  if (stricmp(name.c_str(), "http") != 0 && stricmp(name.c_str(), "https") != 0) return false;
  size_t slash = text.find('/', scheme + 3);
  if (slash == std::string::npos || slash == scheme + 3) return false;
  if (text.find_first_of(" \t\r\n") != std::string::npos) return false;
  *out = text;
  return true;
}

void initialiseOnce() {
  static std::once_flag once;
  // curl_global_init must run once before any easy handle is made; call_once keeps two first calls
  // to ReadWebPage on different threads from running it twice.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void configure(CURL* curl, const std::string& url, Transfer* t, curl_slist* headers) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Both the first request and every redirect are limited to http and https.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // safe on any thread
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, WEB_TIMEOUT_SECONDS);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);  // silent for the time-out: give up
  // Together with the low-speed limit of 1 byte a second, a transfer silent for
  // WEB_TIMEOUT_SECONDS ends with CURLE_OPERATION_TIMEDOUT.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, WEB_TIMEOUT_SECONDS);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kOverallSeconds);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
  // Asking for no content encoding means the bytes onBody stores are the page text itself.
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "identity");
  // The header list has to stay alive until the transfer ends; ReadWebPage frees it only after
  // curl_easy_perform.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, t);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, t);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, t);
  // Without this libcurl never calls onProgress, and the cancel flag would have no effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
}

// The host part of a URL, for the resolve message.
std::string hostOf(const std::string& url) {
  size_t start = url.find("://") + 3;
  size_t end = url.find_first_of(":/", start);
  return url.substr(start, end - start);
}

// Failures told by a fixed text.
struct FixedReason {
  CURLcode code;
  const char* text;
};
// failureReason checks this table before formattedReason, so a code listed here always gets its
// fixed text.
constexpr FixedReason kFixedReasons[] = {
    {CURLE_OUT_OF_MEMORY, "Not enough storage available"},
    {CURLE_ABORTED_BY_CALLBACK, "Cancelled"},
    {CURLE_UNSUPPORTED_PROTOCOL, "Invalid HTTP response received"},
    {CURLE_WEIRD_SERVER_REPLY, "Invalid HTTP response received"},
    {CURLE_GOT_NOTHING, "Invalid HTTP response received"},
    {CURLE_PARTIAL_FILE, "Invalid HTTP response received"},
    {CURLE_BAD_CONTENT_ENCODING, "Invalid HTTP response received"},
};

// Failures that name the address or a system error number; false for others.
bool formattedReason(CURL* curl, CURLcode code, const std::string& url, char* reason,
                     size_t size) {
  long osError = 0;
  curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &osError);
  curl_off_t connected = 0;
  // A nonzero connect time means a connection was made, which selects the recv() wording for a
  // time-out instead of the connect wording.
  curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
  switch (code) {
    case CURLE_URL_MALFORMAT:
      std::snprintf(reason, size, "Urecognised URL format '%s'", url.c_str());
      return true;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      std::snprintf(reason, size, "Can not resolve host '%s'", hostOf(url).c_str());
      return true;
    case CURLE_COULDNT_CONNECT:
      std::snprintf(reason, size, "Can not connect to server RC(%ld)", osError);
      return true;
    case CURLE_OPERATION_TIMEDOUT:  // silent for the time-out, before or after connecting
      // A libcurl time-out leaves no system error number, so ETIMEDOUT is reported in its place.
      std::snprintf(reason, size, connected ? "recv() returned RC(%d)"
                                            : "Can not connect to server RC(%d)", ETIMEDOUT);
      return true;
    case CURLE_SEND_ERROR:
      std::snprintf(reason, size, "send() returned RC(%ld)", osError);
      return true;
    case CURLE_RECV_ERROR:
      std::snprintf(reason, size, "recv() returned RC(%ld)", osError);
      return true;
    default:
      return false;
  }
}

// The reason of a failed transfer, in the program's words.
void failureReason(CURL* curl, CURLcode code, const Transfer& t, const std::string& url,
                   char* reason, size_t size) {
  // A write error without tooLarge falls through to libcurl's own text at the end.
  if (code == CURLE_WRITE_ERROR && t.tooLarge) {
    std::snprintf(reason, size, "Web page larger than %zu bytes", WEB_PAGE_LIMIT);
    return;
  }
  for (const FixedReason& r : kFixedReasons) {
    if (r.code == code) {
      std::snprintf(reason, size, "%s", r.text);
      return;
    }
  }
  if (formattedReason(curl, code, url, reason, size)) return;
  std::snprintf(reason, size, "%s", curl_easy_strerror(code));
}

// The status text after the first blank of the status line ("404 Not Found").
std::string statusText(const std::string& line) {
  size_t blank = line.find(' ');
  // "HTTP/1.1 404 Not Found" gives "404 Not Found"; a line without a blank is returned whole.
  return blank == std::string::npos ? line : line.substr(blank + 1);
}

}  // namespace

int ReadWebPage(const char* url, const char* what, std::string* page, char* errorText,
                size_t errorSize, const std::atomic<bool>* cancel) {
  std::string address;
  if (!normaliseUrl(url, &address)) {
    std::snprintf(errorText, errorSize, "%s : Urecognised URL format '%s'", what, url ? url : "");
    return 0;
  }
  initialiseOnce();
  // A null handle is reported as a storage shortage.
  CURL* curl = curl_easy_init();
  if (!curl) {
    std::snprintf(errorText, errorSize, "%s : Not enough storage available", what);
    return 0;
  }
  page->clear();
  page->reserve(kInitialReserve);
  // The members are set in declaration order: page, status, headerEnded, tooLarge, cancel.
  Transfer t{page, {}, false, false, cancel};
  curl_slist* headers = curl_slist_append(nullptr, "Accept: text/html, */*");
  headers = curl_slist_append(headers, "Accept-Language: en-gb");
  configure(curl, address, &t, headers);
  CURLcode code = curl_easy_perform(curl);
  if (code == CURLE_OK && !t.headerEnded) code = CURLE_WEIRD_SERVER_REPLY;  // the header was cut
  long status = 0;
  // The status is read only after a successful transfer and otherwise stays 0.
  if (code == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (code != CURLE_OK) {
    char reason[400];
    failureReason(curl, code, t, address, reason, sizeof reason);
    std::snprintf(errorText, errorSize, "%s : %s", what, reason);
  } else if (status != 200) {
    // This is the status of the last response, after any redirects were followed; errorText is
    // written only on failure.
    std::snprintf(errorText, errorSize, "Error retrieving Web Page : HTTP Error %s",
                  statusText(t.status).c_str());
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  if (code == CURLE_OK && status == 200) return 1;
  // On any failure the page is cleared, so a caller never gets a partial body or an error page
  // such as the body of a 404.
  page->clear();
  return 0;
}
