/*
 * Matches the fields that a class lists with the members of a data object, and reads and writes
 * the types made of a few numbers. When reading, `Enter` finds a member and marks it in `_taken`,
 * and `RejectUnknownMembers` later goes by those marks. When writing, `Put` gathers the members in
 * the order in which the fields are visited. The codecs for vectors, colours and rectangles share
 * `ReadNumbers`, which checks the length of the list.
 */
#include "engine/serial/Archive.h"

#include <charconv>

namespace engine {
namespace {

bool SameButForCase(std::string_view a, std::string_view b) {
  // Texts of different length are never equal. The characters are taken as unsigned because
  // `std::tolower` is undefined for negative values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Fills the first of the fields from a list of `least` numbers or more.
void ReadNumbers(Reader& reader, const Value& value, size_t least, std::initializer_list<float*> fields) {
  const Value::Array& items = value.Items();
  // Fields beyond the end of the list stay as they are: [1, 2] for a `Vec3` sets X and Y and
  // leaves Z. A wrong length is found before anything is assigned.
  if (items.size() < least || items.size() > fields.size()) {
    throw ReadError("expected " + std::to_string(fields.size()) + " numbers but found " + WriteJson(value));
  }
  for (size_t index = 0; index < items.size(); ++index) {
    *std::data(fields)[index] = static_cast<float>(reader.Number(items[index]));
  }
}

Color ParseHexColor(const std::string& text) {
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
  // The parser stops at the first character that is no hex digit, so it must have reached the end.
  // Eight digits just fill the 32 bits.
  if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw ReadError("'" + text + "' is no colour");
  }
  // With eight digits the lowest byte is alpha: "#FF800080" gives the colour 0xFF8000 and an alpha
  // of 128 / 255, about 0.5.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

}  // namespace

Archive::Archive(Reader& reader, const Value& object)
    : _reader(&reader), _source(&object), _taken(object.Members().size()) {}

// A name in another case serves in data from outside, where nothing has the exact one.
const Value* Archive::Enter(std::string_view name) {
  // An archive that looks for an action has no reader, so the plain fields it visits are passed
  // over.
  if (!_reader) return nullptr;
  const Value::Object& members = _source->Members();
  // The exact name is tried over all members first, so it wins over an earlier one that differs in
  // case.
  auto found = std::find_if(members.begin(), members.end(), [&](auto& member) { return member.Key == name; });
  if (found == members.end() && !_reader->Options.Strict) {
    found = std::find_if(members.begin(), members.end(),
                         [&](auto& member) { return SameButForCase(member.Key, name); });
  }
  if (found == members.end()) return nullptr;
  // Marked before the test for null: a null member leaves its field alone but still counts as
  // known.
  _taken[found - members.begin()] = true;
  if (found->Item.IsNull()) return nullptr;
  // Whoever gets a member back must call `Leave` on the reader once it is read.
  _reader->Enter(name);
  return &found->Item;
}

void Archive::Put(std::string_view name, Value value, bool plain) {
  // `plain` is set for numbers, booleans and enumerations. With `SkipDefaults` a 0 or false is
  // left out, but an empty text or list is still written.
  const bool zero = plain && (value.IsBool() ? !value.AsBool() : value.AsDouble() == 0);
  if (_options->SkipDefaults && (value.IsNull() || zero)) return;
  _written.Members().push_back({std::string(name), std::move(value)});
}

void Archive::RejectUnknownMembers() const {
  if (!_reader->Options.Strict) return;
  for (size_t index = 0; index < _taken.size(); ++index) {
    const std::string& key = _source->Members()[index].Key;
    // "$type" is exempt because it is read before the archive exists, to choose the class. This
    // may only be called on a reading archive, after all fields were visited.
    if (!_taken[index] && key != "$type") throw ReadError("unknown field '" + key + "'");
  }
}

void Archive::ThrowMissingAsset(std::string_view kind, std::string_view name) {
  throw ReadError("there is no " + std::string(kind) + " '" + std::string(name) + "'");
}

void Codec<Vec2>::Read(Reader& reader, const Value& value, Vec2& field) {
  if (!value.IsNumber()) return ReadNumbers(reader, value, 2, {&field.X, &field.Y});
  field.X = field.Y = static_cast<float>(value.AsDouble());
}

Value Codec<Vec2>::Write(const WriteOptions&, Vec2 field) { return Value::Array{field.X, field.Y}; }

void Codec<Vec3>::Read(Reader& reader, const Value& value, Vec3& field) {
  if (!value.IsNumber()) return ReadNumbers(reader, value, 2, {&field.X, &field.Y, &field.Z});
  field = Vec3::All(static_cast<float>(value.AsDouble()));
}

Value Codec<Vec3>::Write(const WriteOptions&, Vec3 field) { return Value::Array{field.X, field.Y, field.Z}; }

void Codec<Color>::Read(Reader& reader, const Value& value, Color& field) {
  // The colour is reset first, so [r, g, b] ends with the default alpha and not with the one the
  // field had.
  field = value.IsText() ? ParseHexColor(value.AsText()) : Color();
  if (!value.IsText()) ReadNumbers(reader, value, 3, {&field.R, &field.G, &field.B, &field.A});
}

Value Codec<Color>::Write(const WriteOptions&, Color field) {
  return Value::Array{field.R, field.G, field.B, field.A};
}

void Codec<Rect>::Read(Reader& reader, const Value& value, Rect& field) {
  ReadNumbers(reader, value, 4, {&field.Min.X, &field.Min.Y, &field.Max.X, &field.Max.Y});
}

Value Codec<Rect>::Write(const WriteOptions&, const Rect& field) {
  return Value::Array{field.Min.X, field.Min.Y, field.Max.X, field.Max.Y};
}

}  // namespace engine
