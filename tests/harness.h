// Runs the built fixedline binary as a child process (through the cross
// build's emulator, if there is one) under the conditions a caller can set
// up, and collects what another process sees of it.
#ifndef FIXEDLINE_TESTS_HARNESS_H
#define FIXEDLINE_TESTS_HARNESS_H

#include <optional>
#include <string>
#include <vector>

namespace harness {

enum class Input { DevNull, Closed, SilentPipe };
enum class Output { Pipe, RegularFile, Terminal, DevFull, Closed, WidowedPipe };
enum class Sigpipe { Default, Ignored };

struct Setup {
    std::vector<std::string> args;
    std::optional<std::vector<std::string>> env;  // unset: the tests' own
    Input input = Input::DevNull;
    Output output = Output::Pipe;
    Sigpipe sigpipe = Sigpipe::Default;
};

struct Outcome {
    std::string out;  // what arrived on the pipe, file or terminal
    std::string err;
    std::string ending;  // "exit N", "signal N", or why the program did not run
};

// Runs the program once; a run that hangs is killed at a deadline.
Outcome run(const Setup& setup);

}  // namespace harness

#endif
