#include <cmath>
#include <regex>

#include "drive/audit/Audit.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "shell/developer/CheatsDialog.h"
#include "shell/developer/CheatsManager.h"

namespace drive {
namespace {

using engine::Rect;

constexpr float LeastTextUnits = 32;
// Within this many screen pixels, a text is in its box or its clip.
constexpr float Slack = 1.5f;
// A glyph's ink about its baseline, in font sizes: the descenders below, the capitals above.
constexpr float InkBelow = 0.2f;
constexpr float InkAbove = 0.72f;

// A text laid out as it is drawn.
struct ReadText {
  const Sighting* Seen;
  engine::TextLayout Layout;
  // The glyphs and icons, on the screen; the part of that within the clip.
  Rect Ink, ShownInk;
  // The smallest glyph, in reference units.
  float SmallestUnits = INFINITY;
  // The words as drawn, with each inline sprite as a '$'.
  std::vector<std::string> Words;
  std::string Plain;
};

std::string Encoded(char32_t code) {
  std::string text;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

ReadText Read(const Sighting& seen) {
  ReadText read{&seen};
  const std::vector<engine::MarkupItem> items = engine::ParseMarkup(seen.Text, seen.Format.FontSize);
  read.Layout = engine::LayOutText(items, seen.Format, seen.BoxSize, engine::Font::Default());
  const float pixelsPerUnit = seen.TextToScreen.Up.Length();
  bool inked = false;
  for (const engine::TextLayout::Piece& piece : read.Layout.Pieces) {
    const engine::MarkupItem& item = items[piece.Item];
    const float size = item.Size * read.Layout.Scale;
    const Rect ink{piece.Pen - engine::Vec2{0, size * InkBelow},
                   piece.Pen + engine::Vec2{piece.Width, size * InkAbove}};
    const Rect onScreen = seen.TextToScreen.Bounds(ink);
    read.Ink = inked ? read.Ink.Including(onScreen.Min).Including(onScreen.Max) : onScreen;
    inked = true;
    if (item.Type == engine::MarkupItem::Kind::Character)
      read.SmallestUnits = std::min(read.SmallestUnits, InUnits(size * pixelsPerUnit));
  }
  read.ShownInk = read.Ink.Intersection(seen.Clip);

  std::string word;
  for (const engine::MarkupItem& item : items) {
    const bool breaks =
        item.Type == engine::MarkupItem::Kind::Space ||
        (item.Type == engine::MarkupItem::Kind::Character && (item.Code == ' ' || item.Code == '\n'));
    if (breaks) {
      if (!word.empty()) read.Words.push_back(std::exchange(word, ""));
      read.Plain += ' ';
    } else if (item.Type == engine::MarkupItem::Kind::Sprite) {
      word += '$';
    } else {
      word += Encoded(item.Code);
      read.Plain += Encoded(item.Code);
    }
  }
  if (!word.empty()) read.Words.push_back(word);
  return read;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.Min.X >= outer.Min.X - Slack && inner.Min.Y >= outer.Min.Y - Slack &&
         inner.Max.X <= outer.Max.X + Slack && inner.Max.Y <= outer.Max.Y + Slack;
}

// Some of it is on the screen, and not all of that lies under a frame or a panel painted later.
bool Shows(const ReadText& read, const std::vector<Sighting>& seen) {
  if (read.ShownInk.Width() <= Slack || read.ShownInk.Height() <= Slack) return false;
  return std::ranges::none_of(seen, [&](const Sighting& picture) {
    return picture.Order > read.Seen->Order && picture.Opaque &&
           Contains(picture.Box.Intersection(picture.Clip), read.ShownInk);
  });
}

std::string Units(float pixels) { return std::to_string(std::lround(InUnits(pixels))); }

std::optional<std::string> OutOfBox(const ReadText& read) {
  const Sighting& seen = *read.Seen;
  if (read.Layout.SplitsWord) return "a word is broken across lines: it does not fit its box";
  const engine::Vec2 over = read.Layout.Size - seen.BoxSize;
  // A box a little lower than its line is usual and harmless; a line hanging out of it is not.
  const float line = seen.Format.FontSize * read.Layout.Scale;
  if (over.X > Slack || over.Y > line * 0.4f) {
    const float scale = seen.TextToScreen.Up.Length();
    return "runs out of its box: " + Units(read.Layout.Size.X * scale) + "x" +
           Units(read.Layout.Size.Y * scale) + " in " + Units(seen.BoxSize.X * scale) + "x" +
           Units(seen.BoxSize.Y * scale);
  }
  return std::nullopt;
}

// A scrolling list shows a part of the row at its edge, so that the player sees that it goes on.
bool ScrollsUnder(const engine::Ref<engine::SceneObject>& clipper) {
  for (engine::Ref<engine::SceneObject> object = clipper; object; object = object->Parent()) {
    if (engine::FirstEnabled<engine::ScrollView>(*object)) return true;
    if (object != clipper) break;
  }
  return false;
}

std::optional<std::string> CutOff(const ReadText& read) {
  const Sighting& seen = *read.Seen;
  if (Contains(seen.Clip, read.Ink)) return std::nullopt;
  // The world scrolls under the screen's edges, as a list does under its own.
  if (!seen.Clipper)
    return seen.InWorld ? std::nullopt : std::optional<std::string>("cut off by the screen's edge");
  if (ScrollsUnder(seen.Clipper)) return std::nullopt;
  return "cut off by the mask of " + seen.Clipper->Path();
}

// Whether a picture painted between the two texts hides the lower one where they meet, or a dimming sends it
// into the background.
bool Parted(const std::vector<Sighting>& seen, const Sighting& lower, const Sighting& upper,
            const Rect& meeting) {
  for (const Sighting& picture : seen) {
    if (picture.Order <= lower.Order || picture.Order >= upper.Order ||
        !(picture.Opaque || IsDimming(picture)))
      continue;
    if (Contains(picture.Box.Intersection(picture.Clip), meeting)) return true;
  }
  return false;
}

// The developer's tools name content by its id, some ids are keys too, and their read-outs may well be 0.
bool ForDevelopers(const Sighting& seen) {
  return engine::NearestWith<moonmill::CheatsManager>(seen.Object) ||
         engine::NearestWith<moonmill::CheatPanel>(seen.Object);
}

// A key of the table shown as it stands; a key that the table lacks is logged as an error when it is looked
// up.
std::optional<std::string> RawKey(const ReadText& read) {
  if (ForDevelopers(*read.Seen)) return std::nullopt;
  const std::string text = engine::Trim(read.Plain);
  if (engine::Localization::Exists(text) && engine::Localization::Get(text) != text)
    return "shows the raw key " + text;
  return std::nullopt;
}

// A price or amount of nothing: an icon's 0, x0, +0 or 0s, with no other figure beside it. A bare 0 is a
// count, and may be true; "2m 0s" is a time.
std::optional<std::string> Nothing(const ReadText& read) {
  static const std::regex figure{"[1-9]"};
  if (ForDevelopers(*read.Seen) || std::regex_search(read.Plain, figure)) return std::nullopt;
  static const std::regex nothing{"\\$+[x+]?0|[x+]0|0[smhd]"};
  for (const std::string& word : read.Words) {
    if (std::regex_match(word, nothing)) return "shows an amount of nothing: " + engine::Trim(read.Plain);
  }
  return std::nullopt;
}

}  // namespace

std::vector<Finding> AuditTexts(const std::vector<Sighting>& seen) {
  std::vector<ReadText> texts;
  for (const Sighting& sighting : seen) {
    if (!sighting.IsText || sighting.Text.empty() || sighting.Alpha <= 0.05f) continue;
    ReadText read = Read(sighting);
    if (Shows(read, seen)) texts.push_back(std::move(read));
  }

  std::vector<Finding> findings;
  for (const ReadText& read : texts) {
    const std::string path = read.Seen->Object->Path();
    const auto add = [&](std::optional<std::string> rule) {
      if (rule) findings.push_back({path, *rule});
    };
    if (read.SmallestUnits < LeastTextUnits - 0.5f)
      add("text " + std::to_string(std::lround(read.SmallestUnits)) + " units high, under 32");
    add(OutOfBox(read));
    add(CutOff(read));
    add(RawKey(read));
    add(Nothing(read));
    for (const ReadText& lower : texts) {
      if (lower.Seen->Order >= read.Seen->Order) continue;
      const Rect meeting = read.ShownInk.Intersection(lower.ShownInk);
      if (meeting.Width() <= Slack || meeting.Height() <= Slack) continue;
      if (Parted(seen, *lower.Seen, *read.Seen, meeting) || Floats(*lower.Seen) || Floats(*read.Seen))
        continue;
      add("over the text of " + lower.Seen->Object->Path());
    }
  }
  return findings;
}

}  // namespace drive
