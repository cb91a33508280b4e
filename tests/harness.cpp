// Child-process plumbing for the tests: descriptors, pipes, the
// pseudo-terminal, fork and exec, draining and reaping.

#include "harness.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/bpf_common.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX asks for it

namespace harness {
namespace {

// The emulator's words, if any, then the program.
const std::vector<std::string> kCommand{FIXEDLINE_COMMAND};

// Whether the program is built with a sanitizer, whose runtime needs memory
// of its own before main (the build says, from its flags).
constexpr bool kSanitized = FIXEDLINE_SANITIZED != 0;

// Long enough for a sanitized or emulated build on a loaded machine; only a
// hang hits it.
constexpr auto kDeadline = std::chrono::seconds(20);
using Clock = std::chrono::steady_clock;

// One owned descriptor, kept clear of 0 to 2 (which the tests' own caller
// may have left closed) and out of the child after exec.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd, const char* what)
    {
        if (fd < 0) {
            ADD_FAILURE() << what << ": " << std::strerror(errno);
            return;
        }
        fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        close(fd);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1))
    {
    }
    Fd& operator=(Fd&& other) noexcept
    {
        reset();
        fd_ = std::exchange(other.fd_, -1);
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        reset();
    }

    [[nodiscard]] int get() const
    {
        return fd_;
    }
    [[nodiscard]] bool is_open() const
    {
        return fd_ >= 0;
    }
    void reset()
    {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
};

struct Pipe {
    Fd read;
    Fd write;
};

Pipe make_pipe()
{
    std::array<int, 2> fds{-1, -1};
    if (pipe(fds.data()) != 0)
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return {Fd(fds[0], "pipe"), Fd(fds[1], "pipe")};
}

// The child's standard descriptors (a closed one stays unset) and the
// parent's ends of them.
struct Plumbing {
    Fd child_in;
    Fd child_out;
    Fd child_err;
    Fd out_read;  // a pipe or terminal, drained while the child runs
    Fd out_file;  // a regular file, read once the child has ended
    Fd err_read;
    Fd held_open;  // the silent pipe's write end, open until the child ends
    Fd unread;     // the full pipe's read end, open and unread until then
};

// Why this system gives no pseudo-terminal (a chroot without /dev/pts), or
// empty.
std::string terminals_missing()
{
    static const std::string why = [] {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0)
            return std::string("this system gives no pseudo-terminal (posix_openpt: ") +
                   std::strerror(errno) + ")";
        const int terminal = grantpt(master) == 0 && unlockpt(master) == 0
                                 ? open(ptsname(master), O_RDWR | O_NOCTTY)
                                 : -1;
        std::string missing;
        if (terminal < 0)
            missing = std::string("this system gives no pseudo-terminal (") +
                      std::strerror(errno) + ")";
        else
            close(terminal);
        close(master);
        return missing;
    }();
    return why;
}

void open_terminal(Plumbing& plumbing)
{
    Fd master(posix_openpt(O_RDWR | O_NOCTTY), "posix_openpt");
    if (!master.is_open() || grantpt(master.get()) != 0 || unlockpt(master.get()) != 0) {
        ADD_FAILURE() << "pseudo-terminal: " << std::strerror(errno);
        return;
    }
    Fd slave(open(ptsname(master.get()), O_RDWR | O_NOCTTY), "terminal");
    // Raw mode: the master then reads exactly the bytes the program wrote,
    // without the line discipline turning the newline into CR LF.
    termios mode{};
    tcgetattr(slave.get(), &mode);
    cfmakeraw(&mode);
    tcsetattr(slave.get(), TCSANOW, &mode);
    plumbing.out_read = std::move(master);
    plumbing.child_out = std::move(slave);
}

