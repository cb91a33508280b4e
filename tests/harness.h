// Runs the built fixedline binary as a child process (through the cross
// build's emulator, if there is one) under the conditions a caller can set
// up, and collects what another process sees of it.
#ifndef FIXEDLINE_TESTS_HARNESS_H
#define FIXEDLINE_TESTS_HARNESS_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace harness {

enum class Input { DevNull, Closed, SilentPipe };
enum class Output {
    Pipe,
    RegularFile,
    Terminal,
    DevFull,
    Closed,
    WidowedPipe,
    FullNonBlockingPipe
};
enum class Sigpipe { Default, Ignored };

// A limit on the child's memory, as setrlimit(2) sets it.
enum class Resource { Data, AddressSpace };
struct MemoryLimit {
    Resource resource;
    std::size_t bytes;
};

// A system call on standard output that fails with the given errno in the
// child, as a seccomp filter makes it.
enum class Call { Write, Close };
struct FailingCall {
    Call call;
    int error;
};

struct Setup {
    std::vector<std::string> args;
    std::optional<std::vector<std::string>> env;  // unset: the tests' own
    Input input = Input::DevNull;
    Output output = Output::Pipe;
    Sigpipe sigpipe = Sigpipe::Default;
    std::optional<MemoryLimit> memory_limit;
    std::optional<FailingCall> failing_call;
};

struct Outcome {
    std::string out;  // what arrived on the pipe, file or terminal
    std::string err;
    std::string ending;  // "exit N", "signal N", or why the program did not run
};

// Why this setup cannot be made here (what the emulator cannot do), or empty.
std::string cannot_set_up(const Setup& setup);

// Runs the program once; a run that hangs is killed at a deadline.
Outcome run(const Setup& setup);

}  // namespace harness

#endif
