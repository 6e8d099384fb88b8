// Fetching a web page over HTTP or HTTPS (libcurl): redirects are followed, the
// usual proxy environment variables are honoured, and a server that stays silent
// for five seconds ends the fetch.
#pragma once
#include <atomic>
#include <cstddef>
#include <string>

constexpr size_t WEB_PAGE_LIMIT = 4 * 1024 * 1024;  // larger pages are refused
constexpr long WEB_TIMEOUT_SECONDS = 5;

// Fetches url into *page; 1 on success.  On failure 0 with errorText set to
// "<what> : <reason>", or to "Error retrieving Web Page : HTTP Error <status>"
// when the server answered with a status other than 200.  The fetch ends early
// (as a failure) once *cancel becomes true.
int ReadWebPage(const char* url, const char* what, std::string* page, char* errorText,
                size_t errorSize, const std::atomic<bool>* cancel = nullptr);
