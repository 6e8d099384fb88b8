// A one-connection-at-a-time HTTP server on 127.0.0.1 for the page-fetch tests:
// it answers every request with the raw bytes its handler returns for the path,
// then closes the connection.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// Serves a kernel-chosen loopback port from one background thread that takes one connection at a
// time and calls the handler on that thread.
class RawServer {
 public:
  using Handler = std::function<std::string(const std::string& path)>;

  explicit RawServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(listener_, 8);
    // The zeroed sockaddr bound port 0, so the kernel picked a free port; getsockname reads it
    // back for url().
    socklen_t size = sizeof a;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size);
    port_ = ntohs(a.sin_port);
    // The thread starts last so handler_, listener_ and port_ are set before serve() reads them.
    thread_ = std::thread([this] { serve(); });
  }
  // An idle serve() sees stop_ within one 50 ms poll, and the listener is closed only after join
  // so the thread never polls a closed descriptor.
  ~RawServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      int c = accept(listener_, nullptr, nullptr);
      if (c < 0) continue;
      answer(c);
      close(c);
    }
  }

  void answer(int c) {
    std::string request;
    char buffer[4096];
    // Reads up to the blank line that ends the headers; any body is ignored, and a peer that
    // closes first gets no reply.
    while (request.find("\r\n\r\n") == std::string::npos) {
      ssize_t n = recv(c, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, static_cast<size_t>(n));
    }
    // For "GET /same HTTP/1.1" the path runs from after the first space to the next one: "/same".
    size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    std::string reply = handler_(path);
    for (size_t sent = 0; sent < reply.size();) {
      // MSG_NOSIGNAL makes a client that closed early an error return instead of a SIGPIPE ending
      // the test process.
      ssize_t n = send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
    shutdown(c, SHUT_WR);
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A complete reply with a Content-Length body.
inline std::string HttpReply(const std::string& body, const std::string& status = "200 OK") {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The same body as chunks of at most `size` bytes.
inline std::string ChunkedReply(const std::string& body, size_t size = 7) {
  // Each chunk is its hex length, the bytes and CRLF; a 10-byte body with size 7 gives chunks "7"
  // and "3" before the closing zero chunk, and an empty body gives only that zero chunk.
  std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (size_t at = 0; at < body.size(); at += size) {
    std::string piece = body.substr(at, size);
    char length[16];
    std::snprintf(length, sizeof length, "%zx\r\n", piece.size());
    out += length + piece + "\r\n";
  }
  return out + "0\r\n\r\n";
}
