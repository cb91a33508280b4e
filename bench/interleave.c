/* The benchmark's timer: runs the programs one after another, ROUNDS
   times, each round in a shuffled order, with standard output on
   /dev/null, and prints a line a run: the round, the program's number
   (from 0) and the seconds from its spawn to its exit. One run of each
   program after another, not many of one and then many of the next, so
   that the machine's drift falls on them all alike; shuffled, since a run
   is slower after a large program than after a small one, so that each
   program follows every other as often.
     interleave ROUNDS PROGRAM [ARG...] [-- PROGRAM [ARG...]]... */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>

extern char **environ;

enum { most = 64 };

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fputs("usage: interleave ROUNDS PROGRAM [ARG...] [-- PROGRAM [ARG...]]...\n", stderr);
        return 2;
    }
    long rounds = strtol(argv[1], NULL, 10);
    char **programs[most];
    int count = 0;
    programs[count++] = &argv[2];
    for (int i = 3; i < argc; i++) {
        if (strcmp(argv[i], "--") == 0 && i + 1 < argc && count < most) {
            argv[i] = NULL;
            programs[count++] = &argv[i + 1];
        }
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    int order[most];
    for (int k = 0; k < count; k++)
        order[k] = k;
    unsigned long long state = 88172645463325252ULL;  /* xorshift64: the same order every time */
    for (long round = 0; round < rounds; round++) {
        for (int k = count - 1; k > 0; k--) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            int j = (int)(state % (unsigned long long)(k + 1));
            int swap = order[k];
            order[k] = order[j];
            order[j] = swap;
        }
        for (int k = 0; k < count; k++) {
            int i = order[k];
            pid_t pid;
            int status;
            double start = now();
            int error = posix_spawn(&pid, programs[i][0], &actions, NULL, programs[i], environ);
            if (error != 0) {
                fprintf(stderr, "interleave: %s: %s\n", programs[i][0], strerror(error));
                return 1;
            }
            if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                fprintf(stderr, "interleave: %s failed\n", programs[i][0]);
                return 1;
            }
            printf("%ld %d %.9f\n", round, i, now() - start);
        }
    }
    return 0;
}
