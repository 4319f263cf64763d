#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/files.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"

namespace kio {
namespace {

/// Shows what the latest voice was told.
struct RecordingOutput : AudioOutput {
    struct RecordingVoice : Voice {
        RecordingOutput& output;

        explicit RecordingVoice(RecordingOutput& owner) : output(owner) { ++output.voices; }
        ~RecordingVoice() override { --output.voices; }
        void Adjust(float level, float, bool) override { output.gain = level; }
        void SetPaused(bool waits) override { output.paused = waits; }
        bool finished() const override { return false; }
    };

    int voices = 0;
    float gain = -1;
    bool paused = true;

    std::unique_ptr<Voice> MakeVoice(const AudioClip&) override { return std::make_unique<RecordingVoice>(*this); }
};

class AudioTest : public EngineTest {
protected:
    static Ref<AudioSource> Playing(float pitch, bool loops) {
        auto source = Spawn<AudioSource>();
        source->clip = LoadClip("ui/unlock");
        source->pitch = pitch;
        source->loops = loops;
        source->Play();
        return source;
    }
};

TEST_F(AudioTest, WithoutAnOutputSoundsEndByTheEngineClock) {
    const auto normal = Playing(1, false), fast = Playing(2, false), loop = Playing(1, true);
    const double seconds = normal->clip->seconds;
    StepFor(0.6 * seconds);
    EXPECT_TRUE(normal->playing());
    EXPECT_FALSE(fast->playing());
    StepFor(0.5 * seconds);
    EXPECT_FALSE(normal->playing());
    EXPECT_TRUE(loop->playing());
}

TEST_F(AudioTest, ALateOutputPicksUpLoopsAndFollowsTheMixer) {
    const auto music = Playing(1, true);
    Playing(1, false);
    music->group = AudioGroup::Music;
    music->volume = 0.5f;
    Audio::SetDecibels(AudioGroup::Music, -20);
    Audio::SetDecibels(AudioGroup::Sound, -6);
    const auto output = std::make_shared<RecordingOutput>();
    Audio::SetOutput(output);
    StepFrame();
    EXPECT_EQ(output->voices, 1);
    EXPECT_FLOAT_EQ(output->gain, 0.05f);
    EXPECT_FALSE(output->paused);

    Audio::SetDecibels(AudioGroup::Master, -80);
    StepFrame();
    EXPECT_EQ(output->gain, 0);
    SetPaused(true);
    EXPECT_TRUE(output->paused);
    music->object().SetActive(false);
    EXPECT_EQ(output->voices, 0);
}

TEST_F(AudioTest, TheDevicePlaysAClipToItsEnd) {
    setenv("ALSOFT_DRIVERS", "null", true);  // Mixes in real time, into nothing.
    const auto output = OpenDeviceOutput();
    ASSERT_TRUE(output);
    const auto voice = output->MakeVoice(LoadClip("ui/unlock"));
    ASSERT_TRUE(voice);
    voice->Adjust(1, 4, false);
    voice->SetPaused(false);
    EXPECT_FALSE(voice->finished());
    for (int i = 0; i < 1000 && !voice->finished(); ++i) usleep(10'000);
    EXPECT_TRUE(voice->finished());
}

/// A silent mono wave file of that many seconds, long enough to be streamed.
AudioClip WrittenClip(double seconds, const std::string& name = "streamed") {
    constexpr int kRate = 4000;
    const auto samples = static_cast<std::uint32_t>(seconds * kRate);
    const auto little = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
        return out;
    };
    // Each test runs in a process of its own, side by side with others.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("kio_" + name + "_clip_" + std::to_string(getpid()) + ".wav"))
            .string();
    WriteFileBytes(file, "RIFF" + little(36 + 2 * samples, 4) + "WAVEfmt " + little(16, 4) + little(1, 2) +
                             little(1, 2) + little(kRate, 4) + little(2 * kRate, 4) + little(2, 2) + little(16, 2) +
                             "data" + little(2 * samples, 4) + std::string(2 * samples, '\0'));
    return std::make_shared<AudioClipData>(AudioClipData{name, file, 1, kRate, seconds});
}

/// Feeds the voice as a frame would, for that many seconds or until it has finished; answers whether it had.
bool FedUntilFinished(Voice& voice, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (voice.finished()) return true;
        voice.Feed();
        usleep(5'000);
    }
    return voice.finished();
}

TEST_F(AudioTest, TheDeviceStreamsALongClipThroughAStarvedQueue) {
    setenv("ALSOFT_DRIVERS", "null", true);
    const auto output = OpenDeviceOutput();
    ASSERT_TRUE(output);
    const AudioClip clip = WrittenClip(12);
    const auto once = output->MakeVoice(clip), looped = output->MakeVoice(clip);
    ASSERT_TRUE(once && looped);
    once->Adjust(1, 12, false);
    looped->Adjust(1, 12, true);
    once->SetPaused(false);
    looped->SetPaused(false);
    // No feeding for longer than what is queued ahead: the device runs dry, yet the clip is not over.
    usleep(400'000);
    EXPECT_FALSE(once->finished());
    EXPECT_FALSE(looped->finished());
    EXPECT_TRUE(FedUntilFinished(*once, 2));
    EXPECT_FALSE(FedUntilFinished(*looped, 0.5));
    std::filesystem::remove(clip->file);
}

TEST_F(AudioTest, AStreamThatRanDryGoesOnWithWhatItHasNotPlayed) {
    setenv("ALSOFT_DRIVERS", "null", true);
    const auto output = OpenDeviceOutput();
    ASSERT_TRUE(output);
    // The last seven pieces of a long clip. The device plays the six queued ahead while nothing feeds it, and stops.
    AudioClipData ending = *WrittenClip(1.75);
    ending.seconds = 12;
    const auto clip = std::make_shared<const AudioClipData>(ending);
    const auto fed = output->MakeVoice(clip), resumed = output->MakeVoice(clip);
    ASSERT_TRUE(fed && resumed);
    for (Voice* voice : {fed.get(), resumed.get()}) {
        voice->Adjust(1, 2, false);
        voice->SetPaused(false);
    }
    usleep(1'000'000);
    resumed->SetPaused(true);
    resumed->SetPaused(false);
    // Only the seventh is left, an eighth of a second at this pitch: played again, the others would take five times it.
    EXPECT_TRUE(FedUntilFinished(*fed, 0.4));
    EXPECT_TRUE(FedUntilFinished(*resumed, 0.1));
    std::filesystem::remove(clip->file);
}

TEST_F(AudioTest, TheDeviceKeepsTheShortClipsPlayedLastUpToAMegabyte) {
    setenv("ALSOFT_DRIVERS", "null", true);
    const auto output = OpenDeviceOutput();
    ASSERT_TRUE(output);
    // Forty clips of 40,000 bytes each, and one of 8,000 that is played now and then.
    const AudioClip written = WrittenClip(5);
    std::vector<AudioClip> clips;
    for (int i = 0; i < 40; ++i) clips.push_back(std::make_shared<const AudioClipData>(*written));
    const AudioClip often = WrittenClip(1, "often");
    ASSERT_TRUE(output->MakeVoice(often));
    EXPECT_EQ(output->keptBytes(), 8'000);

    const auto playing = output->MakeVoice(clips[0]);
    ASSERT_TRUE(playing);
    playing->Adjust(1, 10, false);
    playing->SetPaused(false);
    for (std::size_t i = 1; i < clips.size(); ++i) {
        output->MakeVoice(clips[i]);
        if (i % 8 == 0) output->MakeVoice(often);
    }
    const std::size_t kept = output->keptBytes();
    EXPECT_LE(kept, 1u << 20);
    EXPECT_GT(kept, (1u << 20) - 40'000);
    // Still kept, it is not read again.
    output->MakeVoice(often);
    EXPECT_EQ(output->keptBytes(), kept);
    // The first of the forty was let go long ago, yet it sounds to its end.
    EXPECT_FALSE(playing->finished());
    for (int i = 0; i < 1000 && !playing->finished(); ++i) usleep(10'000);
    EXPECT_TRUE(playing->finished());
    std::filesystem::remove(written->file);
    std::filesystem::remove(often->file);
}

TEST_F(AudioTest, AMissingClipIsReportedAndPlaysNothing) {
    const auto source = Spawn<AudioSource>();
    source->clip = LoadClip("ui/none");
    source->Play();
    EXPECT_FALSE(source->playing());
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("ui/none")));
}

}  // namespace
}  // namespace kio
