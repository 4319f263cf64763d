#pragma once

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

#include "drive/driver.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "support/temp_user_folder.h"

namespace kio {

/// The whole game under the driver, offline and in a new user folder. It fails on any logged error that the test did
/// not take.
class GameTest : public testing::Test {
protected:
    static constexpr const char* kNow = "2026-03-11T10:00:00";

    GameTest() {
        options.game = {.userDir = UserFolder::Path(), .offline = true};
        options.now = DateTime::ParseIso(kNow);
    }

    void TearDown() override {
        driver.reset();
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    }

    /// After setting `options`, and any files the user folder should hold.
    void Start() { driver = std::make_unique<Driver>(options); }

    /// Runs driver commands, one a line, and answers the last. One that fails ends the test.
    Json Do(const std::string& lines) {
        Json answer;
        for (const std::string& line : Split(lines, '\n')) {
            answer = driver->Run(line);
            Check(answer["ok"].AsBool(), line + ": " + answer["error"].AsString());
        }
        return answer;
    }

    struct Outcome {
        int status = 0;
        std::vector<std::string> lines;
    };

    /// Runs one of our programs to its end, for what needs a process of its own, such as a restart.
    static Outcome RunProgram(const std::string& commandLine, const std::string& input = {}) {
        const std::string inputFile = UserFolder::File("input.txt");
        Files::Write(inputFile, input);
        const std::string command = "'" + Assets::ShippedRoot() + "/../../bin'/" + commandLine + " <" + inputFile;
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        return {pclose(pipe), Split(Trim(output), '\n')};
    }

    TempUserFolder userFolder;
    DriverOptions options;
    std::unique_ptr<Driver> driver;
};

}  // namespace kio
