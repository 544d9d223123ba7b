/*
 * Offers static shortcuts to the services, so that game code need not walk through Keystone
 * itself. A call fetches the Keystone, picks an accessor and passes its arguments on; for example
 * TriggerHaptics goes to HapticsAccess and from there to the HapticsManager, if there is one. The
 * class keeps no state of its own, so what a call does depends on which managers start-up has set.
 * Saved values go through CoreAccess and take a key with an optional sub-key.
 */
#pragma once

#include "core/audio/audio_sound_list.h"
#include "core/facade/keystone.h"
#include "core/utils/text_format.h"

/// The game's short way to the services. Each operation goes to an accessor of `Keystone`, which describes it.
class Vexlin {
    using Key = VXCore::SaveKey;
    // Looked up on each call, not cached, so managers set or reset later take effect at once.
    static const VXCore::Keystone& Services() { return VXCore::Keystone::Instance(); }
    static const VXCore::CoreAccess& Core() { return Services().Core(); }

public:
    // Saved values. They stay in memory until `Save`, a pause or the quit.

    static int GetInt(Key key, int fallback, Key subKey = {}) { return Core().GetInt(key, fallback, subKey); }
    static void SetInt(Key key, int value, Key subKey = {}) { Core().SetInt(key, value, subKey); }
    /// Gives the new value. A missing one counts as 0, and the sum wraps.
    static int IncrementAndSetInt(Key key, Key subKey = {}, int increment = 1);
    static float GetFloat(Key key, float fallback, Key subKey = {}) { return Core().GetFloat(key, fallback, subKey); }
    static void SetFloat(Key key, float value, Key subKey = {}) { Core().SetFloat(key, value, subKey); }
    static bool GetBool(Key key, bool fallback, Key subKey = {}) { return Core().GetBool(key, fallback, subKey); }
    static void SetBool(Key key, bool value, Key subKey = {}) { Core().SetBool(key, value, subKey); }
    static int64_t GetLong(Key key, int64_t fallback, Key subKey = {}) { return Core().GetLong(key, fallback, subKey); }
    static void SetLong(Key key, int64_t value, Key subKey = {}) { Core().SetLong(key, value, subKey); }
    // Returns the text by value, so a temporary may be passed as the fallback.
    static std::string GetString(Key key, const std::string& fallback, Key subKey = {}) {
        return Core().GetString(key, fallback, subKey);
    }
    static void SetString(Key key, const std::string& value, Key subKey = {}) { Core().SetString(key, value, subKey); }

    // T cannot be deduced from the arguments, so callers name it, as in `GetList<int>(key)`.
    // SetList deduces it from the vector.
    template <class T>
    static std::vector<T> GetList(Key key, Key subKey = {}) {
        return Core().GetList<T>(key, subKey);
    }
    template <class T>
    static void SetList(Key key, const std::vector<T>& list, Key subKey = {}) {
        Core().SetList(key, list, subKey);
    }
    // Both types must be named by the caller, and K needs an ordering, as std::map keys do.
    template <class K, class V>
    static std::map<K, V> GetDictionary(Key key, Key subKey = {}) {
        return Core().GetDictionary<K, V>(key, subKey);
    }
    template <class K, class V>
    static void SetDictionary(Key key, const std::map<K, V>& dictionary, Key subKey = {}) {
        Core().SetDictionary(key, dictionary, subKey);
    }

    // Worth calling after a change that must not be lost if the process dies before a pause or the
    // quit.
    static void Save() { Core().SaveBucketData(); }

    // Settings and texts

    static std::shared_ptr<VXGameSettings::GameSettings> GetGameSettings() {
        return Services().GameSettings().GetGameSettings();
    }
    static std::string GetLocalisedText(const std::string& key) {
        return Services().Localisation().GetLocalisedString(key);
    }
    /// With "{0}", "{1}" and so on replaced by the values.
    template <class... Values>
    static std::string GetLocalisedText(const std::string& key, const Values&... formatting) {
        // The inner call has no values, so overload resolution takes the plain version above and
        // this does not recurse. Likewise a caller that passes no values gets the text with its
        // placeholders left in, as FormatText is not run.
        return VXCore::FormatText(GetLocalisedText(key), formatting...);
    }