Plumbing plumb(const Setup& setup)
{
    Plumbing plumbing;

    switch (setup.input) {
    case Input::DevNull:
        plumbing.child_in = Fd(open("/dev/null", O_RDONLY), "/dev/null");
        break;
    case Input::Closed:
        break;
    case Input::SilentPipe: {
        Pipe in = make_pipe();
        plumbing.child_in = std::move(in.read);
        plumbing.held_open = std::move(in.write);
        break;
    }
    }

    switch (setup.output) {
    case Output::Pipe: {
        Pipe out = make_pipe();
        plumbing.out_read = std::move(out.read);
        plumbing.child_out = std::move(out.write);
        break;
    }
    case Output::RegularFile: {
        std::string path = testing::TempDir() + "fixedline-out-XXXXXX";
        plumbing.out_file = Fd(mkstemp(path.data()), "mkstemp");
        unlink(path.c_str());
        plumbing.child_out = Fd(dup(plumbing.out_file.get()), "dup");
        break;
    }
    case Output::Terminal:
        open_terminal(plumbing);
        break;
    case Output::DevFull:
        plumbing.child_out = Fd(open("/dev/full", O_WRONLY), "/dev/full");
        break;
    case Output::Closed:
        break;
    case Output::WidowedPipe:
        plumbing.child_out = std::move(make_pipe().write);
        break;
    case Output::FullNonBlockingPipe: {
        // Non-blocking, as another process that shares the pipe may make
        // it, and full, so that no write can go: a page at a time, then a
        // byte at a time, since a write of a page needs a page's room.
        Pipe out = make_pipe();
        if (fcntl(out.write.get(), F_SETFL, O_NONBLOCK) != 0)
            ADD_FAILURE() << "fcntl O_NONBLOCK: " << std::strerror(errno);
        const std::array<char, 4096> filler{};
        for (const std::size_t size : {filler.size(), std::size_t{1}}) {
            while (write(out.write.get(), filler.data(), size) > 0) {
            }
        }
        if (errno != EAGAIN)
            ADD_FAILURE() << "filling the pipe: " << std::strerror(errno);
        plumbing.unread = std::move(out.read);
        plumbing.child_out = std::move(out.write);
        break;
    }
    }

    Pipe err = make_pipe();
    plumbing.err_read = std::move(err.read);
    plumbing.child_err = std::move(err.write);
    return plumbing;
}

// A seccomp filter that fails a system call on descriptor 1 with an errno
// and lets every other call through. A write is write(2) or writev(2),
// which musl's stdio uses. It serves a test, not a sandbox, so it does not
// check the architecture.
// Its steps by name, in order: each jump is computed from the steps it
// goes from and to, so that a step added here cannot misroute another.
enum FilterStep : std::uint8_t {
    load_number,
    is_call,
    is_other_call,
    load_descriptor,
    is_stdout,
    fails,
    allows,
    filter_steps
};
using FilterCode = std::array<sock_filter, filter_steps>;

// A jump's offset: how many steps it passes over, forward only.
constexpr std::uint8_t jump(FilterStep from, FilterStep to)
{
    return static_cast<std::uint8_t>(to - from - 1);
}

FilterCode filter_for(const FailingCall& failing)
{
    const bool write = failing.call == Call::Write;
    const auto number = static_cast<std::uint32_t>(write ? SYS_write : SYS_close);
    const auto other_number = static_cast<std::uint32_t>(write ? SYS_writev : SYS_close);
    // The descriptor's low 32 bits, wherever the byte order puts them.
    constexpr auto descriptor = static_cast<std::uint32_t>(
        offsetof(seccomp_data, args) + (__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 4 : 0));
    const std::uint32_t fail =
        SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(failing.error) & SECCOMP_RET_DATA);
    FilterCode code{};
    code[load_number] = {BPF_LD | BPF_W | BPF_ABS, 0, 0, offsetof(seccomp_data, nr)};
    code[is_call] = {BPF_JMP | BPF_JEQ | BPF_K, jump(is_call, load_descriptor),
                     jump(is_call, is_other_call), number};
    code[is_other_call] = {BPF_JMP | BPF_JEQ | BPF_K, jump(is_other_call, load_descriptor),
                           jump(is_other_call, allows), other_number};
    code[load_descriptor] = {BPF_LD | BPF_W | BPF_ABS, 0, 0, descriptor};
    code[is_stdout] = {BPF_JMP | BPF_JEQ | BPF_K, jump(is_stdout, fails), jump(is_stdout, allows),
                       STDOUT_FILENO};
    code[fails] = {BPF_RET | BPF_K, 0, 0, fail};
    code[allows] = {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW};
    return code;
}

