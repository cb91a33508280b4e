/* What the C library's static start-up alone costs: the line in one
 * write(2), from a C program built as plainly as can be (cc -O2 -static). */
#include <unistd.h>

int main(void)
{
    return write(1, "JEF\177\177.\n", 7) == 7 ? 0 : 1;
}
