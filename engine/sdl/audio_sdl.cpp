// The sound card through SDL_mixer. Channel numbers map one to one onto mixer
// channels (mixer channel 0 is left unused). SDL_mixer reports finished
// channels on its own audio thread, so nothing here listens for that: Audio
// polls isPlaying from the main thread each frame instead.

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/log.h"

namespace engine {
namespace {

class MixerSound : public SoundData {
public:
    MixerSound(std::string path, Mix_Chunk* chunk) : SoundData(std::move(path), false), chunk_(chunk) {}
    ~MixerSound() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlMixerDevice : public AudioDevice {
public:
    explicit SdlMixerDevice(bool ownsAudioSubsystem) : ownsAudioSubsystem_(ownsAudioSubsystem) {}

    ~SdlMixerDevice() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<SoundData> load(const std::string& path, std::string& error) override {
        if (!assetExists(path)) {
            error = "audio: missing sound " + path;
            return nullptr;
        }
        // Mix_LoadWAV decodes every format the mixer knows (wav, ogg, mp3...)
        // into memory, music included.
        Mix_Chunk* chunk = Mix_LoadWAV(assetPath(path).c_str());
        if (!chunk) {
            error = "audio: cannot decode sound " + path + ": " + Mix_GetError();
            return nullptr;
        }
        return std::make_shared<MixerSound>(path, chunk);
    }

    void play(int channel, const SoundData& sound, int loops, float volume) override {
        auto* mixer = dynamic_cast<const MixerSound*>(&sound);
        if (!mixer) {
            Mix_HaltChannel(channel);
            return;
        }
        Mix_Volume(channel, mixerVolume(volume));
        if (Mix_PlayChannel(channel, mixer->chunk(), loops) < 0) {
            logOnce("audio: cannot play " + sound.path(),
                    "audio: cannot play sound " + sound.path() + ": " + Mix_GetError());
        }
    }

    void stop(int channel) override { Mix_HaltChannel(channel); }

    void setVolume(int channel, float volume) override { Mix_Volume(channel, mixerVolume(volume)); }

    bool isPlaying(int channel) const override { return Mix_Playing(channel) != 0; }

private:
    bool ownsAudioSubsystem_;
};

}  // namespace

std::unique_ptr<AudioDevice> makeSdlMixerDevice() {
    bool ownsAudioSubsystem = false;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
            logLine(std::string("audio: no sound device: ") + SDL_GetError());
            return nullptr;
        }
        ownsAudioSubsystem = true;
    }
    const int wanted = MIX_INIT_OGG | MIX_INIT_MP3;
    if ((Mix_Init(wanted) & wanted) != wanted) {
        logLine(std::string("audio: some sound formats are unavailable: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        logLine(std::string("audio: cannot open sound device: ") + Mix_GetError());
        Mix_Quit();
        if (ownsAudioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kAudioChannels + 1);
    Mix_ReserveChannels(1);  // keeps the mixer's own automatic pick off channel 0
    for (int ch = 1; ch <= kAudioChannels; ++ch) Mix_Volume(ch, MIX_MAX_VOLUME);
    return std::make_unique<SdlMixerDevice>(ownsAudioSubsystem);
}

}  // namespace engine
