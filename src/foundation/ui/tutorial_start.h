// How every owner starts a tutorial.
#pragma once

#include <string>

#include "engine/core/template.h"

namespace tavora {

void RegisterTutorial(const std::string& id, Template tutorial);
/// The template of a tutorial id; empty when that tutorial has none.
Template TutorialTemplate(const std::string& id);

/// Unless the id is recorded: records it, so that no trigger shows it twice, and instantiates its template. One that a
/// quit or a kill cuts short is offered again at the next start. Answers whether it did.
bool StartTutorialOnce(const std::string& id, const Template& tutorial);
inline bool StartTutorialOnce(const std::string& id) { return StartTutorialOnce(id, TutorialTemplate(id)); }

}  // namespace tavora
