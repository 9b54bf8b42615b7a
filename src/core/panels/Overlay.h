#pragma once

#include "engine/Kernel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace moonmill {

// Dims what lies behind a panel and takes the touches meant for it.
class Overlay : public engine::Component {
 public:
  void Setup(float alpha, bool withAnimation);

  // Each fade replaces the running one.
  void OverlayIn(float animTime, bool independentTimeScale);
  void OverlayOut(float animTime, bool independentTimeScale);
  void OverlayInWithAnimation(float animTime, bool independentTimeScale);
  void OverlayOutWithAnimation(float animTime, bool independentTimeScale);
  void OverlayInWithoutAnimation();
  void OverlayOutWithoutAnimation();

 private:
  engine::Ref<engine::Image> _image;
  float _alpha = 0;
  bool _withAnimation = false;
  engine::Tween _fade;
};

}  // namespace moonmill
