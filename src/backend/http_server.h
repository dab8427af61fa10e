// A small HTTP server on the loopback address, which hands every request to one function.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tavora::backend {

struct Request {
  /// Empty when there is none. Header names are in lower case.
  std::string Header(const std::string& name) const;
  std::string Query(const std::string& name) const;
  /// Still escaped.
  std::string Path() const { return target.substr(0, target.find('?')); }

  std::string method;
  /// The path and the query, as they were sent.
  std::string target;
  std::map<std::string, std::string> headers;
  std::map<std::string, std::string> query;
  /// A form's parts appear here as "name=content" lines.
  std::string body;
};

struct Reply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
};

class HttpServer {
 public:
  /// Called on several threads at once.
  using Handler = std::function<Reply(const Request&)>;

  /// Port 0 takes any free one. Throws when it cannot listen.
  explicit HttpServer(Handler handler, int port = 0);
  ~HttpServer();

  int Port() const { return port; }
  std::string Url() const;

 private:
  std::unique_ptr<httplib::Server> server;
  int port;
  std::thread listener;
};

}  // namespace tavora::backend
