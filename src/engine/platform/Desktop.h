#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct DeviceDescription {
  std::string Platform;         // "Linux"
  std::string OperatingSystem;  // "Linux 6.1.0"
  std::string Model;            // "x86_64"
  std::string Type;             // "Desktop"
  std::string Language;         // "en"
  std::string CountryCode;      // "GB", or empty when the locale names none
};

struct MemoryUse {
  int64_t AllocatedBytes = 0;
  int64_t TotalBytes = 0;
};

// What the game asks of the machine around it. An engine without a window only remembers the requests.
class Desktop {
 public:
  // Hands a web or mail address to the user's program for it. Any other address is refused with a warning.
  static void OpenUrl(const std::string& url);
  // Every address asked for in this run, refused ones included.
  static const std::vector<std::string>& RequestedUrls();

  static void SetClipboard(const std::string& text);
  static std::string Clipboard();

  static void KeepAwake(bool awake);
  static bool KeptAwake();

  // The frames a second that the window keeps to; at least 1.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();

  static DeviceDescription Device();
  // Drawn at its first use and kept in the preferences, so it tells nothing about the machine.
  static std::string DeviceId();
  static MemoryUse Memory();
};

// The calls that led here, innermost first, one a line.
std::string CurrentStackTrace();

}  // namespace engine
