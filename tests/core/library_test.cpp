/*
 * Tests the main-thread dispatcher, the coroutine helpers and the library's sealed text. The first
 * two leave marks in one shared string, so a single comparison shows what ran, how often and in
 * which order. The sealed text is checked in both directions against the command-line tools, and
 * then against the save's own envelope, which must not open it.
 */
#include <cstdlib>
#include <thread>

#include "core/library/coroutine_manager.h"
#include "core/library/library_envelope.h"
#include "core/utils/list_wrapper.h"
#include "support/scratch_folder.h"
#include "support/services_test.h"

namespace kio {
namespace {

using namespace ZedarIvuzar::OrvelLibs::Utilities;
using namespace CoroutineManagerExtensions;

class LibraryTest : public ServicesTest {
protected:
    // The action keeps a pointer to the fixture, so it must not run after the test has ended.
    Action Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    std::string notes;
    // Counts a quarter of a second for each step, whatever the frame really took. Quarters are
    // exact in binary, so the values can be compared without a tolerance.
    CoroutineOptions quarterSeconds{.completedAction = Note('!'), .deltaTimeFunction = [] { return 0.25f; }};
};

TEST_F(LibraryTest, DispatchedActionsRunInOrderAndAnErrorOnlyDelaysTheRest) {
    std::thread([&] {
        // Runs first but adds its mark to the end of the queue, behind `b`, which is why the
        // result is "abc" and not "cab".
        ThreadDispatcher::AddAction([&] { ThreadDispatcher::AddAction(Note('c')); });
        ThreadDispatcher::AddAction(Note('a'));
        ThreadDispatcher::AddAction([] { Fail("broken"); });
        ThreadDispatcher::AddAction(Note('b'));
    }).join();
    StepFrame();
    // The error ends this frame's run after `a`; `b` and the late `c` wait for the next frame.
    EXPECT_EQ(notes, "a");
    StepFrame();
    EXPECT_EQ(notes, "abc");
    // One error after two frames: the broken action is not run again.
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(LibraryTest, ALerpRunsFromZeroToOneOnce) {
    std::vector<float> values;
    StartCoroutine(CoroutineManager::LerpCoroutine([&](float t) { values.push_back(t); }, 1, quarterSeconds));
    StepFor(1);
    EXPECT_THAT(values, testing::ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(notes, "!");
}

TEST_F(LibraryTest, APeriodicRoutineCountsItsTimeAfterTheFirstDelay) {
    StartCoroutine(CoroutineManager::RunPeriodicallyForAWhileCoroutine(2.5f, 1, Note('x'), 5, quarterSeconds));
    StepFor(1);
    // The first delay is not taken off the running time, or fewer marks would appear. Completion
    // comes once, after the last run.
    EXPECT_EQ(notes, "xxx!");
}

TEST_F(LibraryTest, InterruptingAndStopping) {
    quarterSeconds.interruptCondition = [] { return true; };
    StartCoroutine(CoroutineManager::RunDelayedCoroutine(9, Note('d'), quarterSeconds));
    StartCoroutine(CoroutineManager::RunInEveryUpdateForAWhileCoroutine(9, Note('x'), quarterSeconds));
    StartCoroutine(CoroutineManager::RunForeverInEveryUpdateCoroutine(Note('x'), quarterSeconds));
    // No frame has passed, so this all happened inside `StartCoroutine`. An interrupted delay
    // still runs its action, the repeating routines don't, and one completion is reported.
    EXPECT_EQ(notes, "d!");

    const auto running = StartCoroutine(CoroutineManager::RunForeverInEveryUpdateCoroutine(Note('r')));
    StepFrame();
    StopCoroutine(running);
    StepFor(1);
    // One `r` on starting, one in the frame, and none in the second after the stop.
    EXPECT_EQ(notes, "d!rr");
}

/// Runs `input` through a shell pipeline, in which $KEY is the library's key as `openssl` derives it from the phrase.
std::string Through(const std::string& pipeline, const std::string& input) {
    const ScratchFolder folder;
    folder.Write("in", input);
    // The digest's 32 hex digits make the 16-byte key that `des-ede` takes.
    const std::string script = "cd '" + folder.Path("") + "' && " +
                               "KEY=$(printf %s 'r8!Jm2#Qx5^Vd9@Lw3Zc' | openssl md5 -r | cut -c1-32) && (" + pipeline +
                               ") <in >out";
    EXPECT_EQ(std::system(script.c_str()), 0) << pipeline;
    return ReadFileBytes(folder.Path("out")).value_or("");
}

TEST_F(LibraryTest, ItsEnvelopeIsWhatTheStandardToolsSealAndOpen) {
    const std::string json = R"({"List":[4,-5,600000]})";
    const std::string sealed = Through("gzip -c | openssl base64 -A | openssl enc -des-ede -K $KEY -a -A", json);
    const auto list = SerializationExtensions::Deserialize<ListWrapper<int>>(sealed);
    ASSERT_TRUE(list);
    EXPECT_THAT(list->List, testing::ElementsAre(4, -5, 600000));

    const std::string ours = SerializationExtensions::Serialize(*list);
    // Compares the opened text, as two gzip writers may pack the same text into different bytes.
    EXPECT_EQ(Through("openssl enc -d -des-ede -K $KEY -a -A | openssl base64 -d -A | gzip -dc", ours), json);
}

TEST_F(LibraryTest, ItsEnvelopeIsNotTheSaves) {
    const std::string sealed = SerializationExtensions::Serialize(ListWrapper<int>{{4, 5}});
    EXPECT_EQ((*SerializationExtensions::Deserialize<ListWrapper<int>>(sealed))[1], 5);
    // Any exception will do, since the layer that fails depends on what the wrong key yields.
    EXPECT_ANY_THROW(Envelope::OpenEnvelope(sealed));
    EXPECT_THROW(SerializationExtensions::Deserialize<ListWrapper<int>>(""), CheckedError);
}

}  // namespace
}  // namespace kio
