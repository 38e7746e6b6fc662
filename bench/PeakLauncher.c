/* Runs one program as its child and reports how it ended, its wall time and its resident peak.

   Linux carries a process's high-water mark into a child at exec, so a child of a large process
   (a benchmark) reports that process's peak as its own ru_maxrss. Started from this small process,
   the child's ru_maxrss is the larger of its own peak and this launcher's, and the launcher's is
   printed beside it to show which one it is. The child's stdout goes to /dev/null; the report is
   one line on stdout:
     exit <status> wall_ms <ms> peak_kb <KiB> launcher_peak_kb <KiB>
   Usage: peak_launcher PROGRAM [ARGUMENT...] (PROGRAM a path). */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static long OwnPeakKb(void) {
  long kb = -1;
  char line[256];
  FILE* f = fopen("/proc/self/status", "r");
  if (!f) return -1;
  while (fgets(line, sizeof line, f))
    if (strncmp(line, "VmHWM:", 6) == 0) kb = atol(line + 6);
  fclose(f);
  return kb;
}

static double Ms(const struct timespec* t) { return t->tv_sec * 1e3 + t->tv_nsec / 1e6; }

int main(int argc, char** argv) {
  if (argc < 2) {
    fputs("usage: peak_launcher PROGRAM [ARGUMENT...]\n", stderr);
    return 2;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  struct timespec t0, t1;
  clock_gettime(CLOCK_MONOTONIC, &t0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[1], &actions, NULL, argv + 1, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    fprintf(stderr, "peak_launcher: cannot start %s: %s\n", argv[1], strerror(rc));
    return 2;
  }
  int status = 0;
  struct rusage usage;
  memset(&usage, 0, sizeof usage);
  if (wait4(pid, &status, 0, &usage) != pid) return 2;
  clock_gettime(CLOCK_MONOTONIC, &t1);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  printf("exit %d wall_ms %.3f peak_kb %ld launcher_peak_kb %ld\n", code, Ms(&t1) - Ms(&t0), usage.ru_maxrss,
         OwnPeakKb());
  return 0;
}
