// SimUI_TouchLayer: the live layers and the choice of the top one under a point.

#include "game/ui/SimUI_TouchLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ember {

namespace {

// Every layer alive, in construction order: there are a handful, asked once a frame.
std::vector<SimUI_TouchLayer*>& liveLayers() {
  static std::vector<SimUI_TouchLayer*> all;
  return all;
}

}  // namespace

SimUI_TouchLayer::SimUI_TouchLayer() { liveLayers().push_back(this); }
SimUI_TouchLayer::~SimUI_TouchLayer() { std::erase(liveLayers(), this); }

bool SimUI_TouchLayer::Contains(eng::Vec3 point) const {
  const eng::Vec2 center = object().position().xy() + _triggerCenter;
  return std::abs(point.x - center.x) <= _triggerSize.x / 2 && std::abs(point.y - center.y) <= _triggerSize.y / 2;
}

bool SimUI_TouchLayer::Owns(const eng::Object& control) const {
  const eng::Object* root = Controls ? Controls.get() : &object();
  for (const eng::Object* o = &control; o; o = o->parent())
    if (o == root) return true;
  return false;
}

SimUI_TouchLayer* SimUI_TouchLayer::TopAt(eng::Vec3 point) {
  SimUI_TouchLayer* top = nullptr;
  for (SimUI_TouchLayer* layer : liveLayers())
    if (layer->isActiveAndEnabled() && layer->Contains(point) && (!top || layer->Order > top->Order)) top = layer;
  return top;
}

}  // namespace ember