// Async-signal-safe, for the child between fork and exec.
bool install(FilterCode& code)
{
    sock_fprog program{static_cast<unsigned short>(code.size()), code.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1UL, 0UL, 0UL, 0UL) == 0 &&
           prctl(PR_SET_SECCOMP, static_cast<unsigned long>(SECCOMP_MODE_FILTER), &program) == 0;
}

bool limit(const MemoryLimit& memory)
{
    const rlimit bytes{memory.bytes, memory.bytes};
    return setrlimit(memory.resource == Resource::Data ? RLIMIT_DATA : RLIMIT_AS, &bytes) == 0;
}

// Why no seccomp filter can be installed here (qemu-user refuses them), or
// empty; asked once, in a child of its own.
std::string filters_refused()
{
    static const std::string why = [] {
        const pid_t pid = fork();
        if (pid == 0) {
            FilterCode code = filter_for({Call::Close, EIO});
            _exit(install(code) ? 0 : errno);
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid)
            return std::string("cannot ask whether seccomp filters work: ") + std::strerror(errno);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return std::string();
        return "this system refuses seccomp filters (" +
               std::string(WIFEXITED(status) ? std::strerror(WEXITSTATUS(status)) : "no status") +
               "), as qemu-user does";
    }();
    return why;
}

// What the child reports on the exec-report pipe when it gets no further.
enum class Step : std::uint8_t { Limit, Filter, Exec };
struct ChildFailure {
    Step step;
    int error;
};

// A null-terminated array for exec, pointing into texts.
std::vector<char*> pointers_to(std::vector<std::string>& texts)
{
    std::vector<char*> pointers(texts.size() + 1, nullptr);
    // cppcheck-suppress constParameterReference ; exec takes char*, which const data() is not
    const auto pointer_to = [](std::string& text) { return text.data(); };
    std::transform(texts.begin(), texts.end(), pointers.begin(), pointer_to);
    return pointers;
}

// The child reports a step that failed, with its errno, on a pipe that a
// successful exec closes.
pid_t spawn(const Setup& setup, const Plumbing& plumbing, const Fd& exec_report)
{
    std::vector<std::string> arg_text = kCommand;
    arg_text.insert(arg_text.end(), setup.args.begin(), setup.args.end());
    std::vector<char*> argv = pointers_to(arg_text);
    std::vector<std::string> env_text = setup.env.value_or(std::vector<std::string>{});
    std::vector<char*> envp = pointers_to(env_text);
    char** child_env = setup.env ? envp.data() : environ;

    const std::array<int, 3> child_fds{plumbing.child_in.get(), plumbing.child_out.get(),
                                       plumbing.child_err.get()};
    FilterCode filter{};
    if (setup.failing_call)
        filter = filter_for(*setup.failing_call);
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here to exec.
        (void)signal(SIGPIPE, setup.sigpipe == Sigpipe::Ignored ? SIG_IGN : SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int target = 0; target < 3; ++target) {
            if (child_fds.at(static_cast<size_t>(target)) >= 0)
                dup2(child_fds.at(static_cast<size_t>(target)), target);
            else
                close(target);
        }
        ChildFailure failure{Step::Exec, 0};
        if (setup.memory_limit && !limit(*setup.memory_limit))
            failure.step = Step::Limit;
        else if (setup.failing_call && !install(filter))
            failure.step = Step::Filter;
        else
            execve(argv[0], argv.data(), child_env);
        failure.error = errno;
        // If even this write fails, the missing output shows the fault.
        [[maybe_unused]] const ssize_t reported = write(exec_report.get(), &failure, sizeof failure);
        _exit(127);
    }
    if (pid < 0)
        ADD_FAILURE() << "fork: " << std::strerror(errno);
    return pid;
}

