/*
 * Passes the game's requests to the desktop through SDL and describes the machine to the game.
 * Setters first record the request in one shared store and then act on it only if the engine
 * exists and has a window, so a windowless run can still be asked what was requested. When SDL
 * refuses an address or a clipboard text, that is logged and not reported to the caller. The
 * device id goes through the preferences instead of that store, since it has to outlast the run.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/math/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

struct DesktopRequests {
  std::vector<std::string> Urls;
  std::string Clipboard;
  bool KeptAwake = false;
  int TargetFrameRate = 60;
};

Static<DesktopRequests> desktopRequests;

// Exists is asked first, so that the options are read only from an engine that is there.
bool DesktopIsLive() { return Engine::Exists() && Engine::Options().HasWindow; }

// Addresses come from remote configuration, and the opener would as gladly run a local file.
bool IsWebOrMailAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  return lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:");
}

}  // namespace

void Desktop::OpenUrl(const std::string& url) {
  desktopRequests->Urls.push_back(url);
  if (!IsWebOrMailAddress(url)) {
    LogWarning(fmt::format("'{}' is no web or mail address, so it is not opened", url));
  } else if (DesktopIsLive() && SDL_OpenURL(url.c_str()) != 0) {
    LogWarning(fmt::format("Cannot open '{}': {}", url, SDL_GetError()));
  }
}

const std::vector<std::string>& Desktop::RequestedUrls() { return desktopRequests->Urls; }

void Desktop::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates become 1.
  desktopRequests->TargetFrameRate = std::max(1, framesPerSecond);
}

int Desktop::TargetFrameRate() { return desktopRequests->TargetFrameRate; }

void Desktop::SetClipboard(const std::string& text) {
  desktopRequests->Clipboard = text;
  if (DesktopIsLive() && SDL_SetClipboardText(text.c_str()) != 0) {
    LogWarning(fmt::format("Cannot set the clipboard: {}", SDL_GetError()));
  }
}

std::string Desktop::Clipboard() {
  // Without a window this gives back the last text set here; with one, the system's clipboard,
  // which other programs may have changed.
  if (!DesktopIsLive()) return desktopRequests->Clipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void Desktop::KeepAwake(bool awake) {
  desktopRequests->KeptAwake = awake;
  if (DesktopIsLive()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool Desktop::KeptAwake() { return desktopRequests->KeptAwake; }

DeviceDescription Desktop::Device() {
  // Zeroed first, so the texts are empty rather than garbage if uname fails.
  utsname system{};
  ::uname(&system);
  DeviceDescription device{.Platform = SDL_GetPlatform(),
                           .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
                           .Model = system.machine,
                           .Type = "Desktop",
                           .Language = "en",
                           .CountryCode = ""};
  if (!DesktopIsLive()) return device;
  // The list is in order of preference, and its first entry is the one used. A single SDL_free
  // releases the list with its texts.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (locale && locale->language) device.Language = locale->language;
  if (locale && locale->country) device.CountryCode = locale->country;
  return device;
}

std::string Desktop::DeviceId() {
  constexpr std::string_view key = "Engine.DeviceId";
  if (Preferences::GetString(key).empty()) {
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed. Each draw gives 16 hex digits, 32 together.
    const uint64_t high = Chance().Bits();
    Preferences::SetString(key, fmt::format("{:016x}{:016x}", high, Chance().Bits()));
    // Saved at once, so that a crash later in the run does not lead to another id next time.
    Preferences::Flush();
  }
  return Preferences::GetString(key);
}

MemoryUse Desktop::Memory() {
  // The word struct is needed, because the function of the same name hides the type. Blocks that
  // malloc maps separately are in hblkhd and not in the other two fields, so they are added to
  // both sums.
  const struct mallinfo2 heap = ::mallinfo2();
  return {static_cast<int64_t>(heap.uordblks + heap.hblkhd), static_cast<int64_t>(heap.arena + heap.hblkhd)};
}

std::string CurrentStackTrace() {
  std::array<void*, 48> frames{};
  const int count = ::backtrace(frames.data(), static_cast<int>(frames.size()));
  // The pointers and the texts share one allocation, so one free releases them all.
  const std::unique_ptr<char*, decltype(&std::free)> lines(::backtrace_symbols(frames.data(), count),
                                                           std::free);
  // Skips the first frame, which is this function itself. The trace holds at most 47 callers.
  return lines && count > 1 ? Join({lines.get() + 1, lines.get() + count}, "\n") : "";
}

}  // namespace engine
