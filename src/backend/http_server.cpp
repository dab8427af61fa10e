/*
 * Runs a cpp-httplib server on a thread of its own and passes GET and POST requests to one
 * handler. The constructor binds the port, starts the thread and waits for it to listen; a failed
 * bind throws. The destructor stops the server and waits for the thread to end.
 */
#include "backend/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

namespace tavora::backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreads = 3;
constexpr size_t kLargestRequest = 16 << 20;
/// Bounds how long a silent client can hold up stopping.
constexpr int kPatienceSeconds = 1;

std::string ValueOf(const std::map<std::string, std::string>& map, const std::string& key) {
  const auto found = map.find(key);
  return found == map.end() ? "" : found->second;
}

Request Translated(const httplib::Request& source) {
  // Copying the parameters into a map keeps the first value of a repeated name, while the loop
  // below keeps the last one of a repeated header.
  Request request{source.method, source.target, {}, {source.params.begin(), source.params.end()}, source.body};
  for (const auto& [givenName, value] : source.headers) {
    std::string name = givenName;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    request.headers[name] = value;
  }
  // The library puts the parts of a multipart form in `files`; a part "name" with the content
  // "Ann" is added as the line "name=Ann".
  for (const auto& [name, part] : source.files) request.body += fmt::format("{}={}\n", name, part.content);
  return request;
}

// The library's default would let a second process listen on the same port and take half of the requests.
void AllowQuickRestart(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

std::string Request::Header(const std::string& name) const { return ValueOf(headers, name); }

std::string Request::Query(const std::string& name) const { return ValueOf(query, name); }

HttpServer::HttpServer(Handler handler, int wantedPort) : server(std::make_unique<httplib::Server>()) {
  const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    const Reply reply = handler(Translated(request));
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
  };
  // In these regular expressions `.` does not match a line break, which a decoded path may hold.
  // This pattern does, so the choice by path is left to the handler.
  constexpr const char* kAnyPath = R"([\s\S]*)";
  server->Get(kAnyPath, serve).Post(kAnyPath, serve);
  // One request per connection, so that an idle client does not keep one of the three worker
  // threads.
  server->set_keep_alive_max_count(1).set_keep_alive_timeout(kPatienceSeconds).set_read_timeout(kPatienceSeconds, 0);
  server->set_tcp_nodelay(true).set_payload_max_length(kLargestRequest).set_socket_options(AllowQuickRestart);
  server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };

  port = wantedPort == 0                               ? server->bind_to_any_port(kLoopback)
         : server->bind_to_port(kLoopback, wantedPort) ? wantedPort
                                                       : -1;
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", kLoopback, wantedPort));
  // A stop before the server listens would be lost, so that moment is waited out here.
  const auto ended = std::make_shared<std::atomic<bool>>(false);
  // `ended` covers a listener that returns at once: `is_running` would then stay false and the
  // wait below would not end.
  listener = std::thread([this, ended] {
    server->listen_after_bind();
    *ended = true;
  });
  while (!server->is_running() && !*ended) std::this_thread::sleep_for(std::chrono::microseconds(50));
}

HttpServer::~HttpServer() {
  // `stop` makes `listen_after_bind` return. The join must follow, since the thread uses `server`
  // and a `std::thread` destroyed unjoined ends the program.
  server->stop();
  listener.join();
}

std::string HttpServer::Url() const { return fmt::format("http://{}:{}", kLoopback, port); }

}  // namespace tavora::backend
