/*
 * Files tutorial templates among the assets under one address scheme, and starts a tutorial unless
 * the store has it as done.
 */
#include "foundation/ui/tutorial_start.h"

#include "engine/assets/assets.h"
#include "foundation/data/data_controller.h"
#include "progression/tutorial/tutorial.h"

namespace tavora {
namespace {

std::string AddressOf(const std::string& id) { return "Tutorials/" + id; }

}  // namespace

void RegisterTutorial(const std::string& id, Template tutorial) {
  Assets().RegisterTemplate(AddressOf(id), std::move(tutorial));
}

Template TutorialTemplate(const std::string& id) { return Assets().FindTemplate(AddressOf(id)); }

bool StartTutorialOnce(const std::string& id, const Template& tutorial) {
  if (Store().IsDoneTutorial(id)) return false;
  if (!tutorial) {
    // With nothing to show, the id is marked done straight away, and the caller is still told that
    // it started.
    Store().AddDoneTutorial(id);
    return true;
  }
  Store().BeginTutorial(id);
  if (auto* root = Instantiate(tutorial).Get<Tutorial>()) root->id = id;
  return true;
}

}  // namespace tavora
