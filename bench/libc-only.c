/* What the C library's static start-up alone costs: the line in one
 * write(2), from a C program built as plainly as can be (cc -O2 -static).
 * bench/startup gives the line, LINE, and its LINE_LENGTH. */
#include <unistd.h>

int main(void)
{
    return write(1, LINE, LINE_LENGTH) == LINE_LENGTH ? 0 : 1;
}
