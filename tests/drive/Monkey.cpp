#include "drive/Monkey.h"

#include "drive/Finger.h"

namespace drive {

void RunMonkey(Session& session, engine::Random& chance, int inputs) {
  Finger finger(session);
  const auto anywhere = [&] {
    return engine::Screen::Size() * engine::Vec2{chance.Range(0.0f, 1.0f), chance.Range(0.0f, 1.0f)};
  };
  // Blind taps mostly miss, so most of them aim at something.
  const auto something = [&] {
    std::vector<Target> targets = Finger::Reachable();
    // Or every long run would soon be back at the first level. A blind tap may still hit it.
    std::erase_if(targets, [](const Target& target) { return target.Is("DeleteButton"); });
    return targets.empty() ? anywhere() : targets[chance.Range(0, static_cast<int>(targets.size()))].Point;
  };
  for (int input = 0; input < inputs; ++input) {
    const int roll = chance.Range(0, 100);
    if (roll < 60) {
      finger.Tap(something());
    } else if (roll < 82) {
      finger.Tap(anywhere());
    } else if (roll < 92) {
      const engine::Vec2 from = anywhere();
      finger.Drag(from, anywhere());
    } else if (roll < 99) {
      finger.Back();
    } else {
      session.Away(std::pow(10.0, chance.Range(0.0f, 4.5f)));
    }
    session.RunFrames(chance.Range(0, 8));
  }
}

}  // namespace drive
