// What another process sees of fixedline under the conditions a caller can
// set up (arguments, environment, standard input and output, SIGPIPE's
// disposition): the bytes on standard output and standard error, and how
// the process ended.

#include "harness.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using harness::Input;
using harness::Outcome;
using harness::Output;
using harness::Setup;
using harness::Sigpipe;

const std::string kLine("\x4a\x45\x46\x7f\x7f\x2e\x0a", 7);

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
    const Outcome outcome = harness::run(GetParam().setup);
    const Outcome& expected = GetParam().expected;
    EXPECT_EQ(outcome.ending, expected.ending);
    EXPECT_EQ(outcome.out, expected.out);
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

const Outcome kWritten{kLine, "", "exit 0"};

Outcome write_error(const std::string& reason)
{
    return {"", "fixedline: write error: " + reason + "\n", "exit 1"};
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
INSTANTIATE_TEST_SUITE_P(FailsToWrite, Fixedline,
                         testing::Values(Case{"FullDevice", with_output(Output::DevFull),
                                              write_error("No space left on device")},
                                         Case{"StandardOutputClosed", with_output(Output::Closed),
                                              write_error("Bad file descriptor")},
                                         Case{"ReaderGoneSigpipeIgnored",
                                              with_output(Output::WidowedPipe, Sigpipe::Ignored),
                                              write_error("Broken pipe")},
                                         Case{"ReaderGoneSigpipeDefault",
                                              with_output(Output::WidowedPipe, Sigpipe::Default),
                                              {"", "", "signal " + std::to_string(SIGPIPE)}}),
                         case_name);

}  // namespace
