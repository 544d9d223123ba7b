/*
 * Holds the fixed words for analytics event names, parameter names and some parameter values, each
 * in its own namespace. The split lets one identifier serve twice, as SESSION_LENGTH does for an
 * event and for a parameter. Each constant is a pointer to characters, so == between two of them
 * compares addresses; turn one into a std::string to compare the text.
 */
#pragma once

// The words of the analytics events. Dashboards match them exactly, misspellings included.
namespace VXAnalytics {

namespace Events {
inline constexpr auto AD_INTERSTITIAL_DISPLAYED = "ad_interstitial_displayed";
inline constexpr auto AD_INTERSTITIAL_SHOW_FAILED = "ad_interstitial_show_failed";
inline constexpr auto AD_INTERSTITIAL_NOT_LOADED = "ad_interstitial_not_loaded";
inline constexpr auto AD_INTERSTITIAL_CLOSED = "ad_interstitial_closed";
inline constexpr auto AD_INTERSTITIAL_CLICKED = "ad_interstitial_clicked";
inline constexpr auto AD_REWARD_DISPLAYED = "ad_reward_displayed";
inline constexpr auto AD_REWARD_CLOSED = "ad_reward_closed";
inline constexpr auto AD_REWARD_REWARDED = "ad_reward_rewarded";
inline constexpr auto AD_REWARD_SKIPPED = "ad_reward_skipped";
inline constexpr auto AD_REWARD_FAILED = "ad_reward_failed";
inline constexpr auto AD_PLAYABLE_DISPLAYED = "ad_playable_displayed";
inline constexpr auto AD_PLAYABLE_REWARDED = "ad_playable_rewarded";
inline constexpr auto AD_PLAYABLE_FAILED = "ad_playable_failed";
inline constexpr auto AD_PLAYABLE_CLOSED = "ad_playable_closed";
// Not the same event as BANNER_ADD_CLICK below, whose word is "vexlin_banner_clicked".
inline constexpr auto AD_BANNER_CLICKED = "ad_banner_clicked";

inline constexpr auto NO_ADS_PRESSED = "no_ads_pressed";
inline constexpr auto SPECIAL_OFFER_POPUP = "special_offer_popup";
inline constexpr auto SUBSCRIPTION_POPUP_SHOWN = "subscription_popup_shown";

// The identifier ends in CLICK but the word sent ends in "clicked", so don't derive one from the
// other.
inline constexpr auto AMBIENT_VIDEO_CLICK = "ambient_video_clicked";
inline constexpr auto BANNER_ADD_CLICK = "vexlin_banner_clicked";
// The three names of this group share the spelling "intersitial", while the ad_interstitial names
// above are spelt in full; a search for one spelling misses the other.
inline constexpr auto VEXLIN_INTERSITIAL_DISPLAYED = "vexlin_intersitial_displayed";
inline constexpr auto VEXLIN_INTERSITIAL_CLICKED = "vexlin_intersitial_clicked";
inline constexpr auto VEXLIN_INTERSITIAL_CLOSED = "vexlin_intersitial_closed";

inline constexpr auto GDPR_POPUP_SHOWN = "gdpr_popup_shown";
inline constexpr auto GDPR_LINK_PRESSED = "gdpr_link_pressed";
inline constexpr auto GDPR_NO_THANKS_PRESSED = "gdpr_no_thanks_pressed";
inline constexpr auto GDPR_I_AGREE_OK_PRESSED = "gdpr_I_agree_ok_pressed";
inline constexpr auto GDPR_COMPLETE = "gdpr_complete";
inline constexpr auto GDPR_LEARN_MORE = "gdpr_learn_more";
inline constexpr auto GDPR_AWESOME = "gdpr_awesome";
inline constexpr auto GDPR_CONSENT_GENERIC = "gdpr_consent_generic";
// A separate event from the one above, not a parameter of it; the settings pair below follows the
// same pattern.
inline constexpr auto GDPR_CONSENT_GENERIC_CHANGED = "gdpr_consent_generic_changed";
inline constexpr auto GDPR_CONSENT_SETTINGS = "gdpr_consent_settings";
inline constexpr auto GDPR_CONSENT_SETTINGS_CHANGED = "gdpr_consent_settings_changed";
inline constexpr auto GDPR_INTERRUPTING_POPUP = "gdpr_interrupting_popup";
inline constexpr auto RATE_US_PRESSED = "rate_us_pressed";

inline constexpr auto UPGRADE_PRESSED = "upgrade_pressed";
inline constexpr auto PRIZE_SCREEN = "prize_screen";
inline constexpr auto SETTINGS_PRESSED = "settings_pressed";
inline constexpr auto SETTINGS_PUBLISH_PRESSED = "settings_publish_pressed";
inline constexpr auto SOUND_TOGGLED = "sound_toggled";
inline constexpr auto HAPTIC_TOGGLED = "haptic_toggled";
// The event shares its text, "session_length", with the parameter in Params, so the namespace at
// the point of use shows which is meant.
inline constexpr auto SESSION_LENGTH = "session_length";
inline constexpr auto NO_INTERNET_CONNECTION = "no_internet_connection";
// The word sent ends in "popup" and begins with "forced", unlike the identifier.
inline constexpr auto FORCE_UPGRADE_SHOWN = "forced_upgrade_popup";
// The one event word here in camel case; the rest use underscores.
inline constexpr auto IMAGE_OVER_SIZE_LIMIT = "imageOverSizeLimit";
} // namespace Events

namespace Params {
inline constexpr auto LOCATION = "location";
inline constexpr auto NAME = "name";
inline constexpr auto STATUS = "status";
inline constexpr auto VERSION = "version";
inline constexpr auto GAME_EDITION_VERSION = "game_edition_version";
inline constexpr auto PRODUCT_ID = "product_id";
inline constexpr auto LEVEL_NUMBER = "level_number";
inline constexpr auto TIME = "time";
inline constexpr auto UPGRADE_ID = "upgrade_id";
inline constexpr auto UPGRADE_LEVEL = "upgrade_level";
inline constexpr auto UPGRADE_COST = "upgrade_cost";
// The word sent has no "upgrade_" prefix, unlike the upgrade parameters above.
inline constexpr auto UPGRADE_REWARD_USED = "reward_used";
inline constexpr auto ATTEMPTS = "attempts";
inline constexpr auto CURRENCY_EARNED = "currency_earned";
inline constexpr auto COSMETIC_ID = "cosmetic_id";
inline constexpr auto SESSION_LENGTH = "session_length";
inline constexpr auto START_TIME = "start_time";
inline constexpr auto END_TIME = "end_time";
inline constexpr auto AD_SHOWING = "ad_showing";
inline constexpr auto POP_UP_NAME = "pop_up_name";
inline constexpr auto SCREEN_NAME = "screen_name";
// Only the identifier is misspelt; the word sent reads "no_consent_allowed".
inline constexpr auto NO_CONSTENT_ALLOWED = "no_consent_allowed";
inline constexpr auto ADS_PROVIDER_ERROR = "ads_provider_error";
inline constexpr auto MESSAGE = "message";
} // namespace Params

namespace ParamValues {
// A switch's state as text. A parameter given the bool true is a different value from one given
// "on", so keep to one form for each parameter.
inline constexpr auto ON = "on";
inline constexpr auto OFF = "off";
inline constexpr auto COMPLETE = "complete";
inline constexpr auto FAILED = "failed";
} // namespace ParamValues

} // namespace VXAnalytics
