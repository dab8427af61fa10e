// The whole game with no window, on virtual time. Tests and tavora-drive both play through it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/assets/pictures.h"

namespace tavora {

class Offscreen;

struct DriverOptions {
  GameOptions game;
  Vec2 size{540, 960};
  /// Runs once the world has its services and before the first scene, to swap a table or a stand-in.
  Action beforeBoot;
  /// False leaves the world without scenes, for tests that build their own.
  bool boot = true;
};

/// A visible node.
struct NodeReport {
  std::string path;
  /// x, y, width and height in pixels from the top left.
  std::vector<int> rect;
  std::string text;
  /// A press at its centre reaches it.
  bool tappable;
};

/// Points are pixels from the top left. A command that cannot be carried out throws.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Driver(const DriverOptions& options);
  /// Ends the game as a kill does: nothing more is saved.
  ~Driver();

  /// Time holds still while a request is in flight.
  void Frame();
  void Wait(double seconds);
  /// False when `condition` still does not hold after `limit` seconds.
  bool WaitUntil(const std::function<bool()>& condition, double limit = 30);

  /// The first visible node with that name or path ending ("Shop/BtnClose"), in the order of the tree.
  static Node* Find(std::string_view name);
  /// Like `Find`, but throws when there is none.
  static Node& Get(std::string_view name);
  /// The first text on or under the node.
  static std::string TextOf(std::string_view name);
  static bool CanTap(std::string_view name);
  static bool CanTap(const Node& node);
  static Vec2 CenterOf(const Node& node);

  void Tap(std::string_view name) { Tap(Get(name)); }
  void Tap(const Node& node);
  void Drag(std::string_view from, std::string_view to) { Drag(Get(from), Get(to)); }
  void Drag(const Node& from, const Node& to);
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up();
  void Pinch(float factor);
  void Type(const std::string& text);
  void Key(const std::string& name);

  void Pause();
  void Resume();
  /// Pauses, moves the wall clock, and resumes.
  void Away(double seconds);
  /// Quits as closing the window does.
  void Quit();

  std::vector<NodeReport> Tree() const;
  Bitmap Capture();
  void Shot(const Path& file);
  /// The error lines logged so far.
  std::vector<std::string> Errors() const;
  /// Answers them and forgets them.
  std::vector<std::string> TakeErrors();

 private:
  struct ErrorLog;
  void RequireReachable(const Node& node) const;

  std::unique_ptr<ErrorLog> errors;
  Game game;
  std::unique_ptr<Offscreen> offscreen;
};

}  // namespace tavora
