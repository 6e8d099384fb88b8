// The page fetch against a local server: bodies of either encoding, redirects,
// HTTP errors, broken and oversized replies, and unusable addresses.
#include <gtest/gtest.h>

#include <string>

#include "auxiliary/webpage.h"
#include "rawserver.h"

namespace {

// Passed as the text that opens each failure message. The failure cases expect it before every
// reason except the HTTP 404, which comes with its own opening words.
constexpr const char* kWhat = "Error retrieving version information";
const std::string kPage = "<html><body>TAMLO Program version 9.4.3</body></html>\n";

// Maps a request path to the raw bytes the server sends back. "/noend" is a header with no blank
// line after it, "/cutchunk" drops the last 20 bytes of a chunked reply, "/cutbody" keeps only its
// first 80 bytes, and any path not listed gets a 404.
std::string serve(const std::string& path) {
  if (path == "/plain") return HttpReply(kPage);
  if (path == "/chunked") return ChunkedReply(kPage);
  if (path == "/moved") return "HTTP/1.1 302 Found\r\nLocation: /plain\r\nContent-Length: 0\r\n\r\n";
  if (path == "/noend") return "HTTP/1.1 200 OK\r\nContent-Length: 10";
  if (path == "/cutchunk") {
    std::string r = ChunkedReply(kPage);
    return r.substr(0, r.size() - 20);
  }
  if (path == "/cutbody") return HttpReply(kPage).substr(0, 80);
  if (path == "/garbage") return "\x01\x02 not http at all\r\n\r\n";
  // A 10 MiB body, which is over the 4194304-byte limit that the failure test expects to be
  // reported.
  if (path == "/big") return HttpReply(std::string(10 * 1024 * 1024, 'x'));
  return HttpReply("<html>gone</html>", "404 Not Found");
}

struct Fetch {
  int ok;
  std::string page;
  std::string error;
};

// The error buffer starts empty, so a successful fetch leaves f.error empty. The buffer's size is
// passed along with it.
Fetch fetch(const std::string& url) {
  Fetch f;
  char error[600] = "";
  f.ok = ReadWebPage(url.c_str(), kWhat, &f.page, error, sizeof error);
  f.error = error;
  return f;
}

TEST(WebPage, BodiesOfEitherEncodingAndRedirectsGiveTheSamePage) {
  RawServer server(serve);
  for (const char* path : {"/plain", "/chunked", "/moved"}) {
    Fetch f = fetch(server.url(path));
    EXPECT_EQ(f.ok, 1) << path << ": " << f.error;
    EXPECT_EQ(f.page, kPage) << path;
  }
  // Without a scheme the address is plain HTTP.
  Fetch f = fetch(server.url("/plain").substr(7));
  EXPECT_EQ(f.ok, 1) << f.error;
  EXPECT_EQ(f.page, kPage);
}

TEST(WebPage, FailuresAreToldInTheProgramsWords) {
  RawServer server(serve);
  struct Case {
    std::string url;
    std::string error;
  } cases[] = {
      {server.url("/missing"), "Error retrieving Web Page : HTTP Error 404 Not Found"},
      {server.url("/noend"), std::string(kWhat) + " : Invalid HTTP response received"},
      {server.url("/cutchunk"), std::string(kWhat) + " : Invalid HTTP response received"},
      {server.url("/cutbody"), std::string(kWhat) + " : Invalid HTTP response received"},
      {server.url("/garbage"), std::string(kWhat) + " : Invalid HTTP response received"},
      {server.url("/big"), std::string(kWhat) + " : Web page larger than 4194304 bytes"},
      {"http://127.0.0.1:1/x", std::string(kWhat) + " : Can not connect to server RC(111)"},
      {"http://127.0.0.1:8080", std::string(kWhat) + " : Urecognised URL format 'http://127.0.0.1:8080'"},
      {"ftp://127.0.0.1/x", std::string(kWhat) + " : Urecognised URL format 'ftp://127.0.0.1/x'"},
      {"", std::string(kWhat) + " : Urecognised URL format ''"},
      {"http:///path", std::string(kWhat) + " : Urecognised URL format 'http:///path'"},
  };
  // Every failure must return 0, give exactly the expected message, and leave the page empty.
  for (const Case& c : cases) {
    Fetch f = fetch(c.url);
    EXPECT_EQ(f.ok, 0) << c.url;
    EXPECT_EQ(f.error, c.error) << c.url;
    EXPECT_TRUE(f.page.empty()) << c.url;
  }
}

}  // namespace
