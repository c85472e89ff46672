# Sourced by the native Wayland checks: what the game asked of the compositor and what it
# heard from it, read from its WAYLAND_DEBUG trace in $trace.

# The awk rules that follow the game's surfaces through its trace: the wl_surface of each
# xdg_surface (surface_of) and xdg_toplevel (toplevel), and those it asked to be maximized or
# full-screen (behind): the backdrop, the start-up window.
readonly SURFACE_RULES='
    match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
      split(substr($0, RSTART, RLENGTH), ids, /[@,)]/); surface_of[ids[2]] = ids[4] }
    match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
      split(substr($0, RSTART, RLENGTH), ids, /[@.)]/); toplevel[ids[4]] = surface_of[ids[2]] }
    match($0, /xdg_toplevel@[0-9]+\.set_(maximized|fullscreen)\(/) {
      split(substr($0, RSTART, RLENGTH), ids, /[@.]/); behind[toplevel[ids[2]]] = 1 }
    match($0, /wl_surface@[0-9]+\.destroy\(\)/) {
      split(substr($0, RSTART, RLENGTH), ids, /[@.]/); gone = ids[2]; delete behind[gone] }
'
# The game's surfaces that are still there, one a line: <wl_surface id> <width>x<height>, by
# the window geometry it last gave each, and "behind" for one it asked to be maximized or
# full-screen (the backdrop, the start-up window).
surfaces() {
  awk "$SURFACE_RULES"'
    match($0, /xdg_surface@[0-9]+\.set_window_geometry\([0-9]+, [0-9]+, [0-9]+, [0-9]+\)/) {
      split(substr($0, RSTART, RLENGTH), ids, /[@.(), ]+/)
      size[surface_of[ids[2]]] = ids[6] "x" ids[7] }
    gone != "" { delete size[gone]; gone = "" }
    END { for (id in size) print id, size[id], (id in behind ? "behind" : "") }
  ' "$trace"
}
# The surface of the game's window of that size that came last, if it is still there.
surface_of() { surfaces | awk -v size="$1" '$2 == size { id = $1 } END { print id }'; }
shows() { [ -n "$(surface_of "$1")" ]; }
not() { ! "$@"; }
# The surface the compositor gave the keyboard to last, if it still has it.
keyboard_surface() {
  awk 'match($0, /wl_keyboard@[0-9]+\.enter\([0-9]+, wl_surface@[0-9]+/) {
         split(substr($0, RSTART, RLENGTH), ids, /@/); focused = ids[3] }
       /wl_keyboard@[0-9]+\.leave\(/ { focused = "" }
       END { print focused }' "$trace"
}
# Whether the game's window of that size holds the keyboard.
holds_keyboard() {
  local surface
  surface=$(surface_of "$1")
  [ -n "$surface" ] && [ "$(keyboard_surface)" = "$surface" ]
}
# Whether every activation the game asked for has gone out: Qt asks the compositor for a
# token first and activates as the token comes back (not at all, once the window has gone).
# One still on its way would move the keyboard away from the window the keys are meant for.
activations_out() {
  awk '/\.get_activation_token\(/ { t++ } /xdg_activation_token_v1@[0-9]+\.done\(/ { d++ }
    END { exit t != d }' "$trace"
}
# Every activation the game asked for, from line $1 of its trace on, of a window kept behind
# the others (one asked to be maximized or full-screen: the backdrop, the start-up window),
# whichever surface held the keyboard then.
asked_behind() {
  awk -v from="$1" "$SURFACE_RULES"'
    NR >= from && match($0, /xdg_activation_v1@[0-9]+\.activate\("[^"]*", wl_surface@[0-9]+\)/) {
      split(substr($0, RSTART, RLENGTH), ids, /@|\)/); if (ids[3] in behind) print }
  ' "$trace"
}
# The line the trace has come to: what follows it is what happens from now on.
trace_line() { wc -l <"$trace"; }
# The menu of the backdrop that opened after line $1 of the trace, once it is placed: the
# popup that takes the keyboard (a tooltip takes none). Leaves its name in $menu.
menu=""
menu_up() {
  menu=$(tail -n +"$1" "$trace" | grep -o -m1 'xdg_popup@[0-9]*\.grab(' | cut -d. -f1)
  [ -n "$menu" ] && since "$1" "$menu\.configure("
}
# Whether the trace from line $1 on has that pattern.
since() { tail -n +"$1" "$trace" | grep -q "$2"; }
