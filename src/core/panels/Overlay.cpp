/*
 * Fades a black image in and out, or switches it at once, as chosen in Setup, which has to run
 * first because it creates the image that the other methods use.
 */
#include "core/panels/Overlay.h"

#include "engine/tween/Tweens.h"

namespace moonmill {

void Overlay::Setup(float alpha, bool withAnimation) {
  _image = Object().Add<engine::Image>();
  _image->Color = {0, 0, 0, 0};
  _alpha = alpha;
  _withAnimation = withAnimation;
  Object().SetPosition({});
  // The anchors reach a tenth of the parent's size past each edge, so the image spans 1.1 - (-0.1)
  // = 1.2 times the parent both ways.
  Object().SetAnchors({{-0.1f, -0.1f}, {1.1f, 1.1f}});
  Object().SetSize({});
  Object().SetActive(false);
}

void Overlay::OverlayIn(float animTime, bool independentTimeScale) {
  if (_withAnimation) {
    OverlayInWithAnimation(animTime, independentTimeScale);
  } else {
    OverlayInWithoutAnimation();
  }
}

void Overlay::OverlayOut(float animTime, bool independentTimeScale) {
  if (_withAnimation) {
    OverlayOutWithAnimation(animTime, independentTimeScale);
  } else {
    OverlayOutWithoutAnimation();
  }
}

void Overlay::OverlayInWithAnimation(float animTime, bool independentTimeScale) {
  // A fade-out still running would deactivate the object when it ended, and hide the overlay that
  // is coming in now.
  _fade.Kill();
  Object().SetActive(true);
  _fade = engine::FadeTo(_image, _alpha, animTime).Unscaled(independentTimeScale);
}

void Overlay::OverlayOutWithAnimation(float animTime, bool independentTimeScale) {
  _fade.Kill();
  // The object stays active until the image is fully transparent, and only then is switched off.
  _fade = engine::FadeTo(_image, 0, animTime).Unscaled(independentTimeScale).OnComplete({this, [this] {
                                                                                           Object().SetActive(
                                                                                               false);
                                                                                         }});
}

void Overlay::OverlayInWithoutAnimation() {
  _fade.Kill();
  _image->SetAlpha(_alpha);
  Object().SetActive(true);
}

void Overlay::OverlayOutWithoutAnimation() {
  _fade.Kill();
  Object().SetActive(false);
}

}  // namespace moonmill
