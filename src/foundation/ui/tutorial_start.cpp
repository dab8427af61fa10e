#include "foundation/ui/tutorial_start.h"

#include "engine/assets/assets.h"
#include "foundation/data/data_controller.h"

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
  Store().AddDoneTutorial(id);
  if (tutorial) Instantiate(tutorial);
  return true;
}

}  // namespace tavora
