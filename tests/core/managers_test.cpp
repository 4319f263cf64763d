/*
 * Tests the global managers: one set of them survives, the back key goes to a single listener, and
 * the audio manager handles its switches, fades and sources. The audio tests look at the manager's
 * child sources, the first of which plays the music.
 */
#include "core/audio/audio_manager.h"
#include "core/input/back_button_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"
#include "support/stand_ins.h"

namespace kio {
namespace {

using ManagersTest = ServicesTest;

TEST_F(ManagersTest, DuplicatesGoBeforeTheyStart) {
    const auto first = Services::timer;
    const int objects = ObjectCount();
    int seconds = 0;
    TimerManager::OneSecondStatic.Add(first, [&] { ++seconds; });

    Instantiate(BuildGlobalManagers, SceneRoot());
    // One and a half seconds hold one whole second, so a second running timer would show as a
    // count of 2.
    StepFor(1.5);

    EXPECT_EQ(Services::timer, first);
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(seconds, 1);
}

// Is a component so that it can die with its object while still registered.
struct Listener final : Component, IBackButtonListener {
    void OnBackButtonPressed() override { ++presses; }
    int presses = 0;
};

TEST_F(ManagersTest, BackKeyReachesOnlyTheLastLivingListener) {
    const auto back = Services::backButtonManager;
    const auto press = [] {
        Input::PressKey(Key::Back);
        StepFrame();
    };
    const auto lower = Spawn<Listener>();
    const auto upper = Spawn<Listener>();
    back->Listen(upper.get());
    back->Listen(lower.get());
    // The list is now upper, lower, upper. A single `Unlisten` takes out the earlier entry and
    // leaves upper last, so upper still gets the key.
    back->Listen(upper.get());

    back->Unlisten(upper.get());
    press();
    EXPECT_EQ(upper->presses, 1);
    EXPECT_EQ(lower->presses, 0);

    // Destroyed without unlistening; the dead entry has to be passed over for lower to be reached.
    upper->object().DestroyNow();
    press();
    EXPECT_EQ(lower->presses, 1);
}

class AudioManagerTest : public ServicesTest {
protected:
    std::vector<Ref<AudioSource>> Sources() const { return audio->object().GetAllInChildren<AudioSource>(); }

    // Must stay declared before `music`, whose initialiser calls `Sources()` and so reads this
    // field.
    const Ref<AudioManager> audio = Services::audioManager;
    const Ref<AudioSource> music = Sources().front();
};

TEST_F(AudioManagerTest, SwitchesAreStoredAndApplied) {
    audio->Vibrate();
    audio->SetVibrationOn(true);
    audio->Vibrate();
    // Two calls but one vibration: the first came while the switch was still off.
    EXPECT_EQ(ServiceCalls("haptics", "Play").size(), 1u);

    audio->SetMusicOn(false);
    audio->PlayMusic(AudioManager::MusicType::menu1);
    // The default of -1 tells a stored 0 from a value that was not stored.
    EXPECT_EQ(Prefs::GetInt("musicOn", -1), 0);
    // Muted music keeps playing at zero gain, so switching it on needs no new start.
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(Audio::Gain(AudioGroup::Music), 0);
    EXPECT_EQ(Audio::Decibels(AudioGroup::Sound), audio->soundDefaultVolume);

    audio->SetMusicOn(true);
    EXPECT_EQ(Audio::Decibels(AudioGroup::Music), audio->musicDefaultVolume);
}

TEST_F(AudioManagerTest, CrossFadeChangesTheMusicInSilence) {
    audio->PlayMusic(AudioManager::MusicType::menu1);
    audio->CrossFadeMusic(AudioManager::MusicType::bonus, 2);
    // The two seconds split into a fade out and a fade in, with the change at about one second. At
    // 0.95 the old music is almost silent; at 2.05 the new one is at full volume.
    StepFor(0.95);
    EXPECT_EQ(audio->curMusic(), AudioManager::MusicType::menu1);
    EXPECT_LT(music->volume, 0.1f);
    StepFor(1.1);
    EXPECT_EQ(audio->curMusic(), AudioManager::MusicType::bonus);
    EXPECT_EQ(music->volume, 1);
}

TEST_F(AudioManagerTest, SourcesAreReusedOnceTheyEnd) {
    AudioManager::PlayButtonClick();
    AudioManager::PlayButtonClick();
    // The music's source and two for the overlapping clicks. After three seconds the clicks are
    // over and the third click takes a free source.
    EXPECT_EQ(Sources().size(), 3u);
    StepFor(3);
    AudioManager::PlayButtonClick();
    EXPECT_EQ(Sources().size(), 3u);
}

TEST_F(AudioManagerTest, EveryKindHasAClipAndAMissingOneIsOnlyLogged) {
    for (const auto kind : EnumValues<AudioManager::MusicType>()) audio->PlayMusic(kind);
    for (const auto kind : EnumValues<AudioManager::DecorationSound>()) audio->PlayDecorationSound(kind);
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());

    audio->predefinedSounds.clear();
    AudioManager::PlayButtonClick();
    EXPECT_THAT(Log::TakeErrors(), testing::ElementsAre(testing::HasSubstr("buttonClick")));
}

}  // namespace
}  // namespace kio
