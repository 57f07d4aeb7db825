// What `tandrel --help` prints. The exit statuses are those of launch/program_end.h.
#pragma once

namespace tandrel {

// Holds the command-line help as one constant string, which main hands to AnswerHelpOrVersion and
// also writes to standard error after the complaint about a faulty command line. The adjacent
// literals join with nothing between them, so each printed line needs its own \n, the last one
// too, since fputs adds none. Nothing ties the wording to the code: a change to kOwnOptions, the
// exit statuses or the launch fields has to be repeated here by hand. An empty launch field still
// counts through its `$`: in a line ending `Cap$$$`, the first ends the caption, the others the
// two ignored fields.
inline constexpr char kClientUsage[] =
    "usage: tandrel LAUNCH-LINE\n"
    "       tandrel --history\n"
    "       tandrel --help | --version\n"
    "\n"
    "Tandrel is started by the game lobby, which passes the table to join as one launch line of fifteen\n"
    "$-terminated fields (it may come split into several arguments, joined by single blanks): account name,\n"
    "session key, server host, server port, table location, proxy type (0 direct, 5 SOCKS5), proxy host,\n"
    "proxy port, proxy user, proxy password, custom caption flag, lobby window title, window caption and two\n"
    "ignored fields. The session key and the proxy password are blanked out of the process list at once.\n"
    "Arguments without a `$` are no launch line: an unknown option or such an argument is refused with a line\n"
    "saying so and this text on standard error. Qt's own options (-platform NAME, -display DISPLAY, ...) may come\n"
    "before the launch line.\n"
    "\n"
    "--history opens the round history window alone, without a table or a lobby: every round played is kept\n"
    "in $XDG_STATE_HOME/tandrel/history.sqlite (by default ~/.local/state/tandrel/history.sqlite).\n"
    "\n"
    "SIGTERM, SIGINT and SIGHUP leave the table as the exit dialog does (the server is told, the lobby\n"
    "window restored) and end the program with status 0.\n"
    "\n"
    "Environment:\n"
    "  TANDREL_HEADLESS=1  for automation: every message box is written to standard error as\n"
    "                      \"messagebox: TITLE: TEXT\" and answered at once, as if OK had been pressed\n"
    "\n"
    "Exit status:\n"
    "  0  a normal end\n"
    "  1  start-up failed, among others for want of a display to show the table on\n"
    "  2  the launch line cannot be read, or the arguments hold an unknown option or no launch line\n"
    "  3  there is no launch line: not started from the lobby\n"
    "  4  another copy is already running\n";

}  // namespace tandrel
