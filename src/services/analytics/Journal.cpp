#include "services/analytics/Journal.h"

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"

namespace services {

void Journal::Append(engine::Value::Object line) {
  if (!_stream.is_open() || !_stream || _stream.tellp() >= MostBytes) Open();
  line.insert(line.begin(), {"time", engine::ToInt64(engine::Time::UtcSeconds())});
  _stream << engine::WriteJson(std::move(line)) + "\n" << std::flush;
  if (!_stream && !std::exchange(_warned, true)) engine::LogWarning("Unable to write to " + _file.string());
}

void Journal::Open() {
  std::error_code error;
  std::filesystem::create_directories(_file.parent_path(), error);
  const uintmax_t size = std::filesystem::file_size(_file, error);
  if (!error && size >= MostBytes) std::filesystem::rename(_file, _file.string() + ".old", error);
  _stream = std::ofstream(_file, std::ios::app | std::ios::ate);
}

}  // namespace services
