#pragma once

#include "engine/Kernel.h"
#include "engine/physics/Body.h"
#include "engine/render/Sprite.h"

namespace moonmill {

// A pooled piece. It pays when it is eaten, and at no other deactivation.
class Drop : public engine::Component {
 public:
  static constexpr const char* DefaultName = "Donut_1";
  // On the first layer a piece meets nothing; on the second, walls and other pieces.
  static constexpr const char* PipeLayer = "PipePiece";
  static constexpr const char* BottleLayer = "Piece";
  static constexpr float Size = 0.4f;
  static constexpr float MaxUpwardSpeed = 2.25f;

  // When set, the first activation puts back the sprite that the piece was made with.
  engine::Sprite RecordedSprite;

  void Fields(engine::Archive& archive) override { archive("RecordedSprite", RecordedSprite); }

  const std::string& Id() const { return _id; }
  // A generator's name, or what poured the piece in.
  const std::string& Origin() const { return _origin; }
  double GetDropValue() const { return _price * static_cast<double>(_dropMultiplier); }
  engine::Vec2 GetDropVelocity() const;

  void SetBottleManagerId(const std::string& id);
  void SetDropOrigin(const std::string& origin);
  // Drops the fraction.
  void SetPrice(double price);
  // Lasts until the next activation.
  void SetDropMultiplier(int64_t multiplier) { _dropMultiplier = multiplier; }

  void ActiveDrop(bool active);
  // Activates the piece as one that already falls inside a bottle.
  void ReleaseInBottle();
  // Deactivates the piece and credits its value. False, with nothing done, for one that is not active.
  bool Eat();

 private:
  void OnCreate() override;
  void OnEnable() override;

  std::string _id;
  engine::Ref<engine::Body> _body;
  double _price = 1;
  std::string _bottleManagerId;
  std::string _origin;
  int64_t _dropMultiplier = 1;
};

}  // namespace moonmill