int milliseconds_until(Clock::time_point deadline)
{
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Empty once the exec has happened; else why it failed, or that it had not
// happened by the deadline.
std::string exec_failure(Fd& report, Clock::time_point deadline)
{
    pollfd ready{report.get(), POLLIN, 0};
    int polled = 0;
    while ((polled = poll(&ready, 1, milliseconds_until(deadline))) < 0 && errno == EINTR) {
    }
    if (polled == 0)
        return "not started at the deadline";
    ChildFailure failure{};
    ssize_t n = 0;
    while ((n = read(report.get(), &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    report.reset();
    if (n != static_cast<ssize_t>(sizeof failure))
        return "";
    const char* reason = std::strerror(failure.error);
    switch (failure.step) {
    case Step::Limit:
        return std::string("cannot limit the child's memory: ") + reason;
    case Step::Filter:
        return std::string("cannot install the seccomp filter: ") + reason;
    case Step::Exec:
        break;
    }
    return "cannot run " + kCommand.front() + ": " + reason;
}

// Reads both streams to their end (EIO for a terminal whose other side has
// closed), so that a full pipe can never stall the child. False on the
// deadline.
bool drain(Plumbing& plumbing, Outcome& outcome, Clock::time_point deadline)
{
    using Stream = std::pair<Fd*, std::string*>;
    const std::array<Stream, 2> streams{
        {{&plumbing.out_read, &outcome.out}, {&plumbing.err_read, &outcome.err}}};
    for (;;) {
        std::array<pollfd, 2> fds{};
        std::array<Stream, 2> polled{};
        nfds_t count = 0;
        for (const auto& stream : streams) {
            if (stream.first->is_open()) {
                polled.at(count) = stream;
                fds.at(count++) = {stream.first->get(), POLLIN, 0};
            }
        }
        if (count == 0)
            return true;
        const int ready = poll(fds.data(), count, milliseconds_until(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        for (nfds_t i = 0; i < count; ++i) {
            if (fds.at(i).revents == 0)
                continue;
            auto [fd, text] = polled.at(i);
            std::array<char, 4096> buffer{};
            const ssize_t n = read(fd->get(), buffer.data(), buffer.size());
            if (n > 0)
                text->append(buffer.data(), static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR)
                fd->reset();
        }
    }
}

std::string ending_of(int status)
{
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

// How the child ended; a child still running at the deadline is killed.
std::string reap(pid_t pid, Clock::time_point deadline)
{
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (milliseconds_until(deadline) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return "still running at the deadline";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ending_of(status);
}

std::string read_whole_file(const Fd& file)
{
    std::string text;
    std::array<char, 4096> buffer{};
    ssize_t n = 0;
    while ((n = pread(file.get(), buffer.data(), buffer.size(), static_cast<off_t>(text.size()))) >
           0)
        text.append(buffer.data(), static_cast<size_t>(n));
    return text;
}

}  // namespace

std::string cannot_set_up(const Setup& setup)
{
    if (setup.memory_limit && kSanitized)
        return "a sanitizer's runtime needs more memory than the limit leaves";
    // The emulator, not the program, would run under the limit.
    if (setup.memory_limit && kCommand.size() > 1)
        return "under an emulator a memory limit falls on the emulator, not the program";
    if (setup.failing_call)
        return filters_refused();
    if (setup.output == Output::Terminal)
        return terminals_missing();
    return "";
}

Outcome run(const Setup& setup)
{
    Outcome outcome;
    Plumbing plumbing = plumb(setup);
    Pipe exec_report = make_pipe();
    const pid_t pid = spawn(setup, plumbing, exec_report.write);
    if (pid < 0)
        return outcome;
    plumbing.child_in.reset();
    plumbing.child_out.reset();
    plumbing.child_err.reset();
    exec_report.write.reset();

    auto deadline = Clock::now() + kDeadline;
    if (const std::string failure = exec_failure(exec_report.read, deadline); !failure.empty()) {
        reap(pid, deadline);
        outcome.ending = failure;
        return outcome;
    }
    if (!drain(plumbing, outcome, deadline))
        deadline = Clock::now();  // hung with its output open: kill it now
    outcome.ending = reap(pid, deadline);
    if (plumbing.out_file.is_open())
        outcome.out = read_whole_file(plumbing.out_file);
    return outcome;
}

}  // namespace harness
