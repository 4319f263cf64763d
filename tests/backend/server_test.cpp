#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/backend_process.h"

namespace kio {
namespace {

using namespace std::chrono_literals;

/// The processor time that the process has used so far.
double CpuSeconds(int processId) {
    std::ifstream file("/proc/" + std::to_string(processId) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold blanks; the fields after it are counted from its end.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::vector<std::string> values(std::istream_iterator<std::string>(fields), {});
    return (std::stod(values.at(11)) + std::stod(values.at(12))) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

TEST(BackendServer, WithoutDescriptorsItWaitsRatherThanSpinsAndMakesRoomForNewcomers) {
    BackendProcess backend(BackendProcess::Options{.openFiles = 48});
    // The sanitizers need a descriptor of their own the first time they check a virtual call, so a request and a
    // tick of the clock come first.
    ASSERT_EQ(backend.Send("GET", "/time/now").status, 200);
    std::this_thread::sleep_for(1200ms);
    std::vector<int> silent;
    for (int i = 0; i < 80; ++i) silent.push_back(backend.Connect(""));
    std::this_thread::sleep_for(300ms);

    const double before = CpuSeconds(backend.processId());
    std::this_thread::sleep_for(1s);
    EXPECT_LT(CpuSeconds(backend.processId()) - before, 0.3) << "it spins";

    EXPECT_EQ(backend.Send("GET", "/time/now").status, 200);
    for (const int descriptor : silent) close(descriptor);
}

}  // namespace
}  // namespace kio
