/*
 * Gathers the fixed texts for game modes, counters, flags and timers in one place, so that the
 * code that writes a value and the code that reads it agree on the spelling. Stored values are
 * found by the text and not by the constant's name, so changing a text cuts off what was saved
 * under it.
 */
#pragma once

// Keys of the player store. Those with "{0}" are patterns for `engine::Format`.
namespace moonmill {

struct GameModeConstants {
  static constexpr const char* MAIN_GAME = "MainGame";
  static constexpr const char* LIMITED_TIME_EVENT = "LimitedTimeEvent";
  // `GameModeManager::Resolve` replaces this with the current mode, and no mode change there sets
  // it.
  static constexpr const char* NONE = "None";
};

struct CountersConstants {
  static constexpr const char* SESSIONS_AMOUNT = "SessionsAmount";
  static constexpr const char* DAYS_ACTIVE = "DaysActive";
  static constexpr const char* REAL_MONEY_SPENT = "RealMoneySpent";
  static constexpr const char* ADS_STACKED = "AdsStacked";
  // Filled in with "Shop", this gives "Shop_PopupShownAmount".
  static constexpr const char* POPUP_SHOWN = "{0}_PopupShownAmount";
  static constexpr const char* SOFT_RESET_AMOUNT = "SoftResetAmount";
  static constexpr const char* LTE_MAX_LEVEL_REACHED = "LTEMaxLevelReached";
  static constexpr const char* RATE_US = "RateUs";
  static constexpr const char* ITEM_RM_PURCHASED = "Purchased_{0}";
};

struct FlagsConstants {
  static constexpr const char* IS_OLD_PLAYER = "IsOldPlayer";
  static constexpr const char* IS_SPENDER = "IsSpender";
  static constexpr const char* IS_BANNER_ACTIVE = "IsBannerActive";
  // The text differs from the constant's name; keep it as it is when renaming the constant.
  static constexpr const char* LTE_REWARDS_COLLECTED = "RewardCollected";
  static constexpr const char* ALREADY_PLAYED_EVENT = "AlreadyPlayedEvent";
};

struct TimersConstants {
  static constexpr const char* FIRST_LOGIN = "FirstLogin";
  static constexpr const char* LAST_ACTIVE_DATE = "LastActiveDate";
  // `TimeHelper` adds this timer to the server clock, and reads it under the main game in every
  // mode.
  static constexpr const char* TIME_TRAVEL = "TimeTravel";
  static constexpr const char* LAST_IDLE = "LastIdle";
  static constexpr const char* ADS_STARTED = "AdsStarted";
  static constexpr const char* POPUP_LAST_SHOWN = "{0}_PopupLastShown";
};

struct TimerTypesContants {
  static constexpr const char* ON_TRIGGERED = "OnTriggered";
  static constexpr const char* ON_DAYTIME = "OnDayTime";
  static constexpr const char* ON_ACTION = "OnAction";
  static constexpr const char* CUSTOM = "Custom";
};

}  // namespace moonmill
