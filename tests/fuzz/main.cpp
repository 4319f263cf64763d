// kio-fuzz TARGET FOLDER [libFuzzer's flags]   fuzzes, with the target's seeds added to the corpus in FOLDER
// kio-fuzz TARGET FILE                         runs one input again
// kio-fuzz                                     lists the targets
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "fuzz/json_mutation.h"
#include "fuzz/targets.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// The costliest bookkeeping is left to the tests: here more runs find more.
extern "C" const char* __asan_default_options() {
    return "detect_stack_use_after_return=0:malloc_context_size=4:quarantine_size_mb=32";
}

namespace kio::fuzz {
namespace {

Target chosen;

std::vector<Target> AllTargets() {
    std::vector<Target> all;
    for (const auto& group : {PlayerTargets(), ContentTargets(), ServerTargets()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

/// The surroundings that the tests have, with a server time.
struct World : ServicesTest {
    World() { SetServerTime(); }
    void TestBody() override {}
};

void WriteSeeds(const std::string& folder) {
    int number = 0;
    for (const std::string& seed : chosen.seeds()) {
        const std::string file = fmt::format("{}/seed-{}", folder, ++number);
        Check(Files::Remove(file) && Files::Append(file, seed), "cannot write " + file);
    }
}

}  // namespace

std::vector<std::string> SeedFile(std::string_view name) {
    const Json items = Json::Parse(Files::Read(fmt::format("{}/{}.json", KIO_FUZZ_SEEDS, name)).value());
    std::vector<std::string> seeds;
    for (const Json& item : items.items()) seeds.push_back(item.AsString(item.Dump()));
    return seeds;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    char**& arguments = *argv;
    const std::vector<Target> targets = AllTargets();
    const auto named = *argc > 2 ? std::ranges::find(targets, arguments[1], &Target::name) : targets.end();
    if (named == targets.end()) {
        for (const Target& target : targets) fmt::print("{}\n", target.name);
        std::exit(*argc == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    chosen = *named;
    Prefs::WaitForWrites();  // First, so that the writer outlasts the user folder at exit.
    static const World world;
    Log::SetExceptionListener([](const std::string&) { std::abort(); });
    if (!std::filesystem::is_regular_file(arguments[2])) WriteSeeds(arguments[2]);

    arguments[1] = arguments[0];
    ++arguments;
    --*argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Random::Seed(1);
    try {
        chosen.run(std::string(data, data + size));
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    RandomGenerator random(seed);
    auto json = random.Range(0, 8) > 0 ? Json::TryParse(std::string(data, data + size)) : std::nullopt;
    for (int changes = random.Range(1, 5); json && changes > 0; --changes) json = Mutated(*json, random);
    const std::string text = json ? json->Dump() : "";
    if (text.empty() || text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}

}  // namespace kio::fuzz
