// What another process sees of fixedline under the conditions a caller can
// set up (arguments, environment, standard input and output, SIGPIPE's
// disposition, system calls that fail, a memory limit): the bytes on
// standard output and standard error, and how the process ended.

#include "harness.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using harness::Call;
using harness::FailingCall;
using harness::Input;
using harness::MemoryLimit;
using harness::Outcome;
using harness::Output;
using harness::Resource;
using harness::Setup;
using harness::Sigpipe;

std::string bytes_of(std::initializer_list<unsigned char> bytes)
{
    return {bytes.begin(), bytes.end()};
}

// The line, from its one home, never from the program.
const std::string kLine = bytes_of({FIXEDLINE_LINE_BYTES});
const std::string kLineHome = FIXEDLINE_LINE_HOME;

struct Case {
    const char* name;
    Setup setup;
    // cppcheck-suppress unusedStructMember ; read in TEST_P, which cppcheck does not follow
    Outcome expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class Fixedline : public testing::TestWithParam<Case> {};

TEST_P(Fixedline, Run)
{
    if (const std::string why = harness::cannot_set_up(GetParam().setup); !why.empty())
        GTEST_SKIP() << why;
    const Outcome outcome = harness::run(GetParam().setup);
    const Outcome& expected = GetParam().expected;
    EXPECT_EQ(outcome.ending, expected.ending);
    EXPECT_EQ(outcome.out, expected.out)
        << (expected.out.empty() ? "" : "the line, as " + kLineHome + " gives it");
    EXPECT_EQ(outcome.err, expected.err);
}

std::string case_name(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

Setup with_args(std::vector<std::string> args)
{
    Setup setup;
    setup.args = std::move(args);
    return setup;
}

Setup with_env(std::vector<std::string> env)
{
    Setup setup;
    setup.env = std::move(env);
    return setup;
}

Setup with_input(Input input)
{
    Setup setup;
    setup.input = input;
    return setup;
}

Setup with_output(Output output, Sigpipe sigpipe = Sigpipe::Default)
{
    Setup setup;
    setup.output = output;
    setup.sigpipe = sigpipe;
    return setup;
}

Setup with_failing(Call call, int error)
{
    Setup setup;
    setup.failing_call = FailingCall{call, error};
    return setup;
}

const Outcome kWritten{kLine, "", "exit 0"};

// The reason is the C library's own text for the error.
std::string diagnostic(int error)
{
    return "fixedline: write error: " + std::string(std::strerror(error)) + "\n";
}

Outcome write_error(int error)
{
    return {"", diagnostic(error), "exit 1"};
}

// Written, then lost at close: the line reached the descriptor, but the
// file system says it did not keep it.
Outcome close_error(int error)
{
    return {kLine, diagnostic(error), "exit 1"};
}

// Nothing a caller passes in or leaves around changes the line.
INSTANTIATE_TEST_SUITE_P(
    Writes, Fixedline,
    testing::Values(
        Case{"PlainRun", Setup{}, kWritten},
        Case{"OptionLikeArguments", with_args({"--help", "--version", "-n", "-e"}), kWritten},
        Case{"OddArguments", with_args({"", "two words", "\x7f", "--", "-"}), kWritten},
        Case{"EmptyEnvironment", with_env({}), kWritten},
        Case{"TurkishLocale", with_env({"LANG=tr_TR.UTF-8", "LC_ALL=tr_TR.UTF-8"}), kWritten},
        Case{"UnknownLocale", with_env({"LC_ALL=xx_XX.bogus", "LC_CTYPE=xx_XX.bogus"}), kWritten},
        Case{"UTF8LocaleAndTerminalVariables",
             with_env({"LC_ALL=C.UTF-8", "TERM=dumb", "COLUMNS=1", "POSIXLY_CORRECT=1"}), kWritten},
        Case{"StandardInputClosed", with_input(Input::Closed), kWritten},
        // Any read of standard input would wait here until the deadline.
        Case{"StandardInputNeverDelivers", with_input(Input::SilentPipe), kWritten},
        Case{"RegularFile", with_output(Output::RegularFile), kWritten},
        Case{"Terminal", with_output(Output::Terminal), kWritten},
        Case{"PipeWithSigpipeIgnored", with_output(Output::Pipe, Sigpipe::Ignored), kWritten}),
    case_name);

// A line that could not be written is reported, never passed off as written.
INSTANTIATE_TEST_SUITE_P(
    FailsToWrite, Fixedline,
    testing::Values(
        Case{"FullDevice", with_output(Output::DevFull), write_error(ENOSPC)},
        Case{"StandardOutputClosed", with_output(Output::Closed), write_error(EBADF)},
        Case{"ReaderGoneSigpipeIgnored", with_output(Output::WidowedPipe, Sigpipe::Ignored),
             write_error(EPIPE)},
        Case{"ReaderGoneSigpipeDefault", with_output(Output::WidowedPipe, Sigpipe::Default),
             {"", "", "signal " + std::to_string(SIGPIPE)}},
        // The C library's stream does not wait for room.
        Case{"FullPipeNonBlocking", with_output(Output::FullNonBlockingPipe), write_error(EAGAIN)},
        Case{"WriteFailsWithIoError", with_failing(Call::Write, EIO), write_error(EIO)},
        // The C library's stream does not retry, and cannot know whether
        // part of the line went before the signal: reported, not repeated.
        Case{"WriteInterrupted", with_failing(Call::Write, EINTR), write_error(EINTR)}),
    case_name);

// Network and FUSE file systems may report a lost write only at close.
INSTANTIATE_TEST_SUITE_P(
    FailsAtClose, Fixedline,
    testing::Values(Case{"IoError", with_failing(Call::Close, EIO), close_error(EIO)},
                    Case{"NoSpace", with_failing(Call::Close, ENOSPC), close_error(ENOSPC)},
                    Case{"QuotaExceeded", with_failing(Call::Close, EDQUOT), close_error(EDQUOT)}),
    case_name);

// However little memory is left, a failed write is reported once main
// runs. With less still, the C library's start-up gives up before main:
// status 127 with its own message, or SIGSEGV.
struct Sweep {
    const char* name;
    Resource resource;
    std::size_t from;
    std::size_t to;
    std::size_t step;
};

void PrintTo(const Sweep& sweep, std::ostream* os)
{
    *os << sweep.name;
}

class OutOfMemory : public testing::TestWithParam<Sweep> {};

TEST_P(OutOfMemory, ReportsOrFailsBeforeMain)
{
    const Sweep& sweep = GetParam();
    harness::Setup setup = with_output(Output::DevFull);
    setup.memory_limit = MemoryLimit{sweep.resource, sweep.from};
    if (const std::string why = harness::cannot_set_up(setup); !why.empty())
        GTEST_SKIP() << why;

    const Outcome reported = write_error(ENOSPC);
    int reached_main = 0;
    for (std::size_t bytes = sweep.from; bytes <= sweep.to; bytes += sweep.step) {
        setup.memory_limit->bytes = bytes;
        const Outcome outcome = harness::run(setup);
        const bool before_main = outcome.out.empty() &&
                                 (outcome.ending == "exit 127" ||
                                  outcome.ending == "signal " + std::to_string(SIGSEGV));
        if (outcome.ending == reported.ending && outcome.out == reported.out &&
            outcome.err == reported.err)
            ++reached_main;
        else
            EXPECT_TRUE(before_main) << "with " << bytes / 1024 << " KiB: " << outcome.ending
                                     << ", standard error '" << outcome.err << "'";
    }
    // A sweep that never reaches main would show nothing.
    EXPECT_GT(reached_main, 0) << "no limit up to " << sweep.to / 1024 << " KiB reached main";
}

std::string sweep_name(const testing::TestParamInfo<Sweep>& info)
{
    return info.param.name;
}

constexpr std::size_t kKiB = 1024;
INSTANTIATE_TEST_SUITE_P(
    Limits, OutOfMemory,
    testing::Values(Sweep{"Data", Resource::Data, 64 * kKiB, 1024 * kKiB, 4 * kKiB},
                    Sweep{"AddressSpace", Resource::AddressSpace, 1024 * kKiB, 16384 * kKiB,
                          32 * kKiB}),
    sweep_name);

}  // namespace
