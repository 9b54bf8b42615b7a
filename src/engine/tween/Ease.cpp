/*
 * Turns even progress into eased progress. Each family is written once, as its "in" shape, and
 * `Eased` mirrors that for the other two. It finds the family by arithmetic on the enum's values,
 * so the order in, out, in-out has to hold for every family after `Linear`.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr float Overshoot = 1.70158f;

float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float ElasticIn(float t, float period) {
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * Pi / period);
}

float BounceOut(float t) {
  const auto arc = [t](float middle, float height) {
    const float offset = t - middle / 2.75f;
    return 7.5625f * offset * offset + height;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The "in" shape of an ease's family; the "out" and "in-out" shapes are its mirror images.
float FamilyIn(Ease in, float t, bool bothEnds) {
  switch (in) {
    case Ease::InSine:
      return 1 - std::cos(t * Pi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic:
      return ElasticIn(t, bothEnds ? 0.45f : 0.3f);
    case Ease::InBack:
      return BackIn(t, bothEnds ? Overshoot * 1.525f : Overshoot);
    case Ease::InBounce:
      return 1 - BounceOut(1 - t);
    default:
      return t;
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  // Put this way round so that NaN gives 0 as well.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // `OutQuad` is 5 and `InSine` is 1, so the shape is (5 - 1) % 3 = 1, and 5 - 1 = 4 is `InQuad`.
  const int shape = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
  const auto in = static_cast<Ease>(static_cast<int>(ease) - shape);
  if (shape == 0) return FamilyIn(in, t, false);
  if (shape == 1) return 1 - FamilyIn(in, 1 - t, false);
  // Each half is a whole "in" shape at half size: `InOutQuad` at 0.75 gives 1 - 0.5 * 0.5 / 2 =
  // 0.875.
  return t < 0.5f ? FamilyIn(in, 2 * t, true) / 2 : 1 - FamilyIn(in, 2 - 2 * t, true) / 2;
}

}  // namespace engine
