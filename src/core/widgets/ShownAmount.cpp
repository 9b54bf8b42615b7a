/*
 * Wraps the suffix letter of each abbreviated amount in a colour tag, as the last step after
 * FormatHelper has made the text. One pass copies the text, complete tags as a whole and other
 * characters one by one.
 */
#include "core/widgets/ShownAmount.h"

#include "core/format/FormatHelper.h"

namespace moonmill {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlphanumeric(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::string MarkSuffixes(std::string_view text) {
  static constexpr std::string_view Suffixes = "kMBTqQsS";
  static constexpr std::string_view Open = "<color=#FFC83D>", Close = "</color>";
  std::string marked;
  for (size_t i = 0; i < text.size(); ++i) {
    // Tags pass untouched, so that a sprite's name is never marked.
    if (text[i] == '<') {
      const size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        marked.append(text.substr(i, end + 1 - i));
        i = end;
        continue;
      }
    }
    // A suffix follows a digit and ends its word: the s of "21s" is marked, that of "1st" is not.
    // In marked text a tag, not a digit, stands before the letter, which is why a second pass adds
    // nothing.
    const bool suffix = i > 0 && IsDigit(text[i - 1]) && Suffixes.find(text[i]) != std::string_view::npos &&
                        (i + 1 == text.size() || !IsAlphanumeric(text[i + 1]));
    if (suffix) marked.append(Open);
    marked.push_back(text[i]);
    if (suffix) marked.append(Close);
  }
  return marked;
}

std::string ShownNumber(double number, std::string_view formatterName) {
  return MarkSuffixes(FormatHelper::Instance->FormatNumber(number, formatterName));
}

std::string ShownCost(const ICost* cost, std::string_view formatterName) {
  return MarkSuffixes(FormatHelper::Instance->FormatCost(cost, formatterName));
}

}  // namespace moonmill
