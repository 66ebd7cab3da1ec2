// ReactorTemplates: the object templates of the reactor model, "Prefab/Map", "Prefab/Grid" and
// "Prefab/Element" (what an editor would have held). The game scene builder registers them once
// before any level is entered; registering again replaces them with the same builders.
#pragma once

namespace ember {

void RegisterReactorTemplates();

}  // namespace ember
