/*
 * Defines how the common types are read from a `Value` and written to one. Containers and pointers
 * hand their contents on to the codec of the element type, so nested data is worked through by
 * recursion. A class with a `Fields` method goes through an `Archive`, which calls back into these
 * codecs for each field. The `Reader` passed along carries the options and the current place, so
 * each `Enter` is paired with a `Leave` once the element is read.
 */
#pragma once

// The second half of Archive.h; include that instead.

#include "engine/serial/Archive.h"

namespace engine {

// `Fields` is asked for on an object that is not const, since the same list serves for assigning.
template <class T>
concept HasFields = requires(T& object, Archive& archive) { object.Fields(archive); };

// Reads content/settings/KEY.json once a run for each type that asks; see `LoadSettings`.
std::shared_ptr<void> SharedSettings(const std::string& key, const std::type_info& type, ReadOptions options,
                                     std::shared_ptr<void> (*read)(Reader&, const Value&));

template <>
struct Codec<Value> {
  static void Read(Reader&, const Value& value, Value& field) { field = value; }
  static Value Write(const WriteOptions&, const Value& field) { return field; }
};

// `bool` is an integral type too, but this full specialisation goes before the general one below.
template <>
struct Codec<bool> {
  static void Read(Reader& reader, const Value& value, bool& field) { field = reader.Bool(value); }
  static Value Write(const WriteOptions&, bool field) { return field; }
};

template <std::integral T>
struct Codec<T> {
  static void Read(Reader& reader, const Value& value, T& field) {
    using Limits = std::numeric_limits<T>;
    // A `Value` holds integers of 64 bits with a sign, so that is the upper bound even for
    // `uint64_t`. A `uint8_t` takes 0 to 255.
    const auto highest = static_cast<int64_t>(std::min<uint64_t>(Limits::max(), INT64_MAX));
    field = static_cast<T>(reader.Integer(value, Limits::min(), highest));
  }
  static Value Write(const WriteOptions&, T field) {
    // `digits` leaves out the sign bit: `int32_t` has 31 and stays in 32 bits, while `uint32_t`
    // has 32 and goes into 64, so that 4000000000 keeps its value.
    return static_cast<std::conditional_t<(std::numeric_limits<T>::digits < 32), int32_t, int64_t>>(field);
  }
};

template <std::floating_point T>
struct Codec<T> {
  static void Read(Reader& reader, const Value& value, T& field) {
    field = static_cast<T>(reader.Number(value));
  }
  static Value Write(const WriteOptions&, T field) { return field; }
};

template <>
struct Codec<std::string> {
  static void Read(Reader& reader, const Value& value, std::string& field) { field = reader.Text(value); }
  static Value Write(const WriteOptions&, const std::string& field) { return field; }
};

// Read by name or by number, written by number.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(Reader& reader, const Value& value, T& field) {
    const auto named = value.IsText() ? ParseEnum<T>(value.AsText()) : std::nullopt;
    if (value.IsText() && !named) throw ReadError("'" + value.AsText() + "' is no " + TypeName(typeid(T)));
    // Text never gets this far without a match. A number is cast as it is, whether or not an
    // enumerator has that value.
    field = named ? *named : static_cast<T>(reader.Integer(value, INT32_MIN, INT32_MAX));
  }
  static Value Write(const WriteOptions&, T field) { return static_cast<int32_t>(field); }
};

// [x, y], or one number for both.
template <>
struct Codec<Vec2> {
  static void Read(Reader& reader, const Value& value, Vec2& field);
  static Value Write(const WriteOptions&, Vec2 field);
};

// [x, y, z], [x, y] which leaves z alone, or one number for all three.
template <>
struct Codec<Vec3> {
  static void Read(Reader& reader, const Value& value, Vec3& field);
  static Value Write(const WriteOptions&, Vec3 field);
};

// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
template <>
struct Codec<Color> {
  static void Read(Reader& reader, const Value& value, Color& field);
  static Value Write(const WriteOptions&, Color field);
};

// [left, bottom, right, top].
template <>
struct Codec<Rect> {
  static void Read(Reader& reader, const Value& value, Rect& field);
  static Value Write(const WriteOptions&, const Rect& field);
};

template <AssetHandle T>
struct Codec<T> {
  static void Read(Reader& reader, const Value& value, T& field) {
    const std::string& name = value.AsText();
    // A missing asset is an error only for the content check. An empty name means no asset and is
    // never looked up.
    if (reader.Options.CheckAssets && !name.empty() && !T::Exists(name))
      Archive::ThrowMissingAsset(T::AssetKind, name);
    field = name.empty() ? T() : T(name);
  }
  static Value Write(const WriteOptions&, const T& field) { return std::string(field.Name()); }
};

// The constraint keeps a handle that also has `Fields` from matching two codecs.
template <HasFields T>
  requires(!AssetHandle<T>)
