// What the C library's static start-up alone costs: the line in one
// write(2), without the C++ streams.
#include <unistd.h>

int main()
{
    return write(1, "JEF\177\177.\n", 7) == 7 ? 0 : 1;
}