    // Ads and the store

    /// `success` runs when the video has been watched to its end. `fail` always runs before this returns, even when
    /// the video starts, so it is only good for restoring buttons.
    static void ShowRewardAd(const std::string& location, engine::Action success, const engine::Action& fail = {});
    static void ShowInterstitialAd(const std::string& location, engine::Action finished = {}) {
        Services().Ads().ShowInterstitialAd(location, std::move(finished));
    }
    static void EnableBannerAds(bool enabled) { Services().Ads().SetBannerAdsEnabled(enabled); }
    static bool HasPurchasedNoAds() { return Services().Market().HasPurchasedNoAds(); }
    static bool GetSubscribed() { return Services().Market().GetSubscribed(); }
    static void TryToShowSpecialOfferAtLocation(const std::string& location) {
        // Passes true for allowOverOtherPopups; a caller that wants otherwise must go through
        // MarketAccess itself.
        Services().Market().TryToShowSpecialOfferAtLocation(location, true);
    }

    // Analytics and statistics

    static void SendEvent(const std::string& eventName) { Services().Analytics().SendEvent(eventName); }
    static void SendProgressionEvent(int level, int stage, VXAnalytics::ProgressPhase phase,
                                     VXAnalytics::ProgressState progressState, int score = -1) {
        Services().Analytics().SendProgressionEvent(level, stage, phase, progressState, score);
    }
    static void RecordNewPlay();

    // Sound and haptics

    static void PlaySFX(const VXAudio::AudioClipReference& clipRef, uint64_t delay = 0, bool force = true,
                        bool looping = false, engine::Action callback = {}, int channel = VXAudio::CHANNEL_SFX,
                        float pitch = 1) {
        // Arguments are positional, so changing only the pitch means restating the delay, force,
        // looping, callback and channel before it.
        Services().Audio().PlaySFX(clipRef, delay, force, looping, std::move(callback), channel, pitch);
    }
    static void PlayMusic(const VXAudio::AudioClipReference& clipRef, uint64_t delay = 0, bool force = true,
                          bool looping = false, engine::Action callback = {}, int channel = VXAudio::CHANNEL_MUSIC,
                          float pitch = 1) {
        Services().Audio().PlayMusic(clipRef, delay, force, looping, std::move(callback), channel, pitch);
    }
    static void PlayOneShotSFX(const VXAudio::AudioClipReference& clip, float volume = 1,
                               int channel = VXAudio::CHANNEL_SFX, float pitch = 1) {
        Services().Audio().PlayOneShotSFX(clip, volume, channel, pitch);
    }
    // Takes a channel, not a clip. The default matches that of PlaySFX and PlayOneShotSFX; a sound
    // started on another channel needs that channel's number here.
    static void StopSFX(int channel = VXAudio::CHANNEL_SFX) { Services().Audio().Stop(channel); }
    static const VXAudio::AudioSoundList& Sounds() { return Services().Audio().AudioSoundList(); }
    // The pulse is dropped when the device is unsupported or the player has switched haptics off,
    // so callers need not check either.
    static void TriggerHaptics(VXHaptics::HapticType type) { Services().Haptics().Trigger(type); }

    // Pop-ups and the connection

    static void ShowRateUs() { Services().Rating().TryShowRatingPopUp(); }
    // The body text is an optional, not a plain string, so "" still counts as a given text.
    static void ShowPopUpInfo(engine::Action closedCallback = {},
                              const std::optional<std::string>& overrideBodyText = {}) {
        Core().ShowPopUpInfo(std::move(closedCallback), overrideBodyText);
    }
    static bool CheckCanPlay(engine::Action closeCallback = {}) {
        return Core().CheckForConnectionToPlay(std::move(closeCallback));
    }
    static bool IsInAirplaneMode() { return Core().IsAirplaneMode(); }
};
