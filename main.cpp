#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

int main()
{
    char c1 = 74;
    char c2 = 69;
    char c3 = 70;
    char c4 = 127;

    std::cout << c1 << c2 << c3 << c4 << c4 << "." << std::endl;

    // A lost line must not pass for a written one. The reason is read before
    // anything else can touch errno, and one insertion keeps the diagnostic
    // a single write on the unbuffered standard error.
    if (!std::cout) {
        const char* reason = std::strerror(errno);
        std::cerr << std::string("fixedline: write error: ") + reason + "\n";
        return 1;
    }
    return 0;
}
