/*
 * Looks texts up in one shared table, which its constructor fills from the built-in asset. A
 * loaded CSV is merged into it key by key, so keys that it lacks keep their texts. The change
 * event comes after the merge, so a listener that looks its key up again gets the new text.
 */
#include "engine/ui/Localization.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"

namespace engine {
namespace {

using CsvRow = std::vector<std::string>;

// Gives no rows when a quote is left open, as in a file cut short.
std::vector<CsvRow> ParseCsv(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<CsvRow> rows{{""}};
  bool quoted = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    std::string& cell = rows.back().back();
    // Tested before the closing quote: within quotes, a doubled quote stands for one, so "a""b" is
    // read as a"b.
    if (quoted && text.substr(at, 2) == "\"\"") {
      cell += text[++at];
    } else if (letter == '"' && (quoted || cell.empty())) {
      quoted = !quoted;
    } else if (letter == ',' && !quoted) {
      rows.back().emplace_back();
    } else if (letter == '\n' && !quoted) {
      rows.push_back({""});
    } else if (letter != '\r') {
      cell += letter;
    }
  }
  return quoted ? std::vector<CsvRow>() : rows;
}

struct TextTable {
  std::unordered_map<std::string, std::string> Texts;
  std::unordered_set<std::string> ReportedMissing;

  TextTable() { Merge(Assets::Text("Localization").value_or("")); }

  bool Merge(std::string_view csv) {
    const std::vector<CsvRow> rows = ParseCsv(csv);
    // Everything that can refuse a table comes before the first write, so a refused one changes
    // nothing.
    if (rows.empty() || rows[0].size() < 2 || !EqualsIgnoringCase(rows[0][0], "Key")) return false;
    for (const CsvRow& row : std::span(rows).subspan(1)) {
      // Skips the single empty cell that a final line break leaves. Of rows with the same key the
      // last one holds.
      if (row.size() >= 2 && !row[0].empty()) Texts[row[0]] = Replace(row[1], "\\n", "\n");
    }
    return true;
  }
};

TextTable& Table() {
  static Static<TextTable> table;
  return *table;
}

}  // namespace

bool Localization::Exists(const std::string& key) { return Table().Texts.contains(key); }

std::string Localization::Get(const std::string& key) {
  TextTable& table = Table();
  if (const auto found = table.Texts.find(key); found != table.Texts.end()) return found->second;
  // The insertion succeeds only once for each key, which keeps repeated lookups from flooding the
  // log.
  if (!key.empty() && table.ReportedMissing.insert(key).second)
    LogError("There is no text for the key '" + key + "'");
  return key;
}

bool Localization::Load(std::string_view csv) {
  if (!Table().Merge(csv)) return false;
  OnChanged.Raise();
  return true;
}

}  // namespace engine
