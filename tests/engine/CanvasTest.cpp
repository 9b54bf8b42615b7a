#include "engine/ui/Canvas.h"

#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CanvasTest : public support::EngineTest {
 protected:
  const DrawList& Draw() {
    FrameBuilder().Build(_list);
    return _list;
  }

  float PaintedArea() {
    const DrawList& list = Draw();
    const auto corner = [&](size_t at) {
      const Vertex& vertex = list.Vertices()[list.Indices()[at]];
      return Vec2{vertex.X, vertex.Y};
    };
    float area = 0;
    for (size_t at = 0; at < list.Indices().size(); at += 3) {
      area += std::abs(Cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at))) / 2;
    }
    return area;
  }

 private:
  DrawList _list;
};

TEST_F(CanvasTest, AScreenCanvasKeepsItsWidthAndPlacesInPixels) {
  const auto canvas = Spawn(R"({"Components": [{"$type": "Canvas"}],
      "Children": [{"Name": "Corner", "Anchor": "top-right", "Position": [-100, -100]}]})");
  EXPECT_EQ(canvas->Find("Corner")->WorldPosition().XY(), (Vec2{490, 910}));
  Screen::Resize({270, 630});
  RunFrames();
  EXPECT_EQ(canvas->LocalRect().Size(), (Vec2{1080, 2520}));
  EXPECT_EQ(canvas->Find("Corner")->WorldPosition().XY(), (Vec2{245, 605}));
}

TEST_F(CanvasTest, NestedCanvasesSortApartOrHideAndGroupsFadeThem) {
  Spawn(R"({"Components": [{"$type": "Canvas"}, {"$type": "CanvasGroup", "Alpha": 0.2}], "Children": [
      {"Name": "Lifted", "Size": 10, "Components": [{"$type": "Image", "Color": "#030000"},
                                  {"$type": "Canvas", "OverrideSorting": true, "SortingOrder": 2}]},
      {"Name": "Hidden", "Size": 10, "Components": [{"$type": "Image"}, {"$type": "Canvas", "Enabled": false}]},
      {"Name": "Plain", "Size": 10, "Components": [{"$type": "Image", "Color": "#010000"}]}]})");
  Spawn(
      R"({"Components": [{"$type": "Canvas", "SortingOrder": 1}, {"$type": "Image", "Color": "#020000"}]})");

  std::vector<std::pair<int, int>> redAndAlpha;
  const auto& vertices = Draw().Vertices();
  for (size_t at = 0; at < vertices.size(); at += 4)
    redAndAlpha.emplace_back(vertices[at].Tint[0], vertices[at].Tint[3]);
  EXPECT_EQ(redAndAlpha, (std::vector<std::pair<int, int>>{{1, 51}, {2, 255}, {3, 51}}));
}

TEST_F(CanvasTest, AFilledImagePaintsItsShare) {
  const auto image = Spawn(R"({"Components": [{"$type": "Canvas"}],
      "Children": [{"Name": "Gauge", "Size": 200, "Components": [{"$type": "Image", "Type": "Filled"}]}]})")
                         ->GetInChildren<Image>();
  for (const auto method :
       {FillMethod::FromRight, FillMethod::FromTop, FillMethod::Clockwise, FillMethod::CounterClockwise}) {
    for (const float amount : {0.0f, 0.125f, 0.75f, 1.0f, 2.0f}) {
      image->Fill = method;
      image->FillAmount = amount;
      EXPECT_NEAR(PaintedArea(), 10000 * Clamp01(amount), 1) << EnumName(method) << ' ' << amount;
    }
  }
}

}  // namespace
}  // namespace engine
