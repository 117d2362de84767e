/*
 * Runs the real program as a child process in surroundings that lack something, and checks how it
 * ends, what it says and whether it saves. `launch` gives the child a fresh storage folder and a
 * bare environment, polls it until it exits or its time is up, and collects the outcome in a
 * `Launch`. The tests differ in the arguments, the environment and the place the program is
 * started from.
 */
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kiv {
namespace {

namespace fs = std::filesystem;

/// What the real game does when it is started in a place where it cannot be played.
struct Launch {
    bool still_playing = false;
    // It is -1 when a signal ended the program, as happens when `launch` stops it.
    int exit_code = 0;
    std::vector<std::string> complaint;
    bool saved = false;
};

/// Starts the shipped program with nothing but `environment`, and stops it once it has played for `patience`, or
/// half a second after its first save when `saving_is_enough`.
Launch launch(const fs::path& program, std::vector<std::string> arguments, const std::vector<std::string>& environment,
              std::chrono::milliseconds patience = std::chrono::seconds{15}, bool saving_is_enough = false)
{
    const fs::path folder = testing::TempDir() + "kiv-launch-" + std::to_string(getpid());
    fs::remove_all(folder);
    fs::create_directories(folder / "save");
    arguments.insert(arguments.begin(), {program.string(), "--storage", (folder / "save").string()});
    std::vector<char*> argv;
    // `argv` points into the strings of `arguments`, so that vector must not change from here
    // until the child is spawned. The same holds for `envp` and `variables`.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = environment;
    // A sanitized build would otherwise add its report of what the ending left unfreed.
    variables.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string complaint_file = (folder / "stderr").string();
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, complaint_file.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, argv[0], &files, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&files);

    int status = 0;
    bool still_playing = false;
    // `waitpid` with `WNOHANG` returns 0 for as long as the child runs, and fills in `status` once
    // it has ended.
    for (auto waited = std::chrono::milliseconds{}; waitpid(child, &status, WNOHANG) == 0;
         waited += std::chrono::milliseconds{20}) {
        if (saving_is_enough && fs::exists(folder / "save" / "data2.ini"))
            patience = std::min(patience, waited + std::chrono::milliseconds{500});
        if (waited > patience) {
            still_playing = true;
            kill(child, SIGKILL);
            // The killed child is waited for too, so that it is gone before its files are read and
            // removed.
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }

    Launch result{
        still_playing, WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, fs::exists(folder / "save" / "data2.ini")};
    // The messages and the save must be read before the folder is removed below.
    std::ifstream said{complaint_file};
    for (std::string line; std::getline(said, line);)
        result.complaint.push_back(line);
    fs::remove_all(folder);
    return result;
}

fs::path shipped_program()
{
    // The program is looked for beside the test's own executable, so the working directory does
    // not matter.
    return fs::read_symlink("/proc/self/exe").parent_path() / "kiv";
}

TEST(Launch, WithoutADisplayTheGameSaysSoInOneLineAndSavesNothing)
{
    // A driver variable that is set but empty must lead to the same message as one that is not set
    // at all.
    for (const std::vector<std::string>& environment :
         {std::vector<std::string>{}, std::vector<std::string>{"SDL_VIDEODRIVER="}}) {
        SCOPED_TRACE(environment.empty() ? "nothing set" : environment.front());
        const Launch launched = launch(shipped_program(), {}, environment);
        EXPECT_FALSE(launched.still_playing);
        EXPECT_NE(launched.exit_code, 0);
        // `ElementsAre` with one matcher also demands that there is no second line.
        EXPECT_THAT(launched.complaint, testing::ElementsAre(testing::HasSubstr("no display")));
        EXPECT_FALSE(launched.saved);
    }
}

TEST(Launch, AnUnknownOptionGetsTheUsageAndAFailure)
{
    const Launch launched = launch(shipped_program(), {"--fullscreen"}, {});
    EXPECT_NE(launched.exit_code, 0);
    EXPECT_THAT(launched.complaint, testing::Contains(testing::StartsWith("usage: kiv")));
}

TEST(Launch, WithoutASoundDeviceTheGamePlaysOnInSilence)
{
    const Launch launched =
        launch(shipped_program(), {}, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=no-such-device"},
               std::chrono::seconds{15}, true);
    // Still running when it was stopped, half a second after the save, means that the missing
    // sound device did not end the game.
    EXPECT_TRUE(launched.still_playing);
    EXPECT_TRUE(launched.saved);
    EXPECT_THAT(launched.complaint, testing::Not(testing::Contains(testing::StartsWith("kiv:"))));
}

TEST(Launch, WithoutItsAssetFolderTheGameSaysSoInOneLine)
{
    const fs::path alone = testing::TempDir() + "kiv-alone-" + std::to_string(getpid());
    fs::create_directories(alone);
    // The program is copied without its assets into a folder of its own. The offscreen driver
    // rules out the missing display as the cause of the failure.
    fs::copy_file(shipped_program(), alone / "kiv", fs::copy_options::overwrite_existing);
    const Launch launched = launch(alone / "kiv", {}, {"SDL_VIDEODRIVER=offscreen"});
    fs::remove_all(alone);
    EXPECT_FALSE(launched.still_playing);
    EXPECT_NE(launched.exit_code, 0);
    EXPECT_THAT(launched.complaint, testing::ElementsAre(testing::HasSubstr("asset folder is missing")));
    EXPECT_FALSE(launched.saved);
}

} // namespace
} // namespace kiv
