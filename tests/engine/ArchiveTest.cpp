/*
 * Checks the JSON archive from three sides: exact round trips, lenient reading of foreign data,
 * and refusal of values that do not fit. Sample gathers one field of each supported sort, and its
 * single Fields method serves both reading and writing.
 */
#include "engine/serial/Archive.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

enum class Mood { Calm, Cross = 4 };

struct Shape {
  virtual ~Shape() = default;
  virtual void Fields(Archive&) = 0;
};

struct Ring : Shape {
  double Radius = 0;
  void Fields(Archive& archive) override { archive("Radius", Radius); }
};

struct Sample {
  bool On = true;
  int Count = 1;
  int64_t Ticks = 0;
  Mood Feeling = Mood::Calm;
  std::optional<std::string> Note;
  OrderedMap<std::string, int> Stock;
  std::vector<std::shared_ptr<Shape>> Shapes;

  void Fields(Archive& archive) {
    archive("On", On);
    archive("Count", Count);
    archive("Ticks", Ticks);
    archive("Feeling", Feeling);
    archive("Note", Note);
    archive("Stock", Stock);
    archive("Shapes", Shapes);
  }
};

TEST(Archive, KeepsOrderAndEveryDigit) {
  Types::All().Kinds<Shape, Ring>();
  // Ticks lies above 2^53, so passing through a double would change its last digits. The keys z
  // and a stand out of alphabetical order to show that insertion order is kept.
  const std::string json =
      R"({"On":false,"Count":0,"Ticks":638712345678901237,"Feeling":4,"Note":"é\n","Stock":{"z":1,"a":2},)"
      R"("Shapes":[{"$type":"Ring","Radius":0.30000000000000004},null,{"$type":"Ring","Radius":"Infinity"}]})";
  EXPECT_EQ(ToJson(DeepCopy(FromJson<Sample>(json))), json);
  // Defaults here are zero values, not the member initialisers: On is left out as false, while
  // Count is written although it starts at 1.
  EXPECT_EQ(ToJson(Sample{.On = false}, {.SkipDefaults = true}), R"({"Count":1,"Stock":{},"Shapes":[]})");
}

TEST(Archive, ReadsOutsideDataLeniently) {
  Types::All().Kinds<Shape, Ring>();
  // The type name comes after a field of its object and carries a namespace and a library.
  const auto sample = FromJson<Sample>(R"({"count": "7", "On": null, "Feeling": "Cross", "Unknown": 1,
    "Shapes": [{"Radius": 2, "$type": "Some.Space.Ring, Some.Library"}]})");
  EXPECT_EQ(sample.Count, 7);
  EXPECT_TRUE(sample.On);
  EXPECT_EQ(sample.Feeling, Mood::Cross);
  EXPECT_EQ(dynamic_cast<Ring&>(*sample.Shapes.at(0)).Radius, 2);
}

TEST(Archive, RefusesWhatDoesNotFit) {
  // The long run of brackets must end in a ReadError and not exhaust the stack.
  for (const std::string& json : std::vector<std::string>{
           R"({"Count": 3000000000})", R"({"Count": 1.5})", R"({"Ticks": 1e30})", R"({"Feeling": "Glad"})",
           R"({"Stock": []})", R"({"Shapes": [{}]})", R"({"Shapes": [{"$type": "Sample"}]})", "[]", "{} x",
           "", std::string(100'000, '[')}) {
    EXPECT_THROW(FromJson<Sample>(json), ReadError) << json.substr(0, 40);
  }
}

}  // namespace
