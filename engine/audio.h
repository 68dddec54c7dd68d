#pragma once
// Sound effects, ambience and music on numbered channels.
//
// `Audio` keeps the state of every channel (what plays, how often it repeats,
// its volume, who wants to hear that it ended). An `AudioDevice` under it makes
// the sound: the SDL_mixer device in the window build, or the recording device
// when there is no sound card (headless runs and tests), which only notes what
// would be heard. Missing sound files never stop the game: they load as silent
// sounds and the game goes on as if they had played.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Channels are numbered 1..kAudioChannels.
constexpr int kAudioChannels = 32;

// Decoded sound data; devices derive their own kinds from it.
class SoundData {
public:
    // A sound loaded from `path`; `silent` when nothing could be decoded.
    SoundData(std::string path, bool silent);
    virtual ~SoundData();
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    // The path the sound was loaded from, as given to Audio::loadSound.
    const std::string& path() const { return path_; }
    // True when the file was missing or could not be decoded.
    bool silent() const { return silent_; }

private:
    std::string path_;
    bool silent_;
};

// A loaded sound; Audio::loadSound never hands out a null one.
using Sound = std::shared_ptr<const SoundData>;

// What makes the sound under Audio. All calls come from the main thread;
// channel numbers are always 1..kAudioChannels and volumes 0..1 (effective).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Decodes the sound at `path`; returns null and sets `error` when it cannot.
    virtual std::shared_ptr<SoundData> load(const std::string& path, std::string& error) = 0;
    // Starts `sound` on `channel`, replacing what was there; loops as in PlayOptions.
    virtual void play(int channel, const SoundData& sound, int loops, float volume) = 0;
    // Silences `channel`.
    virtual void stop(int channel) = 0;
    // Changes the volume of `channel`, also for what is already playing.
    virtual void setVolume(int channel, float volume) = 0;
    // True while the device is still sounding something on `channel`.
    virtual bool isPlaying(int channel) const = 0;
    // Called at the start of every Audio::update with the frame time.
    virtual void advance(double nowMs) {}
};

// How to play a sound.
struct PlayOptions {
    int channel = 0;  // 1..kAudioChannels, or 0 to take the lowest free unreserved one
    int loops = 0;    // 0 plays once, N repeats N more times, -1 repeats until stopped
    // Called from Audio::update once the sound is over: true when it ended by
    // itself, false when it was stopped, replaced or never got a channel.
    std::function<void(bool finished)> onComplete = nullptr;
};

// The logical mixer: the one truth about what plays on which channel.
class Audio {
public:
    // Plays through `device`; a null device gives a RecordingAudioDevice.
    explicit Audio(std::unique_ptr<AudioDevice> device = nullptr);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The device under this mixer.
    AudioDevice& device() { return *device_; }

    // Loads a sound (shared with earlier loads of the same path still in use);
    // a missing or undecodable file gives a silent sound and is logged once.
    Sound loadSound(std::string_view path);

    // Plays `sound`; returns the channel used, or 0 when none is free.
    int play(const Sound& sound, PlayOptions options = {});
    // Stops `channel`, or every channel for 0.
    void stop(int channel = 0);
    // True while `channel` has a sound that has not ended or been stopped.
    bool isChannelPlaying(int channel) const;

    // Sets the volume of `channel` (0 = every channel), clamped to 0..1.
    void setVolume(float volume, int channel);
    // The volume of `channel` (1 unless changed; 0 for a channel that does not exist).
    float volume(int channel) const;
    // Sets the volume every channel is multiplied by, clamped to 0..1.
    void setMasterVolume(float volume);
    // The master volume (1 unless changed).
    float masterVolume() const { return master_; }
    // What `channel` is heard at: its volume times the master volume.
    float effectiveVolume(int channel) const;

    // Channels that automatic picks skip; they play only when asked for by
    // number. Replaces any earlier set.
    void reserveChannels(const std::vector<int>& channels);

    // Once per frame on the main thread: ends sounds that have finished and
    // runs completion callbacks.
    void update(double nowMs);

private:
    struct Channel {
        Sound sound;
        int loops = 0;
        std::function<void(bool)> onComplete;
        bool playing = false;
        float volume = 1.0f;
    };

    bool validChannel(int channel) const;
    void finish(int channel, bool natural);

    std::unique_ptr<AudioDevice> device_;
    std::array<Channel, kAudioChannels + 1> channels_{};  // index 0 unused
    std::set<int> reserved_;
    float master_ = 1.0f;
    std::map<std::string, std::weak_ptr<const SoundData>, std::less<>> cache_;
    std::vector<std::pair<std::function<void(bool)>, bool>> pendingCallbacks_;
};

// A device that plays nothing and records what would be heard. A .wav file
// that exists lasts its real length; other files end at once unless a length
// is set for their path.
class RecordingAudioDevice : public AudioDevice {
public:
    // What a channel holds now.
    struct ChannelState {
        std::string path;      // the last sound started there

        bool playing = false;
        bool looping = false;  // repeats at least once more (or for ever)
        int loops = 0;
        float volume = 1.0f;   // effective volume
    };

    // One play or stop, in the order they happened.
    struct Event {
        enum class Kind { Play, Stop };
        Kind kind = Kind::Play;
        int channel = 0;
        std::string path;
        int loops = 0;
        float volume = 1.0f;  // effective volume
        double timeMs = 0.0;
    };

    // Makes every sound loaded from `path` from now on last `ms` per play,
    // whether or not the file exists.
    void setLength(const std::string& path, double ms);

    // What `channel` holds now (an empty state for a channel that does not exist).
    ChannelState channel(int channel) const;
    // Every play and stop so far.
    const std::vector<Event>& events() const { return events_; }
    // Forgets the recorded events.
    void clearEvents() { events_.clear(); }
    // The time of the last Audio::update.
    double now() const { return now_; }

    std::shared_ptr<SoundData> load(const std::string& path, std::string& error) override;
    void play(int channel, const SoundData& sound, int loops, float volume) override;
    void stop(int channel) override;
    void setVolume(int channel, float volume) override;
    bool isPlaying(int channel) const override;
    void advance(double nowMs) override { now_ = nowMs; }

private:
    struct Slot {
        std::string path;
        int loops = 0;
        float volume = 1.0f;
        bool active = false;
        double endMs = 0.0;  // infinity for sounds that repeat until stopped
    };

    double lengthOf(const SoundData& sound) const;

    std::array<Slot, kAudioChannels + 1> slots_{};
    std::map<std::string, double> lengths_;
    std::vector<Event> events_;
    double now_ = 0.0;
};

// Opens the sound card through SDL_mixer; returns null (and logs why) when it
// cannot, so the caller can fall back to a RecordingAudioDevice.
std::unique_ptr<AudioDevice> makeSdlMixerDevice();

}  // namespace engine
