// Whatever happens to a game while it saves, the next start finds the old record or the new.

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "data/user/user.h"
#include "drive/commands.h"
#include "platform/random/random.h"
#include "platform/text/enum_names.h"
#include "support/game_test.h"

namespace kio {
namespace {

using testing::HasSubstr;

/// The number of a save is in two members of the record, and in a preference beside it.
void Stamp(int number) {
    User::cur().SetGold(number);
    User::cur().SetLotus(number);
    Prefs::SetInt("stamp", number);
}

/// What the next start would find.
int StampOnDisk() {
    Prefs::Reload();
    const auto user = User::LoadUserLocal();
    EXPECT_EQ(user->Lotus(), user->Gold());
    EXPECT_EQ(Prefs::GetInt("stamp"), user->Gold());
    return user->Gold();
}

class KilledGame : public GameTest {
protected:
    /// Shared with the child process.
    struct Progress {
        std::atomic<int> begun;
        std::atomic<int> finished;
    };

    ~KilledGame() override { munmap(progress, sizeof(Progress)); }

    /// Saves queue up behind each other on their thread, and a pause saves on top of those.
    [[noreturn]] void SaveForEver(bool wholeGame) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (wholeGame) {
            Start();
            Do("level Normal");
        }
        for (;;) {
            for (int queued = random.Range(1, 4); queued > 0; --queued) {
                Stamp(++progress->begun);
                User::SaveUser(true);
            }
            if (wholeGame) {
                Stamp(++progress->begun);
                Do("pause");
            } else {
                Prefs::WaitForWrites();
            }
            progress->finished = progress->begun.load();
            if (wholeGame) Do("resume\nautoplay 1");
        }
    }

    void KillWhileSaving(bool wholeGame) {
        const int before = progress->begun;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Guarded([&] { SaveForEver(wholeGame); });
            _exit(1);
        }
        int status = 0;
        const auto await = [&](const auto& condition) {
            while (!condition()) {
                Check(waitpid(child, &status, WNOHANG) == 0, "the game ended by itself");
                usleep(100);
            }
        };
        // Disks differ too much for a fixed delay: the first batch is timed, and the kill falls within a later one.
        await([&] { return progress->begun > before; });
        const double start = Milliseconds();
        await([&] { return progress->finished > before; });
        const double batchMs = Milliseconds() - start;
        await([&] { return progress->finished < progress->begun; });
        usleep(static_cast<useconds_t>(1000 * batchMs * random.NextDouble()));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        const int found = StampOnDisk();
        EXPECT_GE(found, progress->finished);
        EXPECT_LE(found, progress->begun);
    }

    Progress* progress =
        new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Progress{};
    RandomGenerator random{static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed))};
};

TEST_F(KilledGame, KeepsAWholeRecordNoOlderThanItsLastFinishedSave) {
    // Here once, so that not every child has to load the rules.
    Stamp(0);
    User::SaveUser(true);
    ASSERT_EQ(StampOnDisk(), 0);
    // Starting the game is slow, so most kills hit a process that does nothing but save.
    for (int round = 0; round < 30 && !HasFailure(); ++round) KillWhileSaving(round % 15 == 10);
}

class FailingDisk : public GameTest {
protected:
    FailingDisk() {
        Start();
        Do("until PlayButton");
    }

    /// Saves in the background, as after a win, and then for a pause.
    void Save(int number) {
        Stamp(number);
        User::SaveUser(true);
        Do("wait 0.5\npause\nresume");
    }

    /// Without dropping what the game holds, which it has yet to write.
    static int StampInFile() {
        return Json::Parse(Files::Read(UserFolder::File("prefs.json")).value())["stamp"].AsInt();
    }

    /// The game told of it, left no draft, and makes the loss good once the disk works.
    void ExpectRecovery(int number) {
        EXPECT_THAT(Log::TakeErrors(),
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("Could not write"))));
        EXPECT_THAT(Files::List(userFolder.path()), testing::Each(testing::Not(testing::EndsWith(".tmp"))));
        Do("pause\nresume");
        EXPECT_EQ(StampOnDisk(), number);
    }
};

TEST_F(FailingDisk, EachStepOfASaveMayFail) {
    for (const auto step : EnumValues<Files::WriteStep>()) {
        SCOPED_TRACE(EnumName(step));
        Save(1);
        Files::FailWritesAt(step);
        Save(2);
        Files::FailWritesAt(std::nullopt);
        EXPECT_EQ(StampInFile(), step == Files::WriteStep::SyncFolder ? 2 : 1);
        ExpectRecovery(2);
    }
}

TEST_F(FailingDisk, ItMayFillUpAtAnyByte) {
    // Under a limit on file sizes the system takes a part of a write and refuses the rest, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    for (const double share : {0.0, 0.001, 0.5, 0.95}) {
        SCOPED_TRACE(share);
        Save(1);
        const rlimit full{static_cast<rlim_t>(share * Files::Size(UserFolder::File("prefs.json"))), roomy.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        Save(2);
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_EQ(StampInFile(), 1);
        ExpectRecovery(2);
    }
}

}  // namespace
}  // namespace kio
