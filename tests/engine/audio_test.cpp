/*
 * Tests Audio through a recording device whose channel states and event list can be read back, and
 * once more through the real SDL mixer device. Time moves only when a test passes a clock value in
 * milliseconds to update, so sound lengths are checked to the millisecond without waiting.
 * Completion callbacks are delivered by update as well, so the usual order is to play or stop,
 * call update, then look at the collected results: true for a sound that ended by itself, false
 * for one that was stopped, replaced or refused. The log is captured too, because a missing or
 * undecodable file is reported there and not as a failed load.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/log.h"

namespace engine {
namespace {

using Kind = RecordingAudioDevice::Event::Kind;

// Writes a 16-bit mono PCM .wav of `frames` samples at `rate` Hz.
void writeWav(const std::filesystem::path& file, int rate, int frames) {
    // Bytes go out lowest first by shifting, so the file is little-endian, as WAV requires,
    // whatever the host's byte order.
    auto u32 = [](std::ofstream& out, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [](std::ofstream& out, std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    // Two bytes a sample: the 400 frames used below give 800 bytes of data.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data chunk's header make 36, so 800 data bytes give 836.
    u32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);  // PCM
    u16(out, 1);  // mono
    u32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then below it the bytes per frame (2) and the bits per sample (16); the
    // three must agree with each other if the format changes.
    u32(out, static_cast<std::uint32_t>(rate) * 2);
    u16(out, 2);
    u16(out, 16);
    out.write("data", 4);
    u32(out, dataBytes);
    // A ramp from 0 to 19000 that repeats every 20 samples, which is 400 Hz at a rate of 8000; the
    // peak stays within a signed 16-bit sample.
    for (int i = 0; i < frames; ++i) u16(out, static_cast<std::uint16_t>((i % 20) * 1000));
}

// A scratch folder for sound files the tests make themselves.
class TempDir {
public:
    TempDir() {
        // The process id keeps parallel test runs apart, and the counter keeps apart several
        // folders made in one process.
        path_ = std::filesystem::temp_directory_path() /
                ("audio_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code, a folder that cannot be removed is ignored instead of throwing out
        // of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

// Records completion callbacks so tests can see when and how sounds ended.
struct Completions {
    std::vector<bool> results;
    // The callback holds a pointer to this object, so the object must stay in place and outlive
    // every update that could still deliver the result.
    std::function<void(bool)> callback() {
        return [this](bool finished) { results.push_back(finished); };
    }
};

// Gives each test a fresh Audio on a recording device and collects the log lines written
// meanwhile.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    // The sink captures the fixture, so it is removed before the members it writes to are
    // destroyed.
    void TearDown() override { setLogSink(nullptr); }

    std::unique_ptr<RecordingAudioDevice> owned = std::make_unique<RecordingAudioDevice>();
    // The order of these members matters: the reference is bound while owned still holds the
    // device, and the next line moves the device into audio. From then on owned is null and rec is
    // the way to reach the device.
    RecordingAudioDevice& rec = *owned;
    Audio audio{std::move(owned)};
    std::vector<std::string> logged;
};

TEST_F(AudioTest, VolumesMultiplyByMasterAndClamp) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float channel, master;
        float wantChannel, wantMaster, wantEffective;
    };
    // Each factor is clamped to 0..1 before the product: 1.5 with master 0.5 gives 1.0 * 0.5 =
    // 0.5, not 0.75. NaN must turn into 0.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f},     {0.6f, 0.9f, 0.6f, 0.9f, 0.54f},
        {0.5f, 0.0f, 0.5f, 0.0f, 0.0f},     {1.5f, 0.5f, 1.0f, 0.5f, 0.5f},
        {-0.2f, 0.8f, 0.0f, 0.8f, 0.0f},    {0.4f, 2.0f, 0.4f, 1.0f, 0.4f},
        {0.4f, -1.0f, 0.4f, 0.0f, 0.0f},    {nan, nan, 0.0f, 0.0f, 0.0f},
    };
    // A sound already playing must follow every change at once.
    audio.play(audio.loadSound("Audio/music.mp3"), {.channel = 20, .loops = -1});
    for (const Case& c : cases) {
        SCOPED_TRACE("channel " + std::to_string(c.channel) + " master " + std::to_string(c.master));
        audio.setVolume(c.channel, 20);
        audio.setMasterVolume(c.master);
        EXPECT_FLOAT_EQ(audio.volume(20), c.wantChannel);
        EXPECT_FLOAT_EQ(audio.masterVolume(), c.wantMaster);
        EXPECT_FLOAT_EQ(audio.effectiveVolume(20), c.wantEffective);
        // What the device was told, not just what Audio computes: the loop started above is still
        // playing on channel 20.
        EXPECT_FLOAT_EQ(rec.channel(20).volume, c.wantEffective);
        EXPECT_FLOAT_EQ(audio.volume(19), 1.0f) << "other channels keep their own volume";
    }
}

TEST_F(AudioTest, NewSoundStartsAtEffectiveVolumeAndZeroSetsEveryChannel) {
    EXPECT_FLOAT_EQ(audio.volume(1), 1.0f);
    EXPECT_FLOAT_EQ(audio.masterVolume(), 1.0f);
    // Channel 0 means every channel here, so this call must come before the one for channel 20,
    // which it would otherwise overwrite, giving a start volume of 0.45.
    audio.setVolume(0.5f, 0);
    audio.setVolume(0.6f, 20);
    audio.setMasterVolume(0.9f);
    for (int ch : {1, 19, 21, kAudioChannels}) EXPECT_FLOAT_EQ(audio.volume(ch), 0.5f) << ch;

    audio.play(audio.loadSound("Audio/music.mp3"), {.channel = 20, .loops = -1});
    ASSERT_FALSE(rec.events().empty());
    const auto& played = rec.events().back();
    EXPECT_EQ(played.kind, Kind::Play);
    EXPECT_EQ(played.channel, 20);
    EXPECT_EQ(played.path, "Audio/music.mp3");
    EXPECT_EQ(played.loops, -1);
    // 0.6 * 0.9, carried by the play event itself, so the sound is never heard at another volume
    // first.
    EXPECT_FLOAT_EQ(played.volume, 0.54f);
}

TEST_F(AudioTest, AutomaticPickSkipsReservedAndBusyChannels) {
    Sound loop = audio.loadSound("Audio/loop.wav");
    audio.reserveChannels({20, 21});
    ASSERT_EQ(audio.play(loop, {.channel = 1, .loops = -1}), 1);

    std::vector<int> picked;
    // Of 32 channels, 1 is busy and 20 and 21 are reserved, which leaves 29 picks. Endless loops
    // keep each picked channel taken, and the picks must come in ascending order.
    for (int i = 0; i < kAudioChannels - 3; ++i) picked.push_back(audio.play(loop, {.loops = -1}));
    std::vector<int> expected;
    for (int ch = 2; ch <= kAudioChannels; ++ch) {
        if (ch != 20 && ch != 21) expected.push_back(ch);
    }
    EXPECT_EQ(picked, expected);

    Completions done;
    EXPECT_EQ(audio.play(loop, {.loops = -1, .onComplete = done.callback()}), 0)
        << "all free channels are taken";
    audio.update(0);
    EXPECT_EQ(done.results, std::vector<bool>{false}) << "a sound that found no channel never finishes";

    EXPECT_EQ(audio.play(loop, {.channel = 21, .loops = -1}), 21)
        << "reserved channels play when asked by number";
    audio.stop(7);
    EXPECT_EQ(audio.play(loop, {.loops = -1}), 7) << "a stopped channel is free again";
}

TEST_F(AudioTest, MissingSoundsEndAtOnceUnlessRepeatingForEver) {
    struct Case {
        int loops;
        bool holdsChannel;
    };
    // Any negative count repeats for ever, not only -1. A missing sound with a finite count has no
    // length to repeat, so 2 behaves like 0.
    const Case cases[] = {{0, false}, {2, false}, {-1, true}, {-5, true}};
    Sound missing = audio.loadSound("Audio/missing.wav");
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->silent());

    // The clock is shared by the cases so that it never runs backwards between them.
    double now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops));
        Completions done;
        const int ch = audio.play(missing, {.channel = 3, .loops = c.loops, .onComplete = done.callback()});
        ASSERT_EQ(ch, 3);
        EXPECT_EQ(audio.isChannelPlaying(3), c.holdsChannel);
        EXPECT_EQ(rec.channel(3).playing, c.holdsChannel);
        EXPECT_TRUE(done.results.empty()) << "callbacks run only from update";

        for (int frame = 0; frame < 5; ++frame) audio.update(now += 16);
        if (c.holdsChannel) {
            EXPECT_TRUE(audio.isChannelPlaying(3));
            EXPECT_TRUE(rec.channel(3).looping);
            EXPECT_TRUE(done.results.empty());
            audio.stop(3);
            EXPECT_FALSE(audio.isChannelPlaying(3));
            // The stop only queues the result; this update delivers it, while done is still in
            // scope.
            audio.update(now += 16);
            EXPECT_EQ(done.results, std::vector<bool>{false});
        } else {
            EXPECT_EQ(done.results, std::vector<bool>{true}) << "finished once, at the first update";
        }
    }
}

TEST_F(AudioTest, PlayingOnBusyChannelReplacesTheSound) {
    Completions first, second;
    audio.play(audio.loadSound("Audio/a.wav"), {.channel = 5, .loops = -1, .onComplete = first.callback()});
    audio.play(audio.loadSound("Audio/b.wav"), {.channel = 5, .loops = -1, .onComplete = second.callback()});
    EXPECT_TRUE(audio.isChannelPlaying(5));
    EXPECT_EQ(rec.channel(5).path, "Audio/b.wav");

    const auto& ev = rec.events();
    // The old sound's stop is recorded between the two plays, so the device never gets a second
    // sound on a channel that is still in use.
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].kind, Kind::Play);
    EXPECT_EQ(ev[1].kind, Kind::Stop);
    EXPECT_EQ(ev[1].path, "Audio/a.wav");
    EXPECT_EQ(ev[2].kind, Kind::Play);
    EXPECT_EQ(ev[2].path, "Audio/b.wav");

    audio.update(16);
    EXPECT_EQ(first.results, std::vector<bool>{false});
    EXPECT_TRUE(second.results.empty());
}

TEST_F(AudioTest, StopZeroStopsEveryChannel) {
    Completions done;
    Sound loop = audio.loadSound("Audio/loop.wav");
    for (int ch : {1, 4, 20, kAudioChannels}) {
        audio.play(loop, {.channel = ch, .loops = -1, .onComplete = done.callback()});
    }
    audio.stop(0);
    for (int ch = 1; ch <= kAudioChannels; ++ch) {
        EXPECT_FALSE(audio.isChannelPlaying(ch)) << ch;
        EXPECT_FALSE(rec.channel(ch).playing) << ch;
    }
    int stops = 0;
    // Each comparison adds 0 or 1, so this counts the stop events.
    for (const auto& e : rec.events()) stops += e.kind == Kind::Stop;
    EXPECT_EQ(stops, 4) << "only channels that were playing are told to stop";
    audio.update(16);
    EXPECT_EQ(done.results, std::vector<bool>(4, false));
    audio.stop(0);
    audio.update(32);
    EXPECT_EQ(done.results.size(), 4u) << "stopping silent channels calls nothing";
}

TEST_F(AudioTest, CompletionCallbackMayStartTheNextSound) {
    Completions second, click;
    // voice.wav has neither a file nor a set length, so it ends at the first update; answer.wav
    // lasts 100 ms and starts inside that update, at time 0, so it still plays at 99 and ends at
    // 100.
    rec.setLength("Audio/answer.wav", 100);
    Sound voice = audio.loadSound("Audio/voice.wav");
    Sound answer = audio.loadSound("Audio/answer.wav");
    audio.play(voice, {.channel = 2, .onComplete = [&](bool finished) {
                           EXPECT_TRUE(finished);
                           audio.play(answer, {.channel = 2, .onComplete = second.callback()});
                           // A missing one-shot queues its own completion while callbacks run.
                           audio.play(audio.loadSound("Audio/click.wav"), {.onComplete = click.callback()});
                       }});
    audio.update(0);
    EXPECT_TRUE(audio.isChannelPlaying(2));
    EXPECT_EQ(rec.channel(2).path, "Audio/answer.wav");
    EXPECT_TRUE(click.results.empty()) << "callbacks queued by callbacks wait for the next update";
    audio.update(99);
    EXPECT_EQ(click.results, std::vector<bool>{true});
    EXPECT_TRUE(second.results.empty());
    audio.update(100);
    EXPECT_EQ(second.results, std::vector<bool>{true});
}

TEST_F(AudioTest, MissingAndUndecodablePathsAreLoggedOnce) {
    TempDir dir;
    const std::string broken = dir.file("broken.wav");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the load reads it.
    std::ofstream(broken) << "not a sound";

    Sound a = audio.loadSound("Audio/x.wav");
    Sound b = audio.loadSound("Audio/x.wav");
    EXPECT_EQ(a, b) << "loads of one path share data";
    a.reset();
    b.reset();
    audio.loadSound("Audio/x.wav");  // loaded anew once nobody holds it, but not logged again
    audio.loadSound("Audio/y.wav");
    Sound bad = audio.loadSound(broken);
    EXPECT_TRUE(bad->silent());
    audio.loadSound(broken);

    // Six loads of three paths leave three lines.
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0], "audio: missing sound Audio/x.wav");
    EXPECT_EQ(logged[1], "audio: missing sound Audio/y.wav");
    // Only the start of the line is compared, as the decoder's reason may follow it.
    EXPECT_EQ(logged[2].rfind("audio: cannot decode sound " + broken, 0), 0u) << logged[2];

    audio.play(bad, {.channel = 1});
    audio.update(16);
    EXPECT_FALSE(audio.isChannelPlaying(1));
}

TEST_F(AudioTest, BadChannelNumbersAreRefusedAndLogged) {
    Completions done;
    Sound s = audio.loadSound("Audio/loop.wav");
    // 0 is not among these because it has a meaning of its own: pick a channel for play, every
    // channel for stop and setVolume.
    for (int ch : {-1, kAudioChannels + 1, 99}) {
        SCOPED_TRACE(ch);
        EXPECT_EQ(audio.play(s, {.channel = ch, .loops = -1, .onComplete = done.callback()}), 0);
        audio.stop(ch);
        audio.setVolume(0.5f, ch);
        EXPECT_FALSE(audio.isChannelPlaying(ch));
        EXPECT_FLOAT_EQ(audio.volume(ch), 0.0f);
        EXPECT_FALSE(rec.channel(ch).playing);
    }
    audio.play(s, {.channel = 99});
    audio.update(0);
    // Three callbacks, three false results: a refused play counts as not finished, unlike a
    // missing sound, which ends with true. The extra play on 99 had no callback.
    EXPECT_EQ(done.results, std::vector<bool>(3, false));
    EXPECT_TRUE(rec.events().empty());
    // Many calls above used channel 99, yet it is logged once. The text spells out 32, so it must
    // change along with kAudioChannels.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "audio: no channel 99 (channels are 1..32)"), 1);
}

TEST_F(AudioTest, RealWavLastsItsLength) {
    TempDir dir;
    const std::string wav = dir.file("click.wav");
    writeWav(wav, 8000, 400);  // 50 ms

    struct Case {
        int loops;
        double lastPlayingMs;  // after the start
        double endMs;
    };
    // loops counts the repeats after the first pass, so the length is (loops + 1) * 50 ms: 3 gives
    // 200. The sound still plays 1 ms before that and has ended exactly at it.
    const Case cases[] = {{0, 49, 50}, {1, 99, 100}, {3, 199, 200}};
    Sound click = audio.loadSound(wav);
    EXPECT_FALSE(click->silent());
    double start = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops));
        // Sets the clock before play, since the sound's start is taken from the last update.
        audio.update(start);
        Completions done;
        audio.play(click, {.channel = 9, .loops = c.loops, .onComplete = done.callback()});
        audio.update(start + c.lastPlayingMs);
        EXPECT_TRUE(audio.isChannelPlaying(9));
        EXPECT_TRUE(done.results.empty());
        audio.update(start + c.endMs);
        EXPECT_FALSE(audio.isChannelPlaying(9));
        EXPECT_EQ(done.results, std::vector<bool>{true});
        start += 1000;
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(AudioTest, SetLengthMakesMissingSoundLast) {
    rec.setLength("Audio/door.wav", 300);
    Sound door = audio.loadSound("Audio/door.wav");
    // A set length stands in for the file: the sound is not silent and nothing is logged as
    // missing.
    EXPECT_FALSE(door->silent());
    EXPECT_TRUE(logged.empty());
    Completions done;
    audio.update(0);
    EXPECT_EQ(audio.play(door, {.onComplete = done.callback()}), 1);
    audio.update(299);
    EXPECT_TRUE(audio.isChannelPlaying(1));
    audio.update(300);
    EXPECT_FALSE(audio.isChannelPlaying(1));
    EXPECT_EQ(done.results, std::vector<bool>{true});
}

TEST(SdlMixerDeviceTest, PlaysMissingAndRealSoundsWithoutCrashing) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy driver is chosen before this call because SDL reads the variable when it opens
    // audio; no sound card is needed.
    if (SDL_Init(SDL_INIT_AUDIO) < 0) GTEST_SKIP() << "no SDL audio: " << SDL_GetError();
    std::unique_ptr<AudioDevice> device = makeSdlMixerDevice();
    if (!device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "the mixer could not open";
    }
    std::vector<std::string> logged;
    setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    TempDir dir;
    const std::string wav = dir.file("beep.wav");
    writeWav(wav, 8000, 400);
    {
        // The inner scope destroys Audio, and the device it now owns, before SDL's audio is shut
        // down below.
        Audio audio(std::move(device));
        Completions done;
        Sound missing = audio.loadSound("Audio/missing.wav");
        EXPECT_TRUE(missing->silent());
        EXPECT_EQ(audio.play(missing, {.onComplete = done.callback()}), 1);
        EXPECT_EQ(audio.play(missing, {.channel = 20, .loops = -1}), 20);
        audio.setMasterVolume(0.5f);
        audio.update(0);
        EXPECT_EQ(done.results, std::vector<bool>{true});
        EXPECT_TRUE(audio.isChannelPlaying(20));

        Sound beep = audio.loadSound(wav);
        EXPECT_FALSE(beep->silent());
        // Looped for ever, so the checks do not depend on how fast the driver consumes the sound.
        EXPECT_EQ(audio.play(beep, {.channel = 3, .loops = -1}), 3);
        audio.update(16);
        EXPECT_TRUE(audio.isChannelPlaying(3));
        audio.stop(0);
        EXPECT_FALSE(audio.isChannelPlaying(3));
        EXPECT_FALSE(audio.isChannelPlaying(20));
    }
    // The sink refers to the local vector, so it must be removed before the test returns; the
    // checks above are EXPECTs, which do not return early.
    setLogSink(nullptr);
    EXPECT_EQ(logged, std::vector<std::string>{"audio: missing sound Audio/missing.wav"});
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace engine
