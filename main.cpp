#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

int main()
{
    const char c1 = 74;
    const char c2 = 69;
    const char c3 = 70;
    const char c4 = 127;

    std::cout << c1 << c2 << c3 << c4 << c4 << "." << std::endl;

    // A lost line must not pass for a written one. Some file systems (NFS,
    // FUSE) report a failed write only when the file is closed; the stream's
    // buffer is empty by now, so closing the descriptor under it is safe.
    if (!std::cout || close(STDOUT_FILENO) != 0) {
        // The reason is read before anything else can touch errno. The
        // diagnostic is built on the stack, since memory may be what ran out,
        // and goes out in one write on the unbuffered standard error.
        const char* reason = std::strerror(errno);
        std::array<char, 256> message{};
        const int length =
            std::snprintf(message.data(), message.size(), "fixedline: write error: %s\n", reason);
        if (length > 0)
            std::cerr.write(message.data(), std::min<std::streamsize>(length, message.size() - 1));
        return 1;
    }
    return 0;
}
