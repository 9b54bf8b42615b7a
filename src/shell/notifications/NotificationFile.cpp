/*
 * Stores notifications as a compact run of bytes and reads them back. ByteWriter gathers
 * everything in one string, which Serialize writes in a single call; ByteReader eats a view of the
 * file from the front. Nothing in the file names its fields, so Serialize and Deserialize must
 * keep the same order and sizes. A failed write is only logged, and a failed read gives an empty
 * list.
 */
#include "shell/notifications/NotificationFile.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/time/DateTime.h"
#include "services/notifications/IGameNotification.h"

namespace moonmill {

namespace {

// Numbers are little-endian. A text is its length, seven bits a byte, and then its bytes.
struct ByteWriter {
  std::string Bytes;

  void Number(uint64_t value, int size) {
    // The cast keeps the lowest byte of each shift: 258 in four bytes becomes 02 01 00 00.
    for (int index = 0; index < size; ++index) Bytes += static_cast<char>(value >> (8 * index));
  }
  void OptionalInt(std::optional<int32_t> value) {
    // One byte tells whether a value follows, so an empty one takes one byte and a set one five. A
    // negative number keeps its low four bytes, -1 being FF FF FF FF, and the reader's cast to
    // int32_t restores it.
    Number(value.has_value(), 1);
    if (value) Number(*value, 4);
  }
  void Text(const std::string& text) {
    size_t length = text.size();
    // The top bit says that more bytes follow. A length of 300 gives AC, then 300 >> 7 = 2 gives
    // 02; an empty text is a single 00.
    for (; length >= 0x80; length >>= 7) Number(length | 0x80, 1);
    Number(length, 1);
    Bytes += text;
  }
};

// Throws `std::out_of_range` where the bytes run out.
struct ByteReader {
  // Only a view: the bytes it was made from must outlive the reader.
  std::string_view Rest;

  std::string_view Take(uint64_t size) {
    // Needed because `substr` would quietly return fewer bytes, and Number would then index an
    // empty view.
    if (size > Rest.size()) throw std::out_of_range("the file ends early");
    const std::string_view taken = Rest.substr(0, size);
    Rest.remove_prefix(size);
    return taken;
  }
  uint64_t Number(int size) {
    uint64_t value = 0;
    // Going through uint8_t stops a byte such as FF from being sign-extended over the higher bits.
    for (int index = 0; index < size; ++index)
      value |= uint64_t{static_cast<uint8_t>(Take(1)[0])} << (8 * index);
    return value;
  }
  std::optional<int32_t> OptionalInt() {
    if (Number(1) == 0) return std::nullopt;
    return static_cast<int32_t>(Number(4));
  }
  std::string Text() {
    uint64_t length = 0;
    // Shifts of 0, 7, 14, 21 and 28 allow five bytes at most; a fifth with its top bit still set
    // ends in the throw. AC 02 reads as 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 32; shift += 7) {
      const uint64_t byte = Number(1);
      length |= (byte & 0x7F) << shift;
      if (byte < 0x80) return std::string(Take(length));
    }
    throw std::out_of_range("a length has no end");
  }
};

}  // namespace

void NotificationFile::Serialize(const std::vector<services::NotificationPtr>& notifications) const {
  constexpr int version = 0;
  ByteWriter writer;
  writer.Number(version, 1);
  writer.Number(notifications.size(), 4);
  for (const auto& notification : notifications) {
    writer.OptionalInt(notification->Id);
    writer.Text(notification->Title);
    writer.Text(notification->Body);
    writer.Text(notification->Subtitle);
    writer.Text(notification->Group);
    writer.OptionalInt(notification->BadgeNumber);
    // The file has not been touched yet at this point; it is written only after the last
    // notification is encoded.
    writer.Number(notification->DeliveryTime.value().Ticks(), 8);
  }
  if (const std::error_code error = engine::WriteFile(_path, writer.Bytes))
    engine::LogWarning("Cannot store the notifications: " + error.message());
}

std::vector<services::NotificationPtr> NotificationFile::Deserialize(
    services::NotificationPlatform& platform) const {
  const engine::FileRead file = engine::ReadFile(_path);
  if (!file.Ok()) return {};
  std::vector<services::NotificationPtr> notifications;
  try {
    ByteReader reader{file.Bytes};
    reader.Take(1);  // the version
    // A count larger than the content runs into the exception from Take, so it cannot loop past
    // the end.
    for (uint64_t left = reader.Number(4); left > 0; --left) {
      services::IGameNotification& notification = *notifications.emplace_back(platform.CreateNotification());
      notification.Id = reader.OptionalInt();
      notification.Title = reader.Text();
      notification.Body = reader.Text();
      notification.Subtitle = reader.Text();
      notification.Group = reader.Text();
      notification.BadgeNumber = reader.OptionalInt();
      // Only the ticks are stored, not their kind, so the times written must be local ones to come
      // back the same.
      notification.DeliveryTime =
          engine::DateTime::FromTicks(static_cast<int64_t>(reader.Number(8)), engine::DateTimeKind::Local);
    }
  } catch (const std::out_of_range&) {
    // Drops the notifications already read too, so the caller gets the whole list or none of it.
    return {};
  }
  return notifications;
}

}  // namespace moonmill
