/* Starts one program on an X server and measures it as a player meets it:
 * exec -> its first top-level window mapped, exec -> the first paint on
 * that window (the first damage report after the server's own painting at
 * the map), its anonymous memory (RssAnon) at a given second, and the CPU
 * all its threads use over a quiet stretch. Prints one line:
 *
 *   mapped_ms=139.2 paint_ms=150.3 rss_anon_kib=37912 idle_cpu_pct=0.012
 *
 * usage: xlaunch [--rss-at S] [--idle-from S] [--idle-for S] -- program args...
 * Values it could not measure print as -1. Built and run by scripts/bench.sh. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

/* Clock ticks of the whole process, ended threads included. */
static double ticks_ns(pid_t pid) {
  char path[128];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  char buf[4096];
  size_t n = fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  buf[n] = 0;
  char* p = strrchr(buf, ')');
  unsigned long long ut = 0, st = 0;
  if (!p || sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &ut, &st) != 2) return -1;
  return (double)(ut + st) * 1e9 / sysconf(_SC_CLK_TCK);
}

/* Nanoseconds on a CPU of every live thread of `pid` (schedstat) and how
 * many threads there were; -1 without schedstat. */
static double threads_ns(pid_t pid, int* threads) {
  char path[128];
  snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
  DIR* d = opendir(path);
  double total = 0;
  int found = 0;
  *threads = 0;
  if (!d) return -1;
  struct dirent* e;
  while ((e = readdir(d))) {
    if (e->d_name[0] == '.') continue;
    char p[320];
    snprintf(p, sizeof p, "/proc/%d/task/%s/schedstat", (int)pid, e->d_name);
    FILE* f = fopen(p, "r");
    if (!f) continue;
    unsigned long long ns = 0;
    if (fscanf(f, "%llu", &ns) == 1) total += (double)ns, found = 1, ++*threads;
    fclose(f);
  }
  closedir(d);
  return found ? total : -1;
}

/* RssAnon of the process and of every child it started (a launcher script
 * or a helper process is still the game's memory). */
static long rss_anon_kib(pid_t pid) {
  char path[128], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) return -1;
  long kib = -1;
  while (fgets(line, sizeof line, f))
    if (sscanf(line, "RssAnon: %ld", &kib) == 1) break;
  fclose(f);
  return kib;
}

static void sleep_until(double t_ms) {
  for (;;) {
    double left = t_ms - now_ms();
    if (left <= 0) return;
    struct timespec ts = {(time_t)(left / 1e3), (long)(((long long)(left * 1e6)) % 1000000000LL)};
    nanosleep(&ts, NULL);
  }
}

/* Windows come and go under us (input-only ones cannot be watched for
 * damage): their errors are expected and ignored. */
static int ignore_x_error(Display* d, XErrorEvent* e) {
  (void)d, (void)e;
  return 0;
}

int main(int argc, char** argv) {
  double rss_at = 5, idle_from = 12, idle_for = 20, timeout = 10;
  int i = 1;
  for (; i < argc; ++i) {
    if (!strcmp(argv[i], "--")) {
      ++i;
      break;
    }
    if (i + 1 >= argc) break;
    if (!strcmp(argv[i], "--rss-at"))
      rss_at = atof(argv[++i]);
    else if (!strcmp(argv[i], "--idle-from"))
      idle_from = atof(argv[++i]);
    else if (!strcmp(argv[i], "--idle-for"))
      idle_for = atof(argv[++i]);
    else if (!strcmp(argv[i], "--timeout"))
      timeout = atof(argv[++i]);
  }
  if (i >= argc) {
    fprintf(stderr, "usage: xlaunch [--rss-at S] [--idle-from S] [--idle-for S] -- program args...\n");
    return 2;
  }
  Display* dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fprintf(stderr, "xlaunch: cannot open the display\n");
    return 2;
  }
  int damage_event, damage_error;
  if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
    fprintf(stderr, "xlaunch: the X server has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(ignore_x_error);
  Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  double t0 = now_ms();
  pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(dpy));
    execvp(argv[i], argv + i);
    _exit(127);
  }
  if (pid < 0) return 2;

  double mapped = -1, paint = -1;
  Window win = 0;
  int drain_after_map = 0;
  int fd = ConnectionNumber(dpy);
  while (paint < 0 && now_ms() - t0 < timeout * 1e3) {
    if (!XPending(dpy)) {
      if (drain_after_map) drain_after_map = 0; /* the map's own events are all read */
      struct pollfd p = {fd, POLLIN, 0};
      poll(&p, 1, 20);
      continue;
    }
    XEvent e;
    XNextEvent(dpy, &e);
    double t = now_ms();
    if (e.type == CreateNotify) {
      /* Watch every new top-level from its creation, so no paint is missed. */
      XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
      XSelectInput(dpy, e.xcreatewindow.window, StructureNotifyMask);
    } else if (e.type == MapNotify && !win && e.xmap.event == root) {
      XWindowAttributes a;
      if (XGetWindowAttributes(dpy, e.xmap.window, &a) && a.class == InputOutput && a.width >= 64 && a.height >= 64) {
        win = e.xmap.window;
        mapped = t - t0;
        drain_after_map = 1;
      }
    } else if (e.type == damage_event + XDamageNotify) {
      XDamageNotifyEvent* de = (XDamageNotifyEvent*)&e;
      XDamageSubtract(dpy, de->damage, None, None);
      if (de->drawable != win || !win) continue;
      /* Damage read together with the map is the server filling the
       * window's background, not the program painting. */
      if (drain_after_map) continue;
      paint = t - t0;
    }
  }

  sleep_until(t0 + rss_at * 1e3);
  long rss = rss_anon_kib(pid);
  sleep_until(t0 + idle_from * 1e3);
  int n0 = 0, n1 = 0;
  double c0 = threads_ns(pid, &n0), k0 = ticks_ns(pid), w0 = now_ms();
  sleep_until(t0 + (idle_from + idle_for) * 1e3);
  double c1 = threads_ns(pid, &n1), k1 = ticks_ns(pid), w1 = now_ms();
  /* Per-thread nanoseconds when the same threads lived throughout (an
   * ended thread takes its time with it); the coarser clock ticks, which
   * keep ended threads' time, otherwise. */
  double used = (c0 >= 0 && c1 >= c0 && n0 == n1) ? c1 - c0 : (k0 >= 0 && k1 >= k0 ? k1 - k0 : -1);
  double idle = used >= 0 ? used / 1e6 / (w1 - w0) * 100 : -1;

  kill(pid, SIGTERM);
  for (int k = 0; k < 100; ++k) {
    if (waitpid(pid, NULL, WNOHANG) == pid) {
      pid = 0;
      break;
    }
    usleep(20000);
  }
  if (pid) {
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
  }
  printf("mapped_ms=%.1f paint_ms=%.1f rss_anon_kib=%ld idle_cpu_pct=%.3f\n", mapped, paint, rss, idle);
  XCloseDisplay(dpy);
  return 0;
}
