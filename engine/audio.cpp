/*
 * Keeps the books on numbered channels, drives a device beneath them and tells callers when sounds
 * end. Loading goes through a cache to the device; play fills a channel slot, and stop,
 * replacement or the per-frame update empties it through finish. Completion callbacks are queued
 * rather than run on the spot, and update runs the queue, so without regular updates no sound ends
 * by itself and no callback fires. The second half is a device that makes no sound and works out
 * from the frame clock when each one would be over.
 */
#include "engine/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <limits>

#include "engine/assets.h"
#include "engine/log.h"

namespace engine {
namespace {

float clampVolume(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // also catches NaN
    return std::min(v, 1.0f);
}

void logBadChannel(int channel) {
    const std::string n = std::to_string(channel);
    logOnce("audio: channel " + n,
            "audio: no channel " + n + " (channels are 1.." + std::to_string(kAudioChannels) + ")");
}

bool endsWithWav(const std::string& path) {
    // Without this check the unsigned subtraction below would wrap around for short paths.
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".wav";
}

// Sound data known to the recording device: only its length matters.
class RecordedSound : public SoundData {
public:
    RecordedSound(std::string path, double lengthMs)
        : SoundData(std::move(path), false), lengthMs_(lengthMs) {}
    double lengthMs() const { return lengthMs_; }

private:
    double lengthMs_;
};

}  // namespace

SoundData::SoundData(std::string path, bool silent) : path_(std::move(path)), silent_(silent) {}

SoundData::~SoundData() = default;

// ---------------------------------------------------------------------------
// Audio

Audio::Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    if (!device_) device_ = std::make_unique<RecordingAudioDevice>();
}

Audio::~Audio() {
    for (int ch = 1; ch <= kAudioChannels; ++ch) {
        // Only the device is silenced here; callbacks still held or queued are dropped without
        // being called.
        if (channels_[ch].playing) device_->stop(ch);
    }
}

bool Audio::validChannel(int channel) const { return channel >= 1 && channel <= kAudioChannels; }

Sound Audio::loadSound(std::string_view path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) {
        // The cache holds weak references, so once the last user of a sound is gone the lock fails
        // and the file is loaded afresh.
        if (Sound shared = it->second.lock()) return shared;
    }
    std::string key(path);
    std::string error;
    std::shared_ptr<SoundData> data = device_->load(key, error);
    if (!data) {
        if (error.empty()) error = "audio: cannot load sound " + key;
        logOnce("audio: " + key, error);
        // The silent sound is cached like a real one, so while somebody holds it the device is not
        // asked for that path again.
        data = std::make_shared<SoundData>(key, true);
    }
    Sound sound = std::move(data);
    cache_[key] = sound;
    return sound;
}

int Audio::play(const Sound& sound, PlayOptions options) {
    // A null sound is played as this shared silent one, so its callback still comes.
    static const Sound nothing = std::make_shared<SoundData>(std::string(), true);
    const Sound& s = sound ? sound : nothing;

    int ch = options.channel;
    if (ch == 0) {
        for (int c = 1; c <= kAudioChannels; ++c) {
            // A sound that has run out keeps its playing flag until the next update, so its
            // channel does not count as free before then.
            if (!channels_[c].playing && !reserved_.count(c)) {
                ch = c;
                break;
            }
        }
        if (ch == 0) {
            logOnce("audio: no free channel", "audio: no free channel for " + s->path());
            if (options.onComplete) pendingCallbacks_.emplace_back(std::move(options.onComplete), false);
            return 0;
        }
    } else if (!validChannel(ch)) {
        logBadChannel(ch);
        if (options.onComplete) pendingCallbacks_.emplace_back(std::move(options.onComplete), false);
        return 0;
    }

    Channel& c = channels_[ch];
    // The old sound's callback has to be queued, with false, before the slot is overwritten, or it
    // would be lost.
    if (c.playing) {
        device_->stop(ch);
        finish(ch, false);
    }
    // Any negative count becomes -1, the one value that the checks for endless repeats compare
    // with.
    const int loops = options.loops < 0 ? -1 : options.loops;
    device_->play(ch, *s, loops, effectiveVolume(ch));

    // A silent one-shot is over at once; a silent sound that repeats for ever
    // holds its channel until stopped, like a real one would.
    if (s->silent() && loops != -1) {
        if (options.onComplete) pendingCallbacks_.emplace_back(std::move(options.onComplete), true);
        // The number is returned although the slot stays empty: isChannelPlaying says false at
        // once, and the next automatic pick may take the same channel.
        return ch;
    }
    c.sound = s;
    c.loops = loops;
    c.onComplete = std::move(options.onComplete);
    c.playing = true;
    return ch;
}

// Empties the slot but keeps its volume, which belongs to the channel and not to the sound. The
// device is not touched, so a caller that cuts a sound short must stop the device itself.
void Audio::finish(int channel, bool natural) {
    Channel& c = channels_[channel];
    if (c.onComplete) pendingCallbacks_.emplace_back(std::move(c.onComplete), natural);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly.
    c.onComplete = nullptr;
    c.sound.reset();
    c.loops = 0;
    c.playing = false;
}

void Audio::stop(int channel) {
    if (channel == 0) {
        for (int ch = 1; ch <= kAudioChannels; ++ch) stop(ch);
        return;
    }
    if (!validChannel(channel)) {
        logBadChannel(channel);
        return;
    }
    if (!channels_[channel].playing) return;
    device_->stop(channel);
    finish(channel, false);
}

bool Audio::isChannelPlaying(int channel) const {
    return validChannel(channel) && channels_[channel].playing;
}

