/* Presses and types on mutter's Wayland desktop as the seat would, through mutter's
 * remote-desktop D-Bus service, so the compositor decides what a click activates and
 * raises, as it does for a player. The session is started without a screen cast, so the
 * pointer moves by relative motion only: it is first pushed into the screen's top-left
 * corner, which holds it there, and moved on from that point. Reads one request a line:
 *   click <x> <y>     the left button at that point of the screen
 *   point <x> <y>     the pointer to that point of the screen, no button
 *   move <dx> <dy>    the pointer moved by so much, either way, from where it is
 *   press             the left button where the pointer is (held as a player holds it)
 *   key <code>...     each key pressed and released, by its evdev code
 *   chord <code>...   the keys pressed together, in that order, then released (at most 8)
 * and answers each with "done" once the compositor has taken it ("refused" for a line it
 * cannot read or the compositor refused). The compositor makes the seat's pointer and
 * keyboard with their first use, made here at the start. The session lasts while this
 * program runs: the compositor ends it with the client that made it.
 * Ends with 1 where there is no session bus or no remote-desktop service on it. */
#include <gio/gio.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kLeftButton = 0x110, kLeftShift = 42, kReleased = 0, kPressed = 1, kFarAway = 100000 };
enum { kHeldMicroseconds = 100000 };

static const char kService[] = "org.gnome.Mutter.RemoteDesktop";
static const char kSessionInterface[] = "org.gnome.Mutter.RemoteDesktop.Session";

/* Calls a method of the session; whether the compositor took it. */
static int Call(GDBusConnection* bus, const char* session, const char* method,
                GVariant* arguments) {
  GError* error = NULL;
  GVariant* reply =
      g_dbus_connection_call_sync(bus, kService, session, kSessionInterface, method, arguments,
                                  NULL, G_DBUS_CALL_FLAGS_NONE, -1, NULL, &error);
  if (!reply) {
    fprintf(stderr, "mutter_seat: %s: %s\n", method, error->message);
    g_error_free(error);
    return 0;
  }
  g_variant_unref(reply);
  return 1;
}

static int Move(GDBusConnection* bus, const char* session, double dx, double dy) {
  return Call(bus, session, "NotifyPointerMotionRelative", g_variant_new("(dd)", dx, dy));
}

/* The pointer to that point of the screen, from the top-left corner. */
static int PointAt(GDBusConnection* bus, const char* session, long x, long y) {
  return Move(bus, session, -kFarAway, -kFarAway) && Move(bus, session, x, y);
}

static int Button(GDBusConnection* bus, const char* session, int state) {
  return Call(bus, session, "NotifyPointerButton", g_variant_new("(ib)", kLeftButton, state));
}

/* A click as a player makes it, the button held for a moment: a program hears the press on
 * its own, before the release, as it does from a hand. */
static int Click(GDBusConnection* bus, const char* session) {
  if (!Button(bus, session, kPressed)) return 0;
  g_usleep(kHeldMicroseconds);
  return Button(bus, session, kReleased);
}

static int Key(GDBusConnection* bus, const char* session, long code, int state) {
  return Call(bus, session, "NotifyKeyboardKeycode", g_variant_new("(ub)", (guint32)code, state));
}

/* Whether the line's next word is a whole number, left in `number`. */
static int NextSigned(long* number) {
  const char* word = strtok(NULL, " \t\n");
  if (!word) return 0;
  char* end = NULL;
  *number = strtol(word, &end, 10);
  return *end == '\0';
}

/* The next whole number of the line, or -1. */
static long NextNumber(void) {
  long number = -1;
  return NextSigned(&number) && number >= 0 ? number : -1;
}

/* Sends what the line asks; whether it could be read and was taken. */
static int Act(GDBusConnection* bus, const char* session, char* line) {
  const char* verb = strtok(line, " \t\n");
  if (verb && (strcmp(verb, "click") == 0 || strcmp(verb, "point") == 0)) {
    const long x = NextNumber(), y = NextNumber();
    if (x < 0 || y < 0 || !PointAt(bus, session, x, y)) return 0;
    return strcmp(verb, "point") == 0 || Click(bus, session);
  }
  if (verb && strcmp(verb, "press") == 0) return Click(bus, session);
  if (verb && strcmp(verb, "move") == 0) {
    long dx = 0, dy = 0;
    return NextSigned(&dx) && NextSigned(&dy) && Move(bus, session, dx, dy);
  }
  if (verb && strcmp(verb, "key") == 0) {
    int keys = 0;
    for (long code; (code = NextNumber()) >= 0; ++keys)
      if (!Key(bus, session, code, kPressed) || !Key(bus, session, code, kReleased)) return 0;
    return keys > 0;
  }
  if (verb && strcmp(verb, "chord") == 0) {
    long held[8];
    int keys = 0;
    for (long code; keys < 8 && (code = NextNumber()) >= 0; ++keys) {
      if (!Key(bus, session, code, kPressed)) return 0;
      held[keys] = code;
    }
    for (int key = keys - 1; key >= 0; --key)
      if (!Key(bus, session, held[key], kReleased)) return 0;
    return keys > 0;
  }
  return 0;
}

/* Makes and starts a session without a screen cast; its object path, or NULL. */
static char* StartSession(GDBusConnection* bus) {
  GError* error = NULL;
  GVariant* made = g_dbus_connection_call_sync(
      bus, kService, "/org/gnome/Mutter/RemoteDesktop", kService, "CreateSession", NULL,
      G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, -1, NULL, &error);
  if (!made) {
    fprintf(stderr, "mutter_seat: no remote-desktop session: %s\n", error->message);
    g_error_free(error);
    return NULL;
  }
  char* session = NULL;
  g_variant_get(made, "(o)", &session);
  g_variant_unref(made);
  if (!Call(bus, session, "Start", NULL)) {
    g_free(session);
    return NULL;
  }
  return session;
}

int main(void) {
  GError* error = NULL;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, &error);
  if (!bus) {
    fprintf(stderr, "mutter_seat: no session bus: %s\n", error->message);
    g_error_free(error);
    return 1;
  }
  char* session = StartSession(bus);
  if (!session) return 1;
  if (!PointAt(bus, session, 0, 0) || !Key(bus, session, kLeftShift, kPressed) ||
      !Key(bus, session, kLeftShift, kReleased))
    return 1;
  char line[512];
  while (fgets(line, sizeof line, stdin)) {
    printf("%s\n", Act(bus, session, line) ? "done" : "refused");
    fflush(stdout);
  }
  Call(bus, session, "Stop", NULL);
  g_free(session);
  g_object_unref(bus);
  return 0;
}
