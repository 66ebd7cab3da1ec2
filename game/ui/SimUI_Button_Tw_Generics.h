// SimUI_Button_Tw_Generics<T>: a typed control that carries a bound value of type T and its two
// sprites. No control of the game uses it yet; kept for screens that bind plain data to a button.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include "game/ui/SimUI_Button_Tw.h"

namespace ember {

template <class T>
class SimUI_Button_Tw_Generics final : public SimUI_Button_Tw<SimUI_Button_Tw_Generics<T>> {
 public:
  eng::Ref<eng::SpriteRenderer> bg;
  eng::Ref<eng::SpriteRenderer> icon;

  const T& BindData() const { return _bindData; }
  void SetBindData(T value) { _bindData = std::move(value); }

 private:
  T _bindData{};
};

}  // namespace ember
