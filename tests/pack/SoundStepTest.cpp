/*
 * Measures and wraps raw waves, then packs tunes and effects from text files and plays them.
 * PackSoundsOf runs the step, mounts the sounds and returns the faults, so it must come before
 * Audio::Find.
 */
#include "engine/audio/Audio.h"
#include "pack/Job.h"
#include "pack/Steps.h"
#include "pack/sound/Studio.h"
#include "pack/sound/Wave.h"
#include "tests/TempFolder.h"

#include <gmock/gmock.h>

namespace wl::pack {
namespace {

using testing::HasSubstr;

const std::string TuneHeader = "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n";

std::vector<std::string> PackSoundsOf(const TempFolder& folder)
{
    Job job(folder.Path(), folder / "out", folder / "cache");
    PackSounds(job);
    Audio::Mount(job.Builtin() / "sounds");
    return job.Faults();
}

TEST(Wave, MeasuresTheStandardsReferenceTone)
{
    EXPECT_NEAR(Synthesize({"synth", "1", "sine", "997", "gain", "-23"}).Loudness(0.4), -23, 0.1);
}

TEST(Wave, ALoopsTailRingsOverItsStart)
{
    // Left and right samples alternate, so these are three frames. The third lies past the loop of
    // two and is added to the first: 1 + 4 = 5.
    Wave wave({1, 1, 2, 2, 4, 4});
    wave.WrapAround(2.0 / Wave::Rate);
    EXPECT_EQ(wave.Bytes(), Wave({5, 5, 2, 2}).Bytes());
}

TEST(SoundStep, PacksWhatADeviceCanPlay)
{
    const TempFolder folder;
    folder.Write("sound/waltz.abc", TuneHeader + "C E G | c3 |\n");
    folder.Write("sound/fx.txt", "Beep\n  0 0 synth 0.2 sine 440\n  0.3 -6 synth 0.2 sine 880\n");
    ASSERT_THAT(PackSoundsOf(folder), testing::IsEmpty());
    const AudioClip *waltz = Audio::Find("BGM/waltz"), *beep = Audio::Find("FX/Beep");
    ASSERT_TRUE(waltz && beep);
    // Two bars of three quarter notes, at half a second each.
    EXPECT_EQ(waltz->_Seconds, 3);

    // A clip that the device could not decode would log an error.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::OpenDevice();
    AudioSource music(*waltz), effect(*beep);
    music.Play();
    effect.Play();
    // The second beep starts at 0.3 and lasts 0.2, so the effect ends at 0.5; the waltz loops on
    // past its 3 seconds.
    Audio::Advance(0.45);
    EXPECT_TRUE(effect.IsPlaying());
    Audio::Advance(10);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    Audio::CloseDevice();
}

TEST(SoundStep, FaultsNameTheirLine)
{
    const TempFolder folder;
    folder.Write("sound/short.abc", TuneHeader + "C E G | c3 |\nc3 | C E | c3 | c3 |\n");
    folder.Write("sound/uneven.abc", TuneHeader + "V:1\nC3 | C3 |\nV:2\nE3 |\n");
    folder.Write("sound/a.txt", "Beep\n  0 0 hum\n");
    folder.Write("sound/b.txt", "# comment\nHiss\n  0 0 synth 0.1 sine 440 nonsense\n");
    // In uneven.abc the second voice has one bar against two, and the fault names its V:2 line.
    EXPECT_THAT(PackSoundsOf(folder), testing::UnorderedElementsAre(HasSubstr("short.abc:7"), HasSubstr("uneven.abc:8"),
                                                                    HasSubstr("a.txt:2"), HasSubstr("b.txt:3")));
}

} // namespace
} // namespace wl::pack