struct Codec<T> {
  // Reads into the object as it stands, so members that the data lacks keep their values.
  static void Read(Reader& reader, const Value& value, T& field) {
    Archive archive(reader, value);
    field.Fields(archive);
    archive.RejectUnknownMembers();
  }
  static Value Write(const WriteOptions& options, const T& field) {
    Archive archive(options);
    // A writing archive takes the value of each field and assigns none, so the cast holds as long
    // as `Fields` itself changes nothing in the object.
    const_cast<T&>(field).Fields(archive);
    return archive.TakeWritten();
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(Reader& reader, const Value& value, std::optional<T>& field) {
    // Emptied first, so the value is read into a fresh `T` and never merged with the old one.
    field.reset();
    if (!value.IsNull()) Codec<T>::Read(reader, value, field.emplace());
  }
  static Value Write(const WriteOptions& options, const std::optional<T>& field) {
    return field ? Codec<T>::Write(options, *field) : Value();
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(Reader& reader, const Value& value, std::vector<T>& field) {
    // The list replaces what the field held; it is not appended.
    field.clear();
    for (const Value& item : value.Items()) {
      T element{};
      // The size so far is the index of this item, so an error in the third one is placed at "2".
      reader.Enter(std::to_string(field.size()));
      // A null item still adds a default element, which keeps the later ones at their positions.
      if (!item.IsNull()) Codec<T>::Read(reader, item, element);
      reader.Leave();
      field.push_back(std::move(element));
    }
  }
  static Value Write(const WriteOptions& options, const std::vector<T>& field) {
    Value::Array items;
    for (const T& element : field) items.push_back(Codec<T>::Write(options, element));
    return items;
  }
};

// Keys are text, integers or enumerations.
template <class K, class V>
struct Codec<OrderedMap<K, V>> {
  static void Read(Reader& reader, const Value& value, OrderedMap<K, V>& field) {
    field.clear();
    // Names are text even where `K` is a number or an enumeration, so they get a reader of their
    // own with default options, whatever options the values are read with.
    Reader keyReader;
    for (const auto& [name, item] : value.Members()) {
      if (name == "$type") continue;
      reader.Enter(name);
      K key{};
      Codec<K>::Read(keyReader, name, key);
      // If two names give the same key, the second is read over the element of the first. A null
      // item leaves a new element at its default.
      V& element = field[key];
      if (!item.IsNull()) Codec<V>::Read(reader, item, element);
      reader.Leave();
    }
  }
  static Value Write(const WriteOptions& options, const OrderedMap<K, V>& field) {
    Value::Object members;
    for (const auto& [key, element] : field)
      members.push_back({KeyText(key), Codec<V>::Write(options, element)});
    return members;
  }

 private:
  static std::string KeyText(const K& key) {
    if constexpr (std::is_enum_v<K>) {
      // Enumeration keys are written by name, unlike enumeration values, which are written by
      // number.
      return EnumName(key);
    } else {
      return Value(key).ToText();
    }
  }
};

// An object whose class "$type" may choose. Our own content may give the key of a settings asset instead.
template <class T>
struct Codec<std::shared_ptr<T>> {
  // The field gets another object instead of having its present one changed, so other holders of
  // the old object notice nothing. Members that the data lacks therefore come from a new object,
  // not from the old one.
  static void Read(Reader& reader, const Value& value, std::shared_ptr<T>& field) {
    if (value.IsNull()) {
      field.reset();
    } else if (value.IsText() && reader.Options.Strict) {
      // The object is shared by all fields of this type that give the same key, so a change made
      // through one of them shows in the others.
      field = std::static_pointer_cast<T>(SharedSettings(value.AsText(), typeid(T), reader.Options, ReadNew));
    } else {
      field = std::static_pointer_cast<T>(ReadNew(reader, value));
    }
  }
  static Value Write(const WriteOptions& options, const std::shared_ptr<T>& field) {
    if (!field) return {};
    const T& object = *field;
    Value written = Codec<T>::Write(options, object);
    // The class is named only where it differs from the declared one, because `ReadNew` makes a
    // plain `T` when there is no "$type". It is put in front of the other members.
    if (options.TypeNames && typeid(object) != typeid(T)) {
      written.Members().insert(written.Members().begin(), {"$type", TypeName(typeid(object))});
    }
    return written;
  }

 private:
  // Returns a pointer that was a `shared_ptr<T>` before it became `void`. The casts back to `T`
  // above rely on that; a pointer to a derived class could have another address.
  static std::shared_ptr<void> ReadNew(Reader& reader, const Value& value) {
    const Value& name = value.Get("$type");
    std::shared_ptr<T> made;
    if (!name.IsNull()) made = Types::All().Make<T>(name.AsText());
    // `T` itself need not be registered: it is made here when no class is named or when its own
    // name is given. A `T` that cannot be made by default, such as an abstract one, needs a
    // registered "$type".
    if constexpr (std::is_default_constructible_v<T>) {
      if (!made && (name.IsNull() || Types::Names(name.AsText(), typeid(T)))) made = std::make_shared<T>();
    }
    if (!made) throw ReadError("\"$type\" '" + name.ToText() + "' is no kind of " + TypeName(typeid(T)));
    Codec<T>::Read(reader, value, *made);
    return made;
  }
};

// A path to a scene object, or to the object that holds a component of the wanted type.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Reader& reader, const Value& value, Ref<T>& field) {
    // The filter lets the search settle on an owner that really is a `T`, be it the object or a
    // component on it.
    const auto wanted = [](Owner& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    field = Ref<Owner>(reader.Follow(value, wanted)).template As<T>();
  }
  static Value Write(const WriteOptions& options, const Ref<T>& field) {
    // An empty reference becomes null, and so does any reference written without `Scene`. The cast
    // is dynamic because `T` may be an interface that does not derive from `Owner`.
    return field && options.Scene ? options.Scene->Describe(dynamic_cast<Owner&>(*field)) : Value();
  }
};

}  // namespace engine
