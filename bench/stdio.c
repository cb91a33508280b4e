/* The line through the C library's stdio, as printf(1) writes: printf's
 * formatting, the buffer and its flush. A C program built as "libc only"
 * is (cc -O2 -static), so that it differs from that one in stdio alone.
 * bench/startup gives the line, LINE. */
#include <stdio.h>

int main(void)
{
    return printf("%s", LINE) >= 0 && fflush(stdout) == 0 ? 0 : 1;
}
