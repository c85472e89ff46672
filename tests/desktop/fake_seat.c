/* Presses and types on a Wayland desktop as the seat would, through KWin's fake-input
 * protocol, so the compositor decides what a click activates and raises, as it does
 * for a player. Reads one request a line from its input:
 *   click <x> <y>     the left button at that point of the screen
 *   key <code>...     each key pressed and released, by its evdev code
 *   chord <code>...   the keys pressed together, in that order, then released (at most 8)
 * and answers each with "done" once the compositor has taken it ("refused" for a line
 * it cannot read). It stays connected until its input ends: the compositor gives the seat
 * a pointer only while a client fakes one, and a pointer that goes away with the request
 * takes the client's pending clicks with it.
 * Ends with 1 where there is no compositor or it offers no fake input. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

enum { kLeftButton = 0x110, kReleased = 0, kPressed = 1, kVersionWithKeys = 4 };

static void Announced(void* data, struct wl_registry* registry, uint32_t name,
                      const char* interface, uint32_t version) {
  struct org_kde_kwin_fake_input** input = data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0 || version < kVersionWithKeys)
    return;
  *input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kVersionWithKeys);
}

static void Withdrawn(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener kRegistryListener = {Announced, Withdrawn};

/* The next whole number of the line, or -1. */
static long NextNumber(void) {
  const char* word = strtok(NULL, " \t\n");
  if (!word) return -1;
  char* end = NULL;
  const long number = strtol(word, &end, 10);
  return *end == '\0' && number >= 0 ? number : -1;
}

/* Sends what the line asks; whether it could be read. */
static int Act(struct org_kde_kwin_fake_input* input, char* line) {
  const char* verb = strtok(line, " \t\n");
  if (verb && strcmp(verb, "click") == 0) {
    const long x = NextNumber(), y = NextNumber();
    if (x < 0 || y < 0) return 0;
    org_kde_kwin_fake_input_pointer_motion_absolute(input, wl_fixed_from_int(x),
                                                    wl_fixed_from_int(y));
    org_kde_kwin_fake_input_button(input, kLeftButton, kPressed);
    org_kde_kwin_fake_input_button(input, kLeftButton, kReleased);
    return 1;
  }
  if (verb && strcmp(verb, "key") == 0) {
    int keys = 0;
    for (long code; (code = NextNumber()) >= 0; ++keys) {
      org_kde_kwin_fake_input_keyboard_key(input, code, kPressed);
      org_kde_kwin_fake_input_keyboard_key(input, code, kReleased);
    }
    return keys > 0;
  }
  if (verb && strcmp(verb, "chord") == 0) {
    long held[8];
    int keys = 0;
    for (long code; keys < 8 && (code = NextNumber()) >= 0; ++keys) {
      org_kde_kwin_fake_input_keyboard_key(input, code, kPressed);
      held[keys] = code;
    }
    for (int key = keys - 1; key >= 0; --key)
      org_kde_kwin_fake_input_keyboard_key(input, held[key], kReleased);
    return keys > 0;
  }
  return 0;
}

int main(void) {
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "fake_seat: no Wayland display\n");
    return 1;
  }
  struct org_kde_kwin_fake_input* input = NULL;
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &input);
  wl_display_roundtrip(display);
  int status = 1;
  if (input) {
    org_kde_kwin_fake_input_authenticate(input, "tamsel tests", "to press and type as a player");
    status = 0;
    char line[512];
    while (status == 0 && fgets(line, sizeof line, stdin)) {
      const int understood = Act(input, line);
      /* The compositor has handled every request once it answers the round trip. */
      if (wl_display_roundtrip(display) < 0) status = 1;
      printf("%s\n", understood ? "done" : "refused");
      fflush(stdout);
    }
    org_kde_kwin_fake_input_destroy(input);
  } else {
    fprintf(stderr, "fake_seat: the compositor offers no fake input (version %d)\n",
            kVersionWithKeys);
  }
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return status;
}