void Audio::setVolume(float volume, int channel) {
    if (channel == 0) {
        for (int ch = 1; ch <= kAudioChannels; ++ch) setVolume(volume, ch);
        return;
    }
    if (!validChannel(channel)) {
        logBadChannel(channel);
        return;
    }
    // The channel's own volume is stored and the product goes to the device: 0.5 under a master of
    // 0.5 is heard at 0.25.
    channels_[channel].volume = clampVolume(volume);
    device_->setVolume(channel, effectiveVolume(channel));
}

float Audio::volume(int channel) const {
    return validChannel(channel) ? channels_[channel].volume : 0.0f;
}

void Audio::setMasterVolume(float volume) {
    master_ = clampVolume(volume);
    // Channel volumes stay as they were set, so raising the master again brings back their old
    // balance.
    for (int ch = 1; ch <= kAudioChannels; ++ch) device_->setVolume(ch, effectiveVolume(ch));
}

float Audio::effectiveVolume(int channel) const { return volume(channel) * master_; }

void Audio::reserveChannels(const std::vector<int>& channels) {
    reserved_.clear();
    for (int ch : channels) {
        if (validChannel(ch)) {
            reserved_.insert(ch);
        } else {
            logBadChannel(ch);
        }
    }
}

void Audio::update(double nowMs) {
    // The clock moves first, so that the isPlaying checks below judge by this frame's time.
    device_->advance(nowMs);
    for (int ch = 1; ch <= kAudioChannels; ++ch) {
        const Channel& c = channels_[ch];
        if (!c.playing) continue;
        // A device may report a sound with no data as over, which would free a channel meant to be
        // held until stopped.
        if (c.sound->silent() && c.loops == -1) continue;
        if (!device_->isPlaying(ch)) finish(ch, true);
    }
    // Callbacks may play or stop sounds; whatever they queue runs next frame.
    auto callbacks = std::move(pendingCallbacks_);
    pendingCallbacks_.clear();
    for (auto& [callback, natural] : callbacks) callback(natural);
}

// ---------------------------------------------------------------------------
// RecordingAudioDevice

void RecordingAudioDevice::setLength(const std::string& path, double ms) {
    lengths_[path] = std::max(ms, 0.0);
}

std::shared_ptr<SoundData> RecordingAudioDevice::load(const std::string& path, std::string& error) {
    if (auto it = lengths_.find(path); it != lengths_.end()) {
        return std::make_shared<RecordedSound>(path, it->second);
    }
    if (!assetExists(path)) {
        error = "audio: missing sound " + path;
        return nullptr;
    }
    // Only WAV files are measured. Other existing files get length 0, so played without endless
    // repeats they end at the next update.
    if (!endsWithWav(path)) return std::make_shared<RecordedSound>(path, 0.0);

    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(assetPath(path).c_str(), &spec, &buffer, &bytes)) {
        error = "audio: cannot decode sound " + path + ": " + SDL_GetError();
        return nullptr;
    }
    // Only the byte count matters from here on, so the samples are released at once.
    SDL_FreeWAV(buffer);
    const double frameBytes = static_cast<double>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    double ms = 0.0;
    // 16-bit stereo has 4 bytes per frame, so 176400 bytes at 44100 Hz are 44100 frames, or 1000
    // ms. The checks keep a zero size or rate out of the divisions.
    if (frameBytes > 0 && spec.freq > 0) ms = bytes / frameBytes / spec.freq * 1000.0;
    return std::make_shared<RecordedSound>(path, ms);
}

double RecordingAudioDevice::lengthOf(const SoundData& sound) const {
    if (sound.silent()) return 0.0;
    // A length set for the path wins over the one found at load, so it also applies to later plays
    // of a sound loaded earlier.
    if (auto it = lengths_.find(sound.path()); it != lengths_.end()) return it->second;
    if (auto* recorded = dynamic_cast<const RecordedSound*>(&sound)) return recorded->lengthMs();
    return 0.0;
}

void RecordingAudioDevice::play(int ch, const SoundData& sound, int loops, float volume) {
    Slot& slot = slots_[ch];
    slot.path = sound.path();
    slot.loops = loops;
    slot.volume = volume;
    slot.active = true;
    if (loops < 0) {
        // A sound that repeats for ever never ends by itself, even a silent one.
        slot.endMs = std::numeric_limits<double>::infinity();
    } else {
        // loops counts repeats after the first pass: 500 ms with loops 2 ends 500 * 3 = 1500 ms
        // from now.
        slot.endMs = now_ + lengthOf(sound) * (loops + 1);
    }
    events_.push_back({Event::Kind::Play, ch, slot.path, loops, volume, now_});
}

// Audio calls this only to cut a sound short; one that runs out by itself leaves no Stop event.
void RecordingAudioDevice::stop(int ch) {
    Slot& slot = slots_[ch];
    events_.push_back({Event::Kind::Stop, ch, slot.path, slot.loops, slot.volume, now_});
    slot.active = false;
}

void RecordingAudioDevice::setVolume(int ch, float volume) { slots_[ch].volume = volume; }

bool RecordingAudioDevice::isPlaying(int ch) const {
    const Slot& slot = slots_[ch];
    return slot.active && now_ < slot.endMs;
}

RecordingAudioDevice::ChannelState RecordingAudioDevice::channel(int ch) const {
    ChannelState state;
    if (ch < 1 || ch > kAudioChannels) return state;
    const Slot& slot = slots_[ch];
    state.path = slot.path;
    state.playing = isPlaying(ch);
    state.looping = state.playing && slot.loops != 0;
    state.loops = slot.loops;
    state.volume = slot.volume;
    return state;
}

}  // namespace engine
